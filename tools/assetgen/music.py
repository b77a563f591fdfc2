"""The looping background tune "ThrumbleBG.mp3": a gentle, happy 16-bar piece in C major.

100 beats per minute, 16 bars of 4/4 (38.4 s). The piece is rendered round a circle: a note that
rings on past the end goes on at the start, and the bass and chords keep their beat through the
last bar, so the loop neither fades nor dips where it starts over and its last sample runs into
its first.
"""

from .synth import RATE, bell, fade, note_freq, pluck, tone

BPM = 100
EIGHTH = 60.0 / BPM / 2
BARS = 16
LENGTH = BARS * 8 * EIGHTH

# one chord per bar
CHORDS = ["C", "G", "Am", "F", "C", "G", "F", "C",
          "F", "C", "G", "Am", "F", "C", "G", "C"]
CHORD_NOTES = {"C": ("C4", "E4", "G4"), "G": ("B3", "D4", "G4"), "Am": ("A3", "C4", "E4"),
               "F": ("A3", "C4", "F4")}
BASS = {"C": "C3", "G": "G2", "Am": "A2", "F": "F2"}

# the tune: (note or None, length in eighths) per bar, 8 eighths each
MELODY = [
    [("E5", 2), ("G5", 2), ("E5", 1), ("D5", 1), ("C5", 2)],
    [("D5", 2), ("G4", 2), ("B4", 2), ("D5", 2)],
    [("C5", 2), ("E5", 1), ("D5", 1), ("C5", 2), ("A4", 2)],
    [("A4", 3), ("G4", 1), ("F4", 2), ("A4", 2)],
    [("G4", 1), ("C5", 1), ("E5", 2), ("G5", 2), ("E5", 2)],
    [("F5", 2), ("D5", 2), ("B4", 2), ("G4", 2)],
    [("A4", 2), ("C5", 2), ("B4", 2), ("D5", 2)],
    [("C5", 6), (None, 2)],
    [("A5", 2), ("G5", 1), ("F5", 1), ("E5", 2), ("C5", 2)],
    [("G5", 3), ("E5", 1), ("C5", 2), ("E5", 2)],
    [("D5", 2), ("B4", 1), ("C5", 1), ("D5", 2), ("G5", 2)],
    [("E5", 2), ("C5", 2), ("A4", 2), ("C5", 2)],
    [("F5", 2), ("A5", 2), ("G5", 1), ("F5", 1), ("E5", 2)],
    [("E5", 2), ("G5", 2), ("C6", 2), ("G5", 2)],
    [("F5", 2), ("E5", 1), ("D5", 1), ("B4", 2), ("D5", 2)],
    [("C5", 4), ("G4", 2), ("D5", 2)],   # leads back into the first bar's E5
]


def check_score():
    """Every bar of the tune fills exactly eight eighths and has a chord."""
    assert len(MELODY) == BARS and len(CHORDS) == BARS
    for bar in MELODY:
        assert sum(d for _, d in bar) == 8, bar


def render():
    """The whole loop as a list of floats, exactly LENGTH seconds long."""
    check_score()
    n = int(round(LENGTH * RATE))
    out = [0.0] * n
    cache = {}

    def add(kind, note, seconds, at, gain, seed=0):
        key = (kind, note, round(seconds, 3), seed)
        if key not in cache:
            f = note_freq(note)
            if kind == "bell":
                cache[key] = bell(f, seconds, decay=0.32)
            elif kind == "pluck":
                cache[key] = pluck(f, seconds, seed=seed, brightness=0.35, decay=0.994)
            else:
                cache[key] = fade(tone(f, seconds, ((1.0, 1.0), (2.0, 0.25)), attack=0.01, decay=0.5), 0.01, 0.08)
        sig = cache[key]
        start = int(round(at * RATE))
        for i, v in enumerate(sig):
            out[(start + i) % n] += v * gain   # round the loop: the tail of the end rings into the start

    bar_len = 8 * EIGHTH
    for b in range(BARS):
        t0 = b * bar_len
        chord = CHORDS[b]
        # bass on beats 1 and 3, in every bar: the loop keeps its pulse across the join
        for beat in (0, 4):
            add("bass", BASS[chord], 2 * EIGHTH * 1.8, t0 + beat * EIGHTH, 0.42)
        # soft plucked chords on beats 2 and 4
        for beat in (2, 6):
            for k, note in enumerate(CHORD_NOTES[chord]):
                add("pluck", note, 1.2 * EIGHTH * 2, t0 + beat * EIGHTH + k * 0.012, 0.2, seed=k + 1)
        t = t0
        for note, d in MELODY[b]:
            if note:
                add("bell", note, d * EIGHTH + 0.35, t, 0.5)
            t += d * EIGHTH
    return out
