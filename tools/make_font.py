#!/usr/bin/env python3
"""Makes data/font/bluebold.ttf from Debian's DejaVu Sans Condensed Bold.

The game opens its font at 26 and 16 points, which is large on a 240-pixel
screen. The glyphs are drawn at 60 % of their size by enlarging the em square
(every metric stays in proportion), the hinting is dropped because it was made
for the old em, and the names are changed as the font's licence asks of
modified versions. Needs the Debian packages fonts-dejavu-core and
python3-fonttools. The output is the same on every run.

    python3 tools/make_font.py
"""
import os
import sys

try:
    from fontTools.ttLib import TTFont
    from fontTools.ttLib.tables import ttProgram
except ImportError:
    if os.path.exists("/usr/bin/python3") and sys.executable != "/usr/bin/python3":
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    sys.exit("make_font.py needs fontTools: apt-get install python3-fonttools")

SOURCE = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf"
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TARGET = os.path.join(ROOT, "data", "font", "bluebold.ttf")
SCALE = 0.6
FAMILY = "Quillbrook Bluebold"


def main():
    font = TTFont(SOURCE, recalcTimestamp=False)
    font["head"].unitsPerEm = int(round(font["head"].unitsPerEm / SCALE))
    for table in ("fpgm", "prep", "cvt ", "hdmx", "LTSH", "VDMX"):
        if table in font:
            del font[table]
    glyf = font["glyf"]
    for name in font.getGlyphOrder():
        glyph = glyf[name]
        if hasattr(glyph, "program"):
            glyph.program = ttProgram.Program()
            glyph.program.fromBytecode(b"")
    names = font["name"]
    for record in names.names:
        if record.nameID in (1, 4, 16):
            record.string = FAMILY if record.nameID != 4 else FAMILY + " Bold"
        elif record.nameID == 3:
            record.string = FAMILY + " Bold 1.0"
        elif record.nameID == 6:
            record.string = FAMILY.replace(" ", "") + "-Bold"
    os.makedirs(os.path.dirname(TARGET), exist_ok=True)
    font.save(TARGET)


if __name__ == "__main__":
    main()
