"""The game's sound effects, each built from a few synthesised notes."""
from synth import tone, silence, note_freq as nf, fade_edges, trim


def seq(notes, step, wave_kind="square", volume=0.3, duty=0.5, gap=0.9, **kw):
    """Notes one after another, each `step` seconds long."""
    buf = silence(step * len(notes) + 0.4)
    for i, n in enumerate(notes):
        if n:
            tone(buf, i * step, step * gap, nf(n), wave_kind, volume, duty, **kw)
    return buf


def s_jump_small():
    b = silence(0.3)
    tone(b, 0, 0.14, 330, "square", 0.3, 0.25, freq_end=760, decay=0.12, sustain=0.3, release=0.05)
    return b


def s_jump():
    b = silence(0.35)
    tone(b, 0, 0.17, 220, "square", 0.32, 0.5, freq_end=560, decay=0.15, sustain=0.35, release=0.06)
    return b


def s_tock():
    b = silence(0.15)
    tone(b, 0, 0.05, 190, "triangle", 0.6, freq_end=120, decay=0.05, sustain=0.0, release=0.02)
    tone(b, 0, 0.02, 1, "noise", 0.25, noise_rate=6000, decay=0.02, sustain=0.0, release=0.01)
    return b


def s_goldpiece():
    b = silence(0.45)
    tone(b, 0, 0.045, nf("C6"), "triangle", 0.4, decay=0.04, sustain=0.8, release=0.01)
    tone(b, 0.045, 0.28, nf("G6"), "square", 0.18, 0.25, decay=0.28, sustain=0.0, release=0.05)
    tone(b, 0.045, 0.28, nf("G6") * 1.006, "triangle", 0.25, decay=0.28, sustain=0.0, release=0.05)
    return b


def s_stomp(kind):
    b = silence(0.3)
    if kind == 1:
        tone(b, 0, 0.12, 260, "triangle", 0.6, freq_end=70, decay=0.12, sustain=0.0, release=0.03)
        tone(b, 0, 0.05, 1, "noise", 0.3, noise_rate=4000, decay=0.05, sustain=0.0, release=0.02)
    elif kind == 2:
        tone(b, 0, 0.1, 420, "square", 0.3, 0.5, freq_end=110, decay=0.1, sustain=0.0, release=0.02)
        tone(b, 0, 0.04, 1, "noise", 0.3, noise_rate=7000, decay=0.04, sustain=0.0, release=0.02)
    else:
        tone(b, 0, 0.14, 700, "square", 0.28, 0.25, freq_end=160, decay=0.14, sustain=0.0, release=0.03)
        tone(b, 0, 0.08, 1, "noise", 0.35, noise_rate=12000, decay=0.08, sustain=0.0, release=0.02)
    return b


def s_mushroom():
    return seq(["C5", "G5", "C6", "D5", "A5", "D6", "E5", "B5", "E6"], 0.06, duty=0.25, decay=0.05, sustain=0.6)


def s_fireplant():
    b = seq(["G4", "D5", "G5", "B5", "D6", "G6"], 0.07, duty=0.25, decay=0.06, sustain=0.6)
    tone(b, 0.0, 0.42, 200, "noise", 0.08, noise_rate=5000, freq_end=2000, decay=0.4, sustain=0.3, release=0.05)
    return b


def s_live_up():
    return seq(["D5", "A5", "F#6", "E6", "F#6", "A6"], 0.09, duty=0.5, volume=0.26, decay=0.08, sustain=0.7)


def s_powerdown():
    return seq(["A5", "E5", "C5", "A4", "F4", "D4"], 0.09, duty=0.5, decay=0.07, sustain=0.6, vibrato=0.3)


def s_sprout():
    b = silence(0.6)
    tone(b, 0, 0.45, 200, "triangle", 0.5, freq_end=800, decay=0.4, sustain=0.6, release=0.08, vibrato=0.8)
    return b


def s_fireball(big):
    b = silence(0.5)
    if big:
        tone(b, 0, 0.3, 900, "noise", 0.4, noise_rate=12000, freq_end=200, decay=0.3, sustain=0.2, release=0.08)
        tone(b, 0, 0.28, 880, "square", 0.18, 0.125, freq_end=180, decay=0.28, sustain=0.1, release=0.05)
    else:
        tone(b, 0, 0.1, 800, "square", 0.25, 0.125, freq_end=260, decay=0.1, sustain=0.2, release=0.03)
        tone(b, 0, 0.08, 1, "noise", 0.15, noise_rate=10000, decay=0.08, sustain=0.0, release=0.02)
    return b


def s_cannon():
    b = silence(0.5)
    tone(b, 0, 0.3, 1, "noise", 0.5, noise_rate=1500, decay=0.3, sustain=0.0, release=0.1)
    tone(b, 0, 0.25, 90, "triangle", 0.6, freq_end=40, decay=0.25, sustain=0.0, release=0.05)
    return b


def s_itembox(get):
    notes = ["A5", "E5", "A4"] if get else ["E5", "A5"]
    return seq(notes, 0.06, duty=0.25, volume=0.25, decay=0.05, sustain=0.7)


def s_dead(variant):
    if variant == 0:
        melody = ["E5", "D#5", "D5", "C#5", "C5", None, "G4", None, "C4"]
    else:
        melody = ["A4", "E4", "F4", "E4", "D#4", None, "E4", "C4", "A3"]
    b = seq(melody, 0.12, duty=0.5, volume=0.26, decay=0.08, sustain=0.6)
    return b


def s_error():
    b = silence(0.4)
    tone(b, 0, 0.1, 110, "square", 0.3, 0.5, decay=0.02, sustain=0.9, release=0.01)
    tone(b, 0.15, 0.12, 98, "square", 0.3, 0.5, decay=0.02, sustain=0.9, release=0.02)
    return b


def s_beep():
    b = silence(0.15)
    tone(b, 0, 0.07, 880, "square", 0.25, 0.5, decay=0.02, sustain=0.8, release=0.01)
    return b


def s_audio_on():
    return seq(["C5", "E5", "G5"], 0.06, duty=0.25, volume=0.25, decay=0.05, sustain=0.7)


def s_level_saved():
    b = seq(["G5", "C6"], 0.08, duty=0.5, volume=0.22, decay=0.06, sustain=0.7)
    tone(b, 0.08, 0.2, nf("E5"), "triangle", 0.3, decay=0.2, sustain=0.2, release=0.05)
    return b


def s_leveleditor():
    b = silence(0.4)
    tone(b, 0, 0.12, 400, "triangle", 0.45, freq_end=900, decay=0.1, sustain=0.7, release=0.02)
    tone(b, 0.12, 0.12, 900, "triangle", 0.45, freq_end=600, decay=0.1, sustain=0.6, release=0.04)
    return b


def s_savegame(save):
    notes = ["C5", "E5", "G5", "C6"] if save else ["C6", "G5", "E5", "G5"]
    b = seq(notes, 0.07, duty=0.25, volume=0.24, decay=0.06, sustain=0.7)
    tone(b, 0.28, 0.25, nf("C6" if save else "G5"), "triangle", 0.3, decay=0.2, sustain=0.3, release=0.08)
    return b


SOUNDS = {
    "jump_small": s_jump_small,
    "jump": s_jump,
    "tock": s_tock,
    "goldpiece": s_goldpiece,
    "stomp_1": lambda: s_stomp(1),
    "stomp_2": lambda: s_stomp(2),
    "stomp_3": lambda: s_stomp(3),
    "mushroom": s_mushroom,
    "fireplant": s_fireplant,
    "live_up": s_live_up,
    "powerdown": s_powerdown,
    "sprout_1": s_sprout,
    "fireball_1": lambda: s_fireball(False),
    "fireball_2": lambda: s_fireball(True),
    "cannon_1": s_cannon,
    "itembox_set": lambda: s_itembox(False),
    "itembox_get": lambda: s_itembox(True),
    "dead_0": lambda: s_dead(0),
    "dead_1": lambda: s_dead(1),
    "error": s_error,
    "beep_1": s_beep,
    "audio_on": s_audio_on,
    "level_saved": s_level_saved,
    "leveleditor": s_leveleditor,
    "savegame_load": lambda: s_savegame(False),
    "savegame_save": lambda: s_savegame(True),
}


def sound_buffers():
    """Every sound as samples, by path under data/sounds."""
    return {name + ".ogg": fade_edges(trim(f())) for name, f in SOUNDS.items()}
