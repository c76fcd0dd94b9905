"""A tiny chip-style synthesiser: square, triangle and noise voices with
envelopes and pitch slides, note lists for tunes, and Ogg Vorbis encoding
through sox. Everything is computed from the definitions alone (the noise
comes from a fixed shift register), so the same files come out every time.
"""
import math
import os
import struct
import subprocess
import tempfile
import wave

# The game's mixer runs at 44,800 Hz: a rate it divides exactly is converted
# by plain doubling, so every sound and tune plays at its own pitch.
RATE = 22400

NOTE_INDEX = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def note_freq(name):
    """A note name such as "C5", "F#4" or "Bb3" to Hertz (A4 = 440)."""
    letter = name[0].upper()
    rest = name[1:]
    semis = NOTE_INDEX[letter]
    while rest and rest[0] in "#b":
        semis += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    octave = int(rest)
    n = semis + 12 * (octave + 1) - 69
    return 440.0 * 2 ** (n / 12.0)


class Noise:
    """A 15-bit shift register, like the noise channel of old sound chips."""

    def __init__(self, seed=0x4A21):
        self.reg = seed or 1

    def step(self):
        bit = (self.reg ^ (self.reg >> 1)) & 1
        self.reg = (self.reg >> 1) | (bit << 14)
        return 1.0 if self.reg & 1 else -1.0


def envelope(t, length, attack, decay, sustain, release):
    """Gain at time t of a note held for `length` seconds."""
    if t < attack:
        g = t / attack if attack > 0 else 1.0
    elif t < attack + decay:
        g = 1.0 - (1.0 - sustain) * (t - attack) / decay
    else:
        g = sustain
    if t > length:
        r = (t - length) / release if release > 0 else 1.0
        g *= max(0.0, 1.0 - r)
    return g


def tone(buf, start, length, freq, wave_kind="square", volume=0.3, duty=0.5, freq_end=None,
         attack=0.005, decay=0.05, sustain=0.7, release=0.04, vibrato=0.0, noise_seed=0x4A21,
         noise_rate=None, wrap=False):
    """Adds one note to a sample buffer (a list of floats), from `start` seconds.

    freq_end slides the pitch exponentially over the note; vibrato is its
    depth in semitones at 6 Hz. With wrap, what runs past the end of the
    buffer is added at its beginning (for tunes that loop).
    """
    n0 = int(start * RATE)
    total = int((length + release) * RATE)
    phase = 0.0
    nz = Noise(noise_seed)
    held = 0.0
    hold_count = 0.0
    size = len(buf)
    for i in range(total):
        t = i / float(RATE)
        f = freq
        if freq_end is not None and length > 0:
            k = min(1.0, t / length)
            f = freq * (freq_end / freq) ** k
        if vibrato:
            f *= 2 ** (vibrato * math.sin(2 * math.pi * 6.0 * t) / 12.0)
        if wave_kind == "noise":
            rate = noise_rate if noise_rate else f
            hold_count += rate / RATE
            while hold_count >= 1.0:
                held = nz.step()
                hold_count -= 1.0
            s = held
        else:
            phase = (phase + f / RATE) % 1.0
            if wave_kind == "square":
                s = 1.0 if phase < duty else -1.0
            elif wave_kind == "triangle":
                s = 4.0 * phase - 1.0 if phase < 0.5 else 3.0 - 4.0 * phase
            elif wave_kind == "saw":
                s = 2.0 * phase - 1.0
            elif wave_kind == "sine":
                s = math.sin(2.0 * math.pi * phase)
            else:
                raise ValueError(wave_kind)
        g = envelope(t, length, attack, decay, sustain, release)
        j = n0 + i
        if j >= size:
            if not wrap:
                break
            j %= size
        buf[j] += s * g * volume


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def fade_edges(buf, ms=4):
    """A few milliseconds of fade at both ends, so that a sound never clicks."""
    n = min(len(buf) // 2, int(RATE * ms / 1000.0))
    for i in range(n):
        g = i / float(n)
        buf[i] *= g
        buf[-1 - i] *= g
    return buf


def trim(buf, threshold=0.002):
    end = len(buf)
    while end > 1 and abs(buf[end - 1]) < threshold:
        end -= 1
    return buf[:end]


def write_ogg(buf, path, quality=3, loudness=0.2, peak_limit=0.9):
    """Writes mono 16-bit samples as Ogg Vorbis (sox, with repeatable random numbers).

    The samples are scaled to a common loudness (RMS) unless that would
    push the peak beyond peak_limit, so that all sounds play about equally loud.
    """
    peak = max(1e-9, max(abs(s) for s in buf))
    rms = max(1e-9, math.sqrt(sum(s * s for s in buf) / len(buf)))
    gain = min(peak_limit / peak, loudness / rms)
    frames = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s * gain)) * 32767)) for s in buf)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "in.wav")
        with wave.open(wav, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(frames)
        subprocess.run(["sox", "-R", "-V1", wav, "-C", str(quality), path], check=True)


# ---- tunes from note lists

def parse_notes(text):
    """Note lists: blank-separated "NOTE:beats" words; "-" is a rest.

    "C5:1 E5:0.5 -:0.5 G5:2" plays C5 for a beat, E5 for half a beat,
    rests half a beat and holds G5 for two. Bars may be separated by "|".
    """
    out = []
    for word in text.split():
        if word == "|":
            continue
        name, beats = word.split(":")
        out.append((None if name == "-" else name, float(beats)))
    return out


def render_voice(buf, notes, bpm, voice, wrap=True, offset=0.0):
    beat = 60.0 / bpm
    t = offset
    for name, beats in notes:
        if name is not None:
            length = beats * beat * voice.get("gate", 0.9)
            if name.startswith("x"):
                # drums: "xk" kick, "xs" snare, "xh" hat
                drum(buf, t, name[1:], voice.get("volume", 0.3), wrap)
            else:
                kw = {k: v for k, v in voice.items() if k not in ("gate",)}
                tone(buf, t, length, note_freq(name), wrap=wrap, **kw)
        t += beats * beat
    return t


def drum(buf, t, kind, volume, wrap=True):
    if kind == "k":
        tone(buf, t, 0.07, 140.0, "triangle", volume=volume * 1.4, freq_end=45.0, attack=0.001, decay=0.07,
             sustain=0.0, release=0.01, wrap=wrap)
    elif kind == "s":
        tone(buf, t, 0.08, 1.0, "noise", volume=volume * 0.7, noise_rate=9000.0, attack=0.001, decay=0.08,
             sustain=0.0, release=0.01, wrap=wrap, noise_seed=0x1234)
    elif kind == "h":
        tone(buf, t, 0.02, 1.0, "noise", volume=volume * 0.35, noise_rate=20000.0, attack=0.001, decay=0.02,
             sustain=0.0, release=0.005, wrap=wrap, noise_seed=0x0F0F)
    else:
        raise ValueError(kind)


def render_tune(voices, bpm, loop=True, tail=0.0):
    """Mixes voices given as (note list text, voice settings) pairs.

    A looping tune is exactly as long as its longest voice, and notes that
    ring past its end are folded back onto its start, so it loops without
    a gap or a click.
    """
    beat = 60.0 / bpm
    parsed = [(parse_notes(text), v) for text, v in voices]
    length = max(sum(b for _, b in notes) for notes, _ in parsed) * beat
    buf = silence(length + (0 if loop else tail))
    for notes, v in parsed:
        render_voice(buf, notes, bpm, v, wrap=loop)
    return buf
