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


def luminance(p):
    return 0.3 * p[0] + 0.59 * p[1] + 0.11 * p[2]


def at(name, x, y):
    """RGBA at (x, y) of a picture, bottom-left origin."""
    w, h, rows = pixels(name)
    return rows[h - 1 - int(y)][int(x)]


class HiveDefence(unittest.TestCase):
    def test_spiders_fit_their_lanes_and_threads_reach_the_top(self):
        lanes = sorted(g.DH_LANES)
        self.assertEqual(min(b - a for a, b in zip(lanes, lanes[1:])), g.DH_LANE_GAP)
        self.assertLess(on_screen("ZQ_DH_Spider_1.png", narrow=True)[0], g.DH_LANE_GAP)
        _, thread = size("ZQ_DH_WebLine.png")
        self.assertGreater(g.DH_SPIDER_LAND_Y + thread, 768 + 20)
        self.assertGreater(g.DH_BIG_SPIDER_LOWEST + thread, 768 + 20)

    def test_hive_is_reached_by_spiders_and_leaves_the_bar_frame_visible(self):
        fw, fh = size("ZQ_NH_TimerProgress_Back.png")
        bx, by = g.DH_BIG_BAR_AT
        damage = []
        for stage in range(1, 8):
            name = "ZQ_DH_HoneyCrack_%d.png" % stage
            self.assertEqual(size(name), (1024, 768))
            # the frame is drawn beneath the hive: the hive is clear all over it
            for x in range(int(bx - fw * g.NARROW / 2), int(bx + fw * g.NARROW / 2), 3):
                for y in range(int(by - fh / 2), int(by + fh / 2), 7):
                    self.assertEqual(at(name, x, y)[3], 0, (stage, x, y))
            if stage == 1:
                for x in g.DH_LANES:
                    self.assertEqual(at(name, x, g.DH_SPIDER_LAND_Y - 20)[3], 255, "no hive under lane %d" % x)
            w, h, rows = pixels(name)
            damage.append(sum(1 for row in rows[h - 260::2] for p in row[::2]
                              if p[3] == 255 and luminance(p) < 90 or p[3] == 0))
            del _cache[name]
        # every stage is more broken than the one before: more dark cracks and holes, more rim gone
        self.assertEqual(damage, sorted(set(damage)))

    def test_shots_start_at_the_queens_wand_and_level_up_reads_on_the_garden(self):
        qw, qh = size("ZQ_DH_bee_1.png")
        self.assertEqual(size("ZQ_DH_bee_2.png"), (qw, qh))
        sx = qw / 2 + g.DH_SHOT_FROM[0] / g.NARROW
        sy = qh / 2 + g.DH_SHOT_FROM[1]
        self.assertTrue(0 < sx < qw and 0 < sy < qh)
        self.assertEqual(at("ZQ_DH_bee_1.png", sx - 2, sy - 4)[3], 255, "no wand tip where the shots start")
        lx, ly = g.DH_LEVEL_UP_AT      # the label is about 170 x 40 at size 40
        light = [luminance(at("ZQ_DH_BG.png", x, y)) > 150 for x in range(lx - 85, lx + 85, 5)
                 for y in range(ly - 20, ly + 20, 5)]
        self.assertGreater(sum(light), 0.95 * len(light))
        self.assertEqual(at("ZQ_DH_HoneyCrack_1.png", *g.DH_LEVEL_UP_AT)[3], 0)
        pw, ph = size("ZQ_DH_life_back.png")
        self.assertEqual((pw / 2 - 5 <= g.DH_LIFE_BAR_AT[0] + size("ZQ_DH_life_Progress.png")[0] / 2 <= pw,
                          ph), (True, 2 * g.DH_LIFE_BAR_AT[1]))
        self.assertGreaterEqual(g.DH_LIFE_PANEL_AT[0] - pw * g.NARROW / 2, 0)


if __name__ == "__main__":
    unittest.main()
