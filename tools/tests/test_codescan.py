"""The scan for asset names in C++ code and the matching of names against shipped files."""

import unittest

from assetgen.codescan import asset_requests, resolves

SHIPPED = {"ZQ_LS_Level_1.png", "ZQ_LS_Level_7.png", "ZQ_BF_Flower_3_1.png", "tap button.mp3",
           "sunshine.plist", "bahnschrift.ttf", "ZQ_RH_Honey_10.png"}


class AssetRequests(unittest.TestCase):
    def test_literals_found_and_skipped(self):
        cases = [
            ('play("tap button.mp3");', ["tap button.mp3"]),
            ('// play("commented.mp3");\nx = 1;', []),
            ('/* "block.png"\n "comment.png" */ y("a.png");', ["a.png"]),
            ('s = "images/" "ZQ_a.png";', ["ZQ_a.png"]),
            ('r = R"(ZQ_raw.png)";', ["ZQ_raw.png"]),
            ('q = R"x(odd)" name.png)x";', ['odd)" name.png']),
            ("c = '\"'; d = \"after_char.png\";", ["after_char.png"]),
            ('e = "esc\\"q.png";', ['esc"q.png']),
            ('f = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";', []),
            ('share("ScreenShot.png");', []),
            ('label("Score:"); title("Quorrin");', []),
            ('g = name + ".png";', []),
            ('h = "ZQ_BF_Flower_" + std::to_string(i) + "_1.png";', ["ZQ_BF_Flower_%*_1.png"]),
            ('k = prefix + "_1.png";', ["%*_1.png"]),
            ('fmt("ZQ_LS_Level_%d.png", n);', ["ZQ_LS_Level_%d.png"]),
            ('n = 1\'000; m = "after_separator.png";', ["after_separator.png"]),
        ]
        for code, expected in cases:
            with self.subTest(code=code):
                self.assertEqual([name for _, name in asset_requests(code)], expected)

    def test_line_numbers_count_comments_and_raw_strings(self):
        code = '/* one\ntwo */\nR"(a\nb)";\nx("third.png");'
        self.assertEqual(asset_requests(code), [(5, "third.png")])


class Resolves(unittest.TestCase):
    def test_plain_and_pattern_names(self):
        cases = [
            ("tap button.mp3", True),
            ("tap_button.mp3", False),
            ("ZQ_LS_Level_%d.png", True),
            ("ZQ_LS_Level_%02d.png", False),     # "01" does not exist
            ("ZQ_RH_Honey_%d.png", True),
            ("ZQ_NH_BG_%d.png", False),
            ("ZQ_BF_Flower_%*_1.png", True),
            ("ZQ_BF_Flower_%*_4.png", False),
            ("100%%.png", False),
            ("ZQ_LS_Level_%d", False),
        ]
        for name, expected in cases:
            with self.subTest(name=name):
                self.assertEqual(resolves(name, SHIPPED), expected)

    def test_digits_only_stand_for_integer_fields(self):
        self.assertFalse(resolves("ZQ_LS_Level_%d.png", {"ZQ_LS_Level_x.png"}))
        self.assertTrue(resolves("ZQ_LS_Level_%d.png", {"ZQ_LS_Level_12.png"}))
        self.assertTrue(resolves("100%%.png", {"100%.png"}))


if __name__ == "__main__":
    unittest.main()
