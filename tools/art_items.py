"""Items, boxes, gold, clouds, the door, the HUD pieces."""
from gfx import Img, paint, ellipse, box_ellipse, rect, rrect, poly, line, fill, ramp, border


# ---- power-ups

def mushroom(cap):
    """A stout mushroom: a cap with a pale rim and three dots, a leaf on top."""
    img = Img(18, 18)
    stem = rrect(5, 9, 8, 9, 3)
    paint(img, stem, "cream", "round")
    fill(img, rect(7, 16, 4, 1), ramp("cream", 1))
    top = box_ellipse(0, 2, 18, 13)
    top = {(x, y) for (x, y) in top if y < 12}
    paint(img, top, cap, "round")
    rim = {(x, y) for (x, y) in top if y >= 10} - border(top)
    fill(img, rim, ramp("cream", 3))
    for cx, cy in ((4, 6), (9, 4), (13, 7)):
        fill(img, rect(cx, cy, 2, 2), ramp("gold", 4 if cx < 10 else 3))
    paint(img, box_ellipse(9, 0, 5, 3), "leaf", "round")
    return img


def fire_plant(frame):
    img = Img(16, 18)
    paint(img, rect(7, 9, 3, 9), "green", "bevel")
    paint(img, box_ellipse(0, 11, 7, 5), "leaf", "round")
    paint(img, box_ellipse(9, 12, 7, 5), "leaf", "round")
    petals = set()
    for cx, cy in ((8, 2.5), (3, 5.5), (13, 5.5), (5, 9), (11, 9)):
        petals |= ellipse(cx, cy, 3.0, 2.8)
    outer, inner = ("red", "gold") if frame == 0 else ("orange", "white")
    paint(img, petals, outer, "round")
    paint(img, box_ellipse(4, 3, 8, 7), inner, "round")
    fill(img, rect(6, 5, 1, 2) | rect(9, 5, 1, 2), ramp("black", 0))
    return img


def moon(frame):
    img = Img(24, 24)
    disc = box_ellipse(1, 1, 22, 22)
    cut = box_ellipse(9, -2, 18, 20)
    body = disc - cut
    paint(img, body, "gold", "round")
    # a sleepy face on the inner curve
    if frame == 1:
        fill(img, rect(6, 9, 3, 1), ramp("outline", 0))
    else:
        fill(img, rect(6, 8, 2, 3), ramp("outline", 0))
    fill(img, {(8, 15), (9, 16), (10, 16), (11, 15)}, ramp("gold", 0))
    img.put(5, 13, ramp("pink", 3))
    if frame == 2:
        for (x, y) in ((18, 18), (20, 16), (16, 20)):
            img.put(x, y, ramp("white", 4))
        fill(img, {(19, 4), (19, 5), (19, 6), (18, 5), (20, 5)}, ramp("white", 4))
    return img


def gold_piece(frame):
    """A coin turning about its upright axis, four steps."""
    img = Img(16, 20)
    widths = (14, 9, 4, 9)
    w = widths[frame]
    x0 = (16 - w) // 2
    coin = box_ellipse(x0, 1, w, 18)
    paint(img, coin, "gold", "round")
    if w >= 9:
        face = box_ellipse(x0 + 2, 4, w - 4, 12)
        paint(img, face, "gold", "soft" if frame != 3 else "flat")
        fill(img, rect(7, 7, 2, 6) & face, ramp("gold", 4 if frame == 0 else 3))
    else:
        fill(img, rect(x0 + 1, 3, w - 2, 14), ramp("gold", 3))
    return img


# ---- boxes: 32x32, lit from the top left, riveted corners

def _block(img, rname, emblem=None):
    body = rrect(0, 0, 32, 32, 3)
    paint(img, body, rname, "flat")
    for (x, y) in body:
        if x + y < 8 or x < 2 or y < 2:
            img.put(x, y, ramp(rname, 3))
        if x > 29 or y > 29:
            img.put(x, y, ramp(rname, 1))
    for (x, y) in border(body):
        img.put(x, y, ramp(rname, 0))
    for cx, cy in ((4, 4), (27, 4), (4, 27), (27, 27)):
        img.put(cx, cy, ramp(rname, 4))
        img.put(cx + 1, cy + 1, ramp(rname, 1))
    return body


def gold_box():
    img = Img(32, 32)
    _block(img, "gold")
    ring = box_ellipse(8, 7, 16, 18)
    paint(img, ring, "gold", "round")
    paint(img, box_ellipse(11, 10, 10, 12), "orange", "round")
    fill(img, rect(15, 12, 2, 8), ramp("gold", 4))
    return img


def spin_box(frame):
    """The gold box turning: narrower faces, then its edge."""
    img = Img(32, 32)
    w = (22, 8, 22)[frame]
    x0 = (32 - w) // 2
    body = rect(x0, 0, w, 32)
    paint(img, body, "gold", "flat")
    for (x, y) in body:
        if x < x0 + 2 or y < 2:
            img.put(x, y, ramp("gold", 3 if frame != 1 else 2))
        if x > x0 + w - 3 or y > 29:
            img.put(x, y, ramp("gold", 1))
    for (x, y) in border(body):
        img.put(x, y, ramp("gold", 0))
    if frame != 1:
        paint(img, box_ellipse(x0 + w // 2 - 4, 8, 8, 16), "orange" if frame == 0 else "gold", "round")
    return img


def bonus_box(frame):
    """A blinking box with a star: frame 0 rests, 1-3 glow brighter."""
    img = Img(32, 32)
    _block(img, "orange")
    star = poly([(16, 4), (19, 12), (28, 13), (21, 18), (23, 27), (16, 22), (9, 27), (11, 18), (4, 13), (13, 12)])
    paint(img, star, ("white", "gold", "cream", "gold")[frame], "round")
    if frame == 2:
        fill(img, {(16, 9), (15, 10), (17, 10), (16, 11)}, ramp("white", 4))
    return img


def used_box():
    img = Img(32, 32)
    _block(img, "dirt")
    fill(img, rect(6, 15, 20, 2), ramp("dirt", 1))
    return img


def white_block():
    img = Img(32, 32)
    _block(img, "white")
    for i in range(6, 26, 5):
        fill(img, rect(i, 6, 2, 2), ramp("white", 1))
    return img


# ---- the level exit door: 46x80, the exit sits at (13, 60) inside it

def door():
    img = Img(46, 80)
    frame = rrect(0, 0, 46, 80, 0) - set()
    arch = box_ellipse(0, 0, 46, 40) | rect(0, 20, 46, 60)
    paint(img, arch, "stone", "bevel")
    inner = box_ellipse(5, 5, 36, 32) | rect(5, 21, 36, 55)
    paint(img, inner, "gold", "soft")
    for x in (15, 23, 31):
        fill(img, {(x, y) for (x, y) in inner if y > 6}, ramp("gold", 1))
    fill(img, rect(5, 44, 36, 1), ramp("gold", 1))
    paint(img, box_ellipse(33, 45, 5, 5), "stone", "round")
    paint(img, rect(0, 76, 46, 4), "stone", "vgrad")
    return img


# ---- clouds

def _cloud_shape(w, h, bumps):
    m = set()
    for cx, cy, rx, ry in bumps:
        m |= ellipse(cx * w, cy * h, rx * w, ry * h)
    return {(x, y) for (x, y) in m if 0 <= x < w and 0 <= y < h}


def cloud_platform(look):
    """The moving cloud: flat top to stand on, a face that looks its way."""
    img = Img(64, 30)
    shape = _cloud_shape(64, 30, ((0.5, 0.55, 0.5, 0.45), (0.25, 0.55, 0.25, 0.45), (0.75, 0.55, 0.25, 0.45),
                                  (0.38, 0.4, 0.2, 0.42), (0.62, 0.4, 0.2, 0.42)))
    paint(img, shape, "white", "round")
    dx = {"left": -3, "middle": 0, "right": 3}[look]
    for ex in (24, 38):
        fill(img, rrect(ex + dx, 11, 3, 6, 1), ramp("black", 0))
        img.put(ex + dx + (1 if dx >= 0 else 0), 12, ramp("white", 4))
    img.put(18 + dx, 19, ramp("pink", 3))
    img.put(46 + dx, 19, ramp("pink", 3))
    return img


def cloud(w, h, rname="white", seed=0):
    img = Img(w, h)
    bumps = [(0.5, 0.6, 0.5, 0.4), (0.3, 0.5, 0.22, 0.42), (0.7, 0.5, 0.22, 0.42), (0.5, 0.35, 0.2, 0.35)]
    if seed:
        bumps.append((0.82, 0.62, 0.17, 0.35))
    paint(img, _cloud_shape(w, h, bumps), rname, "round")
    return img


# ---- HUD

def item_box():
    img = Img(40, 40)
    frame = rrect(0, 0, 40, 40, 5) - rect(4, 4, 32, 32)
    paint(img, frame, "blue", "bevel")
    for (x, y) in frame:
        if x in (1, 2) or y in (1, 2):
            img.put(x, y, ramp("blue", 4))
    fill(img, border(rrect(0, 0, 40, 40, 5)), ramp("blue", 0))
    fill(img, border(rect(3, 3, 34, 34)) - rect(4, 4, 32, 32), ramp("blue", 1))
    return img


def hud_gold():
    return gold_piece(0)


def hud_head():
    """The hero's head, looking left, beside the lives counter."""
    img = Img(20, 20, mirror=True)
    head = box_ellipse(1, 2, 17, 17)
    paint(img, head, "skin", "round")
    cap = {(x, y) for (x, y) in head if y < 9} | rrect(10, 7, 9, 3, 1)
    paint(img, cap, "teal", "round")
    fill(img, rect(13, 10, 3, 4), ramp("white", 4))
    fill(img, rect(14, 11, 2, 3), ramp("black", 0))
    paint(img, ellipse(17.5, 14, 2.2, 1.9), "skin", "round")
    paint(img, ellipse(3.5, 12, 2.4, 3), "dirt", "round", outline=False)
    return img


def item_images():
    out = {
        "game/items/mushroom_red.png": mushroom("red"),
        "game/items/mushroom_green.png": mushroom("green"),
        "game/items/flower_red_1.png": fire_plant(0),
        "game/items/flower_red_2.png": fire_plant(1),
        "game/box/yellow1_1.png": gold_box(),
        "game/box/yellow3_1.png": bonus_box(0),
        "game/box/brown1_1.png": used_box(),
        "game/box/white1_1.png": white_block(),
        "game/level/door_yellow_1.png": door(),
        "clouds/default_1/1_left.png": cloud_platform("left"),
        "clouds/default_1/1_middle.png": cloud_platform("middle"),
        "clouds/default_1/1_right.png": cloud_platform("right"),
        "clouds/default_1/2_big.png": cloud(96, 48, seed=1),
        "clouds/default_1/2_small.png": cloud(48, 24),
        "clouds/cloudy_1/middle.png": cloud(64, 32, "stone", seed=1),
        "game/itembox.png": item_box(),
        "game/gold_m.png": hud_gold(),
        "game/ludro_l.png": hud_head(),
    }
    for i in range(3):
        out["game/items/moon_%d.png" % (i + 1)] = moon(i)
        out["game/box/yellow1_spin_%d.png" % (i + 1)] = spin_box(i)
        out["game/box/yellow3_anim_%d.png" % (i + 1)] = bonus_box(i + 1)
    for i in range(4):
        out["animation/goldpiece_1/%d.png" % (i + 1)] = gold_piece(i)
    return out
