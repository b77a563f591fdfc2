"""Games 2 and 4 to 7: the committed pictures have the sizes and the painted areas that the games'
positions and hit tests rely on (see assetgen/play_geometry.py for the reasons).

Reads the PNGs without any imaging library. Points are design coordinates, origin bottom left.
"""

import os
import unittest

from assetgen import play_geometry as g
from assetgen.pngread import png_pixels, png_size

IMAGES = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "images")
_cache = {}


def _data(name):
    with open(os.path.join(IMAGES, name), "rb") as f:
        return f.read()


def size(name):
    return png_size(_data(name))


def pixels(name):
    if name not in _cache:
        _cache[name] = png_pixels(_data(name))
    return _cache[name]


def alpha_box(name):
    """(left, bottom, right, top) of the painted pixels (alpha > 32), bottom-left origin."""
    w, h, rows = pixels(name)
    xs, ys = [], []
    for y, row in enumerate(rows):
        for x, p in enumerate(row):
            if p[3] > 32:
                xs.append(x)
                ys.append(h - 1 - y)
    return min(xs), min(ys), max(xs) + 1, max(ys) + 1


def on_screen(name, narrow=False):
    """(width, height) a sprite covers at scale 1, or at button scale."""
    w, h = size(name)
    return (w * g.NARROW if narrow else w), h


class NectarHunt(unittest.TestCase):
    def test_pages_join_page_one_at_both_edges(self):
        # the pages stack 1 -> 2 -> 3 -> 1; page 1 joins itself, so a page whose edge rows are page
        # 1's joins whatever page 1 would join
        w, h, first = pixels("ZQ_NH_BG_1.png")
        band = g.PAGE_SAME_ROWS
        for page in (2, 3):
            pw, ph, rows = pixels("ZQ_NH_BG_%d.png" % page)
            self.assertEqual((pw, ph), (w, h))
            for y in list(range(band)) + list(range(h - band, h)):
                with self.subTest(page=page, row=y):
                    self.assertEqual(rows[y], first[y])
            # and the middle is its own garden, not a copy of page 1
            self.assertNotEqual(rows[h // 2], first[h // 2])

    def test_bird_leaves_the_screen_before_its_rise_ends(self):
        for f in (1, 2, 3, 4):
            self.assertEqual(size("ZQ_NH_Bird_%d.png" % f), g.NH_BIRD)
        # anchored at its top centre: once that top is above 1000 the whole bird must be above 768
        self.assertLess(g.NH_BIRD[1], g.NH_BIRD_RISE_END - 768)
        # its hit box is its picture: the painted bird fills it
        left, bottom, right, top = alpha_box("ZQ_NH_Bird_1.png")
        self.assertLessEqual(left, 4)
        self.assertGreaterEqual(right, g.NH_BIRD[0] - 4)
        self.assertGreaterEqual(top - bottom, g.NH_BIRD[1] - 10)

    def test_timer_frame_holds_its_bar_and_fits_both_games(self):
        fw, fh = size("ZQ_NH_TimerProgress_Back.png")
        bx, by = g.NH_TIMER_BAR_AT
        for bar in ("ZQ_NH_TimerProgress_Yellow.png", "ZQ_NH_TimerProgress_red.png"):
            bw, bh = size(bar)
            self.assertEqual(bx, fw / 2)
            self.assertTrue(0 < bx - bw / 2 and bx + bw / 2 < fw and 0 < by - bh / 2 and by + bh / 2 < fh, bar)
        # nectar hunt: below the pause button; hive defence (34, 475): under the life panel
        _, ph = size("ZQ_SC_Pause.png")
        self.assertLess(g.NH_TIMER_AT[1] + fh / 2, g.NH_PAUSE[1] - ph / 2)
        _, lh = size("ZQ_DH_life_back.png")
        self.assertLessEqual(g.DH_BIG_BAR_AT[1] + fh / 2, g.DH_LIFE_PANEL_AT[1] - lh / 2)
        self.assertGreater(g.DH_BIG_BAR_AT[0] - fw * g.NARROW / 2, 0)

    def test_frames_that_swap_keep_one_size(self):
        groups = [["ZQ_NH_Counter_%s.png" % t for t in ("3", "2", "1", "GO")],
                  ["ZQ_NH_HoneyPoint_%d.png" % f for f in range(1, 6)],
                  ["NH_Instruction_1.png", "NH_Instruction_2.png"]]
        for group in groups:
            with self.subTest(first=group[0]):
                self.assertEqual({size(n) for n in group}, {size(group[0])})

    def test_next_button_lies_on_the_overlay_page(self):
        ow, oh = size("NH_Instruction_1.png")
        nw, nh = size("FH_HP_Next.png")
        x, y = g.NH_NEXT_AT
        self.assertTrue(512 - ow / 2 < x - nw / 2 and x + nw / 2 < 512 + ow / 2)
        self.assertTrue(384 - oh / 2 < y - nh / 2 and y + nh / 2 < 384 + oh / 2)


if __name__ == "__main__":
    unittest.main()
