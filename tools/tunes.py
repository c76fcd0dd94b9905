"""The game's tunes as note lists ("NOTE:beats", "-" rests, "|" bars).

Each looping tune is a whole number of bars; the bass, the broken chords
and the drums are built from its chord list, the melody is written out.
"""
from synth import render_tune, fade_edges

CHORDS = {
    "C": ("C", "E", "G"), "Am": ("A", "C", "E"), "F": ("F", "A", "C"), "G": ("G", "B", "D"),
    "Em": ("E", "G", "B"), "Dm": ("D", "F", "A"), "Bb": ("Bb", "D", "F"), "Gm": ("G", "Bb", "D"),
    "E": ("E", "G#", "B"),
}

LEAD = dict(wave_kind="square", duty=0.25, volume=0.22, decay=0.08, sustain=0.6, release=0.05, gate=0.85)
SOFT_LEAD = dict(wave_kind="square", duty=0.5, volume=0.17, decay=0.12, sustain=0.5, release=0.08, gate=0.9,
                 vibrato=0.15)
BASS = dict(wave_kind="triangle", volume=0.42, decay=0.05, sustain=0.8, release=0.03, gate=0.8)
ARP = dict(wave_kind="square", duty=0.125, volume=0.07, decay=0.05, sustain=0.3, release=0.02, gate=0.6)
DRUMS = dict(volume=0.3)


def bass_line(chords, octave=2, pattern=((0, 1), (0, 0.5, 1), (0, 0.5), (2, 1), (0, 1, 1))):
    """Root and fifth per chord; two chords in one bar ("G C") share it."""
    out = []
    for bar in chords:
        names = bar.split()
        beats = 4.0 / len(names)
        for name in names:
            root, _, fifth = CHORDS[name]
            if beats >= 4:
                for step in pattern:
                    tone_name = root if step[0] == 0 else fifth
                    up = step[2] if len(step) > 2 else 0
                    out.append("%s%d:%g" % (tone_name, octave + up, step[1]))
            else:
                out.append("%s%d:%g" % (root, octave, beats / 2))
                out.append("%s%d:%g" % (fifth, octave, beats / 2))
        out.append("|")
    return " ".join(out)


def broken_chords(chords, octave=4, step=0.5):
    out = []
    for bar in chords:
        names = bar.split()
        per = int(4.0 / len(names) / step)
        for name in names:
            tones = CHORDS[name]
            order = (0, 1, 2, 1)
            for i in range(per):
                out.append("%s%d:%g" % (tones[order[i % 4]], octave, step))
        out.append("|")
    return " ".join(out)


def drums(bars, pattern):
    return " | ".join([pattern] * bars)


# ---- the level tune: bright, 16 bars
LAND_CHORDS = ["C", "Am", "F", "G", "C", "Am", "F G", "C",
               "F", "G", "Em", "Am", "F", "G", "C", "G"]
LAND_MELODY = """
E5:1 G5:0.5 E5:0.5 C5:1 D5:1 | E5:1.5 C5:0.5 A4:2 | F5:1 A5:0.5 F5:0.5 C5:1 D5:0.5 E5:0.5 | D5:1 B4:1 G4:1 -:1 |
E5:1 G5:0.5 E5:0.5 C6:1 B5:1 | A5:1 E5:1 C5:1 E5:1 | F5:1 A5:1 G5:1 B4:1 | C5:2 -:2 |
A4:0.5 C5:0.5 F5:1 A5:1 G5:1 | G5:1.5 F5:0.5 D5:1 B4:1 | E5:0.5 G5:0.5 B5:1 G5:1 E5:1 | A5:1.5 G5:0.5 E5:1 C5:1 |
F5:1 E5:1 D5:1 C5:1 | D5:1 E5:1 F5:1 D5:1 | E5:1 C5:1 G5:1 E5:1 | D5:1 B4:1 G4:1 B4:1
"""

# ---- the second level tune: the same voices in A minor, for the later levels, 16 bars
DUSK_CHORDS = ["Am", "Am", "F", "G", "Am", "Em", "F", "E",
               "Dm", "Am", "F", "G", "Am", "F", "E", "Am"]
DUSK_MELODY = """
A4:1 C5:0.5 E5:0.5 A5:1 G5:1 | E5:1.5 D5:0.5 C5:1 B4:1 | A4:1 C5:1 F5:1 E5:1 | D5:2 B4:1 G4:1 |
A4:1 C5:0.5 E5:0.5 A5:1 B5:1 | G5:1.5 E5:0.5 B4:1 E5:1 | F5:1 E5:1 D5:1 C5:1 | B4:2 G#4:1 -:1 |
D5:1 F5:0.5 A5:0.5 D6:1 A5:1 | C6:1.5 B5:0.5 A5:1 E5:1 | F5:1 A5:1 G5:1 F5:1 | E5:1 D5:1 B4:1 G4:1 |
A4:0.5 B4:0.5 C5:1 E5:1 A5:1 | A5:1 G5:1 F5:1 C5:1 | B4:1 D5:1 E5:1 G#5:1 | A5:3 -:1
"""

# ---- the overworld tune: calm, 8 bars
WORLD_CHORDS = ["F", "Dm", "Bb", "C", "F", "Dm", "Gm C", "F"]
WORLD_MELODY = """
A4:1 C5:1 F5:1.5 E5:0.5 | D5:2 A4:1 F4:1 | Bb4:1 D5:1 F5:1 D5:1 | C5:1.5 D5:0.5 E5:1 G4:1 |
A4:1 C5:1 F5:1 A5:1 | G5:1 F5:1 D5:1 A4:1 | Bb4:1 D5:1 C5:1 E5:1 | F5:3 -:1
"""

# ---- the main menu tune: mellow, 8 bars
MENU_CHORDS = ["Am", "F", "C", "G", "Am", "F", "G", "E"]
MENU_MELODY = """
E5:1 A5:1 C6:1 B5:0.5 A5:0.5 | A5:1 F5:1 C5:2 | E5:1 G5:1 C6:1 G5:1 | B5:1.5 A5:0.5 G5:1 D5:1 |
C5:1 E5:1 A5:1 G5:0.5 E5:0.5 | F5:1 A5:1 C6:1 A5:1 | B5:1 G5:1 D5:1 B4:1 | G#4:1 B4:1 E5:2
"""

# ---- the victory fanfare: played once as a sound
VICTORY_MELODY = "C5:0.5 D5:0.5 E5:0.5 G5:1 E5:0.5 G5:0.5 A5:0.5 C6:3"
VICTORY_HARMONY = "A4:0.5 B4:0.5 C5:0.5 E5:1 C5:0.5 E5:0.5 F5:0.5 E5:3"
VICTORY_BASS = "A2:1.5 C3:1.5 F2:1 G2:1 C3:3"


def tune_buffers():
    """Every tune as samples, by path under data/music."""
    land = render_tune([
        (LAND_MELODY, LEAD),
        (bass_line(LAND_CHORDS), BASS),
        (broken_chords(LAND_CHORDS), ARP),
        (drums(16, "xk:1 xh:0.5 xh:0.5 xs:1 xh:0.5 xk:0.5"), DRUMS),
    ], bpm=132)
    dusk = render_tune([
        (DUSK_MELODY, LEAD),
        (bass_line(DUSK_CHORDS, pattern=((0, 1), (0, 0.5, 1), (2, 0.5), (0, 1), (2, 1))), BASS),
        (broken_chords(DUSK_CHORDS), ARP),
        (drums(16, "xk:1 xh:0.5 xk:0.5 xs:1 xh:1"), DRUMS),
    ], bpm=120)
    world = render_tune([
        (WORLD_MELODY, SOFT_LEAD),
        (bass_line(WORLD_CHORDS, pattern=((0, 2), (2, 2))), BASS),
        (broken_chords(WORLD_CHORDS, step=1.0), ARP),
        (drums(8, "xk:1 xh:1 xh:1 xh:1"), dict(volume=0.18)),
    ], bpm=100)
    menu = render_tune([
        (MENU_MELODY, SOFT_LEAD),
        (bass_line(MENU_CHORDS, pattern=((0, 1), (2, 1), (0, 1, 1), (2, 1))), BASS),
        (broken_chords(MENU_CHORDS), ARP),
        (drums(8, "xk:1.5 xk:0.5 xs:1 xh:1"), dict(volume=0.2)),
    ], bpm=112)
    victory = render_tune([
        (VICTORY_MELODY, dict(LEAD, gate=0.95, sustain=0.7)),
        (VICTORY_HARMONY, dict(LEAD, volume=0.12, duty=0.5, gate=0.95)),
        (VICTORY_BASS, BASS),
    ], bpm=150, loop=False, tail=0.5)
    return {
        "land/land_1.ogg": land,
        "land/land_2.ogg": dusk,
        "overworld/land_1.ogg": world,
        "game/mainmenu.ogg": menu,
        "game/victory_3.ogg": fade_edges(victory, ms=20),
    }
