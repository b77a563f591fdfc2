"""Plain-Python sound synthesis: tones, plucks, noise, envelopes, mixing and loudness.

Signals are lists of floats (-1..1) at RATE samples per second. Everything is deterministic:
noise comes from random.Random with a fixed seed.
"""

import math
import random

RATE = 44100
TARGET_RMS_DB = -18.0          # every sound is brought to this loudness (RMS of its active part)
PEAK_LIMIT = 0.89              # about -1 dBFS


def silence(seconds):
    """A silent signal of the given length."""
    return [0.0] * int(round(seconds * RATE))


def note_freq(name):
    """Frequency of a note such as "A4", "C#5" or "Bb3" (A4 = 440 Hz)."""
    letters = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = letters[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semis += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        semis -= 1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2 ** ((semis + (octave - 4) * 12) / 12.0)


def envelope(n, attack=0.005, decay=0.3, release=0.02, sustain_time=None):
    """Gain per sample: linear attack, exponential decay (time constant `decay`), short release
    at the end so nothing clicks."""
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    out = []
    k = 1.0 / (decay * RATE) if decay > 0 else 0.0
    for i in range(n):
        g = i / a if i < a else math.exp(-(i - a) * k)
        if i >= n - r:
            g *= (n - i) / r
        out.append(g)
    return out


def tone(freq, seconds, partials=((1.0, 1.0),), attack=0.005, decay=0.3, glide_to=None, vibrato=0.0,
         vib_rate=6.0):
    """A tone made of partials (ratio, level); glide_to slides the pitch linearly."""
    n = int(seconds * RATE)
    env = envelope(n, attack, decay)
    out = [0.0] * n
    phase = [0.0] * len(partials)
    for i in range(n):
        t = i / n
        f = freq if glide_to is None else freq + (glide_to - freq) * t
        if vibrato:
            f *= 1.0 + vibrato * math.sin(2 * math.pi * vib_rate * i / RATE)
        s = 0.0
        for j, (ratio, level) in enumerate(partials):
            phase[j] += 2 * math.pi * f * ratio / RATE
            s += level * math.sin(phase[j])
        out[i] = s * env[i]
    return out


def bell(freq, seconds, decay=0.35):
    """A soft bell or music-box note: fundamental with quieter, quicker inharmonic partials."""
    main = tone(freq, seconds, ((1.0, 1.0),), decay=decay)
    upper = tone(freq, seconds, ((2.0, 0.25), (3.01, 0.08), (4.16, 0.1)), decay=decay * 0.4)
    return mix(main, upper)


def pluck(freq, seconds, seed=1, brightness=0.5, decay=0.996):
    """A Karplus-Strong plucked string: warm, soft, guitar-like."""
    n = int(seconds * RATE)
    period = max(2, int(RATE / freq))
    rnd = random.Random(seed)
    buf = [rnd.uniform(-1, 1) for _ in range(period)]
    # soften the pick: one smoothing pass per missing brightness step
    for _ in range(int((1 - brightness) * 4)):
        buf = [(buf[i - 1] + buf[i]) * 0.5 for i in range(period)]
    out = [0.0] * n
    idx = 0
    for i in range(n):
        v = buf[idx]
        nxt = buf[(idx + 1) % period]
        buf[idx] = (v + nxt) * 0.5 * decay
        out[i] = v
        idx = (idx + 1) % period
    return fade(out, 0.002, 0.03)


def noise(seconds, seed=7, lowpass=0.2, decay=0.08):
    """Filtered noise with an exponential decay (puffs, splats, knocks)."""
    n = int(seconds * RATE)
    rnd = random.Random(seed)
    env = envelope(n, 0.002, decay)
    out = [0.0] * n
    y = 0.0
    for i in range(n):
        y += lowpass * (rnd.uniform(-1, 1) - y)
        out[i] = y * env[i]
    return out


def lowpass(sig, amount):
    """A one-pole low-pass filter; amount 0..1 (1 = no filtering)."""
    out = [0.0] * len(sig)
    y = 0.0
    for i, v in enumerate(sig):
        y += amount * (v - y)
        out[i] = y
    return out


def mix(*signals, gains=None):
    """Sum of signals (the result is as long as the longest)."""
    n = max(len(s) for s in signals)
    out = [0.0] * n
    for k, s in enumerate(signals):
        g = 1.0 if gains is None else gains[k]
        for i, v in enumerate(s):
            out[i] += v * g
    return out


def place(dest, sig, at_seconds, gain=1.0):
    """Adds sig into dest starting at the given time (dest grows if needed)."""
    start = int(round(at_seconds * RATE))
    end = start + len(sig)
    if end > len(dest):
        dest.extend([0.0] * (end - len(dest)))
    for i, v in enumerate(sig):
        dest[start + i] += v * gain
    return dest


def sequence(parts):
    """Concatenation of (signal, gap_seconds_after) pairs, overlapping allowed via negative gaps."""
    out = []
    t = 0.0
    for sig, gap in parts:
        place(out, sig, t)
        t += len(sig) / RATE + gap
    return out


def fade(sig, fade_in=0.005, fade_out=0.02):
    """Linear fades at both ends, so a sound starts and ends at silence."""
    out = list(sig)
    n = len(out)
    a = min(n, int(fade_in * RATE))
    b = min(n, int(fade_out * RATE))
    for i in range(a):
        out[i] *= i / a
    for i in range(b):
        out[n - 1 - i] *= i / b
    return out


def active_rms(sig, window=0.01, floor_db=-30.0):
    """RMS over the windows that are within floor_db of the loudest window (the audible part)."""
    w = max(1, int(window * RATE))
    powers = []
    for i in range(0, len(sig), w):
        chunk = sig[i:i + w]
        powers.append(sum(v * v for v in chunk) / len(chunk))
    if not powers or max(powers) <= 0:
        return 0.0
    floor = max(powers) * 10 ** (floor_db / 10.0)
    loud = [p for p in powers if p >= floor]
    return math.sqrt(sum(loud) / len(loud))


def normalise(sig, target_db=TARGET_RMS_DB, peak=PEAK_LIMIT):
    """Scales sig so its active RMS is target_db (dBFS); never lets a peak pass `peak`."""
    rms = active_rms(sig)
    if rms <= 0:
        return list(sig)
    gain = 10 ** (target_db / 20.0) / rms
    top = max(abs(v) for v in sig)
    if top * gain > peak:
        gain = peak / top
    return [v * gain for v in sig]


def trim_tail(sig, threshold_db=-60.0, keep=0.02):
    """Cuts trailing near-silence, keeping a short fade."""
    limit = 10 ** (threshold_db / 20.0) * max(1e-9, max(abs(v) for v in sig))
    end = len(sig)
    while end > 1 and abs(sig[end - 1]) < limit:
        end -= 1
    end = min(len(sig), end + int(keep * RATE))
    return fade(sig[:end], 0.0, keep)
