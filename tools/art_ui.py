"""Menu pictures, editor pictures and the overworld's pictures."""
import math
import os

from PIL import Image, ImageDraw, ImageFont

from gfx import (Img, paint, ellipse, box_ellipse, rect, rrect, poly, line, fill, ramp, border, greyed,
                 seeded, load_pixmaps)

HERE = os.path.dirname(os.path.abspath(__file__))
# The lettering of the menu pictures uses the font the game's own font is made
# from, at its full size (fonts-dejavu-core).
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf"

PATH_GREEN = (0, 255, 0)
WALL_BLACK = (0, 0, 0)


def text_mask(text, size, threshold=110):
    """The pixels of a text in the game's font, crisp (no soft edges)."""
    font = ImageFont.truetype(FONT, size)
    x0, y0, x1, y1 = font.getbbox(text)
    im = Image.new("L", (x1 - x0 + 2, y1 - y0 + 2), 0)
    ImageDraw.Draw(im).text((1 - x0, 1 - y0), text, font=font, fill=255)
    px = im.load()
    return {(x, y) for y in range(im.height) for x in range(im.width) if px[x, y] >= threshold}, im.width, im.height


def draw_text(img, text, size, cx, cy, rname="white", outline="outline"):
    """Text centred on (cx, cy), shaded top to bottom, with a dark rim."""
    m, w, h = text_mask(text, size)
    x0 = int(round(cx - w / 2.0))
    y0 = int(round(cy - h / 2.0))
    m = {(x + x0, y + y0) for (x, y) in m}
    rim = set()
    for (x, y) in m:
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1, 2):
                rim.add((x + dx, y + dy))
    fill(img, rim - m, ramp(outline, 0))
    ys = [p[1] for p in m]
    top, bot = min(ys), max(ys)
    for (x, y) in m:
        t = (y - top) / float(max(1, bot - top))
        img.put(x, y, ramp(rname, 4 if t < 0.3 else 3 if t < 0.65 else 2))
    return m


def plaque(w, h, text, rname="orange", size=14):
    img = Img(w, h)
    body = rrect(0, 0, w, h, 5)
    for (x, y) in body:
        t = y / float(h - 1)
        img.put(x, y, ramp(rname, 4 if t < 0.15 else 3 if t < 0.5 else 2 if t < 0.85 else 1))
    fill(img, border(body), ramp(rname, 0))
    draw_text(img, text, size, w / 2.0, h / 2.0, "white")
    return img


def logo(quit=False):
    img = Img(440, 44)
    rname = "blue" if quit else "gold"
    # leaves at both ends of the title, inside the part a 320 screen shows
    for side in (-1, 1):
        cx = 220 + side * 118
        for k in range(3):
            leaf = box_ellipse(cx - 7 + side * k * 9, 12 + k * 4, 14, 8)
            paint(img, leaf, "leaf" if not quit else "stone", "round")
    draw_text(img, "Quillbrook", 34, 220, 21, rname)
    if quit:
        moon = box_ellipse(322, 4, 16, 16) - box_ellipse(328, 1, 14, 14)
        paint(img, moon, "gold", "round")
    return img


def sdl_badge():
    img = Img(48, 24)
    body = rrect(0, 0, 48, 24, 6)
    paint(img, body, "blue", "vgrad")
    draw_text(img, "SDL", 15, 24, 12, "white")
    return img


# ---- small icons (menu side pictures 24x20, menu icons 24x24)

def icon(kind, w, h):
    img = Img(w, h)
    cx, cy = w // 2, h // 2
    if kind == "start":
        paint(img, poly([(cx - 6, cy - 8), (cx + 8, cy), (cx - 6, cy + 8)]), "green", "round")
    elif kind == "options":
        gear = ellipse(cx, cy, 8, 8)
        for a in range(8):
            ang = a * math.pi / 4
            gear |= ellipse(cx + 8 * math.cos(ang), cy + 8 * math.sin(ang), 2.2, 2.2)
        gear -= ellipse(cx, cy, 3, 3)
        paint(img, gear, "stone", "round")
    elif kind == "load":
        paint(img, rrect(2, cy - 6, w - 6, 14, 2), "gold", "soft")
        paint(img, poly([(5, cy - 1), (w - 1, cy - 1), (w - 4, cy + 8), (2, cy + 8)]), "gold", "round")
    elif kind == "save":
        paint(img, rrect(cx - 8, cy - 8, 16, 16, 2), "blue", "round")
        paint(img, rect(cx - 5, cy - 8, 10, 6), "white", "soft")
        paint(img, rect(cx - 4, cy + 2, 8, 6), "stone", "soft")
    elif kind in ("controls", "gamepad"):
        pad = rrect(1, cy - 6, w - 2, 13, 6)
        paint(img, pad, "stone", "round")
        fill(img, rect(5, cy - 1, 6, 2) | rect(7, cy - 3, 2, 6), ramp("black", 1))
        for bx, by, rn in ((w - 8, cy - 2, "red"), (w - 5, cy + 1, "blue")):
            paint(img, box_ellipse(bx - 1, by - 1, 4, 4), rn, "round")
    elif kind in ("audio", "sounds"):
        paint(img, poly([(3, cy - 3), (8, cy - 3), (13, cy - 8), (13, cy + 8), (8, cy + 3), (3, cy + 3)]), "stone", "round")
        for r in (4, 7):
            arc = {(x, y) for (x, y) in ellipse(13, cy, r + 1, r + 1) - ellipse(13, cy, r, r) if x > 14}
            fill(img, arc, ramp("blue", 2))
    elif kind == "music":
        paint(img, box_ellipse(3, h - 9, 8, 7), "purple", "round")
        paint(img, box_ellipse(13, h - 11, 8, 7), "purple", "round")
        fill(img, rect(9, 4, 2, h - 10) | rect(19, 2, 2, h - 10), ramp("purple", 0))
        fill(img, poly([(9, 4), (21, 1), (21, 5), (9, 8)]), ramp("purple", 1))
    elif kind == "video":
        paint(img, rrect(1, 1, w - 2, h - 6, 2), "stone", "bevel")
        paint(img, rect(4, 4, w - 8, h - 12), "sky", "soft")
        paint(img, rect(cx - 4, h - 5, 8, 4), "stone", "bevel")
    elif kind == "fullscreen":
        paint(img, rect(4, 4, w - 8, h - 8), "sky", "soft")
        for (ax, ay, dx, dy) in ((1, 1, 1, 1), (w - 2, 1, -1, 1), (1, h - 2, 1, -1), (w - 2, h - 2, -1, -1)):
            fill(img, {(ax + dx * i, ay) for i in range(6)} | {(ax, ay + dy * i) for i in range(6)},
                 ramp("outline", 0))
    else:
        raise ValueError(kind)
    return img


def editor_arrow(direction, hover):
    img = Img(14, 60)
    body = rrect(0, 0, 14, 60, 5)
    paint(img, body, "blue" if hover else "stone", "bevel")
    tri = [(10, 20), (3, 30), (10, 40)] if direction == "left" else [(4, 20), (11, 30), (4, 40)]
    paint(img, poly(tri), "gold" if hover else "white", "round")
    return img


def special_icon():
    img = Img(32, 32)
    frame = rect(0, 0, 32, 32) - rect(2, 2, 28, 28)
    fill(img, {(x, y) for (x, y) in frame if (x + y) % 4 < 2}, ramp("purple", 3))
    star = poly([(16, 3), (20, 12), (29, 12), (22, 18), (25, 28), (16, 22), (7, 28), (10, 18), (3, 12), (12, 12)])
    paint(img, star, "pink", "round")
    return img


# ---- overworld: a waypoint plate whose pure green pixels glow

def waypoint():
    img = Img(26, 14)
    plate = box_ellipse(0, 0, 26, 14)
    paint(img, plate, "stone", "round")
    ring = box_ellipse(3, 2, 20, 10) - box_ellipse(5, 4, 16, 6)
    fill(img, ring, PATH_GREEN)
    return img


# The first world's map: waypoints (x, y) in map pixels, in the order the
# paths join them. The hero's feet stand at a waypoint's (13, 3), so the
# paths run through those points.
WORLD_1_WAYPOINTS = [(80, 390), (200, 390), (200, 270), (330, 270), (460, 270), (460, 150),
                     (330, 150), (330, 60), (520, 60)]
PATH_WIDTH = 16


def _path_points():
    return [(x + 13, y + 3) for (x, y) in WORLD_1_WAYPOINTS]


def world_layer():
    im = Image.new("RGB", (640, 480), WALL_BLACK)
    d = ImageDraw.Draw(im)
    pts = _path_points()
    for a, b in zip(pts, pts[1:]):
        x0, x1 = sorted((a[0], b[0]))
        y0, y1 = sorted((a[1], b[1]))
        d.rectangle([x0 - PATH_WIDTH // 2, y0 - PATH_WIDTH // 2, x1 + PATH_WIDTH // 2 - 1, y1 + PATH_WIDTH // 2 - 1],
                    fill=PATH_GREEN)
    return Img.from_pil(im)


def world_map():
    w, h = 640, 480
    rng = seeded("world_1 map")
    im = Image.new("RGB", (w, h), ramp("blue", 2))
    d = ImageDraw.Draw(im)
    # an island of grass in the sea, a beach around it
    isl = [(30, 440), (20, 300), (60, 120), (150, 30), (330, 15), (600, 20), (625, 200), (600, 330),
           (520, 455), (250, 465)]
    d.polygon(isl, fill=ramp("cream", 3))
    inner = [(x + (320 - x) * 0.05, y + (240 - y) * 0.06) for (x, y) in isl]
    d.polygon(inner, fill=ramp("green", 2))
    # waves on the sea
    for _ in range(90):
        x, y = rng.randrange(w), rng.randrange(h)
        if im.getpixel((x, y)) == ramp("blue", 2):
            d.line([(x, y), (x + 5, y)], fill=ramp("blue", 3))
    # grass tufts, then trees and hills kept clear of the paths
    layer = world_layer().to_pil().convert("RGB")
    lp = layer.load()

    def clear_of_path(x, y, r):
        for yy in range(max(0, y - r), min(h, y + r + 1), 3):
            for xx in range(max(0, x - r), min(w, x + r + 1), 3):
                if lp[xx, yy] == PATH_GREEN:
                    return False
        return True

    for _ in range(400):
        x, y = rng.randrange(w), rng.randrange(h)
        if im.getpixel((x, y)) == ramp("green", 2):
            d.point([(x, y), (x + 1, y)], fill=ramp("green", 3))
            d.point([(x, y + 1)], fill=ramp("green", 1))
    for _ in range(14):
        x, y = rng.randrange(60, w - 60), rng.randrange(60, h - 60)
        if clear_of_path(x, y + 10, 34) and im.getpixel((x, y)) == ramp("green", 2):
            d.polygon([(x - 28, y + 22), (x, y - 18), (x + 28, y + 22)], fill=ramp("stone", 2))
            d.polygon([(x - 28, y + 22), (x, y - 18), (x - 4, y + 22)], fill=ramp("stone", 3))
            d.polygon([(x - 7, y - 8), (x, y - 18), (x + 7, y - 8)], fill=ramp("white", 4))
    for _ in range(160):
        x, y = rng.randrange(30, w - 30), rng.randrange(30, h - 30)
        if clear_of_path(x, y, 14) and im.getpixel((x, y)) == ramp("green", 2):
            d.rectangle([x - 1, y + 3, x + 1, y + 8], fill=ramp("wood", 1))
            d.ellipse([x - 7, y - 8, x + 7, y + 5], fill=ramp("leaf", 1))
            d.ellipse([x - 7, y - 9, x + 4, y + 2], fill=ramp("leaf", 2))
            d.ellipse([x - 5, y - 8, x - 1, y - 4], fill=ramp("leaf", 3))
    # the sandy paths: exactly where the layer lets the hero walk
    for y in range(h):
        for x in range(w):
            if lp[x, y] == PATH_GREEN:
                edge = any(0 <= x + dx < w and 0 <= y + dy < h and lp[x + dx, y + dy] != PATH_GREEN
                           for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1)))
                im.putpixel((x, y), ramp("cream", 1) if edge else ramp("cream", 3 if (x * 3 + y) % 7 else 2))
    return Img.from_pil(im)


def ui_images():
    out = {}
    out["menu/logo.png"] = logo()
    out["menu/logo_quit.png"] = logo(quit=True)
    out["menu/logo_sdl.png"] = sdl_badge()
    for name, text in (("start", "Start"), ("options", "Options"), ("load", "Load"), ("save", "Save"),
                       ("quit", "Quit"), ("controls", "Controls"), ("audio", "Audio"), ("video", "Video")):
        p = plaque(112, 20, text, "red" if name == "quit" else "orange")
        out["menu/320%s.png" % name] = p
        out["menu/320%s_bw.png" % name] = greyed(p)
    for k in ("start", "options", "load", "save", "controls", "audio", "video"):
        out["menu/items/%s.png" % k] = icon(k, 24, 20)
    for k in ("gamepad", "fullscreen", "music", "sounds"):
        out["menu/items/%s.png" % k] = icon(k, 24, 24)
    for d in ("left", "right"):
        out["game/leveleditor/arrow_%s.png" % d] = editor_arrow(d, False)
        out["game/leveleditor/arrow_%s_hover.png" % d] = editor_arrow(d, True)
    out["game/leveleditor/settings.png"] = plaque(112, 24, "Settings", "teal", 16)
    out["game/leveleditor/special.png"] = special_icon()
    small = load_pixmaps(os.path.join(HERE, "pixmaps", "small.txt"))
    out.update(small)
    for prefix in ("world/arrow", "world/arrowb"):
        right = small[prefix + "_right_small.png"]
        out[prefix + "_left_small.png"] = right.flipped()
        up = Img.from_pil(right.to_pil().transpose(Image.ROTATE_90))
        out[prefix + "_up_small.png"] = up
        out[prefix + "_down_small.png"] = up.flipped_v()
    out["world/Waypoints/default_1.png"] = waypoint()
    out["world/overworlds/world_1/layer.png"] = world_layer()
    out["world/overworlds/world_1/map.png"] = world_map()
    return out
