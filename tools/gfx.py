"""A small pixel-art toolkit for the game's pictures.

Images are grids of RGBA pixels. Shapes are masks (sets of (x, y) pixels).
Every part of a sprite is painted from one colour ramp and shaded with the
same light, which comes from the top left, so the whole set looks lit alike.
Nothing here is random unless a seeded generator is passed in.
"""
import math
import zlib
import random

from PIL import Image

# One palette for the whole game: ramps of five shades, darkest (outline)
# first, highlight last. Shadows lean to violet, highlights to warm yellow.
RAMPS = {
    "outline": [(26, 20, 38)] * 5,
    "skin":    [(86, 44, 40), (170, 98, 78), (228, 156, 118), (246, 198, 156), (255, 230, 198)],
    "red":     [(70, 16, 34), (146, 30, 44), (210, 54, 48), (242, 108, 72), (255, 178, 128)],
    "orange":  [(86, 36, 26), (180, 78, 26), (230, 126, 34), (248, 174, 64), (255, 222, 140)],
    "gold":    [(92, 54, 18), (180, 116, 26), (234, 180, 40), (252, 222, 86), (255, 248, 190)],
    "green":   [(18, 54, 42), (38, 110, 50), (78, 166, 58), (138, 206, 74), (198, 240, 128)],
    "leaf":    [(14, 40, 38), (26, 82, 54), (46, 126, 64), (86, 166, 80), (146, 208, 118)],
    "dirt":    [(46, 26, 30), (100, 58, 42), (146, 94, 58), (188, 134, 82), (222, 182, 126)],
    "wood":    [(54, 30, 26), (116, 70, 42), (164, 110, 58), (202, 150, 88), (234, 198, 138)],
    "stone":   [(34, 34, 48), (86, 86, 104), (134, 134, 152), (178, 178, 192), (222, 222, 232)],
    "blue":    [(20, 26, 70), (34, 62, 148), (54, 108, 212), (98, 158, 240), (168, 208, 255)],
    "sky":     [(40, 70, 120), (92, 140, 200), (140, 190, 232), (186, 220, 244), (230, 246, 255)],
    "teal":    [(14, 46, 58), (22, 102, 118), (38, 156, 164), (94, 206, 198), (168, 240, 228)],
    "purple":  [(40, 20, 60), (88, 44, 118), (138, 72, 174), (182, 118, 214), (222, 178, 240)],
    "pink":    [(78, 24, 56), (166, 58, 108), (222, 102, 148), (242, 154, 188), (255, 208, 228)],
    "white":   [(58, 66, 108), (146, 164, 206), (208, 220, 242), (238, 244, 255), (255, 255, 255)],
    "black":   [(10, 8, 18), (28, 26, 42), (50, 48, 68), (84, 82, 106), (128, 126, 148)],
    "cream":   [(90, 66, 44), (180, 150, 104), (226, 204, 150), (244, 230, 184), (255, 250, 222)],
    "moss":    [(22, 44, 30), (52, 88, 44), (92, 128, 52), (140, 168, 70), (196, 212, 110)],
    "ghost":   [(30, 24, 52), (64, 54, 98), (98, 86, 140), (140, 128, 180), (190, 182, 220)],
}

OUTLINE = RAMPS["outline"][0]


def ramp(name, level):
    """One colour of a ramp, level 0 (outline) to 4 (highlight)."""
    return RAMPS[name][max(0, min(4, level))]


def seeded(name):
    """A random generator that gives the same numbers for the same name."""
    return random.Random(zlib.crc32(name.encode("utf-8")))


class Img:
    """An RGBA pixel grid; None is a transparent pixel."""

    def __init__(self, w, h, mirror=False):
        self.w, self.h = w, h
        self.px = [None] * (w * h)
        # A mirrored canvas flips every coordinate it is given, so that a
        # picture drawn for the right can face left and still be lit from
        # the top left (paint shades after the flip).
        self.mirror = mirror

    def inside(self, x, y):
        return 0 <= x < self.w and 0 <= y < self.h

    def tx(self, mask):
        return {(self.w - 1 - x, y) for (x, y) in mask} if self.mirror else mask

    def get(self, x, y):
        if self.mirror:
            x = self.w - 1 - x
        return self.raw_get(x, y)

    def raw_get(self, x, y):
        return self.px[y * self.w + x] if self.inside(x, y) else None

    def put(self, x, y, c):
        if self.mirror:
            x = self.w - 1 - x
        self.raw_put(x, y, c)

    def raw_put(self, x, y, c):
        if self.inside(x, y):
            if c is not None and len(c) == 3:
                c = (c[0], c[1], c[2], 255)
            self.px[y * self.w + x] = c

    def copy(self):
        out = Img(self.w, self.h, self.mirror)
        out.px = list(self.px)
        return out

    def flipped(self):
        out = Img(self.w, self.h)
        for y in range(self.h):
            for x in range(self.w):
                out.px[y * self.w + x] = self.px[y * self.w + (self.w - 1 - x)]
        return out

    def flipped_v(self):
        out = Img(self.w, self.h)
        for y in range(self.h):
            for x in range(self.w):
                out.px[y * self.w + x] = self.px[(self.h - 1 - y) * self.w + x]
        return out

    def paste(self, src, ox, oy):
        for y in range(src.h):
            for x in range(src.w):
                c = src.px[y * src.w + x]
                if c is not None:
                    self.put(ox + x, oy + y, c)

    def mask(self):
        return {(x, y) for y in range(self.h) for x in range(self.w) if self.px[y * self.w + x] is not None}

    def fill(self, c):
        for i in range(len(self.px)):
            self.px[i] = (c[0], c[1], c[2], 255) if c is not None else None

    def recolor(self, mapping):
        """Replaces colours by a mapping from RGB to RGB."""
        for i, c in enumerate(self.px):
            if c is not None and c[:3] in mapping:
                n = mapping[c[:3]]
                self.px[i] = (n[0], n[1], n[2], c[3])

    def to_pil(self):
        im = Image.new("RGBA", (self.w, self.h), (0, 0, 0, 0))
        im.putdata([c if c is not None else (0, 0, 0, 0) for c in self.px])
        return im

    @staticmethod
    def from_pil(im):
        im = im.convert("RGBA")
        out = Img(im.width, im.height)
        out.px = [c if c[3] > 0 else None for c in im.getdata()]
        return out


# ---- masks

def rect(x, y, w, h):
    return {(i, j) for j in range(y, y + h) for i in range(x, x + w)}


def ellipse(cx, cy, rx, ry):
    """Pixels whose centres lie in the ellipse around (cx, cy)."""
    out = set()
    for j in range(int(math.floor(cy - ry)) - 1, int(math.ceil(cy + ry)) + 1):
        for i in range(int(math.floor(cx - rx)) - 1, int(math.ceil(cx + rx)) + 1):
            dx = (i + 0.5 - cx) / rx
            dy = (j + 0.5 - cy) / ry
            if dx * dx + dy * dy <= 1.0:
                out.add((i, j))
    return out


def box_ellipse(x, y, w, h):
    """The ellipse inscribed in the box (x, y, w, h)."""
    return ellipse(x + w / 2.0, y + h / 2.0, w / 2.0, h / 2.0)


def rrect(x, y, w, h, r):
    """A rectangle with corners rounded by r pixels."""
    out = set()
    for j in range(y, y + h):
        for i in range(x, x + w):
            cx = min(max(i + 0.5, x + r), x + w - r)
            cy = min(max(j + 0.5, y + r), y + h - r)
            if (i + 0.5 - cx) ** 2 + (j + 0.5 - cy) ** 2 <= r * r + 0.25:
                out.add((i, j))
    return out


def poly(points):
    """Pixels whose centres lie inside the polygon (even-odd rule)."""
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    out = set()
    n = len(points)
    for j in range(int(min(ys)), int(math.ceil(max(ys))) + 1):
        py = j + 0.5
        for i in range(int(min(xs)), int(math.ceil(max(xs))) + 1):
            px = i + 0.5
            inside = False
            for k in range(n):
                x1, y1 = points[k]
                x2, y2 = points[(k + 1) % n]
                if (y1 > py) != (y2 > py):
                    xc = x1 + (py - y1) * (x2 - x1) / (y2 - y1)
                    if px < xc:
                        inside = not inside
            if inside:
                out.add((i, j))
    return out


def line(x1, y1, x2, y2, width=1):
    """A straight stroke from one point to the other."""
    out = set()
    steps = int(max(abs(x2 - x1), abs(y2 - y1)) * 2) + 1
    for k in range(steps + 1):
        t = k / float(steps)
        x = x1 + (x2 - x1) * t
        y = y1 + (y2 - y1) * t
        if width <= 1:
            out.add((int(math.floor(x)), int(math.floor(y))))
        else:
            out |= ellipse(x, y, width / 2.0, width / 2.0)
    return out


def shift(mask, dx, dy):
    return {(x + dx, y + dy) for (x, y) in mask}


def mirror(mask, w):
    return {(w - 1 - x, y) for (x, y) in mask}


def border(mask):
    """Pixels of the mask that touch a pixel outside it (4-neighbours)."""
    return {(x, y) for (x, y) in mask
            if (x - 1, y) not in mask or (x + 1, y) not in mask or (x, y - 1) not in mask or (x, y + 1) not in mask}


def bbox(mask):
    xs = [p[0] for p in mask]
    ys = [p[1] for p in mask]
    return min(xs), min(ys), max(xs), max(ys)


# ---- painting

def shade_level(mask, x, y, mode, box):
    """The shade (1 shadow .. 4 highlight) of one pixel of a lit shape."""
    if mode == "flat":
        return 2
    x0, y0, x1, y1 = box
    w = max(1.0, x1 - x0 + 1.0)
    h = max(1.0, y1 - y0 + 1.0)
    u = (x + 0.5 - x0) / w * 2.0 - 1.0
    v = (y + 0.5 - y0) / h * 2.0 - 1.0
    if mode == "round":
        d = math.hypot(u + 0.42, v + 0.48)
        if d < 0.28:
            return 4
        if d < 0.78:
            return 3
        if d < 1.32:
            return 2
        return 1
    if mode == "soft":
        d = math.hypot(u + 0.42, v + 0.48)
        if d < 0.95:
            return 3
        if d < 1.5:
            return 2
        return 1
    if mode == "vgrad":
        if v < -0.45:
            return 3
        if v < 0.45:
            return 2
        return 1
    if mode == "bevel":
        lit = (x - 1, y) not in mask or (x, y - 1) not in mask
        dark = (x + 1, y) not in mask or (x, y + 1) not in mask
        if lit and not dark:
            return 3
        if dark and not lit:
            return 1
        return 2
    raise ValueError(mode)


def paint(img, mask, rname, mode="round", outline=True, keep_inside=None):
    """Paints a shape from one ramp with the common light.

    outline: True draws the darkest shade on the whole border of the shape,
    "outer" only where the border touches transparent pixels, False none.
    Returns the painted mask in the canvas's drawing coordinates.
    """
    drawn = {p for p in mask if img.inside(*p)}
    if keep_inside is not None:
        drawn &= keep_inside
    if not drawn:
        return drawn
    m = img.tx(drawn)
    box = bbox(m)
    edge = border(m) if outline else set()
    for (x, y) in m:
        img.raw_put(x, y, ramp(rname, shade_level(m, x, y, mode, box)))
    if outline is True:
        for (x, y) in edge:
            img.raw_put(x, y, ramp(rname, 0))
    elif outline == "outer":
        for (x, y) in edge:
            nb = [(x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)]
            if any((n not in m and img.raw_get(*n) is None) or not img.inside(*n) for n in nb):
                img.raw_put(x, y, ramp(rname, 0))
    return drawn


def fill(img, mask, color):
    for (x, y) in mask:
        img.put(x, y, color)


def outline_silhouette(img, color=OUTLINE):
    """Darkens every opaque pixel that touches transparency or the edge."""
    m = img.mask()
    for (x, y) in border(m) | {(x, y) for (x, y) in m if x in (0, img.w - 1) or y in (0, img.h - 1)}:
        c = img.get(x, y)
        if c is not None:
            img.put(x, y, color)


def dots(img, mask, color, count, rng, size=1):
    """Scatters small dots of a colour inside a mask."""
    pts = sorted(mask)
    for _ in range(count):
        x, y = pts[rng.randrange(len(pts))]
        for j in range(size):
            for i in range(size):
                if (x + i, y + j) in mask:
                    img.put(x + i, y + j, color)


def greyed(img, lighten=0.35):
    """A grey, paler copy (menu entries' inactive twins)."""
    out = img.copy()
    for i, c in enumerate(out.px):
        if c is not None:
            g = int(0.30 * c[0] + 0.59 * c[1] + 0.11 * c[2])
            g = int(g + (255 - g) * lighten)
            out.px[i] = (g, g, g, c[3])
    return out


# ---- text pixel maps

def load_pixmaps(path):
    """Reads pictures drawn as text: palette blocks, then image blocks.

    palette NAME          starts a palette; its lines are "<char> <colour>"
                          with a colour "ramp.level", "#rrggbb" or "clear"
    image PATH PALETTE    starts a picture; its rows follow, one character
                          per pixel, up to a blank line
    Lines starting with "#" are comments.
    """
    palettes = {}
    images = {}
    cur_pal = None
    cur_img = None
    rows = []

    def close():
        nonlocal cur_img, rows
        if cur_img is not None:
            name, pal = cur_img
            w = max(len(r) for r in rows)
            img = Img(w, len(rows))
            for y, r in enumerate(rows):
                for x, ch in enumerate(r):
                    c = palettes[pal][ch]
                    if c is not None:
                        img.put(x, y, c)
            images[name] = img
        cur_img = None
        rows = []

    with open(path, encoding="utf-8") as f:
        for raw in f:
            ln = raw.rstrip("\n")
            if cur_img is not None:
                if ln.strip() == "":
                    close()
                else:
                    rows.append(ln.strip())
                continue
            if ln.startswith("#") or not ln.strip():
                continue
            words = ln.split()
            if words[0] == "palette":
                cur_pal = palettes.setdefault(words[1], {})
            elif words[0] == "image":
                cur_img = (words[1], words[2])
            elif cur_pal is not None and len(words) == 2 and len(words[0]) == 1:
                spec = words[1]
                if spec == "clear":
                    cur_pal[words[0]] = None
                elif spec.startswith("#"):
                    cur_pal[words[0]] = tuple(int(spec[i:i + 2], 16) for i in (1, 3, 5))
                else:
                    name, level = spec.split(".")
                    cur_pal[words[0]] = ramp(name, int(level))
            else:
                raise ValueError("%s: cannot read line: %s" % (path, ln))
    close()
    return images
