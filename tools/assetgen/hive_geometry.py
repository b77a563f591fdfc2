"""Geometry of the hive repair wall and its blocks (plain Python, no drawing).

The wall's cells sit 121 apart in a row, rows 35 apart and every other row shifted by 61: the
layout of flat-topped hexagons of about 81 x 70. A block is picked up by its centre; its probes
(half-size cells) lie at fixed offsets from the finger and must each meet the small box of its
own hole (one fifth of a cell) and no other. Everything here is in design units, y up.
"""

import math

ROW_STEP = 35           # vertical distance between rows
CELL_STEP = 121         # horizontal distance between cells of one row
ODD_ROW_SHIFT = 61      # odd rows (1, 3, ...) start at x = 61, even rows at 0

# cell pictures ("ZQ_RH_HonyDie_1.png" and "ZQ_RH_HonyDie_2.png"), outline included
CELL_W = 82
CELL_H = 72
HEX_RX = 39.2           # centre-to-corner of the drawn hexagon
HEX_RY = 33.9           # half its height (flat top)
OUTLINE = 3.6           # outline width, centred on the hexagon's edge

HOLE_FACTOR = 0.2       # an open hole is the filled-cell picture at a fifth of its size
PROBE_FACTOR = 0.5      # a probe is the intact-cell picture at half size

# Cell centres of each block picture relative to the picture centre, before the block's turn.
# Type 2 is two cells stacked (70 apart), type 3 a column of three, type 4 two stacked with one
# on either side (61 across, matching the wall's neighbour step).
BLOCK_CELLS = {
    1: [(0.0, 0.0)],
    2: [(0.0, 35.0), (0.0, -35.0)],
    3: [(0.0, 70.0), (0.0, 0.0), (0.0, -70.0)],
    4: [(0.0, 35.0), (0.0, -35.0), (-60.5, 0.0), (60.5, 0.0)],
}

# The game's probe offsets from the finger for each (type, turn in degrees, clockwise).
PROBES = {
    (1, 0): [(0, 0)],
    (2, 60): [(30, 18), (-30, -18)],
    (2, -60): [(-30, 18), (30, -18)],
    (2, 0): [(0, 36), (0, -36)],
    (3, 60): [(60, 36), (0, 0), (-60, -36)],
    (3, -60): [(-60, 36), (0, 0), (60, -36)],
    (4, 0): [(0, 36), (0, -36), (-60, 0), (60, 0)],
}


def block_size(kind):
    """Pixel size (w, h) of "ZQ_RH_DieBlock_<kind>.png": its cells plus one cell picture around."""
    xs = [x for x, _ in BLOCK_CELLS[kind]]
    ys = [y for _, y in BLOCK_CELLS[kind]]
    return (int(round(max(xs) - min(xs) + CELL_W)), int(round(max(ys) - min(ys) + CELL_H)))


def turned(points, degrees):
    """Points turned clockwise by degrees (the engine's rotation sense), y up."""
    a = math.radians(degrees)
    ca, sa = math.cos(a), math.sin(a)
    return [(x * ca + y * sa, -x * sa + y * ca) for x, y in points]


def wall_cells():
    """Home positions of the 120 wall cells, numbered 1..120 row by row from the top."""
    cells = {}
    n = 1
    for r in range(1, 12):
        y = 772 - ROW_STEP * (r - 1)
        x0 = ODD_ROW_SHIFT if r % 2 == 1 else 0
        for i in range(10):
            cells[n] = (x0 + CELL_STEP * i, y)
            n += 1
    for i in range(7):
        cells[n] = (121 + 121 * i, 387)
        n += 1
    for x in (182, 424, 666):
        cells[n] = (x, 352)
        n += 1
    return cells


def boxes_meet(c1, size1, c2, size2):
    """Whether two centred boxes overlap (touching edges count, as a rectangle test would)."""
    return (abs(c1[0] - c2[0]) * 2 <= size1[0] + size2[0] and
            abs(c1[1] - c2[1]) * 2 <= size1[1] + size2[1])


def matched_holes(touch, kind, degrees, holes, cells):
    """The game's matching rule: per probe, the first open hole whose box meets the probe's box."""
    hole_box = (CELL_W * HOLE_FACTOR, CELL_H * HOLE_FACTOR)
    probe_box = (CELL_W * PROBE_FACTOR, CELL_H * PROBE_FACTOR)
    found = []
    for dx, dy in PROBES[(kind, degrees)]:
        p = (touch[0] + dx, touch[1] + dy)
        for h in holes:
            if boxes_meet(p, probe_box, cells[h], hole_box):
                found.append(h)
                break
    return found
