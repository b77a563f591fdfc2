"""The existence-and-size check on a small fixture repository, and the manifest tables."""

import os
import shutil
import struct
import tempfile
import unittest
import zlib

import check_assets
from assetgen import manifest


def tiny_png(w, h):
    """A valid w x h RGBA PNG (transparent)."""
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    raw = b"".join(b"\x00" + b"\x00" * (4 * w) for _ in range(h))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


PLIST = b'<?xml version="1.0"?><plist version="1.0"><dict><key>texture</key><string>dot.png</string></dict></plist>'


class Fixture:
    """A repository with a few assets, a manifest, an alias table and one source file."""

    def __init__(self):
        self.root = tempfile.mkdtemp()
        self.assets = os.path.join(self.root, "assets")
        self.rows = []
        self.add("images", "ZQ_LS_Level_1.png", tiny_png(4, 3), "image", 4, 3)
        self.add("images", "dot.png", tiny_png(2, 2), "image", 2, 2)
        self.add("sounds", "tap button.mp3", b"ID3\x04\x00rest", "sound")
        self.add("fonts", "Free.ttf", b"\x00\x01\x00\x00font", "font")
        self.add("particles", "shine.plist", PLIST, "particle")
        self.aliases = {"bahnschrift.ttf": "Free.ttf"}
        self.code = 'a("ZQ_LS_Level_%d.png"); b("tap button.mp3"); c("bahnschrift.ttf"); d("shine.plist");'

    def add(self, sub, name, data, kind, w="", h=""):
        os.makedirs(os.path.join(self.assets, sub), exist_ok=True)
        with open(os.path.join(self.assets, sub, name), "wb") as f:
            f.write(data)
        self.rows.append(dict(name=name, kind=kind, width=str(w), height=str(h), shows="s", used_by="u",
                              size_reason="r"))

    def write(self):
        rows = self.rows + [dict(name=n, kind="table", width="", height="", shows="s", used_by="u",
                                 size_reason="r") for n in (manifest.MANIFEST, manifest.ALIASES)]
        manifest.write_manifest(os.path.join(self.assets, manifest.MANIFEST), rows)
        manifest.write_aliases(os.path.join(self.assets, manifest.ALIASES), self.aliases)
        os.makedirs(os.path.join(self.root, "screens", "tests"), exist_ok=True)
        with open(os.path.join(self.root, "screens", "Screen.cpp"), "w") as f:
            f.write(self.code)
        with open(os.path.join(self.root, "screens", "tests", "ScreenTest.cpp"), "w") as f:
            f.write('load("missing_on_purpose.png");')
        return check_assets.check(self.root)

    def close(self):
        shutil.rmtree(self.root)


class CheckAssets(unittest.TestCase):
    def setUp(self):
        self.fx = Fixture()

    def tearDown(self):
        self.fx.close()

    def test_consistent_fixture_passes(self):
        self.assertEqual(self.fx.write(), [])

    def test_each_fault_is_reported(self):
        def wrong_size(fx):
            fx.rows[0]["width"] = "5"

        def missing_file(fx):
            fx.rows.append(dict(name="gone.png", kind="image", width="1", height="1", shows="", used_by="",
                                size_reason=""))

        def unlisted_file(fx):
            with open(os.path.join(fx.assets, "images", "stray.png"), "wb") as f:
                f.write(tiny_png(1, 1))

        def same_name_twice(fx):
            with open(os.path.join(fx.assets, "sounds", "dot.png"), "wb") as f:
                f.write(tiny_png(1, 1))

        def not_a_png(fx):
            with open(os.path.join(fx.assets, "images", "dot.png"), "wb") as f:
                f.write(b"GIF89a")

        def not_an_mp3(fx):
            with open(os.path.join(fx.assets, "sounds", "tap button.mp3"), "wb") as f:
                f.write(b"RIFF....WAVE")

        def bad_alias(fx):
            fx.aliases["other.ttf"] = "Missing.ttf"

        def code_asks_for_missing(fx):
            fx.code += '\nx("ZQ_MS_play.png");'

        def pattern_without_match(fx):
            fx.code += '\nx("Loading_%d.png");'

        def texture_missing(fx):
            fx.rows = [r for r in fx.rows if r["name"] != "dot.png"]
            os.remove(os.path.join(fx.assets, "images", "dot.png"))

        cases = [(wrong_size, "picture is 4 x 3, manifest says 5 x 3"), (missing_file, "gone.png: listed"),
                 (unlisted_file, "stray.png: file has no manifest row"), (same_name_twice, "dot.png: name used twice"),
                 (not_a_png, "dot.png: not a PNG"), (not_an_mp3, "not an MP3"),
                 (bad_alias, "other.ttf -> Missing.ttf"), (code_asks_for_missing, 'Screen.cpp:2: asset "ZQ_MS_play.png"'),
                 (pattern_without_match, '"Loading_%d.png" does not exist'),
                 (texture_missing, "texture dot.png is not a shipped picture")]
        for change, expected in cases:
            with self.subTest(case=change.__name__):
                self.fx.close()
                self.fx = Fixture()
                change(self.fx)
                problems = self.fx.write()
                self.assertTrue(any(expected in p for p in problems), problems)

    def test_broken_manifest_is_one_clear_problem(self):
        self.fx.write()
        with open(os.path.join(self.fx.assets, manifest.MANIFEST), "w") as f:
            f.write("name\tkind\n")
        problems = check_assets.check(self.fx.root)
        self.assertEqual(len(problems), 1)
        self.assertIn("header", problems[0])


class Tables(unittest.TestCase):
    def test_manifest_and_aliases_round_trip_and_refuse_bad_input(self):
        tmp = tempfile.mkdtemp()
        try:
            path = os.path.join(tmp, "m.tsv")
            rows = [dict(name="b.png", kind="image", width="1", height="2", shows="x", used_by="y", size_reason="z"),
                    dict(name="A.mp3", kind="sound", width="", height="", shows="x", used_by="y", size_reason="z")]
            manifest.write_manifest(path, rows)
            self.assertEqual([r["name"] for r in manifest.read_manifest(path)], ["A.mp3", "b.png"])
            with self.assertRaises(manifest.ManifestError):
                manifest.write_manifest(path, [dict(rows[0], shows="tab\there")])
            apath = os.path.join(tmp, "a.tsv")
            manifest.write_aliases(apath, {"bahnschrift.ttf": "Free.ttf"})
            self.assertEqual(manifest.read_aliases(apath), {"bahnschrift.ttf": "Free.ttf"})
            with open(apath, "w") as f:
                f.write("only-one-column\n")
            with self.assertRaises(manifest.ManifestError):
                manifest.read_aliases(apath)
            self.assertEqual(manifest.read_aliases(os.path.join(tmp, "none.tsv")), {})
        finally:
            shutil.rmtree(tmp)


if __name__ == "__main__":
    unittest.main()
