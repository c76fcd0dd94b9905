#!/usr/bin/env python3
"""Regenerates every picture, sound and tune of the game from tools/.

    python3 tools/make_data.py            everything
    python3 tools/make_data.py images     only the pictures
    python3 tools/make_data.py sounds     only sounds and music
    python3 tools/make_data.py check      only check data/ against the manifest

The outputs go to data/pixmaps, data/sounds and data/music (committed, so the
game never needs these tools). Each run gives the same files. Afterwards every
file is checked against data/manifest.txt, and a contact sheet of all pictures
and a mock level screen are written to tools/out/ for looking at.
"""
import os
import sys

try:
    import PIL  # noqa: F401
except ImportError:
    # Debian's python3-pil belongs to the system interpreter.
    if os.path.exists("/usr/bin/python3") and sys.executable != "/usr/bin/python3":
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    sys.exit("make_data.py needs PIL: apt-get install python3-pil")

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)

from PIL import Image, ImageDraw  # noqa: E402

import art_enemies  # noqa: E402
import art_hero  # noqa: E402
import art_items  # noqa: E402
import art_tiles  # noqa: E402
import art_ui  # noqa: E402
from manifest import read_manifest, check_file, check_groups  # noqa: E402

PIXMAPS = os.path.join(ROOT, "data", "pixmaps")
OUT = os.path.join(HERE, "out")


def all_images():
    images = {}
    for part in (art_hero.hero_images, art_hero.walker_images, art_enemies.enemy_images, art_items.item_images,
                 art_tiles.tile_images, art_ui.ui_images):
        made = part()
        twice = set(made) & set(images)
        if twice:
            raise SystemExit("made twice: %s" % sorted(twice))
        images.update(made)
    return images


def save_png(img, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    im = img.to_pil()
    if all(c is not None and c[3] == 255 for c in img.px):
        im = im.convert("RGB")
    im.save(path, "PNG", optimize=True)


def make_images():
    images = all_images()
    for rel, img in sorted(images.items()):
        save_png(img, os.path.join(PIXMAPS, rel))
    print("%d pictures written" % len(images))
    contact_sheet(images)
    mock_scene()
    mock_overworld()
    return set("data/pixmaps/" + r for r in images)


def make_sounds():
    import sounds
    import tunes
    from synth import write_ogg
    made = set()
    for rel, buf in sorted(sounds.sound_buffers().items()):
        write_ogg(buf, os.path.join(ROOT, "data", "sounds", rel), quality=3)
        made.add("data/sounds/" + rel)
    for rel, buf in sorted(tunes.tune_buffers().items()):
        write_ogg(buf, os.path.join(ROOT, "data", "music", rel), quality=2)
        made.add("data/music/" + rel)
    print("%d sounds and tunes written" % len(made))
    test_tone()
    return made


def test_tone():
    """The tests' pitch reference: one second of a 1,000 Hz sine, made the way
    every sound is made, which must play back at 1,000 Hz through the mixer."""
    from synth import silence, tone, write_ogg
    buf = silence(1.0)
    tone(buf, 0.0, 1.0, 1000.0, "sine", 0.5, attack=0.01, decay=0.0, sustain=1.0, release=0.0)
    write_ogg(buf, os.path.join(ROOT, "tests", "data", "tone_1000hz.ogg"), quality=3)


def check(made=None):
    entries = read_manifest(os.path.join(ROOT, "data", "manifest.txt"))
    problems = []
    for e in entries:
        problems += check_file(ROOT, e)
    problems += check_groups(ROOT, entries)
    listed = {e.path for e in entries}
    if made is not None:
        for p in sorted(made - listed):
            problems.append("%s: made by the tools but not in the manifest" % p)
    for sub in ("pixmaps", "sounds", "music"):
        for dirpath, _, files in os.walk(os.path.join(ROOT, "data", sub)):
            for f in files:
                rel = os.path.relpath(os.path.join(dirpath, f), ROOT)
                if rel not in listed:
                    problems.append("%s: in data/ but not in the manifest" % rel)
    for p in problems:
        print("manifest: " + p)
    print("%d manifest entries checked, %d problems" % (len(entries), len(problems)))
    return not problems


# ---- looking at the set

SECTIONS = [
    ("hero", ("pobbin/",)),
    ("enemies", ("enemy/",)),
    ("items, boxes, animations, HUD", ("game/items", "game/box", "animation/", "game/itembox", "game/gold_m",
                                       "game/ludro_l", "game/level", "clouds/")),
    ("ground and plants", ("ground/green_1", "ground/wexa_1", "ground/jungle_1", "ground/ghost_1")),
    ("plastic", ("ground/plastic_1",)),
    ("pipes, hills, signs, blocks", ("pipes/", "hills/", "signs/", "blocks/", "slider/")),
    ("menus and editor", ("menu/", "game/leveleditor", "game/mouse", "game/axis")),
    ("overworld", ("world/pobbin", "world/Waypoints", "world/arrow")),
    ("backgrounds and maps", ("game/background", "world/overworlds")),
]


def contact_sheet(images, scale=2, width=1600):
    os.makedirs(OUT, exist_ok=True)
    blocks = []
    used = set()
    for title, prefixes in SECTIONS:
        names = sorted(n for n in images if n.startswith(prefixes) and n not in used)
        used |= set(names)
        blocks.append((title, names))
    rest = sorted(set(images) - used)
    if rest:
        blocks.append(("other", rest))
    # shelf packing, section by section
    placed = []
    y = 0
    for title, names in blocks:
        placed.append(("title", title, 4, y))
        y += 14
        x, row_h = 4, 0
        for n in names:
            im = images[n].to_pil()
            s = scale if im.width * scale <= 640 else 1
            w, h = im.width * s, im.height * s
            if x + w > width - 4:
                x, y = 4, y + row_h + 6
                row_h = 0
            placed.append(("img", n, x, y, s))
            x += w + 6
            row_h = max(row_h, h)
        y += row_h + 12
    sheet = Image.new("RGBA", (width, y + 4), (118, 168, 214, 255))
    d = ImageDraw.Draw(sheet)
    for item in placed:
        if item[0] == "title":
            d.text((item[2], item[3]), item[1], fill=(20, 20, 40, 255))
        else:
            _, n, x, yy, s = item
            im = images[n].to_pil()
            im = im.resize((im.width * s, im.height * s), Image.NEAREST)
            sheet.alpha_composite(im, (x, yy))
    sheet.save(os.path.join(OUT, "contact_sheet.png"))


def mock_scene():
    """A 320x240 level screen built from the pictures, shown three times larger."""
    def load(rel):
        return Image.open(os.path.join(PIXMAPS, rel)).convert("RGBA")

    scr = Image.new("RGBA", (320, 240))
    d = ImageDraw.Draw(scr)
    for y in range(0, 240, 2):
        t = y / 240.0
        c = (int(110 + 90 * t), int(170 + 50 * t), int(230 + 10 * t), 255)
        d.rectangle([0, y, 319, y + 1], fill=c)
    bg = load("game/background/wood_1.png")
    scr.alpha_composite(bg, (0, 240 - bg.height))
    scr.alpha_composite(load("clouds/default_1/2_big.png"), (200, 40))
    scr.alpha_composite(load("hills/blue_1/1_medium.png"), (150, 144))
    g = "ground/green_1/ground/"
    floor_y = 208
    for x in range(0, 320, 32):
        piece = "up.png" if 0 < x < 288 else ("left_up.png" if x == 0 else "right_up.png")
        scr.alpha_composite(load(g + piece), (x, floor_y))
    for x in range(192, 288, 32):
        scr.alpha_composite(load(g + ("up.png" if x != 192 else "hill_left_up.png")), (x, floor_y - 32))
        scr.alpha_composite(load(g + ("middle.png" if x != 192 else "hill_left.png")), (x, floor_y))
    scr.alpha_composite(load("ground/green_1/hedges/medium_1.png"), (20, floor_y - 32))
    scr.alpha_composite(load("pipes/up/green_medium_1.png"), (96, floor_y - 64))
    scr.alpha_composite(load("enemy/jpiranha/o1.png"), (113, floor_y - 100))
    for i, box in enumerate(("game/box/yellow1_1.png", "game/box/yellow3_1.png", "game/box/brown1_1.png")):
        scr.alpha_composite(load(box), (170 + 32 * i, 100))
    scr.alpha_composite(load("game/items/mushroom_red.png"), (209, 82))
    for i in range(4):
        scr.alpha_composite(load("animation/goldpiece_1/%d.png" % (i + 1)), (20 + 22 * i, 120))
    scr.alpha_composite(load("pobbin/small_right.png"), (60, floor_y - 34))
    scr.alpha_composite(load("pobbin/fire_run_right_1.png"), (30, floor_y - 54))
    scr.alpha_composite(load("enemy/skwib/brown/l.png"), (160, floor_y - 26))
    scr.alpha_composite(load("enemy/turtle/red/turtle_l1r.png"), (250, floor_y - 72))
    scr.alpha_composite(load("enemy/rex/l1.png"), (290, floor_y - 48))
    scr.alpha_composite(load("enemy/dartle/l.png"), (270, 60))
    scr.alpha_composite(load("clouds/default_1/1_middle.png"), (60, 60))
    scr.alpha_composite(load("game/level/door_yellow_1.png"), (130, floor_y - 80))
    scr.alpha_composite(load("game/itembox.png"), (140, 10))
    scr.alpha_composite(load("game/items/flower_red_1.png"), (152, 27))
    scr.alpha_composite(load("game/gold_m.png"), (250, 20))
    scr.alpha_composite(load("game/ludro_l.png"), (316, 15))
    scr = scr.resize((960, 720), Image.NEAREST)
    scr.save(os.path.join(OUT, "scene.png"))


def mock_overworld():
    """The first world's map around its first waypoints, with the walker put
    where the game puts him on a waypoint (its x - 15, y - 35)."""
    def load(rel):
        return Image.open(os.path.join(PIXMAPS, rel)).convert("RGBA")

    scr = Image.new("RGBA", (320, 240))
    scr.alpha_composite(load("world/overworlds/world_1/map.png"), (-20, -220))
    wp = load("world/Waypoints/default_1.png")
    for (x, y) in art_ui.WORLD_1_WAYPOINTS:
        scr.alpha_composite(wp, (x - 20, y - 220))
    x, y = art_ui.WORLD_1_WAYPOINTS[1]
    scr.alpha_composite(load("world/pobbin/small/down.png"), (x - 15 - 20, y - 35 - 220))
    x, y = art_ui.WORLD_1_WAYPOINTS[0]
    scr.alpha_composite(load("world/pobbin/small/right_1.png"), (x - 15 + 50 - 20, y - 35 - 220))
    d = ImageDraw.Draw(scr)
    d.rectangle([0, 0, 319, 29], fill=(230, 170, 0, 255))
    d.rectangle([0, 30, 319, 34], fill=(200, 150, 0, 255))
    scr.resize((960, 720), Image.NEAREST).save(os.path.join(OUT, "overworld.png"))


def main():
    what = sys.argv[1] if len(sys.argv) > 1 else "all"
    made = set()
    if what in ("all", "images"):
        made |= make_images()
    if what in ("all", "sounds"):
        made |= make_sounds()
    ok = check(made if what == "all" else None)
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
