"""The 16 px icon is drawn on the pixel grid: every pixel is fully opaque in one of the icon's own
colours or fully clear, so nothing blurs at the size a panel or a window list shows it."""

import os
import unittest

from assetgen.icons import PIXEL_COLOURS, PIXELS_16
from assetgen.pngread import png_pixels

ICON_16 = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "icons", "quorrin-16.png")


class Icon16Test(unittest.TestCase):
    def test_every_pixel_is_one_of_its_colours_or_clear(self):
        with open(ICON_16, "rb") as f:
            w, h, rows = png_pixels(f.read())
        self.assertEqual((w, h), (16, 16))
        colours = set(PIXEL_COLOURS.values())
        for y, row in enumerate(rows):
            for x, p in enumerate(row):
                expected = PIXELS_16[y][x]
                if expected == ".":
                    self.assertEqual(p[3], 0, (x, y))
                else:
                    self.assertEqual(p[3], 255, (x, y))
                    self.assertIn(tuple(p[:3]), colours, (x, y))
                    self.assertEqual(tuple(p[:3]), PIXEL_COLOURS[expected], (x, y))


if __name__ == "__main__":
    unittest.main()
