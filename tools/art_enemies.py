"""The five enemy kinds: Skwib, turtle, rex, jumping piranha and Dartle.

Each kind has its own shape and main colour so that it reads at a glance:
the Skwib a round fuzzy walker with horns (brown or blue), the turtle an upright
walker with a red shell, the rex a pink dinosaur, the piranha an orange
snapping head on a green stem, the Dartle a grey dart with red feathers.
"""
import math

from gfx import Img, paint, ellipse, box_ellipse, rect, rrect, poly, line, fill, ramp


def _eye(img, x, y, look=1, angry=True, w=4, h=5):
    fill(img, rrect(x, y, w, h, 1), ramp("white", 4))
    px = x + (w - 2 if look > 0 else 0 if look < 0 else (w - 2) // 2)
    fill(img, rect(px, y + 1, 2, h - 2), ramp("black", 0))
    if angry:
        for i in range(w + 1):
            yy = y - 1 + (i * 2 // (w + 1) if look >= 0 else (w - i) * 2 // (w + 1))
            img.put(x - (1 if look >= 0 else 0) + i, yy, ramp("outline", 0))


# ---- Skwib: a round fuzzy walker with little horns, front view, feet taking turns

def skwib(colour, frame):
    rn = "dirt" if colour == "brown" else "blue"
    img = Img(28, 26)
    for i, fx in enumerate((6, 17)):
        up = 2 if (i == 0) == (frame == 0) else 0
        paint(img, box_ellipse(fx - 2 + (-1 if i == 0 else 1) * (1 if up else 0), 20 - up, 9, 6), "black", "round")
    # two small horns, then the body with a fuzzy rim
    body = box_ellipse(1, 4, 26, 19)
    for k in range(9):
        ang = math.pi * (0.1 + 0.8 * k / 8.0)
        body |= ellipse(14 - 12.5 * math.cos(ang), 13.5 - 9 * math.sin(ang), 1.8, 1.8)
    paint(img, body, rn, "round")
    for hx, d in ((7, -1), (20, 1)):
        paint(img, poly([(hx - 2.5, 7), (hx + 2.5 * d, 0), (hx + 2.5, 7)]), "cream", "round")
    # big round eyes looking the way the feet go, a wide grin
    look = 1 if frame == 0 else -1
    for ex in (7, 16):
        fill(img, box_ellipse(ex, 7, 6, 7), ramp("white", 4))
        fill(img, rect(ex + 2 + look, 9, 2, 3), ramp("black", 0))
        # a frowning lid over each eye, lower toward the middle
        for i in range(6):
            lid = 7 + (i if ex < 14 else 5 - i) // 3
            for yy in range(7, lid + 1):
                img.put(ex + i, yy, ramp(rn, 0) if yy == lid else ramp(rn, 2))
    fill(img, {(x, 17 + (1 if 10 < x < 18 else 0)) for x in range(9, 20)}, ramp(rn, 0))
    return img


def skwib_dead(colour):
    rn = "dirt" if colour == "brown" else "blue"
    img = Img(28, 12)
    paint(img, box_ellipse(0, 2, 28, 10), rn, "round")
    for ex in (9, 18):
        for d in (-1, 0, 1):
            img.put(ex + d, 6 + d, ramp("outline", 0))
            img.put(ex + d, 6 - d, ramp("outline", 0))
    return img


# ---- turtle: walks upright, red shell on its back

def _shell(img, x, y, w, h, spin=None):
    shell = box_ellipse(x, y, w, h)
    paint(img, shell, "red", "round")
    rim = {(i, j) for (i, j) in shell if j >= y + h - 4}
    paint(img, rim, "cream", "vgrad", outline=False)
    fill(img, {(i, y + h - 4) for i in range(x + 1, x + w - 1) if (i, y + h - 4) in shell}, ramp("red", 0))
    # plates on the dome
    if spin is None:
        cx = x + w // 2
        for px in (cx - w // 4, cx, cx + w // 4):
            fill(img, {(px, j) for j in range(y + 3, y + h - 5) if (px, j) in shell}, ramp("red", 1))
    else:
        px = x + 3 + (spin * (w - 6)) // 3
        fill(img, {(px, j) for j in range(y + 2, y + h - 5) if (px, j) in shell}, ramp("red", 1))
        fill(img, ellipse(px + 2, y + 4, 2, 1.5) & shell, ramp("red", 4))
    return shell


def turtle_walk(frame, facing=1):
    """Side view facing right; frame 0 or 1 swaps the legs."""
    img = Img(28, 40, facing < 0)
    legs = ((9, 38), (17, 38)) if frame == 0 else ((12, 38), (14, 37))
    for lx, ly in legs:
        paint(img, line(lx, 28, lx, ly - 2, 4), "moss", "soft")
        paint(img, box_ellipse(lx - 2, ly - 3, 7, 4), "gold", "round")
    _shell(img, 1, 13, 20, 20)
    # belly and head in front of the shell
    paint(img, box_ellipse(12, 14, 10, 18), "cream", "round")
    paint(img, line(20, 22, 22 + (1 if frame else 0), 27, 3), "moss", "soft")
    head = box_ellipse(13, 1, 14, 14)
    paint(img, head, "moss", "round")
    _eye(img, 20, 4, look=1, angry=False, w=4, h=5)
    fill(img, rect(22, 11, 4, 1), ramp("moss", 0))
    return img


def turtle_front(frame):
    """Front view while turning around."""
    img = Img(28, 40)
    for lx in (8, 16):
        paint(img, rect(lx, 30, 4, 7), "moss", "soft")
        paint(img, box_ellipse(lx - 2, 35, 8, 4), "gold", "round")
    _shell(img, 1, 14, 26, 19)
    paint(img, box_ellipse(7, 16, 14, 16), "cream", "round")
    head = box_ellipse(7, 1, 14, 14)
    paint(img, head, "moss", "round")
    look = -1 if frame == 0 else 1
    _eye(img, 9, 4, look=look, angry=False, w=4, h=5)
    _eye(img, 15, 4, look=look, angry=False, w=4, h=5)
    return img


def turtle_shell(kind):
    img = Img(28, 24)
    if kind == "dead":
        shell = box_ellipse(1, 2, 26, 21)
        paint(img, shell, "cream", "round")
        paint(img, {(i, j) for (i, j) in shell if j >= 15}, "red", "round", outline=False)
        for px in (9, 14, 19):
            fill(img, {(px, j) for j in range(5, 14) if (px, j) in shell}, ramp("cream", 1))
        return img
    spin = {"m1": None, "m2": None, "m3": 1, "l": 0, "r": 2}[kind]
    _shell(img, 1, 2, 26, 21, spin=spin)
    if kind == "m2":
        # eyes peeking out before it wakes
        fill(img, rect(9, 17, 3, 3), ramp("white", 4))
        fill(img, rect(16, 17, 3, 3), ramp("white", 4))
        img.put(10, 18, ramp("black", 0))
        img.put(17, 18, ramp("black", 0))
    return img


# ---- rex: a violet dinosaur; two stomps, it shrinks after the first

def rex_big(frame, mirror=False):
    img = Img(32, 48, mirror)
    legs = ((10, 47), (18, 47)) if frame == 0 else ((13, 46), (16, 47))
    # tail behind
    paint(img, poly([(2, 30), (10, 22), (12, 34), (1, 36)]), "pink", "soft")
    for lx, ly in legs:
        paint(img, line(lx, 36, lx, ly - 2, 5), "pink", "soft")
        paint(img, box_ellipse(lx - 3, ly - 4, 9, 5), "pink", "round")
    body = box_ellipse(6, 18, 20, 22)
    paint(img, body, "pink", "round")
    paint(img, box_ellipse(14, 22, 10, 16), "cream", "round")
    # arm
    paint(img, line(20, 26, 24, 29, 3), "pink", "soft")
    # head with a long snout
    head = box_ellipse(11, 2, 18, 18) | rrect(18, 9, 14, 9, 3)
    paint(img, head, "pink", "round")
    fill(img, rect(21, 16, 10, 1), ramp("pink", 0))
    fill(img, {(22, 17), (25, 17), (28, 17)}, ramp("white", 4))
    _eye(img, 19, 5, look=1, angry=True, w=4, h=5)
    # back spikes
    for sx, sy in ((8, 18), (6, 23), (5, 28)):
        paint(img, poly([(sx, sy), (sx - 4, sy + 2), (sx, sy + 4)]), "purple", "soft")
    return img


def rex_small(frame, mirror=False):
    """Squashed after a stomp: short, wide eyes, running faster."""
    img = Img(30, 30, mirror)
    legs = ((9, 29), (17, 29)) if frame == 0 else ((12, 28), (15, 29))
    paint(img, poly([(1, 18), (8, 13), (10, 22), (0, 23)]), "pink", "soft")
    for lx, ly in legs:
        paint(img, line(lx, 23, lx, ly - 2, 4), "pink", "soft")
        paint(img, box_ellipse(lx - 3, ly - 3, 8, 4), "pink", "round")
    paint(img, box_ellipse(4, 11, 20, 15), "pink", "round")
    paint(img, box_ellipse(12, 14, 10, 10), "cream", "round")
    head = box_ellipse(11, 1, 15, 13) | rrect(17, 6, 13, 7, 3)
    paint(img, head, "pink", "round")
    fill(img, rect(20, 11, 9, 1), ramp("pink", 0))
    _eye(img, 18, 3, look=1, angry=False, w=4, h=4)
    return img


def rex_dead(mirror=False):
    img = Img(32, 16, mirror)
    paint(img, box_ellipse(2, 3, 24, 13), "pink", "round")
    paint(img, box_ellipse(8, 8, 14, 7), "cream", "round")
    head = box_ellipse(20, 0, 12, 12)
    paint(img, head, "pink", "round")
    for d in (-1, 0, 1):
        img.put(25 + d, 5 + d, ramp("outline", 0))
        img.put(25 + d, 5 - d, ramp("outline", 0))
    paint(img, rect(8, 12, 4, 4) | rect(15, 12, 4, 4), "pink", "soft")
    return img


# ---- jumping piranha: drawn facing up, head on a green stem

def jpiranha(mouth, frame):
    """Two jaws that open upward, out of the pipe; leaves on the stem."""
    img = Img(30, 44)
    stem = rect(13, 24, 5, 20)
    paint(img, stem, "green", "bevel")
    sway = 1 if frame else 0
    for lx, ly, d in ((6, 33, -1), (23, 38, 1)):
        leaf = box_ellipse(lx - 5 + sway * d, ly - 3, 11, 6)
        paint(img, leaf, "leaf", "round")
    gap = 4 if mouth == "open" else 0
    head = box_ellipse(3, 4, 24, 22)
    if mouth == "open":
        # the jaws part in a V from the top down to the middle
        head -= poly([(15, 15), (9 - gap, 0), (21 + gap, 0)])
        head |= box_ellipse(1, 2, 12, 14) | box_ellipse(17, 2, 12, 14)
        head -= poly([(15, 16), (11, 0), (19, 0)])
    paint(img, head, "orange", "round")
    for sx, sy in ((7, 10), (21, 11), (10, 19), (19, 20)):
        fill(img, ellipse(sx + 0.5, sy + 0.5, 1.5, 1.5) & head, ramp("gold", 4 if frame == 0 else 3))
    if mouth == "open":
        fill(img, ellipse(15, 14, 2.5, 3.0) & head, ramp("red", 0))
        # teeth along both inner edges of the jaws
        for (x, y) in sorted(head):
            if y < 15 and ((x + 1, y) not in head and x < 15 or (x - 1, y) not in head and x > 15):
                if y % 3 == 0:
                    img.put(x, y, ramp("white", 4))
                    img.put(x + (1 if x < 15 else -1), y, ramp("white", 3))
    else:
        for y in range(5, 18):
            img.put(15, y, ramp("orange", 0))
            if y % 3 == 1:
                img.put(14, y, ramp("white", 4))
                img.put(16, y + 1, ramp("white", 4))
    # a pale lip band where the head meets the stem
    fill(img, {(x, y) for (x, y) in head if y >= 23}, ramp("cream", 2))
    return img


# ---- Dartle: a feathered dart with an eye, flying straight

def dartle(facing):
    img = Img(28, 26, facing < 0)
    fletch = poly([(0, 1), (9, 8), (9, 18), (0, 25), (4, 13)])
    paint(img, fletch, "red", "round")
    fill(img, line(1, 4, 8, 10) | line(1, 22, 8, 16), ramp("red", 1))
    body = box_ellipse(5, 4, 18, 18) | rect(6, 6, 8, 14)
    paint(img, body, "stone", "round")
    tip = poly([(21, 6), (28, 13), (21, 20)])
    paint(img, tip, "gold", "round")
    fill(img, rrect(13, 8, 6, 6, 2), ramp("white", 4))
    fill(img, rect(16, 9, 2, 4), ramp("black", 0))
    fill(img, line(12, 7, 19, 6), ramp("outline", 0))
    fill(img, rect(9, 6, 2, 14), ramp("stone", 1))
    return img


def enemy_images():
    out = {}
    for c in ("brown", "blue"):
        out["enemy/skwib/%s/r.png" % c] = skwib(c, 0)
        out["enemy/skwib/%s/l.png" % c] = skwib(c, 1)
        out["enemy/skwib/%s/dead.png" % c] = skwib_dead(c)
    t = "enemy/turtle/red/"
    out[t + "turtle_r1r.png"] = turtle_walk(0)
    out[t + "turtle_r2r.png"] = turtle_walk(1)
    out[t + "turtle_l1r.png"] = turtle_walk(0, -1)
    out[t + "turtle_l2r.png"] = turtle_walk(1, -1)
    out[t + "turtle_m1r.png"] = turtle_front(0)
    out[t + "turtle_m2r.png"] = turtle_front(1)
    for k in ("m1", "m2", "m3", "l", "r"):
        out[t + "shell_%sr.png" % k] = turtle_shell(k)
    out[t + "shell_d.png"] = turtle_shell("dead")
    out["enemy/rex/r1.png"] = rex_big(0)
    out["enemy/rex/r2.png"] = rex_big(1)
    out["enemy/rex/l1.png"] = rex_big(0, True)
    out["enemy/rex/l2.png"] = rex_big(1, True)
    out["enemy/rex/r3.png"] = rex_small(0)
    out["enemy/rex/r4.png"] = rex_small(1)
    out["enemy/rex/l3.png"] = rex_small(0, True)
    out["enemy/rex/l4.png"] = rex_small(1, True)
    out["enemy/rex/rd.png"] = rex_dead()
    out["enemy/rex/ld.png"] = rex_dead(True)
    out["enemy/jpiranha/c1.png"] = jpiranha("closed", 0)
    out["enemy/jpiranha/c2.png"] = jpiranha("closed", 1)
    out["enemy/jpiranha/o1.png"] = jpiranha("open", 0)
    out["enemy/jpiranha/o2.png"] = jpiranha("open", 1)
    out["enemy/dartle/r.png"] = dartle(1)
    out["enemy/dartle/l.png"] = dartle(-1)
    return out
