"""Level tiles of the editor's item menus, and the level background.

A tile is 32x32. Textures that fill a tile's inside repeat every 32 pixels
(they are looked up by x % 32 and y % 32), so tiles of one set join without
seams in any arrangement; only the edges of a set carry outlines and bands.
"""
import math

from gfx import (Img, RAMPS, paint, ellipse, box_ellipse, rect, rrect, poly, line, fill, ramp, border,
                 seeded, shift)

T = 32


def texture(name, rname, density=0.09, pebbles=3):
    """A seamless 32x32 texture of one ramp: speckles and a few pebbles."""
    rng = seeded(name)
    grid = [[2] * T for _ in range(T)]
    for _ in range(int(T * T * density)):
        x, y = rng.randrange(T), rng.randrange(T)
        grid[y][x] = 1
        if rng.random() < 0.5:
            grid[(y + 1) % T][(x + 1) % T] = 3
    for _ in range(pebbles):
        cx, cy = rng.randrange(T), rng.randrange(T)
        for dy in range(-1, 3):
            for dx in range(-2, 3):
                if dx * dx + (dy - 0.5) ** 2 <= 4.5:
                    grid[(cy + dy) % T][(cx + dx) % T] = 3 if dx + dy < 1 else 1
    return lambda x, y: ramp(rname, grid[y % T][x % T])


def fill_texture(img, mask, tex):
    for (x, y) in mask:
        img.put(x, y, tex(x, y))


# ---- green ground

DIRT = texture("green_1 dirt", "dirt")


def _grass_top(img, mask, x_range=None):
    """A grass cap along the top of a ground tile, with a ragged lower edge."""
    rng = seeded("green_1 grass")
    depth = [7 + (1 if (x * 7) % 5 == 0 else 0) + (2 if x % 8 in (3, 4) else 0) for x in range(T)]
    for (x, y) in mask:
        d = depth[x % T]
        if y < d:
            lvl = 4 if y == 0 else 3 if y < 3 else 2
            if y == d - 1:
                lvl = 1
            img.put(x, y, ramp("green", lvl))
        elif y == d:
            img.put(x, y, ramp("green", 0) if (x % 3) else ramp("dirt", 1))


def ground(piece):
    img = Img(T, T)
    full = rect(0, 0, T, T)
    m = set(full)
    top = piece in ("up", "left_up", "right_up", "hill_left_up", "hill_right_up")
    left = piece in ("left", "left_up", "left_down", "hill_left", "hill_left_up")
    right = piece in ("right", "right_up", "right_down", "hill_right", "hill_right_up")
    bottom = piece in ("down", "left_down", "right_down")
    hill = piece.startswith("hill")
    # rounded outer corners
    r = 6
    if top and left:
        m = rrect(0, 0, T + r, T + r, r) & full
    if top and right:
        m = rrect(-r, 0, T + r, T + r, r) & full
    if bottom and left:
        m = rrect(0, -r, T + r, T + r, r) & full
    if bottom and right:
        m = rrect(-r, -r, T + r, T + r, r) & full
    fill_texture(img, m, DIRT)
    # edge bands: the left side faces the light, the right and bottom fall into shade
    for (x, y) in m:
        if left and x < 3 and not hill:
            img.put(x, y, ramp("dirt", 3))
        if right and x > T - 4 and not hill:
            img.put(x, y, ramp("dirt", 1))
        if bottom and y > T - 4:
            img.put(x, y, ramp("dirt", 1))
    if top:
        _grass_top(img, m)
    if hill:
        # grass hangs down the side of a hill
        side = [5 + (2 if y % 9 in (4, 5) else 0) + (1 if y % 4 == 0 else 0) for y in range(T)]
        for (x, y) in m:
            d = side[y]
            e = x if left else T - 1 - x
            if e < d:
                img.put(x, y, ramp("green", (3 if e < 2 else 2) if left else (2 if e < 2 else 1)))
            elif e == d:
                img.put(x, y, ramp("green", 0))
    for (x, y) in m:
        nb = [(x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)]
        outer = False
        for (nx, ny) in nb:
            if (nx, ny) in m:
                continue
            if nx < 0 and left or nx >= T and right or ny < 0 and top or ny >= T and bottom:
                outer = True
            if 0 <= nx < T and 0 <= ny < T:
                outer = True
        if outer:
            img.put(x, y, ramp("green" if top and y < 9 or hill and (x < 8 if left else x > T - 9) else "dirt", 0))
    return img


def climbing_plant(head=False, style="green"):
    """A vine that repeats upward every 32 pixels; the head ends it."""
    img = Img(16, T)
    lr, sr = ("leaf", "green") if style == "green" else ("moss", "leaf")
    stem = set()
    for y in range(0 if not head else 10, T):
        x = 8 + int(round(2.2 * math.sin(y / 32.0 * 2 * math.pi)))
        stem |= rect(x - 1, y, 3, 1)
    paint(img, stem, sr, "bevel", outline=False)
    for y, side in ((4, -1), (12, 1), (20, -1), (28, 1)):
        if head and y < 10:
            continue
        x = 8 + int(round(2.2 * math.sin(y / 32.0 * 2 * math.pi)))
        leaf = box_ellipse(x - 7 if side < 0 else x + 1, y - 2, 7, 5)
        paint(img, leaf, lr, "round")
    if head:
        paint(img, box_ellipse(2, 1, 12, 12), lr, "round")
        paint(img, box_ellipse(5, 3, 6, 5), sr, "round")
    return img


def beanstalk():
    img = Img(16, T)
    stalk = rect(5, 0, 6, T)
    paint(img, stalk, "green", "flat", outline=False)
    for (x, y) in stalk:
        img.put(x, y, ramp("green", 3 if x < 7 else 2 if x < 9 else 1))
    for y in (6, 22):
        paint(img, box_ellipse(0 if y == 6 else 9, y - 3, 7, 6), "leaf", "round")
    fill(img, {(5, y) for y in range(T)} | {(10, y) for y in range(T)}, ramp("green", 0))
    return img


def grass_strip(piece):
    """Tall grass along the ground: left end, repeating middle, right end."""
    img = Img(T, 24)
    blades = set()
    for i in range(0, T, 3):
        x0 = i + (1 if (i // 3) % 2 else 0)
        h = 14 + ((i * 5) % 9)
        if piece == "l":
            h = int(h * (0.35 + 0.65 * i / T))
        if piece == "r":
            h = int(h * (1.0 - 0.65 * i / T))
        lean = 2 if (i // 3) % 2 else -1
        blades |= line(x0 + 1, 23, x0 + 1 + lean, 23 - h, 2)
    blades = {(x, y) for (x, y) in blades if 0 <= x < T and 0 <= y < 24}
    paint(img, blades, "green", "vgrad", outline="outer")
    return img


def hedge(w, h, seed, rname="leaf"):
    img = Img(w, h)
    rng = seeded("hedge %d %d %d" % (w, h, seed))
    shape = rect(2, h // 2, w - 4, h - h // 2)
    n = max(3, w // 12)
    for i in range(n):
        cx = 4 + (w - 8) * (i + 0.5) / n + rng.uniform(-2, 2)
        rr = min(h * 0.45, (w / n) * 0.75) + rng.uniform(-1, 2)
        shape |= ellipse(cx, h - rr - 1 + rng.uniform(-2, 0), rr, rr)
    shape = {(x, y) for (x, y) in shape if 0 <= x < w and 0 <= y < h}
    paint(img, shape, rname, "round")
    inner = shape - border(shape)
    for _ in range(w * h // 18):
        x, y = rng.randrange(w), rng.randrange(h)
        if (x, y) in inner and (x + 1, y) in inner:
            lvl = 4 if x + y < (w + h) / 2.5 else 2 if x + y < (w + h) / 1.6 else 1
            img.put(x, y, ramp(rname, lvl))
            img.put(x + 1, y, ramp(rname, max(1, lvl - 1)))
    return img


# ---- plastic screw blocks: a frame of nine pieces, shiny, screws at the corners

def plastic(colour, piece):
    rname = {"blue": "blue", "green": "green", "grey": "stone", "red": "red"}[colour]
    img = Img(T, T)
    full = rect(0, 0, T, T)
    top = "up" in piece
    bottom = "down" in piece
    left = "left" in piece
    right = "right" in piece
    m = set(full)
    r = 4
    if top and left:
        m = rrect(0, 0, T + r, T + r, r) & full
    if top and right:
        m = rrect(-r, 0, T + r, T + r, r) & full
    if bottom and left:
        m = rrect(0, -r, T + r, T + r, r) & full
    if bottom and right:
        m = rrect(-r, -r, T + r, T + r, r) & full
    for (x, y) in m:
        lvl = 2
        if (x + y) % 16 == 0:
            lvl = 3
        if top and y < 4 or left and x < 4:
            lvl = 3 if (top and y < 2 or left and x < 2) else 3
            if top and y == 1 or left and x == 1:
                lvl = 4
        if bottom and y > T - 5 or right and x > T - 5:
            lvl = 1
        img.put(x, y, ramp(rname, lvl))
    for (x, y) in m:
        edge = (top and y == 0) or (bottom and y == T - 1) or (left and x == 0) or (right and x == T - 1)
        if edge or (x, y) in border(m) and 0 < x < T - 1 and 0 < y < T - 1:
            img.put(x, y, ramp(rname, 0))
    # a screw near each outer corner
    if (top or bottom) and (left or right):
        sx = 8 if left else T - 10
        sy = 8 if top else T - 10
        paint(img, box_ellipse(sx - 1, sy - 1, 5, 5), "stone", "round")
        img.put(sx + 1, sy + 1, ramp("stone", 0))
        img.put(sx + 2, sy + 1, ramp("stone", 1))
    return img


# ---- jungle (wexa) and ghost sets

CLAY = texture("wexa clay", "wood", density=0.07, pebbles=2)


def wexa_hill():
    img = Img(T, T)
    m = rect(0, 0, T, T)
    fill_texture(img, m, CLAY)
    depth = [6 + (3 if x % 11 in (2, 3, 4) else 0) + (1 if x % 3 == 0 else 0) for x in range(T)]
    for (x, y) in m:
        d = depth[x]
        if y < d:
            img.put(x, y, ramp("moss", 4 if y == 0 else 3 if y < 3 else 2))
        elif y == d:
            img.put(x, y, ramp("moss", 0))
        elif x % 11 == 3 and y < d + 8:
            img.put(x, y, ramp("moss", 1 if y % 2 else 2))
    for x in range(T):
        img.put(x, 0, ramp("moss", 0))
    return img


def rope_bridge():
    img = Img(T, 16)
    for x0 in range(0, T, 8):
        plank = rect(x0 + 1, 5, 6, 9)
        paint(img, plank, "wood", "bevel")
    for y in (2, 3):
        fill(img, {(x, y) for x in range(T)}, ramp("cream", 2 if y == 2 else 1))
    for x in range(T):
        img.put(x, 1, ramp("cream", 0))
        img.put(x, 4, ramp("cream", 0))
    for x0 in range(0, T, 8):
        fill(img, rect(x0 + 3, 1, 2, 5), ramp("cream", 1))
    return img


def jungle_flower(colour):
    img = Img(16, 24)
    paint(img, rect(7, 10, 2, 14), "green", "bevel", outline=False)
    paint(img, box_ellipse(1, 15, 7, 4), "leaf", "round")
    paint(img, box_ellipse(8, 18, 7, 4), "leaf", "round")
    if colour == "green":
        for dx in (-4, 0, 4):
            paint(img, box_ellipse(5 + dx, 1 + abs(dx), 6, 11), "leaf", "round")
        return img
    rname = {"red": "red", "yellow": "gold", "blue": "blue"}[colour]
    petals = set()
    for a in range(5):
        ang = a * 2 * math.pi / 5 - math.pi / 2
        petals |= ellipse(8 + 3.6 * math.cos(ang), 6.5 + 3.6 * math.sin(ang), 2.8, 2.8)
    paint(img, petals, rname, "round")
    paint(img, box_ellipse(6, 4, 5, 5), "gold" if colour != "yellow" else "orange", "round")
    return img


def berry_bush():
    img = hedge(T, 24, 7)
    rng = seeded("berries")
    for _ in range(6):
        x, y = rng.randrange(5, 26), rng.randrange(6, 20)
        paint(img, box_ellipse(x, y, 4, 4), "red", "round")
        img.put(x + 1, y + 1, ramp("red", 4))
    return img


def ghost_way(piece):
    img = Img(T, 16)
    m = rect(0, 0, T, 16)
    if piece == "left":
        m = rrect(0, 0, T + 6, 16, 6) & rect(0, 0, T, 16)
    if piece == "right":
        m = rrect(-6, 0, T + 6, 16, 6) & rect(0, 0, T, 16)
    for (x, y) in m:
        lvl = 3 if y < 3 else 2 if y < 12 else 1
        if x % 16 == 15:
            lvl = 0
        img.put(x, y, ramp("ghost", lvl))
    for (x, y) in m:
        edge = y in (0, 15) or (piece == "left" and (x - 1, y) not in m) or (piece == "right" and (x + 1, y) not in m)
        if edge:
            img.put(x, y, ramp("ghost", 0))
    for bx in (4, 20):
        img.put(bx, 5, ramp("stone", 4))
        img.put(bx, 10, ramp("stone", 3))
    return img


def ghost_lamp():
    img = Img(16, T)
    fill(img, {(7, y) for y in range(0, 12)} | {(8, y) for y in range(0, 12, 2)}, ramp("stone", 1))
    paint(img, poly([(3, 12), (13, 12), (11, 16), (5, 16)]), "stone", "bevel")
    glow = box_ellipse(3, 15, 10, 13)
    paint(img, glow, "gold", "round")
    fill(img, box_ellipse(6, 18, 4, 6), ramp("gold", 4))
    paint(img, rect(4, 28, 8, 3), "stone", "bevel")
    return img


def ghost_window():
    img = Img(T, 48)
    frame = box_ellipse(0, 0, T, T) | rect(0, 16, T, 32)
    paint(img, frame, "ghost", "bevel")
    glass = box_ellipse(4, 4, 24, 24) | rect(4, 16, 24, 28)
    paint(img, glass, "purple", "soft")
    fill(img, {(15, y) for (x, y) in glass if x == 15} | {(16, y) for (x, y) in glass if x == 16}, ramp("ghost", 1))
    fill(img, {(x, 26) for (x, y) in glass if y == 26}, ramp("ghost", 1))
    paint(img, box_ellipse(7, 8, 6, 6), "cream", "round")
    return img


# ---- pipes

def pipe(direction, colour, thick):
    """A pipe piece: a mouth facing `direction`, or a straight section.

    The body is shaded as a cylinder across its thickness, lit from the
    top left; the mouth has a rim band and a dark groove below it.
    """
    rname = {"blue": "blue", "green": "green", "grey": "stone", "yellow": "gold"}[colour]
    vertical = direction in ("up", "down", "updown")
    length = 32 if direction in ("updown", "leftright") else 64
    w, h = (thick, length) if vertical else (length, thick)
    img = Img(w, h)

    def across(t):
        # shade across the pipe: t from 0 (lit side) to 1
        if t < 0.08:
            return 3
        if t < 0.2:
            return 4
        if t < 0.45:
            return 3
        if t < 0.75:
            return 2
        return 1

    rim = 14
    for y in range(h):
        for x in range(w):
            a, along = (x, y) if vertical else (y, x)
            n = thick
            t = a / float(n - 1)
            lvl = across(t)
            in_rim = (direction == "up" and along < rim) or (direction == "down" and along >= length - rim) or \
                     (direction == "left" and along < rim) or (direction == "right" and along >= length - rim)
            if in_rim:
                lvl = min(4, lvl + 1) if t < 0.7 else lvl
            img.put(x, y, ramp(rname, lvl))
            if a == 0 or a == n - 1:
                img.put(x, y, ramp(rname, 0))
            mouth_edge = (direction == "up" and along == 0) or (direction == "down" and along == length - 1) or \
                         (direction == "left" and along == 0) or (direction == "right" and along == length - 1)
            groove = (direction in ("up", "left") and along in (rim, rim + 1)) or \
                     (direction in ("down", "right") and along in (length - rim - 1, length - rim - 2))
            if mouth_edge or groove:
                img.put(x, y, ramp(rname, 0 if mouth_edge or along in (rim, length - rim - 1) else 1))
    return img


# ---- hills

def hill_backdrop(w, h, rname):
    img = Img(w, h)
    # two round hills standing on the bottom edge
    shape = ellipse(w * 0.42, h, w * 0.42, h) | ellipse(w * 0.76, h, w * 0.24, h * 0.62)
    shape = {(x, y) for (x, y) in shape if 0 <= x < w and 0 <= y < h}
    paint(img, shape, rname, "soft", outline="outer")
    rng = seeded("hill %d %d" % (w, h))
    inner = shape - border(shape)
    for _ in range(w * h // 90):
        x, y = rng.randrange(w), rng.randrange(h)
        if (x, y) in inner:
            fill(img, rect(x, y, 2, 2) & inner, ramp(rname, 4 if x < w / 2 else 3))
    for x in range(w):
        img.put(x, h - 1, ramp(rname, 1))
    return img


def hill_column(rname, head):
    """A solid hill column: the head is its rounded top, the middle repeats."""
    img = Img(64, T)
    if head:
        shape = box_ellipse(0, 0, 64, 2 * T + 8) & rect(0, 0, 64, T)
    else:
        shape = rect(0, 0, 64, T)
    for (x, y) in shape:
        t = x / 63.0
        lvl = 3 if t < 0.25 else 2 if t < 0.7 else 1
        if head and y < 4:
            lvl = 4 if t < 0.6 else 3
        img.put(x, y, ramp(rname, lvl))
    for (x, y) in shape:
        if x in (0, 63) or head and (x, y - 1) not in shape:
            img.put(x, y, ramp(rname, 0))
    rng = seeded("column " + rname)
    for _ in range(12):
        x, y = rng.randrange(6, 58), rng.randrange(T)
        if (x, y) in shape and (x + 1, y) in shape and not (head and y < 8):
            img.put(x, y, ramp(rname, 1 if x > 32 else 3))
            img.put(x + 1, y, ramp(rname, 1 if x > 32 else 3))
    return img


# ---- signs

def goal_sign(w, h):
    """A post with a chequered flag: the end of a level."""
    img = Img(w, h)
    px = w // 4
    paint(img, rect(px - 1, 4, 4, h - 4), "wood", "bevel")
    paint(img, box_ellipse(px - 2, 0, 6, 6), "gold", "round")
    fw, fh = w - px - 3, h // 3
    flag = {(x, y) for y in range(6, 6 + fh) for x in range(px + 3, px + 3 + fw)
            if x - px - 3 < fw - abs((y - 6 - fh / 2.0)) * 0.35}
    cell = max(3, fw // 6)
    for (x, y) in flag:
        dark = ((x - px - 3) // cell + (y - 6) // cell) % 2
        img.put(x, y, ramp("black", 2) if dark else ramp("white", 3))
    for (x, y) in border(flag):
        img.put(x, y, ramp("outline", 0))
    paint(img, rect(px - 4, h - 4, 10, 4), "stone", "bevel")
    return img


def warp_mouth():
    """The mouth of a pipe with a warp exit on top, a down arrow on its
    front: stand on it and press down. The same size as the plain mouth."""
    img = pipe("up", "green", 64)
    arrow = poly([(26, 19), (38, 19), (38, 40), (47, 40), (32, 59), (17, 40), (26, 40)])
    paint(img, arrow, "gold", "round")
    return img


def exit_sign():
    """A post with a board showing an up arrow, standing behind a beam exit:
    where to stand and press up. Its post is the exit's middle."""
    img = Img(32, 72)
    paint(img, rect(13, 28, 6, 42), "wood", "bevel")
    paint(img, rect(9, 68, 14, 4), "stone", "bevel")
    paint(img, rrect(0, 0, 32, 30, 4), "blue", "bevel")
    fill(img, rrect(3, 3, 26, 24, 2), ramp("blue", 1))
    arrow = poly([(16, 4), (27.5, 15.5), (20.5, 15.5), (20.5, 26), (11.5, 26), (11.5, 15.5), (4.5, 15.5)])
    paint(img, arrow, "gold", "round")
    return img


def wexa_post():
    img = Img(16, 48)
    post = rect(3, 0, 10, 48)
    paint(img, post, "wood", "bevel")
    for y in (8, 20, 32):
        fill(img, rect(4, y, 8, 1), ramp("wood", 1))
        fill(img, rect(5, y + 3, 2, 2) | rect(9, y + 3, 2, 2), ramp("gold", 3))
    paint(img, rect(1, 0, 14, 4), "moss", "bevel")
    return img


# ---- blocks and the slider platform

STONE = texture("stone block", "stone", density=0.05, pebbles=0)


def stone_block():
    img = Img(T, T)
    m = rect(0, 0, T, T)
    fill_texture(img, m, STONE)
    for (x, y) in m:
        if x < 2 or y < 2:
            img.put(x, y, ramp("stone", 4 if x == 0 or y == 0 else 3))
        if x > T - 3 or y > T - 3:
            img.put(x, y, ramp("stone", 1))
    fill(img, line(8, 6, 13, 14) | line(13, 14, 11, 20), ramp("stone", 0))
    fill(img, line(22, 20, 26, 26), ramp("stone", 1))
    fill(img, border(m), ramp("stone", 0))
    return img


def wood_block():
    img = Img(T, T)
    for y in range(T):
        for x in range(T):
            plank = y // 8
            lvl = 3 if y % 8 == 0 else 1 if y % 8 == 7 else 2
            if (x + plank * 11) % 32 == 0:
                lvl = 1
            img.put(x, y, ramp("wood", lvl))
    for y in range(T):
        img.put(0, y, ramp("wood", 0))
        img.put(T - 1, y, ramp("wood", 0))
    for x in range(T):
        img.put(x, 0, ramp("wood", 0))
        img.put(x, T - 1, ramp("wood", 0))
    for cx in (3, T - 4):
        for cy in (3, T - 4):
            img.put(cx, cy, ramp("stone", 4))
    return img


def slider(piece):
    w = 32 if piece == "middle" else 16
    img = Img(w, 16)
    m = rect(0, 0, w, 16)
    if piece == "left":
        m = rrect(0, 0, w + 8, 16, 8) & rect(0, 0, w, 16)
    if piece == "right":
        m = rrect(-8, 0, w + 8, 16, 8) & rect(0, 0, w, 16)
    for (x, y) in m:
        lvl = 4 if y in (1, 2) else 3 if y < 6 else 2 if y < 11 else 1
        img.put(x, y, ramp("stone", lvl))
    for (x, y) in m:
        if y in (0, 15) or (x - 1, y) not in m and piece == "left" or (x + 1, y) not in m and piece == "right":
            img.put(x, y, ramp("stone", 0))
    fill(img, {(x, 8) for (x, y) in m if y == 8 and x % 4 != 3}, ramp("stone", 1))
    return img


# ---- the level background: a forest standing on the bottom of the screen

def forest(w=320, h=160):
    img = Img(w, h)
    rng = seeded("forest")
    layers = (("sky", 70, 34, 22), ("teal", 100, 26, 16), ("leaf", 130, 18, 11))
    for rname, base_top, count, size in layers:
        # rolling ground of this layer
        for x in range(w):
            top = base_top + int(6 * math.sin(2 * math.pi * x / w * 2 + base_top))
            for y in range(top, h):
                img.put(x, y, ramp(rname, 1 if rname != "sky" else 2))
        for i in range(count):
            cx = (i + rng.random() * 0.8) * w / count
            r = size * (0.7 + rng.random() * 0.5)
            top = base_top - r * (1.2 + rng.random())
            trunk_h = base_top - top
            shape = set()
            for dx in (-w, 0, w):
                shape |= ellipse(cx + dx, top + r, r * 0.75, r)
                shape |= ellipse(cx + dx - r * 0.45, top + r * 1.5, r * 0.6, r * 0.65)
                shape |= ellipse(cx + dx + r * 0.45, top + r * 1.5, r * 0.6, r * 0.65)
                shape |= rect(int(cx + dx - 1), int(top + r), 3, int(trunk_h + 8))
            shape = {(x, y) for (x, y) in shape if 0 <= x < w and 0 <= y < h}
            crown_y = top + r
            for (x, y) in shape:
                dx = (x - cx + w / 2.0) % w - w / 2.0
                lvl = 2
                if dx < -r * 0.2 and y < crown_y + r * 0.3:
                    lvl = 3
                elif dx > r * 0.35 or y > crown_y + r * 0.9:
                    lvl = 1
                if abs(dx) <= 1.5 and y > crown_y + r * 0.6:
                    lvl = 0
                img.put(x, y, ramp(rname, lvl))
    return img


def tile_images():
    out = {}
    g = "ground/green_1/ground/"
    for p in ("up", "down", "left", "right", "middle", "left_up", "right_up", "left_down", "right_down",
              "hill_left", "hill_right", "hill_left_up", "hill_right_up"):
        out[g + p + ".png"] = ground(p)
    out["ground/green_1/kplant.png"] = climbing_plant()
    out["ground/green_1/kplant_head.png"] = climbing_plant(head=True)
    for p in ("l", "m", "r"):
        out["ground/green_1/plant_%s.png" % p] = grass_strip(p)
    for c in ("blue", "green", "grey", "red"):
        for p in ("up", "down", "left", "right", "middle", "left_up", "right_up", "left_down", "right_down"):
            out["ground/plastic_1/screw_block_%s/%s.png" % (c, p)] = plastic(c, p)
    hd = "ground/green_1/hedges/"
    out[hd + "medium_1.png"] = hedge(64, 32, 1)
    out[hd + "medium_2.png"] = hedge(64, 32, 2)
    out[hd + "small_1.png"] = hedge(32, 24, 3)
    out[hd + "small_2.png"] = hedge(32, 24, 4)
    out[hd + "big_1.png"] = hedge(96, 48, 5)
    out[hd + "wild_medium.png"] = hedge(64, 40, 6, "moss")
    out["ground/wexa_1/hill_up_1.png"] = wexa_hill()
    out["ground/wexa_1/rope_1_leftright.png"] = rope_bridge()
    for c in ("red", "yellow", "blue", "green"):
        out["ground/wexa_1/extra_1_%s.png" % c] = jungle_flower(c)
    out["ground/jungle_1/berry_1.png"] = berry_bush()
    out["ground/jungle_1/kplant.png"] = climbing_plant(style="jungle")
    out["ground/jungle_1/beanstalk.png"] = beanstalk()
    for p in ("left", "middle", "right"):
        out["ground/ghost_1/way_1_%s.png" % p] = ghost_way(p)
    out["ground/ghost_1/lamp_1.png"] = ghost_lamp()
    out["ground/ghost_1/window_1.png"] = ghost_window()
    sizes = {"small": 48, "medium": 64, "big": 96}
    mouths = ("blue_small", "blue_medium", "green_medium", "green_small", "grey_big", "grey_small",
              "yellow_big", "yellow_medium")
    for d in ("up", "down"):
        for n in mouths:
            c, s = n.split("_")
            out["pipes/%s/%s_1.png" % (d, n)] = pipe(d, c, sizes[s])
    for d in ("left", "right"):
        for n in ("green_small", "green_medium", "grey_small"):
            c, s = n.split("_")
            out["pipes/%s/%s_1.png" % (d, n)] = pipe(d, c, sizes[s])
    for d in ("leftright", "updown"):
        for n in ("green_medium", "green_small", "yellow_medium"):
            c, s = n.split("_")
            out["pipes/%s/%s_1.png" % (d, n)] = pipe(d, c, sizes[s])
    out["pipes/up/green_medium_warp.png"] = warp_mouth()
    out["hills/blue_1/1_big.png"] = hill_backdrop(160, 96, "sky")
    out["hills/blue_1/1_medium.png"] = hill_backdrop(112, 64, "sky")
    out["hills/light_blue_1/head.png"] = hill_column("sky", True)
    out["hills/light_blue_1/middle.png"] = hill_column("sky", False)
    out["hills/green_1/head.png"] = hill_column("green", True)
    out["hills/green_1/middle.png"] = hill_column("green", False)
    out["signs/default_1/1_ending.png"] = goal_sign(48, 64)
    out["signs/default_1/1_ending_big.png"] = goal_sign(64, 96)
    out["signs/wexa/post.png"] = wexa_post()
    out["signs/exit/up.png"] = exit_sign()
    out["blocks/stone/1.png"] = stone_block()
    out["blocks/wood/1.png"] = wood_block()
    for p in ("left", "middle", "right"):
        out["slider/grey_1/slider_%s.png" % p] = slider(p)
    out["game/background/wood_1.png"] = forest()
    return out
