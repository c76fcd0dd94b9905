"""The hero Pobbin: level sets (small, big, fire) and the overworld walker.

Every pose is built from the same parts (head with cap, torso, arms, legs
with boots) placed by a few joint positions, drawn facing right and
mirrored for the left-facing images. All poses of one set share one canvas
so that the collision box stays put while the hero animates.
"""
from gfx import Img, paint, ellipse, box_ellipse, rect, rrect, line, shift, fill, ramp

SETS = {
    # canvas, head box (x, y, w, h), torso box, hip y, foot y
    "small": dict(w=24, h=34, head=(4, 1, 17, 16), torso=(7, 16, 11, 10), hip=25, foot=33, limb=4),
    "big":   dict(w=26, h=54, head=(5, 1, 17, 16), torso=(7, 16, 13, 19), hip=34, foot=53, limb=5),
}
DUCK_H = {"small": 24, "big": 38}

COLOURS = {
    "normal": dict(cap="teal", shirt="orange", legs="blue", boots="wood", hair="dirt"),
    "fire":   dict(cap="red", shirt="white", legs="red", boots="wood", hair="dirt"),
}


def _head(img, hx, hy, hw, hh, col, face=True, dead=False, back=False):
    head = box_ellipse(hx, hy, hw, hh)
    paint(img, head, "skin", "round")
    # hair tuft at the back of the head
    if not back:
        tuft = ellipse(hx + 2.5, hy + hh * 0.62, 2.6, 3.2) & head
        paint(img, tuft, col["hair"], "round", outline=False)
    # cap: the upper part of the head and a brim toward the front
    cap = {(x, y) for (x, y) in head if y < hy + hh * 0.45}
    if not back and not dead:
        cap |= rrect(hx + hw // 2, int(hy + hh * 0.38), hw // 2 + 4, 3, 1)
    paint(img, cap, col["cap"], "round")
    # a light button on the cap
    img.put(hx + hw // 2 - 1, hy + 1, ramp(col["cap"], 4))
    if back:
        paint(img, ellipse(hx + hw / 2.0, hy + hh * 0.7, hw * 0.3, hh * 0.18) & head, col["hair"], "round", outline=False)
        return
    if dead:
        # eyes shut in crosses, an open mouth: he is looking at us
        for ex in (hx + hw // 2 - 4, hx + hw // 2 + 3):
            ey = hy + hh // 2 + 1
            for d in (-1, 0, 1):
                img.put(ex + d, ey + d, ramp("outline", 0))
                img.put(ex + d, ey - d, ramp("outline", 0))
        fill(img, ellipse(hx + hw / 2.0, hy + hh * 0.82, 1.6, 1.4), ramp("red", 1))
        return
    if face:
        ex, ey = hx + hw // 2 + 3, hy + hh // 2
        fill(img, rect(ex, ey, 3, 4), ramp("white", 4))
        fill(img, rect(ex + 1, ey + 1, 2, 3), ramp("black", 0))
        img.put(ex + 1, ey + 1, ramp("white", 4))
        # nose and cheek
        paint(img, ellipse(hx + hw - 1.5, hy + hh * 0.66, 2.2, 1.9), "skin", "round")
        img.put(ex - 2, ey + 5, ramp("pink", 3))


def _limb(img, x1, y1, x2, y2, width, rname, outline=True):
    m = line(x1, y1, x2, y2, width)
    paint(img, m, rname, "soft", outline=outline)
    return m


def _arm(img, x1, y1, x2, y2, col):
    """A bare arm with a short sleeve at the shoulder."""
    _limb(img, x1, y1, x2, y2, 3, "skin")
    paint(img, ellipse(x1, y1 + 0.5, 2.2, 2.2), col["shirt"], "soft")


def _boot(img, x, y, col, facing=1):
    b = box_ellipse(x - 3 + facing, y - 3, 7, 4)
    paint(img, b, col["boots"], "round")


def _hand(img, x, y):
    paint(img, ellipse(x, y, 1.9, 1.9), "skin", "round")


def draw_hero(size, colours, pose, mirror=False):
    """One picture of the hero facing right."""
    s = SETS[size]
    col = COLOURS[colours]
    W, H = s["w"], s["h"]
    limb = s["limb"]
    hx, hy, hw, hh = s["head"]
    tx, ty, tw, th = s["torso"]
    hip, foot = s["hip"], s["foot"]
    dy = 0
    if pose == "duck":
        # the head stays on top, the body folds up under it
        H = DUCK_H[size]
        ty = hy + hh - 3
        th = H - ty - 3
        hip = H - 3
        foot = H - 1
    img = Img(W, H, mirror)
    cx = tx + tw // 2
    big = size == "big"
    leg_len = foot - hip

    # joint positions per pose: (back leg foot, front leg foot, back hand, front hand)
    if pose in ("stand", "duck"):
        legs = ((cx - 3, foot), (cx + 3, foot))
        hands = ((tx + 1, ty + th - 2), (tx + tw, ty + th - 2))
    elif pose == "run1":
        legs = ((cx - 6, foot - 1), (cx + 6, foot))
        hands = ((tx + tw + 2, ty + th // 2), (tx - 2, ty + th // 2 + 1))
    elif pose == "run2":
        legs = ((cx + 2, foot - 2), (cx - 2, foot))
        hands = ((tx + 1, ty + th - 1), (tx + tw + 1, ty + th - 3))
    elif pose == "jump":
        legs = ((cx - 4, foot), (cx + 5, hip + leg_len // 2))
        hands = ((tx - 1, ty + th // 2), (tx + tw + 2, ty - 3))
    elif pose == "fall":
        legs = ((cx - 5, foot - 1), (cx + 4, foot - 2))
        hands = ((tx - 3, ty - 1), (tx + tw + 3, ty - 2))
    elif pose in ("climb_l", "climb_r"):
        up_l = pose == "climb_l"
        legs = ((cx - 4, foot - (3 if up_l else 0)), (cx + 4, foot - (0 if up_l else 3)))
        hands = ((tx - 1, hy + (1 if up_l else 6)), (tx + tw + 1, hy + (6 if up_l else 1)))
    elif pose == "dead":
        legs = ((cx - 4, foot), (cx + 4, foot))
        hands = ((tx - 3, ty - 4), (tx + tw + 3, ty - 4))
    else:
        raise ValueError(pose)

    front = pose not in ("climb_l", "climb_r", "dead")
    shoulder_b = (tx + 2, ty + 3)
    shoulder_f = (tx + tw - 2, ty + 3)
    hip_b = (cx - 3, hip)
    hip_f = (cx + 2, hip)
    if pose == "duck":
        # knees folded under the body
        legs = ((cx - 5, foot), (cx + 5, foot))

    # back arm and leg first
    _limb(img, hip_b[0], hip_b[1], legs[0][0], legs[0][1] - 2, limb, col["legs"])
    _boot(img, legs[0][0], legs[0][1], col)
    if front:
        _arm(img, shoulder_b[0], shoulder_b[1], hands[0][0], hands[0][1], col)
        _hand(img, hands[0][0], hands[0][1])
    # torso with a belt
    torso = rrect(tx, ty, tw, th, 3)
    paint(img, torso, col["shirt"], "round")
    belt_y = ty + th - 3
    fill(img, {(x, y) for (x, y) in torso if belt_y <= y <= belt_y + 1 and 0 < x - tx < tw - 1}, ramp("wood", 1))
    if big:
        # a scarf knot at the collar
        paint(img, ellipse(tx + tw - 3, ty + 2, 2.5, 2.0), "gold", "round")
    _limb(img, hip_f[0], hip_f[1], legs[1][0], legs[1][1] - 2, limb, col["legs"])
    _boot(img, legs[1][0], legs[1][1], col)
    _head(img, hx, hy, hw, hh, col, face=front, dead=(pose == "dead"),
          back=pose in ("climb_l", "climb_r"))
    if front:
        _arm(img, shoulder_f[0], shoulder_f[1], hands[1][0], hands[1][1], col)
        _hand(img, hands[1][0], hands[1][1])
    else:
        # arms seen from behind (climbing) or thrown up (dead)
        _arm(img, shoulder_b[0], shoulder_b[1], hands[0][0], hands[0][1], col)
        _hand(img, hands[0][0], hands[0][1])
        _arm(img, shoulder_f[0], shoulder_f[1], hands[1][0], hands[1][1], col)
        _hand(img, hands[1][0], hands[1][1])
    return img


def hero_images():
    """All level images of the hero, by path under data/pixmaps."""
    out = {}

    def both(name, size, colours, pose):
        out["pobbin/%s_right.png" % name] = draw_hero(size, colours, pose)
        out["pobbin/%s_left.png" % name] = draw_hero(size, colours, pose, mirror=True)

    for prefix, size, colours in (("small", "small", "normal"), ("big", "big", "normal"), ("fire", "big", "fire")):
        both(prefix, size, colours, "stand")
        both(prefix + "_fall", size, colours, "fall")
        both(prefix + "_jump", size, colours, "jump")
        both(prefix + "_duck", size, colours, "duck")
        if size == "small":
            both(prefix + "_run", size, colours, "run1")
        else:
            for n in (1, 2):
                pose = "run%d" % n
                out["pobbin/%s_run_right_%d.png" % (prefix, n)] = draw_hero(size, colours, pose)
                out["pobbin/%s_run_left_%d.png" % (prefix, n)] = draw_hero(size, colours, pose, mirror=True)
        out["pobbin/%s_climb_left.png" % prefix] = draw_hero(size, colours, "climb_l")
        out["pobbin/%s_climb_right.png" % prefix] = draw_hero(size, colours, "climb_r")
    out["pobbin/small_dead_right.png"] = draw_hero("small", "normal", "dead")
    out["pobbin/small_dead_left.png"] = draw_hero("small", "normal", "dead", mirror=True)
    # the fire set has no right-facing jump picture: the game shows its fall
    del out["pobbin/fire_jump_right.png"]
    return out


# ---- the overworld walker: a small figure with his feet at (28, 38)

def _walker(direction, step):
    img = Img(56, 48)
    col = COLOURS["normal"]
    fx, fy = 28, 38
    # shadow on the ground under him
    fill(img, ellipse(fx, fy + 1, 7, 2), (40, 40, 40, 120))
    sx = {0: 0, 1: -2, 2: 2}[step]
    if direction in ("left", "right"):
        legs = ((fx - 2 + sx, fy), (fx + 2 - sx, fy))
    else:
        legs = ((fx - 3, fy - (1 if step == 1 else 0)), (fx + 3, fy - (1 if step == 2 else 0)))
    for lx, ly in legs:
        _limb(img, fx + (lx - fx) // 2, fy - 7, lx, ly - 2, 3, col["legs"])
        paint(img, box_ellipse(lx - 2, ly - 3, 5, 3), col["boots"], "round")
    torso = rrect(fx - 4, fy - 13, 9, 8, 2)
    paint(img, torso, col["shirt"], "round")
    head = box_ellipse(fx - 6, fy - 26, 13, 13)
    paint(img, head, "skin", "round")
    cap = {(x, y) for (x, y) in head if y < fy - 21}
    if direction == "right":
        cap |= rect(fx + 1, fy - 22, 7, 2)
    elif direction == "left":
        cap |= rect(fx - 7, fy - 22, 7, 2)
    elif direction == "down":
        cap |= rect(fx - 5, fy - 22, 11, 2)
    else:
        cap |= {(x, y) for (x, y) in head if y < fy - 16}
    paint(img, cap, col["cap"], "round")
    eye = ramp("black", 0)
    if direction == "right":
        fill(img, rect(fx + 3, fy - 19, 2, 3), eye)
    elif direction == "left":
        fill(img, rect(fx - 4, fy - 19, 2, 3), eye)
    elif direction == "down":
        fill(img, rect(fx - 3, fy - 19, 2, 3), eye)
        fill(img, rect(fx + 2, fy - 19, 2, 3), eye)
    # arms
    swing = {0: 0, 1: 2, 2: -2}[step]
    for ax in (fx - 5, fx + 5):
        s = swing if ax < fx else -swing
        _limb(img, ax, fy - 12, ax + (s if direction in ("left", "right") else 0),
              fy - 7 + (s // 2 if direction in ("up", "down") else 0), 2, col["shirt"])
    return img


def _dog(step):
    img = Img(56, 48)
    fx, fy = 28, 38
    fill(img, ellipse(fx, fy + 1, 9, 2), (40, 40, 40, 120))
    body = box_ellipse(fx - 9, fy - 12, 16, 8)
    for i, lx in enumerate((fx - 7, fx - 3, fx + 2, fx + 5)):
        lift = 1 if (i + step) % 2 else 0
        paint(img, rect(lx, fy - 6 - lift, 2, 6), "dirt", "soft")
    paint(img, body, "cream", "round")
    paint(img, box_ellipse(fx + 3, fy - 19, 10, 9), "cream", "round")
    paint(img, box_ellipse(fx + 3, fy - 18, 4, 7), "dirt", "round")
    fill(img, rect(fx + 9, fy - 16, 2, 2), ramp("black", 0))
    fill(img, rect(fx + 12, fy - 14, 2, 2), ramp("black", 0))
    tail = line(fx - 9, fy - 10, fx - 13, fy - 15 - step, 2)
    paint(img, tail, "cream", "soft")
    return img


def walker_images():
    out = {}
    for d in ("down", "up", "left", "right"):
        out["world/pobbin/small/%s.png" % d] = _walker(d, 0)
        out["world/pobbin/small/%s_1.png" % d] = _walker(d, 1)
        out["world/pobbin/small/%s_2.png" % d] = _walker(d, 2)
    out["world/pobbin/dog/d1.png"] = _dog(0)
    out["world/pobbin/dog/d2.png"] = _dog(1)
    return out
