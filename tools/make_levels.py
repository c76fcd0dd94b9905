#!/usr/bin/env python3
"""Builds the shipped level files from readable maps.

    python3 tools/make_levels.py            writes data/levels/<name>.txt for every tools/levels/<name>.txt
    python3 tools/make_levels.py check      only tells whether data/levels is up to date (exit code 1 if not)
    python3 tools/make_levels.py preview    writes them and draws each whole level into tools/out/levels/

A source file holds settings, optional picture placements and one map, in
which every character is a 32 x 32 cell (legend below). Rows are counted
from the bottom of the map: the bottom row (row 0) lies at the bottom of the
screen when the camera is at rest, game y 208 to 240. The level file counts
y upward from the screen's height (y in the file = 240 - y in the game), so a
cell in row r has its top at file y 32 * (r + 1) and its bottom at 32 * r.

Settings (one per line, "#" starts a comment line):
    music FILE                 the level's music, relative to data/music
    color_1 R G B              the sky gradient's top colour
    color_2 R G B              its bottom colour
    background IMAGE           the background picture (drawn along x behind everything)
    camera UP LEFT RIGHT       the camera modifiers
    exit LETTER DESTINATION    where the exits marked LETTER lead (E and D beam, V warp);
                               an exit letter without such a line finishes the level
    piranha DISTANCE           how far the jumping piranhas leap (default 64)
    put IMAGE KIND COL ROW [DX DY]
                               a picture standing on the bottom-left corner of a
                               cell, moved by DX, DY pixels (right and up); KIND is
                               MASSIVE, PASSIVE, HALFMASSIVE or CLIMB. Passive puts
                               are drawn before (behind) the map's decorations.
    map ... end                the map, top row first

Legend:
    .  air
    #  green ground, edges and corners chosen from the neighbours (massive)
    B G R Y  blue, green, red and grey plastic blocks, framed per block (massive)
    X  stone block   W  wood block (massive)
    P  green pipe, two cells wide: the top two rows of each pipe are its mouth (massive)
    J  the top-left cell of a pipe with a jumping piranha inside
    V  the top-left cell of a pipe with a warp exit on top (press down on it), a down
       arrow on its mouth
    =  wooden walkway, 16 pixels high (halfmassive: stand on it, jump up through it)
    ~  rope bridge (halfmassive)
    |  climbing plant (climbable); the top cell of each plant gets its head
    "  tall grass standing on the cell's bottom    *  a flower    h  a small hedge (passive)
    o  gold piece   ?  bonus box (power-up)   +  bonus box (life)   $  gold box   %  spin box
    m  moon   c  moving cloud (its left end)   s  enemy stopper (on the cell's bottom)
    k  brown Skwib   K  blue Skwib   t  turtle   x  rex (all standing on the cell's bottom)
    <  bullet flying left   >  bullet flying right
    @  the hero's start (standing on the cell's bottom)
    E  beam exit (stand in it and press up) with an up-arrow sign behind it
    D  beam exit in a door

Every exit is marked so that a player sees where it is before he reaches it,
centred on the exit: the sign and the door are passive pictures (drawn behind
the hero, touched by nothing); a warp pipe's mouth, as massive as any other
of the same size, has the arrow drawn on it.

Runs are repeatable: the same sources give the same files byte for byte.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
SOURCES = os.path.join(HERE, "levels")
LEVELS = os.path.join(ROOT, "data", "levels")
PIXMAPS = os.path.join(ROOT, "data", "pixmaps")
MUSIC = os.path.join(ROOT, "data", "music")
PREVIEW = os.path.join(HERE, "out", "levels")

T = 32
SCREEN_H = 240

GROUND = "ground/green_1/ground/"
PLASTIC = {"B": "blue", "G": "green", "R": "red", "Y": "grey"}
BLOCKS = {"X": "blocks/stone/1.png", "W": "blocks/wood/1.png"}
PIPE_MOUTH = "pipes/up/green_medium_1.png"
PIPE_BODY = "pipes/updown/green_medium_1.png"
FLOWERS = ["red", "yellow", "blue", "green"]
BOXES = "?+$%"

# Sizes of what the map places, for positioning (checked against the pictures).
SIZES = {
    "gold": (16, 20), "moon": (24, 24), "box": (32, 32), "cloud": (64, 30), "stopper": (15, 15),
    "exit": (20, 20), "hero": (24, 34), "skwib": (28, 26), "turtle": (28, 40), "rex": (32, 48),
    "dartle": (28, 26), "piranha": (30, 44), "sign": (32, 72), "door": (46, 80),
}
EXIT_SIGN = "signs/exit/up.png"
EXIT_DOOR = "game/level/door_yellow_1.png"
WARP_MOUTH = "pipes/up/green_medium_warp.png"
ENEMIES = {"k": ("SKWIB", "skwib", " 0"), "K": ("SKWIB", "skwib", " 1"), "t": ("TURTLE", "turtle", ""),
           "x": ("REX", "rex", "")}
KNOWN = set(".#BGRYXWPJV=~|\"*ho?+$%mcsktKx<>@ED")


class LevelError(Exception):
    pass


def fy(game_y):
    """A game y as the level file writes it."""
    return SCREEN_H - game_y


class Level:
    def __init__(self, name, path):
        self.name = name
        self.path = path
        self.settings = []
        self.exits = {}
        self.piranha = 64
        self.puts = []
        self.rows = []
        self.player = None
        self.massive = []
        self.passive = []
        self.enemies = []
        self.active = []
        # (kind, image, x, y) of everything, in game coordinates, for the preview
        self.drawn = []

    # ---- the map's geometry
    def cell(self, col, row):
        """The character at a column and a row counted from the bottom; outside the map: air,
        except below the bottom row, where ground continues."""
        if col < 0 or col >= self.width:
            return None
        if row < 0:
            return "#"
        if row >= self.height:
            return "."
        return self.rows[self.height - 1 - row][col]

    def top(self, row):
        """The game y of a cell's top."""
        return SCREEN_H - T * (row + 1)

    def bottom(self, row):
        return SCREEN_H - T * row

    # ---- output
    def add(self, kind, line, image=None, x=0, y=0, size=None):
        getattr(self, kind).append(line)
        self.drawn.append((kind, image, x, y, size))

    def tile(self, image, x, y, how):
        need_image(image)
        keyword = "ClimbSprite" if how == "CLIMB" else "Sprite"
        word = "HALFMASSIVE" if how in ("CLIMB", "HALFMASSIVE") else how
        target = {"MASSIVE": "massive", "PASSIVE": "passive", "HALFMASSIVE": "active"}[word]
        self.add(target, "%s %s %d %d %s" % (keyword, image, x, fy(y), word), image, x, y)


def need_image(image):
    if not os.path.isfile(os.path.join(PIXMAPS, image)):
        raise LevelError("no picture data/pixmaps/%s" % image)


def parse(path):
    name = os.path.splitext(os.path.basename(path))[0]
    level = Level(name, path)
    with open(path) as f:
        lines = f.read().split("\n")
    i = 0
    while i < len(lines):
        raw = lines[i].rstrip()
        i += 1
        if not raw or raw.startswith("#"):
            continue
        words = raw.split()
        key = words[0]
        try:
            if key == "map":
                while i < len(lines) and lines[i].rstrip() != "end":
                    level.rows.append(lines[i].rstrip())
                    i += 1
                if i >= len(lines):
                    raise LevelError("the map has no end line")
                i += 1
            elif key == "music" and len(words) == 2:
                if not os.path.isfile(os.path.join(MUSIC, words[1])):
                    raise LevelError("no music data/music/%s" % words[1])
                level.settings.append("Music %s" % words[1])
            elif key in ("color_1", "color_2") and len(words) == 4:
                rgb = [int(v) for v in words[1:]]
                if any(v < 0 or v > 255 for v in rgb):
                    raise LevelError("a colour component outside 0 to 255")
                level.settings.append("Background_color_%s %d %d %d" % (key[-1], rgb[0], rgb[1], rgb[2]))
            elif key == "background" and len(words) == 2:
                need_image(words[1])
                level.settings.append("Background_image_type 1")
                level.settings.append("Background_image_1 %s" % words[1])
            elif key == "camera" and len(words) == 4:
                level.settings.append("Mod_Camera %d %d %d" % tuple(int(v) for v in words[1:]))
            elif key == "exit" and len(words) == 3 and words[1] in ("E", "D", "V"):
                level.exits[words[1]] = words[2]
            elif key == "piranha" and len(words) == 2:
                level.piranha = int(words[1])
            elif key == "put" and len(words) in (5, 7):
                if words[2] not in ("MASSIVE", "PASSIVE", "HALFMASSIVE", "CLIMB"):
                    raise LevelError("unknown kind %s" % words[2])
                dx, dy = (int(words[5]), int(words[6])) if len(words) == 7 else (0, 0)
                level.puts.append((words[1], words[2], int(words[3]), int(words[4]), dx, dy))
            else:
                raise LevelError("cannot read this line")
        except ValueError:
            raise LevelError("%s, line %d: a number expected: %s" % (path, i, raw))
        except LevelError as e:
            raise LevelError("%s, line %d: %s: %s" % (path, i, e, raw))
    if not level.rows:
        raise LevelError("%s: no map" % path)
    level.width = max(len(r) for r in level.rows)
    level.rows = [r.ljust(level.width, ".") for r in level.rows]
    level.height = len(level.rows)
    for r, row in enumerate(level.rows):
        bad = sorted(set(row) - KNOWN)
        if bad:
            raise LevelError("%s: map row %d (from the bottom): unknown %s" % (path, level.height - 1 - r,
                                                                                " ".join(bad)))
    build(level)
    return level


def ground_piece(level, col, row, same, beside=None):
    """The edge or corner piece of a cell from its neighbours; `beside` also
    joins a block to what stands left and right of it (boxes set in a row of
    blocks)."""
    beside = beside or same
    n = same(level.cell(col, row + 1))
    s = same(level.cell(col, row - 1))
    w = beside(level.cell(col - 1, row)) if col > 0 else True
    e = beside(level.cell(col + 1, row)) if col < level.width - 1 else True
    vertical = "up" if not n else ("down" if not s else "")
    horizontal = "left" if not w else ("right" if not e else "")
    if not w and not e:
        horizontal = ""
    if horizontal and vertical:
        return horizontal + "_" + vertical
    return horizontal or vertical or "middle"


def pipes(level):
    """Each pipe: (left column, top row, bottom row, marker of its top-left cell)."""
    found = []
    seen = set()
    for row in range(level.height - 1, -1, -1):
        for col in range(level.width):
            if (col, row) in seen or level.cell(col, row) not in "PJV":
                continue
            marker = level.cell(col, row)
            if level.cell(col + 1, row) != "P":
                raise LevelError("%s: the pipe at column %d, row %d is not two cells wide" % (level.path, col, row))
            bottom = row
            while bottom - 1 >= 0 and level.cell(col, bottom - 1) == "P" and level.cell(col + 1, bottom - 1) == "P":
                bottom -= 1
            if row - bottom < 1:
                raise LevelError("%s: the pipe at column %d, row %d is lower than two cells" % (level.path, col, row))
            for r in range(bottom, row + 1):
                seen.add((col, r))
                seen.add((col + 1, r))
            found.append((col, row, bottom, marker))
    return found


def runs(level, row, ch):
    """Horizontal runs of a character in a row: (first column, last column)."""
    out = []
    col = 0
    while col < level.width:
        if level.cell(col, row) == ch:
            start = col
            while col + 1 < level.width and level.cell(col + 1, row) == ch:
                col += 1
            out.append((start, col))
        col += 1
    return out


def build(level):
    L = level

    # Passive puts first: they stand behind the map's decorations.
    for image, how, col, row, dx, dy in L.puts:
        need_image(image)
        from_pil = picture_size(image)
        x = col * T + dx
        y = L.bottom(row) - dy - from_pil[1]
        L.tile(image, x, y, how)

    # The beam exits' markers, behind the map's decorations too: a sign
    # centred on the exit, or the door around it.
    for row in range(L.height - 1, -1, -1):
        for col in range(L.width):
            ch = L.cell(col, row)
            middle = col * T + T // 2
            if ch in "ED":
                w, h = SIZES["sign" if ch == "E" else "door"]
                L.tile(EXIT_SIGN if ch == "E" else EXIT_DOOR, middle - w // 2, L.bottom(row) - h, "PASSIVE")

    # Massive terrain, row by row from the top.
    for row in range(L.height - 1, -1, -1):
        for col in range(L.width):
            ch = L.cell(col, row)
            x, y = col * T, L.top(row)
            if ch == "#":
                L.tile(GROUND + ground_piece(L, col, row, lambda c: c == "#") + ".png", x, y, "MASSIVE")
            elif ch in PLASTIC:
                piece = ground_piece(L, col, row, lambda c, ch=ch: c == ch, lambda c, ch=ch: c == ch or c in BOXES)
                L.tile("ground/plastic_1/screw_block_%s/%s.png" % (PLASTIC[ch], piece), x, y, "MASSIVE")
            elif ch in BLOCKS:
                L.tile(BLOCKS[ch], x, y, "MASSIVE")
    for col, top_row, bottom_row, marker in pipes(L):
        x = col * T
        L.tile(WARP_MOUTH if marker == "V" else PIPE_MOUTH, x, L.top(top_row), "MASSIVE")
        for row in range(top_row - 2, bottom_row - 1, -1):
            L.tile(PIPE_BODY, x, L.top(row), "MASSIVE")
        pipe_top = L.top(top_row)
        if marker == "J":
            pw, ph = SIZES["piranha"]
            px, py = x + (2 * T - pw) // 2, pipe_top + 2
            L.add("enemies", "Enemy JPIRANHA %d %d 2 %d" % (px, fy(py), L.piranha), "enemy/jpiranha/c1.png",
                  px, py)
        elif marker == "V":
            # The hero's feet must rest exactly on the exit's top edge.
            ex = x + T - SIZES["exit"][0] // 2
            dest = L.exits.get("V", "")
            L.add("active", ("Levelexit %d %d 1 %s" % (ex, fy(pipe_top), dest)).rstrip(), None, ex, pipe_top,
                  SIZES["exit"])

    # Halfmassive walkways, climbing plants and decorations.
    for row in range(L.height - 1, -1, -1):
        for a, b in runs(L, row, "="):
            for col in range(a, b + 1):
                piece = "left" if col == a and a != b else "right" if col == b and a != b else "middle"
                L.tile("ground/ghost_1/way_1_%s.png" % piece, col * T, L.top(row), "HALFMASSIVE")
        for a, b in runs(L, row, "~"):
            for col in range(a, b + 1):
                L.tile("ground/wexa_1/rope_1_leftright.png", col * T, L.top(row), "HALFMASSIVE")
        for col in range(L.width):
            if L.cell(col, row) == "|":
                head = L.cell(col, row + 1) != "|"
                image = "ground/green_1/kplant_head.png" if head else "ground/green_1/kplant.png"
                L.tile(image, col * T + 8, L.top(row), "CLIMB")
    flower = 0
    hedge = 0
    for row in range(L.height - 1, -1, -1):
        for a, b in runs(L, row, '"'):
            for col in range(a, b + 1):
                piece = "l" if col == a else "r" if col == b else "m"
                L.tile("ground/green_1/plant_%s.png" % piece, col * T, L.bottom(row) - 24, "PASSIVE")
        for col in range(L.width):
            ch = L.cell(col, row)
            if ch == "*":
                L.tile("ground/wexa_1/extra_1_%s.png" % FLOWERS[flower % 4], col * T + 8, L.bottom(row) - 24,
                       "PASSIVE")
                flower += 1
            elif ch == "h":
                L.tile("ground/green_1/hedges/small_%d.png" % (hedge % 2 + 1), col * T, L.bottom(row) - 24,
                       "PASSIVE")
                hedge += 1

    # Objects.
    for row in range(L.height - 1, -1, -1):
        for col in range(L.width):
            ch = L.cell(col, row)
            x, y, b = col * T, L.top(row), L.bottom(row)
            if ch == "o":
                gw, gh = SIZES["gold"]
                L.add("active", "Goldpiece %d %d" % (x + (T - gw) // 2, fy(y + (T - gh) // 2)),
                      "animation/goldpiece_1/1.png", x + (T - gw) // 2, y + (T - gh) // 2)
            elif ch == "m":
                mw, mh = SIZES["moon"]
                L.add("active", "Moon %d %d" % (x + (T - mw) // 2, fy(y + (T - mh) // 2)), "game/items/moon_1.png",
                      x + (T - mw) // 2, y + (T - mh) // 2)
            elif ch in "?+":
                L.add("active", "BonusBox %d %d %s" % (x, fy(y), "AUTO" if ch == "?" else "LIFE"),
                      "game/box/yellow3_1.png", x, y)
            elif ch == "$":
                L.add("active", "GoldBox %d %d" % (x, fy(y)), "game/box/yellow1_1.png", x, y)
            elif ch == "%":
                L.add("active", "SpinBox %d %d" % (x, fy(y)), "game/box/yellow1_spin_1.png", x, y)
            elif ch == "c":
                L.add("active", "Cloud %d %d" % (x, fy(y)), "clouds/default_1/1_middle.png", x, y)
            elif ch == "s":
                sw, sh = SIZES["stopper"]
                L.add("active", "EnemyStopper %d %d" % (x + (T - sw) // 2, fy(b - sh)), None, x + (T - sw) // 2,
                      b - sh, SIZES["stopper"])
            elif ch in "ED":
                ew, eh = SIZES["exit"]
                dest = L.exits.get(ch, "")
                L.add("active", ("Levelexit %d %d 0 %s" % (x + (T - ew) // 2, fy(b - eh), dest)).rstrip(), None,
                      x + (T - ew) // 2, b - eh, SIZES["exit"])
            elif ch in ENEMIES:
                kind, size, extra = ENEMIES[ch]
                w, h = SIZES[size]
                ex, ey = x + (T - w) // 2, b - h
                first = {"skwib": "enemy/skwib/%s/l.png" % ("blue" if ch == "K" else "brown"),
                         "turtle": "enemy/turtle/red/turtle_l1r.png", "rex": "enemy/rex/l1.png"}[size]
                L.add("enemies", "Enemy %s %d %d%s" % (kind, ex, fy(ey), extra), first, ex, ey)
            elif ch in "<>":
                w, h = SIZES["dartle"]
                ex, ey = x + (T - w) // 2, y + (T - h) // 2
                L.add("enemies", "Enemy DARTLE %d %d %d" % (ex, fy(ey), 0 if ch == "<" else 1),
                      "enemy/dartle/%s.png" % ("l" if ch == "<" else "r"), ex, ey)
            elif ch == "@":
                if L.player:
                    raise LevelError("%s: two starts" % L.path)
                hw, hh = SIZES["hero"]
                L.player = (x + (T - hw) // 2, b - hh)
    if not L.player:
        raise LevelError("%s: no start (@)" % L.path)
    for letter in L.exits:
        if not any(letter in r for r in L.rows):
            raise LevelError("%s: an exit line for %s, but no %s in the map" % (L.path, letter, letter))


_sizes = {}


def picture_size(image):
    """Width and height of a PNG, read from its header (no PIL needed)."""
    if image not in _sizes:
        with open(os.path.join(PIXMAPS, image), "rb") as f:
            head = f.read(24)
        if head[:8] != b"\x89PNG\r\n\x1a\n":
            raise LevelError("not a PNG: data/pixmaps/%s" % image)
        _sizes[image] = (int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big"))
    return _sizes[image]


def text(level):
    rel = os.path.relpath(level.path, ROOT)
    out = ["### Made by tools/make_levels.py from %s: change that and run the tool again ###" % rel, "",
           "Levelengine_version 1", ""]
    out += level.settings
    out += ["", "Player %d %d" % (level.player[0], fy(level.player[1])), "", "### Massive Objects ###"]
    out += level.massive
    out += ["", "### Passive Objects ###"] + level.passive
    out += ["", "### Enemy Objects ###"] + level.enemies
    out += ["", "### Active Objects ###"] + level.active
    return "\n".join(out) + "\n"


def check_sizes():
    """The positions above assume these picture sizes."""
    for key, image in (("gold", "animation/goldpiece_1/1.png"), ("moon", "game/items/moon_1.png"),
                       ("box", "game/box/yellow3_1.png"), ("cloud", "clouds/default_1/1_middle.png"),
                       ("hero", "pobbin/small_right.png"), ("skwib", "enemy/skwib/brown/l.png"),
                       ("turtle", "enemy/turtle/red/turtle_l1r.png"), ("rex", "enemy/rex/l1.png"),
                       ("dartle", "enemy/dartle/l.png"), ("piranha", "enemy/jpiranha/c1.png"),
                       ("sign", EXIT_SIGN), ("door", EXIT_DOOR)):
        if picture_size(image) != SIZES[key]:
            raise LevelError("data/pixmaps/%s is %dx%d, the tool expects %dx%d" % (
                (image,) + picture_size(image) + SIZES[key]))
    # A warp pipe collides as any other: its marked mouth is the plain one's size.
    if picture_size(WARP_MOUTH) != picture_size(PIPE_MOUTH):
        raise LevelError("data/pixmaps/%s is not the size of data/pixmaps/%s" % (WARP_MOUTH, PIPE_MOUTH))


def preview(level, path):
    """The whole level as the game draws it at rest (without parallax), for looking at."""
    from PIL import Image, ImageDraw
    w = level.width * T
    top = min([SCREEN_H - T * level.height] + [y for (_, _, _, y, _) in level.drawn])
    h = SCREEN_H - top
    c1 = [0, 0, 0]
    c2 = [0, 0, 0]
    bg = None
    for s in level.settings:
        words = s.split()
        if words[0] == "Background_color_1":
            c1 = [int(v) for v in words[1:]]
        elif words[0] == "Background_color_2":
            c2 = [int(v) for v in words[1:]]
        elif words[0] == "Background_image_1":
            bg = words[1]
    im = Image.new("RGBA", (w, h))
    draw = ImageDraw.Draw(im)
    for y in range(h):
        # the gradient spans each screen's height, the view of the level at rest
        t = ((y + top) % SCREEN_H) / float(SCREEN_H)
        draw.line([(0, y), (w, y)], fill=tuple(int(a + (b - a) * t) for a, b in zip(c1, c2)) + (255,))
    cache = {}

    def pic(name):
        if name not in cache:
            cache[name] = Image.open(os.path.join(PIXMAPS, name)).convert("RGBA")
        return cache[name]

    if bg:
        p = pic(bg)
        for x in range(0, w, p.size[0]):
            im.alpha_composite(p, (x, SCREEN_H - p.size[1] - top))
    order = ["passive", "active", "enemies", "massive"]
    for kind in order:
        for (k, image, x, y, size) in level.drawn:
            if k != kind:
                continue
            if image:
                im.alpha_composite(pic(image), (x, y - top))
            elif size:
                draw.rectangle([x, y - top, x + size[0] - 1, y - top + size[1] - 1], outline=(255, 0, 0, 255))
    hx, hy = level.player
    im.alpha_composite(pic("pobbin/small_right.png"), (hx, hy - top))
    for col in range(0, level.width, 10):
        draw.text((col * T + 2, h - 12), str(col), fill=(255, 255, 255, 255))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    im.save(path)


def main(argv):
    mode = argv[1] if len(argv) > 1 else "write"
    if mode not in ("write", "check", "preview"):
        print(__doc__)
        return 2
    if mode == "preview":
        try:
            import PIL  # noqa: F401
        except ImportError:
            # Debian's python3-pil belongs to the system interpreter.
            if os.path.exists("/usr/bin/python3") and sys.executable != "/usr/bin/python3":
                os.execv("/usr/bin/python3", ["/usr/bin/python3"] + argv)
            print("make_levels.py preview needs PIL: apt-get install python3-pil")
            return 1
    try:
        check_sizes()
        levels = [parse(os.path.join(SOURCES, f)) for f in sorted(os.listdir(SOURCES)) if f.endswith(".txt")]
    except LevelError as e:
        print("make_levels.py: %s" % e)
        return 1
    stale = []
    for level in levels:
        target = os.path.join(LEVELS, level.name + ".txt")
        body = text(level)
        old = open(target).read() if os.path.exists(target) else None
        if mode == "check":
            if old != body:
                stale.append(target)
            continue
        os.makedirs(LEVELS, exist_ok=True)
        if old != body:
            with open(target, "w") as f:
                f.write(body)
        counts = (len(level.massive), len(level.passive), len(level.enemies), len(level.active))
        print("%s: %d x %d cells, %d massive, %d passive, %d enemies, %d active" % (
            (os.path.relpath(target, ROOT), level.width, level.height) + counts))
        if mode == "preview":
            preview(level, os.path.join(PREVIEW, level.name + ".png"))
    if stale:
        print("out of date: %s (run python3 tools/make_levels.py)" % ", ".join(os.path.relpath(s, ROOT) for s in stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
