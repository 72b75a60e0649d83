"""Sound step: synthesises the click, the elephant's trumpet and the background music loop
in plain Python (fixed seeds) and encodes them as OGG Vorbis with oggenc. The music is
mixed into a circular buffer, so notes ringing past the end wrap to the start and the loop
has no seam."""
import math
import os
import random
import struct
import subprocess
import tempfile
import wave

RATE = 44100
TAU = 2 * math.pi


def _write_ogg(ctx, samples, name, quality, rate=RATE):
    peak = max(1e-9, max(abs(s) for s in samples))
    gain = 0.89 / peak
    frames = struct.pack(f"<{len(samples)}h", *(int(round(s * gain * 32767)) for s in samples))
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, name + ".wav")
        with wave.open(wav, "wb") as out:
            out.setnchannels(1)
            out.setsampwidth(2)
            out.setframerate(rate)
            out.writeframes(frames)
        # A fixed stream serial keeps the file byte-identical from run to run.
        subprocess.run([ctx.oggenc, "-Q", "-q", str(quality), "-s", "20261223", "--discard-comments",
                        "-o", ctx.asset("sound", name + ".ogg"), wav], check=True)


def click():
    """A short, soft 'pop': a falling sine chirp with a tiny noise transient."""
    rng = random.Random(7)
    n = int(0.07 * RATE)
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        freq = 600 + 1400 * math.exp(-t * 60)
        phase += TAU * freq / RATE
        env = math.exp(-t * 70)
        noise = rng.uniform(-1, 1) * math.exp(-t * 900) * 0.3
        out.append(math.sin(phase) * env + noise)
    return out


def elephant():
    """A cartoon trumpet: a bright, buzzy tone that jumps up, wavers and sinks, with breath."""
    rng = random.Random(11)
    length = 1.5
    n = int(length * RATE)
    out, phase, lp = [], 0.0, 0.0
    for i in range(n):
        t = i / RATE
        if t < 0.18:
            f0 = 300 + (560 - 300) * (t / 0.18) ** 0.6
        elif t < 1.0:
            f0 = 560 - 40 * (t - 0.18)
        else:
            f0 = 527 - 190 * ((t - 1.0) / 0.5) ** 1.5
        f0 *= 1 + 0.025 * math.sin(TAU * 7.5 * t) + 0.01 * math.sin(TAU * 31 * t)
        phase += TAU * f0 / RATE
        bright = 0.55 + 0.45 * min(1.0, t / 0.2)
        tone = 0.0
        for k in range(1, 16):
            if k * f0 > RATE / 2:
                break
            tone += math.sin(k * phase) * (bright ** (k - 1)) / k
        rough = 1 + 0.35 * math.sin(TAU * 42 * t)
        attack = min(1.0, t / 0.04)
        release = min(1.0, (length - t) / 0.35)
        lp += 0.08 * (rng.uniform(-1, 1) - lp)
        out.append((tone * rough + lp * 1.6) * attack * max(0.0, release))
    return out


# The loop: 16 bars of 4/4 at 120 beats a minute (32 s), chords C G Am F throughout.
BPM = 120
BEAT = 60 / BPM
BARS = 16
CHORDS = [(48, [60, 64, 67]), (43, [59, 62, 67]), (45, [60, 64, 69]), (41, [60, 65, 69])]
MELODY_A = [
    [(76, 1), (79, 1), (76, .5), (74, .5), (72, 1)],
    [(74, 1), (71, 1), (74, .5), (76, .5), (74, 1)],
    [(72, 1), (76, 1), (81, 1), (79, .5), (76, .5)],
    [(77, 1.5), (76, .5), (74, 1), (None, 1)],
]
MELODY_B = [
    [(79, .5), (81, .5), (79, .5), (76, .5), (72, 1), (76, 1)],
    [(74, .5), (76, .5), (74, .5), (71, .5), (67, 2)],
    [(69, 1), (72, 1), (76, 1), (74, .5), (72, .5)],
    [(74, 2), (72, 1), (None, 1)],
]
MELODY_B_END = MELODY_B[:3] + [[(72, .5), (74, .5), (76, .5), (77, .5), (79, 2)]]
MELODY = MELODY_A + MELODY_B + MELODY_A + MELODY_B_END


def _freq(note):
    return 440.0 * 2 ** ((note - 69) / 12)


def _add(buf, start, samples):
    n = len(buf)
    for i, s in enumerate(samples):
        buf[(start + i) % n] += s


def _marimba(note, seconds, level):
    f = _freq(note)
    n = int(min(seconds + 0.5, 1.2) * RATE)
    return [level * math.exp(-i / RATE * 5.5) * (math.sin(TAU * f * i / RATE)
            + 0.25 * math.exp(-i / RATE * 30) * math.sin(TAU * 3.93 * f * i / RATE)) for i in range(n)]


def _pluck(note, level):
    f = _freq(note)
    n = int(0.45 * RATE)
    return [level * math.exp(-i / RATE * 9) * (math.sin(TAU * f * i / RATE) + 0.3 * math.sin(TAU * 2 * f * i / RATE))
            for i in range(n)]


def _bass(note, seconds, level):
    f = _freq(note)
    n = int(seconds * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        tri = sum(math.sin(TAU * k * f * t) * (1 if (k // 2) % 2 == 0 else -1) / (k * k) for k in (1, 3, 5))
        env = min(1.0, t / 0.01) * math.exp(-t * 1.6) * min(1.0, (seconds - t) / 0.05)
        out.append(level * tri * env)
    return out


def _kick(level):
    n, phase, out = int(0.16 * RATE), 0.0, []
    for i in range(n):
        t = i / RATE
        phase += TAU * (45 + 90 * math.exp(-t * 35)) / RATE
        out.append(level * math.sin(phase) * math.exp(-t * 22))
    return out


def _noise_hit(rng, seconds, decay, level, smooth):
    n, lp, out = int(seconds * RATE), 0.0, []
    for i in range(n):
        x = rng.uniform(-1, 1)
        lp += smooth * (x - lp)
        out.append(level * (x - lp) * math.exp(-i / RATE * decay))
    return out


def music():
    rng = random.Random(2026)
    total = int(BARS * 4 * BEAT * RATE)
    buf = [0.0] * total
    at = lambda beats: int(round(beats * BEAT * RATE))
    for bar in range(BARS):
        root, chord = CHORDS[bar % 4]
        b0 = bar * 4
        _add(buf, at(b0), _bass(root, 2 * BEAT, 0.42))
        _add(buf, at(b0 + 2), _bass(root + (7 if bar % 2 else 12), 2 * BEAT, 0.36))
        arp = [chord[0], chord[1], chord[2], chord[1] + 12, chord[2], chord[1], chord[0] + 12, chord[2]]
        for k, note in enumerate(arp):
            _add(buf, at(b0 + k * 0.5), _pluck(note, 0.10 if k % 2 else 0.13))
        beat = b0
        for note, length in MELODY[bar]:
            if note is not None:
                _add(buf, at(beat), _marimba(note, length * BEAT, 0.30))
            beat += length
        for k in range(4):
            if k % 2 == 0:
                _add(buf, at(b0 + k), _kick(0.5))
            else:
                _add(buf, at(b0 + k), _noise_hit(rng, 0.12, 30, 0.16, 0.35))
        for k in range(8):
            _add(buf, at(b0 + k * 0.5), _noise_hit(rng, 0.05, 90, 0.05 if k % 2 == 0 else 0.08, 0.7))
    return buf


def run(ctx):
    _write_ogg(ctx, click(), "Click", 4)
    _write_ogg(ctx, elephant(), "Elephant", 4)
    _write_ogg(ctx, music(), "Music", 2)


def credits(ctx):
    tool = "synthesised by `tools/content/step_sound.py`, encoded with oggenc (vorbis-tools)"
    return "Sounds", [
        ("sound/Click.ogg", "our own synthesis", "ours, as the game", tool),
        ("sound/Elephant.ogg", "our own synthesis", "ours, as the game", tool),
        ("sound/Music.ogg", "our own composition and synthesis (32 s loop)", "ours, as the game", tool),
    ]
