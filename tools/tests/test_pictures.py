"""Facts about the committed pictures that the game's layouts rely on.

Reads the PNGs without any imaging library. Points are given as the game gives them: design or
sprite coordinates with the origin at the bottom left.
"""

import os
import unittest

from assetgen import play_geometry as g
from assetgen.pngread import png_pixels, png_size

IMAGES = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "images")
_cache = {}


def pixels(name):
    if name not in _cache:
        with open(os.path.join(IMAGES, name), "rb") as f:
            _cache[name] = png_pixels(f.read())
    return _cache[name]


def size(name):
    with open(os.path.join(IMAGES, name), "rb") as f:
        return png_size(f.read())


def at(name, x, y):
    """RGBA of the picture at (x, y), bottom-left origin."""
    w, h, rows = pixels(name)
    return rows[h - 1 - int(y)][int(x)]


def sprite_point(name, centre, point):
    """Where a design point falls inside a sprite centred at `centre` (unscaled)."""
    w, h = size(name)
    return point[0] - (centre[0] - w / 2.0), point[1] - (centre[1] - h / 2.0)


def dark(rgba):
    r, g, b, a = rgba
    return a == 255 and 0.3 * r + 0.59 * g + 0.11 * b < 90


def row_difference(a, b):
    return sum(abs(p - q) for u, v in zip(a, b) for p, q in zip(u, v)) / (len(a) * 4.0)


class Pictures(unittest.TestCase):
    def test_labels_land_on_dark_plates(self):
        # (picture, sprite-local point) for labels drawn straight onto a sprite
        local = [("ZQ_LS_Level_%d.png" % n, (290, 25)) for n in range(1, 8)] + [
            ("ZQ_CM_HoneyPanal.png", (76, 23)), ("ZQ_CM_HoneyBee.png", (76, 23)),
            ("ZQ_RH_TimerPanal.png", (53, 21)), ("UHN_AddHoneyBtn.png", (90, 34)), ("LC_NBF.png", (131, 33))]
        # (board, its centre, label positions) for labels that the popups place in layer space
        boards = [("LC_NBF_popup.png", (512, 437), [(542, 503), (561, 424)]),
                  ("LC_PopUp_BG.png", (512, 405), [(577, 489), (559, 407), (576, 337)]),
                  ("LC_RV_well_done.png", (516, 420), [(553, 424), (572, 353), (516, 504)]),
                  ("LC_DN_WellDone.png", (512, 413), [(550, 510), (560, 430), (541, 362)]),
                  ("LC_DH_well_done.png", (521, 461), [(564, 453), (550, 531)]),
                  ("LC_DH_game_over.png", (521, 461), [(564, 453), (550, 531)]),
                  ("UHN_Pop_BG.png", (512, 405), [(547, 355)])]
        for name, point in local:
            with self.subTest(picture=name):
                self.assertTrue(dark(at(name, *point)), at(name, *point))
        for name, centre, labels in boards:
            for label in labels:
                with self.subTest(picture=name, label=label):
                    self.assertTrue(dark(at(name, *sprite_point(name, centre, label))))

    def test_long_texts_stay_on_their_plates(self):
        # (picture, its centre or None for a label in the sprite's own space, label centre, text
        # width): every pixel of the text's middle row lies on the dark plate, clear of the frame.
        # Widths are what the game's font draws: "00:00:00" at 25 is about 90 units wide,
        # "Not enough Bee Points!" at 35 about 354 (checked with 8 units to spare on each side, as
        # it ends right by the board's frame).
        texts = [("ZQ_RH_TimerPanal.png", None, (53, 21), 90),
                 ("LC_RV_well_done.png", (516, 420), (516, 504), 90),
                 ("UHN_Pop_BG.png", (512, 405), (523, 273), 354 + 16)]
        for name, centre, label, width in texts:
            x, y = label if centre is None else sprite_point(name, centre, label)
            with self.subTest(picture=name):
                for dx in range(-width // 2, width // 2 + 1):
                    self.assertTrue(dark(at(name, x + dx, y)), "light pixel %d from the text centre" % dx)

    def test_nothing_is_cut_at_a_picture_edge(self):
        # pictures whose drawing must end inside them (a ribbon tail cut flat at the edge shows)
        for name in ("LU_SC_level_up.png", "LC_SC_Pause.png", "LC_NBF_popup.png", "LC_RV_well_done.png"):
            w, h, rows = pixels(name)
            with self.subTest(picture=name):
                self.assertEqual(max(max(r[0][3], r[w - 1][3]) for r in rows), 0)

    def test_maze_panels_do_not_overlap(self):
        # the maze game shows the honey panel at x 456 and the bee panel at 569, both at 0.75 width
        def opaque_columns(name):
            w, h, rows = pixels(name)
            cols = [x for x in range(w) if any(r[x][3] > 32 for r in rows)]
            return w, cols[0], cols[-1]
        w, _, right = opaque_columns("ZQ_CM_HoneyPanal.png")
        honey_right = 456 + (right + 1 - w / 2.0) * 0.75
        w, left, _ = opaque_columns("ZQ_CM_HoneyBee.png")
        bee_left = 569 + (left - w / 2.0) * 0.75
        self.assertLess(honey_right, bee_left)

    def test_edges_that_must_join(self):
        # nectar hunt's garden page repeats vertically: its last row continues into its first
        w, h, rows = pixels("ZQ_NH_BG_1.png")
        neighbours = sorted(row_difference(rows[i], rows[i + 1]) for i in range(0, h - 1, 7))
        self.assertLessEqual(row_difference(rows[-1], rows[0]), 2 * neighbours[len(neighbours) // 2] + 1.0)
        # the splash is drawn again at 0.8 width over itself: the copy's edge columns meet the
        # original's columns at 10 % from each side
        for name in ("SpaceScreenLandscape.png", "SpaceScreenPortrait.png"):
            w, h, rows = pixels(name)
            band = int(round(w * 0.1))
            for a, b in ((0, band), (w - 1, w - 1 - band)):
                col_a = [r[a] for r in rows]
                col_b = [r[b] for r in rows]
                with self.subTest(picture=name, columns=(a, b)):
                    self.assertLess(row_difference(col_a, col_b), 2.0)

    def test_title_bee_hangs_in_the_hole_of_the_q(self):
        x, y = 324, 164
        self.assertEqual(at("ZQ_MS_Title_android.png", x, y)[3], 0)
        for side in (-1, 1):
            ring = [at("ZQ_MS_Title_android.png", x + side * d, y)[3] for d in range(70, 150)]
            self.assertEqual(max(ring), 255, "no letter around the bee on side %d" % side)

    def test_hive_entrances_lie_in_their_hit_areas(self):
        hit = 60 * 1.4 / 2
        for name, sprite, target in (("ZQ_BF_Hiv_Honey.png", (330, 718), (376, 626)),
                                     ("ZQ_BF_Hiv_Honey_2.png", (750, 679), (743, 564))):
            with self.subTest(hive=name):
                w, h, rows = pixels(name)
                sx, sy = sprite_point(name, sprite, target)
                box = [rows[h - 1 - int(sy + dy)][int(sx + dx)] for dx in range(-int(hit), int(hit), 4)
                       for dy in range(-int(hit), int(hit), 4)]
                self.assertTrue(any(dark(p) for p in box), "no dark entrance inside the hit area")
                self.assertEqual(at(name, sx, sy)[3], 255, "hit area centre is off the hive")

    def test_sizes_the_layouts_need(self):
        self.assertEqual(size("CloseSelected.png"), (60, 60))
        self.assertEqual(size("ZQ_LS_BG.png"), (g.WIDE_SCREEN_WIDTH, 1536))  # centred on the top edge
        self.assertGreaterEqual(size("blackBg.png")[0] * 0.75 / 2, 512 + 113)   # inside 0.75 popups
        timers = {1: (52, 58), 2: (55, 58), 3: (65, 74), 4: (51, 49), 5: (48, 49), 6: (53, 56), 7: (67, 72)}
        for i, (tx, ty) in timers.items():
            for stage in (1, 2, 3):
                self.assertEqual(size("ZQ_BF_Flower_%d_%d.png" % (i, stage)), (2 * tx, 2 * ty))
        for pair in (("ZQ_BF_bee_1_1.png", "ZQ_BF_bee_1_2.png"), ("ZQ_MS_bee_1.png", "ZQ_MS_bee_2.png"),
                     ("ZQ_RH_bee_1.png", "ZQ_RH_bee_2.png"), ("ZQ_MS_sound_on.png", "ZQ_MS_sound_off.png"),
                     ("ZQ_PS_music_on.png", "ZQ_PS_music_off.png"), ("LC_DH_well_done.png", "LC_DH_game_over.png"),
                     ("ZQ_BF_Flower_progress.png", "ZQ_BF_Flower_Progressback.png"),
                     ("ZQ_BF_Bee_progress.png", "ZQ_BF_Bee_progressback.png")):
            self.assertEqual(size(pair[0]), size(pair[1]), pair)
        for n in range(1, 11):
            self.assertEqual(size("ZQ_RH_Honey_%d.png" % n), size("ZQ_RH_Honey_1.png"))
        for n in (1, 2, 3):
            self.assertEqual(size("Loading_%d.png" % n), size("Loading_1.png"))


if __name__ == "__main__":
    unittest.main()
