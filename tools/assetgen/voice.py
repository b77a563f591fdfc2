"""The spoken lines: every text a child may need read out, spoken by Debian's festival with the
HTS voice festvox-us-slt-hts, a little slower than the voice's own pace, brought to the effects'
loudness and encoded like them.

LINES is the script: each file with the exact text the game shows (the game finds a line by its
text in "voice_lines.tsv", which build_assets writes from this list), and who says it. The same
text and the same voice give the same samples on every run.
"""

import math
import os
import subprocess
import tempfile

from . import audio
from .synth import RATE, fade

VOICE = "voice_cmu_us_slt_arctic_hts"
SPEED = 0.87            # hts_engine's speech rate: below 1 is slower (about 15 % longer)
TARGET_RMS_DB = -20.0   # RMS of the whole line, as sox's stat reports it
PEAK_LIMIT = 0.89
EDGE_SILENCE = 0.08     # seconds of quiet kept before and after the words
TABLE = "voice_lines.tsv"

INSTRUCTIONS_USED_BY = "InstructionPopup (game %d, on opening and from the pause popup's hint)"

# (file, text as shown, used by). The instruction texts are those of the game catalog, word for word.
LINES = [
    ("voice_instructions_1.mp3",
     "You have to direct the bee to flowers by drawing the path. And redirect bees back to their hive to make "
     "honey. The more you collect nectar the more you score bee points. Make sure your bees don\u2019t dive. Be "
     "quick.", INSTRUCTIONS_USED_BY % 1),
    ("voice_instructions_2.mp3",
     "Go for hunting nectars in a beautiful big garden. Just move your fingers on screen to move the bee in any "
     "direction. Try to collect as much as possible and be the highest scorer.", INSTRUCTIONS_USED_BY % 2),
    ("voice_instructions_3.mp3",
     "Oh, the hive seems to be broken. Fix them by fitting the correct hive blocks. The faster you fix the hive, "
     "the more you score.", INSTRUCTIONS_USED_BY % 3),
    ("voice_instructions_4.mp3",
     "The spiders are attacking the bee hive. Move queen bee left and right and attack the spiders to kill them. "
     "Don\u2019t let the spiders land on your hive.", INSTRUCTIONS_USED_BY % 4),
    ("voice_instructions_5.mp3",
     "Drag and drop all the honey bees flying around to your hive. This makes honey and fills the bottle. The more "
     "you fill the bottle the more you score. Make sure to smash the flies and don\u2019t let them enter the "
     "bottle to ruin the honey.", INSTRUCTIONS_USED_BY % 5),
    ("voice_instructions_6.mp3",
     "Challenging game it is. Keep tapping the bee to keep it flying and pass through the wood logs. Collect the "
     "nectar on the way. How long can you pass?", INSTRUCTIONS_USED_BY % 6),
    ("voice_instructions_7.mp3",
     "A new kind of maze game. Move bee right, left, up and down to collect the nectars. Collect the bee hive for "
     "spare bees, as the block which reduces your life takes five of them. Avoid hitting the maze walls as well.",
     INSTRUCTIONS_USED_BY % 7),
    ("voice_not_enough_bee_points.mp3", "Not enough Bee Points!", "HiveUpgradePopup (when the buy button is hidden)"),
    ("voice_great_job.mp3", "Great job!", "HoneyScoreResult, FlyHuntResult (their pictures' title)"),
    ("voice_well_done.mp3", "Well done!", "HiveRepairResult, HiveDefenceResult, HoneyLifeResult (their pictures' title)"),
    ("voice_try_again.mp3", "Try again!", "HoneyLifeResult (the game-over picture's title)"),
    ("voice_level_up.mp3", "Level Up!", "MazeLevelUp (its picture's title)"),
]


def speakable(text):
    """The text as festival reads it best: plain apostrophes."""
    return text.replace("\u2019", "'")


def synthesise(text, dest_wav):
    """festival's text2wave in the HTS voice at SPEED, to a WAV at the voice's own rate."""
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False, encoding="utf-8") as f:
        f.write(speakable(text) + "\n")
        src = f.name
    try:
        subprocess.run(["text2wave", "-eval", "(%s)" % VOICE,
                        "-eval", '(set! hts_engine_params (append hts_engine_params (list (list "-r" %s))))' % SPEED,
                        "-o", dest_wav, src], check=True, capture_output=True)
    finally:
        os.unlink(src)


def rms_db(sig):
    """RMS of the whole signal in dBFS (as sox's stat: RMS amplitude)."""
    if not sig:
        return -math.inf
    p = sum(v * v for v in sig) / len(sig)
    return 10 * math.log10(p) if p > 0 else -math.inf


def trim(sig, threshold=0.003):
    """The words with EDGE_SILENCE of quiet around them (festival leaves longer pauses at the ends)."""
    first = next((i for i, v in enumerate(sig) if abs(v) > threshold), 0)
    last = next((i for i in range(len(sig) - 1, -1, -1) if abs(sig[i]) > threshold), len(sig) - 1)
    pad = int(EDGE_SILENCE * RATE)
    return [0.0] * pad + sig[first:last + 1] + [0.0] * pad


def level(sig):
    """Scaled to TARGET_RMS_DB; peaks above PEAK_LIMIT are rounded off by a soft limiter."""
    gain = 10 ** ((TARGET_RMS_DB - rms_db(sig)) / 20.0)
    out = [v * gain for v in sig]
    knee = PEAK_LIMIT * 0.7
    span = PEAK_LIMIT - knee

    def soft(v):
        a = abs(v)
        if a <= knee:
            return v
        return math.copysign(knee + span * math.tanh((a - knee) / span), v)
    return [soft(v) for v in out]


def build_line(text, dest):
    """Speaks, resamples to the game's rate, trims, levels and encodes one line. Returns (seconds, rms dB)."""
    with tempfile.TemporaryDirectory() as tmp:
        raw = os.path.join(tmp, "raw.wav")
        at_rate = os.path.join(tmp, "rate.wav")
        synthesise(text, raw)
        subprocess.run(["sox", "-D", raw, "-r", str(RATE), "-b", "16", "-c", "1", at_rate], check=True,
                       capture_output=True)
        sig = level(trim(audio.read_wav(at_rate)))
    sig = fade(sig, 0.002, 0.01)
    audio.encode_mp3(sig, dest, os.path.splitext(os.path.basename(dest))[0], audio.EFFECT_KBPS)
    return len(sig) / RATE, rms_db(sig)


def table_text(rows):
    """voice_lines.tsv: `file<TAB>seconds<TAB>text` per line, in LINES order."""
    for _, _, text in rows:
        if "\t" in text or "\n" in text:
            raise ValueError("tab or newline in a spoken text: %r" % text)
    return "".join("%s\t%.2f\t%s\n" % (f, s, t) for f, s, t in rows)


def tools_present():
    """Names of the missing command-line tools (empty when the lines can be spoken)."""
    from shutil import which
    return [t for t in ("text2wave",) if which(t) is None]
