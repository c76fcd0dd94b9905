"""Reads data/manifest.txt and checks files against its rules (the same
rules that tests/data/test_data_manifest.cpp checks in the game's own
loaders)."""
import os
import re
import subprocess

from PIL import Image


class Entry:
    def __init__(self, path, rules, line):
        self.path = path
        self.rules = rules
        self.line = line


def read_manifest(path):
    entries = []
    with open(path, encoding="utf-8") as f:
        for n, raw in enumerate(f, 1):
            ln = raw.split("#", 1)[0].strip() if raw.lstrip().startswith("#") else raw.strip()
            if not ln:
                continue
            words = ln.split()
            entries.append(Entry(words[0], words[1:], n))
    return entries


def _rgba(path):
    return Image.open(path).convert("RGBA")


def _color(text):
    return tuple(int(v) for v in text.split(","))


def check_file(root, e):
    full = os.path.join(root, e.path)
    if not os.path.exists(full):
        return ["%s: missing" % e.path]
    out = []
    if e.path.endswith(".png"):
        im = _rgba(full)
        w, h = im.size
        px = im.load()
        for r in e.rules:
            m = re.fullmatch(r"(\d+)x(\d+)", r)
            if m:
                if (w, h) != (int(m.group(1)), int(m.group(2))):
                    out.append("%s: is %dx%d, not %s" % (e.path, w, h, r))
                continue
            m = re.fullmatch(r"([wh])(<=|>=)(\d+)", r)
            if m:
                v = w if m.group(1) == "w" else h
                lim = int(m.group(3))
                if (m.group(2) == "<=" and v > lim) or (m.group(2) == ">=" and v < lim):
                    out.append("%s: breaks %s" % (e.path, r))
                continue
            key, _, val = r.partition("=")
            if key in ("group", "hgroup"):
                continue
            if key == "taller":
                other, n = val.rsplit(":", 1)
                oh = _rgba(os.path.join(root, other)).size[1]
                if h != oh + int(n):
                    out.append("%s: is %d high, %s is %d" % (e.path, h, other, oh))
            elif key == "shorter":
                oh = _rgba(os.path.join(root, val)).size[1]
                if h >= oh:
                    out.append("%s: not shorter than %s" % (e.path, val))
            elif key == "clear":
                x, y, cw, ch = _color(val)
                if any(px[i, j][3] != 0 for j in range(y, y + ch) for i in range(x, x + cw)):
                    out.append("%s: %s not transparent" % (e.path, r))
            elif key == "opaque":
                x, y = _color(val)
                if px[x, y][3] != 255:
                    out.append("%s: %s not opaque" % (e.path, r))
            elif key == "only":
                allowed = {_color(c) + (255,) for c in val.split(";")}
                if any(px[i, j] not in allowed for j in range(h) for i in range(w)):
                    out.append("%s: has colours beyond %s" % (e.path, val))
            elif key == "has":
                want = _color(val) + (255,)
                if not any(px[i, j] == want for j in range(h) for i in range(w)):
                    out.append("%s: has no pixel %s" % (e.path, val))
            else:
                out.append("%s: unknown rule %s" % (e.path, r))
    elif e.path.endswith(".ogg"):
        secs = float(subprocess.run(["soxi", "-D", full], capture_output=True, text=True, check=True).stdout)
        for r in e.rules:
            if r.startswith("maxsec=") and secs > float(r[7:]):
                out.append("%s: %.2f s is longer than %s" % (e.path, secs, r))
            elif r not in ("wav",) and not r.startswith("maxsec="):
                out.append("%s: unknown rule %s" % (e.path, r))
        if secs <= 0.0:
            out.append("%s: empty" % e.path)
    return out


def check_groups(root, entries):
    sizes = {}
    out = []
    for e in entries:
        for r in e.rules:
            key, _, val = r.partition("=")
            if key in ("group", "hgroup") and os.path.exists(os.path.join(root, e.path)):
                size = _rgba(os.path.join(root, e.path)).size
                sizes.setdefault((key, val), []).append((e.path, size if key == "group" else size[1]))
    for (key, name), members in sorted(sizes.items()):
        if len({m[1] for m in members}) > 1:
            out.append("%s %s: sizes differ: %s" % (key, name, ", ".join("%s %s" % m for m in members)))
    return out
