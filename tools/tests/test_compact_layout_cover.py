"""Pictures placed where the compact layout puts them stay whole on the screen: the popups'
backgrounds cover the whole window although the popups narrow and shift their layer, and hive
repair's clock plate, hung from the top-left corner, is not cut by the screen's edges.

Reads the PNGs without any imaging library. Points are design coordinates, origin bottom left.
"""

import os
import unittest

from assetgen import play_geometry as g
from assetgen.pngread import png_pixels, png_size

IMAGES = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "images")
SCREEN = (1024, 768)


def _data(name):
    with open(os.path.join(IMAGES, name), "rb") as f:
        return f.read()


def popup_span(width, widen):
    """Left and right screen x of a picture centred on the screen inside a popup's layer."""
    centre = SCREEN[0] / 2 + g.POPUP_SHIFT        # the layer scales about the screen's centre
    half = width * widen * g.POPUP_NARROW / 2
    return centre - half, centre + half


class PopupBackgrounds(unittest.TestCase):
    # the background each popup shows, widened by 1.4, and game 6's
    # front layer, which the popups do not widen
    BACKGROUNDS = ("ZQ_BF_Bg.png", "ZQ_NH_BG_1.png", "QV_BB_BG.png", "ZQ_SC_BG.png")

    def test_backgrounds_reach_both_edges_of_the_window(self):
        for name, widen in [(n, g.POPUP_BACKGROUND_WIDEN) for n in self.BACKGROUNDS] + [("QV_BB_Front_BG.png", 1.0)]:
            w, h = png_size(_data(name))
            left, right = popup_span(w, widen)
            with self.subTest(picture=name):
                self.assertLessEqual(left, 0)
                self.assertGreaterEqual(right, SCREEN[0])
                self.assertGreaterEqual(h, SCREEN[1])

    def test_backgrounds_are_painted_out_to_their_edges(self):
        # the widened sides are the picture continued, not empty: fully opaque to the last column
        for name in self.BACKGROUNDS:
            w, h, rows = png_pixels(_data(name))
            with self.subTest(picture=name):
                for x in (0, w - 1):
                    self.assertTrue(all(rows[y][x][3] == 255 for y in range(0, h, 16)), x)

    def test_front_leaves_and_reeds_run_to_the_window_edges(self):
        # game 6's front layer: leaves along the top and reeds along the bottom, clear between;
        # at the columns that land on the window's edges in the popups both bands are painted
        w, h, rows = png_pixels(_data("QV_BB_Front_BG.png"))
        left, _ = popup_span(w, 1.0)
        scale = g.POPUP_NARROW
        for screen_x in (0, SCREEN[0] - 1):
            x = int((screen_x - left) / scale)
            column = [rows[y][x][3] for y in range(h)]
            with self.subTest(screen_x=screen_x):
                self.assertTrue(any(a > 200 for a in column[:80]), "leaves at the top")
                self.assertTrue(any(a > 200 for a in column[-80:]), "reeds at the bottom")
                self.assertEqual(column[h // 2], 0, "clear in the middle")

    def test_the_middle_is_what_the_game_shows_at_full_width(self):
        # in the games the pictures are centred at 512 at full size: the middle 1024 columns are
        # the drawing, and the bands beyond mirror the columns next to the edges
        for name in self.BACKGROUNDS + ("QV_BB_Front_BG.png",):
            w, h, rows = png_pixels(_data(name))
            side = (w - SCREEN[0]) // 2
            with self.subTest(picture=name):
                self.assertEqual((w - SCREEN[0]) % 2, 0)
                for y in range(0, h, 97):
                    row = rows[y]
                    self.assertEqual(row[side - 1 - 5], row[side + 5])
                    self.assertEqual(row[side + SCREEN[0] + 5], row[side + SCREEN[0] - 1 - 5])


class ClockPlate(unittest.TestCase):
    # hive repair: the clock panel at (60 - 12, 749) (the compact layout moves it 12 left), scale
    # 0.75 x 1
    AT = (60 - 12, 749)

    def test_the_plate_lies_whole_on_the_screen(self):
        w, h, rows = png_pixels(_data("ZQ_RH_TimerPanal.png"))
        painted = [(x, h - 1 - y) for y, row in enumerate(rows) for x, p in enumerate(row) if p[3] > 16]
        left = min(x for x, _ in painted)
        top = max(y for _, y in painted) + 1
        screen_left = self.AT[0] + (left - w / 2) * g.NARROW
        screen_top = self.AT[1] + top - h / 2
        self.assertGreaterEqual(screen_left, 2)
        self.assertLessEqual(screen_top, SCREEN[1] - 2)
        # and the label, centred at (53, 21) on the plate, has the plate all round it
        self.assertTrue(rows[h - 1 - 21][53][3] == 255 and rows[h - 1 - 21][8][3] == 255)


if __name__ == "__main__":
    unittest.main()
