"""Turning synthesised signals into the game's MP3 files with sox (room sound) and lame.

Reproducible on every run: sox runs with -D (no random dither), lame writes only an ID3v2 title
and artist (no dates), and every step is a pure function of its input.
"""

import os
import struct
import subprocess
import tempfile
import wave

from . import effects, music
from .synth import RATE, fade, normalise, trim_tail

ARTIST = "Quorrin"
EFFECT_KBPS = 64
MUSIC_KBPS = 96


def write_wav(path, sig, peak=None):
    """Writes a mono 16-bit WAV; peak rescales the signal to that peak first."""
    if peak is not None:
        top = max(1e-9, max(abs(v) for v in sig))
        sig = [v * peak / top for v in sig]
    frames = bytearray()
    for v in sig:
        frames += struct.pack("<h", int(round(max(-1.0, min(1.0, v)) * 32767)))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))


def read_wav(path):
    """Reads a mono 16-bit WAV into floats."""
    with wave.open(path, "rb") as w:
        if w.getnchannels() != 1 or w.getsampwidth() != 2:
            raise ValueError("%s: expected mono 16-bit" % path)
        data = w.readframes(w.getnframes())
    count = len(data) // 2
    return [v / 32767.0 for v in struct.unpack("<%dh" % count, data)]


def room(sig, tmp, reverberance=25, pad=0.3, room_scale=40):
    """The signal with a little room sound from sox (and `pad` seconds of tail room)."""
    src = os.path.join(tmp, "dry.wav")
    dst = os.path.join(tmp, "wet.wav")
    write_wav(src, sig, peak=0.5)
    subprocess.run(["sox", "-D", src, "-b", "16", dst, "pad", "0", str(pad), "reverb", str(reverberance), "50",
                    str(room_scale)], check=True, capture_output=True)
    return read_wav(dst)


def encode_mp3(sig, dest, title, bitrate):
    """Encodes a finished signal to dest with lame (mono, constant bit rate)."""
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, "final.wav")
        write_wav(src, sig)
        subprocess.run(["lame", "--quiet", "--noreplaygain", "-m", "m", "-b", str(bitrate), "--tt", title,
                        "--ta", ARTIST, "--id3v2-only", src, dest], check=True, capture_output=True)


def build_effect(name, dest):
    """Synthesises, rooms, trims, normalises and encodes one effect."""
    _, _, builder = effects.EFFECTS[name]
    with tempfile.TemporaryDirectory() as tmp:
        wet = room(builder(), tmp)
    sig = normalise(trim_tail(wet))
    encode_mp3(fade(sig, 0.002, 0.01), dest, os.path.splitext(name)[0], EFFECT_KBPS)
    return len(sig) / RATE


def build_music(dest):
    """The background loop: rendered twice in a row through the room so the echo of the end flows
    into the start, then the second copy is kept. It is not faded at either end: the tune is
    rendered round the loop (music.render), so the last sample runs on into the first."""
    one = music.render()
    with tempfile.TemporaryDirectory() as tmp:
        wet = room(one + one, tmp, reverberance=35, pad=0.0, room_scale=70)
    loop = wet[len(one):len(one) * 2]
    sig = normalise(loop)
    encode_mp3(sig, dest, "ThrumbleBG", MUSIC_KBPS)
    return len(sig) / RATE


def tools_present():
    """Names of the missing command-line tools (empty when sound can be built)."""
    from shutil import which
    return [t for t in ("sox", "lame") if which(t) is None]
