"""Particle descriptions and sound synthesis (no sox, lame or cairo needed)."""

import math
import os
import unittest
import xml.etree.ElementTree as ET

from assetgen import effects, music, particles, voice
from assetgen.synth import RATE, TARGET_RMS_DB, active_rms, fade, normalise, note_freq, tone

ASSETS = os.path.join(os.path.dirname(__file__), "..", "..", "assets")


def parse_plist(text):
    items = list(ET.fromstring(text).find("dict"))
    out = {}
    for key, value in zip(items[::2], items[1::2]):
        if value.tag in ("true", "false"):
            out[key.text] = value.tag == "true"
        elif value.tag == "string":
            out[key.text] = value.text
        else:
            out[key.text] = float(value.text)
    return out, [k.text for k in items[::2]]


class Particles(unittest.TestCase):
    def test_descriptions_are_what_the_engine_reads_and_what_the_game_needs(self):
        continuous = {"sunshine.plist"}          # stopped by the game 2 s after it starts
        for em in particles.EMITTERS:
            with self.subTest(emitter=em.name):
                text = particles.plist_text(em.params)
                with open(os.path.join(ASSETS, "particles", em.name), encoding="utf-8") as f:
                    self.assertEqual(f.read(), text, "committed file is out of date")
                values, order = parse_plist(text)
                self.assertEqual(order, [k for k in particles.KEYS if k in order])
                self.assertTrue(os.path.exists(os.path.join(ASSETS, "images", values["texture"])))
                for key in ("startColor", "endColor"):
                    rgba = [float(v) for v in values[key].split()]
                    self.assertEqual(len(rgba), 4)
                    self.assertTrue(all(0 <= v <= 1 for v in rgba))
                if em.name in continuous:
                    self.assertEqual(values["duration"], -1)
                    needed = values["emissionRate"] * (values["life"] + values["lifeVariance"])
                else:
                    self.assertTrue(0 < values["duration"] <= 2)
                    needed = values["emissionRate"] * values["duration"]
                self.assertGreaterEqual(values["maxParticles"], needed, "emitter would run out of particles")


class Sounds(unittest.TestCase):
    def test_note_names(self):
        for name, hz in (("A4", 440.0), ("A5", 880.0), ("C4", 261.63), ("C#5", 554.37), ("Bb3", 233.08)):
            self.assertAlmostEqual(note_freq(name), hz, delta=0.01)

    def test_loudness_normalisation(self):
        beep = tone(440, 0.3, decay=10.0)
        padded = [0.0] * RATE + beep + [0.0] * RATE
        out = normalise(padded)
        self.assertAlmostEqual(20 * math.log10(active_rms(out)), TARGET_RMS_DB, delta=0.2)
        spiky = [0.0] * 1000 + [1.0] + [0.0] * 1000 + [0.01 * math.sin(i / 5.0) for i in range(4000)]
        self.assertLessEqual(max(abs(v) for v in normalise(spiky)), 0.8901)

    def test_every_effect_is_short_and_starts_and_ends_silent(self):
        wanted = {"tap button.mp3", "connect_M1.mp3", "newStar1.mp3", "snd_LevelComplate.mp3", "cheer.mp3",
                  "tool_particle.mp3", "PickHoneyDie.mp3", "PutHoneyDie.mp3", "win.mp3", "ouch.mp3",
                  "BeetoHurdle.mp3", "Hit_Hurdle.mp3", "BeeTap.mp3", "Beepoint_Collect.mp3", "die2.mp3",
                  "liceDie2.mp3"}
        self.assertEqual(set(effects.EFFECTS), wanted)
        for name, (_, _, build) in effects.EFFECTS.items():
            with self.subTest(effect=name):
                sig = build()
                self.assertTrue(0.05 <= len(sig) / RATE <= 2.5)
                self.assertLess(abs(sig[0]), 1e-3)
                self.assertLess(abs(sig[-1]), 1e-3)

    def test_music_loops_without_a_fade_or_a_step(self):
        sig = music.render()
        self.assertEqual(len(sig), int(round(music.LENGTH * RATE)))
        self.assertTrue(30 <= music.LENGTH <= 60)
        second = RATE

        def rms(part):
            return math.sqrt(sum(v * v for v in part) / len(part))
        whole = rms(sig)
        # no fade: the last and the first second are about as loud as the tune
        self.assertGreater(rms(sig[-second:]), whole * 0.5)
        self.assertGreater(rms(sig[:second]), whole * 0.5)
        # the join is a step like any other between neighbouring samples
        steps = sorted(abs(sig[i + 1] - sig[i]) for i in range(0, len(sig) - 1, 7))
        self.assertLessEqual(abs(sig[0] - sig[-1]), steps[int(len(steps) * 0.999)])

    def test_mp3_tags_carry_no_dates(self):
        for name in list(effects.EFFECTS) + ["ThrumbleBG.mp3"] + [f for f, _, _ in voice.LINES]:
            with open(os.path.join(ASSETS, "sounds", name), "rb") as f:
                head = f.read(4096)
            with self.subTest(sound=name):
                self.assertEqual(head[:3], b"ID3")
                for frame in (b"TDRC", b"TYER", b"TDAT", b"TIME", b"TDEN", b"TDTG"):
                    self.assertNotIn(frame, head)


class SpokenLines(unittest.TestCase):
    def test_the_committed_table_lists_every_line_of_the_script_in_order(self):
        with open(os.path.join(ASSETS, voice.TABLE), encoding="utf-8") as f:
            rows = [line.split("\t") for line in f.read().splitlines()]
        self.assertEqual([(r[0], r[2]) for r in rows], [(f, t) for f, t, _ in voice.LINES])
        for name, seconds, _ in rows:
            with self.subTest(line=name):
                self.assertTrue(0.3 < float(seconds) < 30)
                self.assertTrue(os.path.isfile(os.path.join(ASSETS, "sounds", name)))

    def test_festival_reads_plain_apostrophes_and_the_table_refuses_tabs(self):
        self.assertEqual(voice.speakable("Don\u2019t let them"), "Don't let them")
        self.assertEqual(voice.table_text([("a.mp3", 1.234, "Hi!")]), "a.mp3\t1.23\tHi!\n")
        with self.assertRaises(ValueError):
            voice.table_text([("a.mp3", 1.0, "two\tcolumns")])


if __name__ == "__main__":
    unittest.main()
