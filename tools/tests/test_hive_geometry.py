"""Hive repair: the cell and block pictures agree with the wall layout and the game's probes.

Works on the geometry module and on the committed pictures (read without any imaging library).
"""

import itertools
import os
import unittest

from assetgen import hive_geometry as g
from assetgen.pngread import png_pixels, png_size

IMAGES = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "images")


def _png(name):
    with open(os.path.join(IMAGES, name), "rb") as f:
        return f.read()


def _cells_under(kind, degrees, touch, cells):
    """Wall cells lying (within 2 units) under each cell of the block held at touch."""
    found = []
    for dx, dy in g.turned(g.BLOCK_CELLS[kind], degrees):
        near = [n for n, (x, y) in cells.items() if abs(x - touch[0] - dx) <= 2 and abs(y - touch[1] - dy) <= 2]
        if len(near) != 1:
            return None
        found.append(near[0])
    return found


class Geometry(unittest.TestCase):
    def test_cell_is_a_hexagon_of_the_wall_under_85_wide(self):
        self.assertLess(g.CELL_W, 85)
        self.assertLessEqual(2 * g.HEX_RX + g.OUTLINE, g.CELL_W + 0.5)
        self.assertLessEqual(2 * g.HEX_RY + g.OUTLINE, g.CELL_H + 0.5)
        # neighbours of a flat-topped hexagon: 1.5 R across, the half height up; 3 R along a row
        self.assertAlmostEqual(1.5 * (g.HEX_RX + g.OUTLINE / 2), g.ODD_ROW_SHIFT, delta=2)
        self.assertAlmostEqual(g.HEX_RY + g.OUTLINE / 2, g.ROW_STEP, delta=1.5)
        for name in ("ZQ_RH_HonyDie_1.png", "ZQ_RH_HonyDie_2.png"):
            self.assertEqual(png_size(_png(name)), (g.CELL_W, g.CELL_H), name)

    def test_block_cells_sit_on_the_probes(self):
        for (kind, degrees), probes in g.PROBES.items():
            with self.subTest(kind=kind, degrees=degrees):
                cells = g.turned(g.BLOCK_CELLS[kind], degrees)
                self.assertEqual(len(cells), len(probes))
                for (cx, cy), (px, py) in zip(cells, probes):
                    self.assertLessEqual(abs(cx - px), 1.5)
                    self.assertLessEqual(abs(cy - py), 1.5)

    def test_block_pictures_have_cells_at_the_centres(self):
        for kind in (1, 2, 3, 4):
            with self.subTest(kind=kind):
                w, h, rows = png_pixels(_png("ZQ_RH_DieBlock_%d.png" % kind))
                self.assertEqual((w, h), g.block_size(kind))
                for dx, dy in g.BLOCK_CELLS[kind]:
                    x, y = int(w / 2 + dx), int(h / 2 - dy)
                    self.assertEqual(rows[y][x][3], 255, "cell centre (%g, %g) is not painted" % (dx, dy))
                # the corners outside the cells stay clear, so the block reads as cells
                self.assertEqual(rows[0][0][3], 0)

    def test_every_placement_on_the_wall_meets_exactly_its_own_holes(self):
        # with every cell open, in both list orders, each probe still finds its own cell: so no
        # probe ever meets a neighbour; a finger up to (15, 12) off the centre changes nothing
        cells = g.wall_cells()
        orders = (sorted(cells), sorted(cells, reverse=True))
        placements = 0
        for (kind, degrees) in g.PROBES:
            offsets = g.turned(g.BLOCK_CELLS[kind], degrees)
            for anchor in cells.values():
                centre = (anchor[0] - offsets[0][0], anchor[1] - offsets[0][1])
                under = _cells_under(kind, degrees, centre, cells)
                if under is None:
                    continue
                placements += 1
                for off in ((0, 0), (15, 12), (-15, -12), (15, -12), (-15, 12)):
                    touch = (centre[0] + off[0], centre[1] + off[1])
                    for holes in orders:
                        got = g.matched_holes(touch, kind, degrees, holes, cells)
                        self.assertEqual(got, under, "type %d at %d degrees over %s, finger off by %s"
                                         % (kind, degrees, under, off))
        self.assertGreater(placements, 500)

    def test_no_hole_can_meet_two_probes_of_one_block(self):
        reach_x = g.CELL_W * (g.PROBE_FACTOR + g.HOLE_FACTOR)
        reach_y = g.CELL_H * (g.PROBE_FACTOR + g.HOLE_FACTOR)
        for (kind, degrees), probes in g.PROBES.items():
            for a, b in itertools.combinations(probes, 2):
                with self.subTest(kind=kind, degrees=degrees, a=a, b=b):
                    self.assertTrue(abs(a[0] - b[0]) > reach_x or abs(a[1] - b[1]) > reach_y)


if __name__ == "__main__":
    unittest.main()
