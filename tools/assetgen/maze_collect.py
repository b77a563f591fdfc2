"""Pictures of game 7, maze collect: the fence around the field, the plain and the centre block,
the invisible cell marker, the honeycomb, the trap and the bee's two frames. The nectar drops are
buzzy bee's ("ZQ_SC_HoneyPoint_1..5.png").

Sizes follow the 60-unit grid (`play_geometry`): blocks, nectar and comb stay under 60 so that a
bee moving along a row or column never meets those of the next one; the marker is small (20)
so a swipe snaps the bee to the nearest cell of its own row or column; the trap is a little
bigger than the invisible block under it, so it is met first from every side.
"""

import math

from . import play_geometry as g
from .bee import side_bee
from .critters import pebble
from .fit import fit
from .palette import AMBER, HONEY, HONEY_PALE, INK, RED, RED_DARK, WHITE, WOOD, lighter
from .picture import Picture, button
from .style import blob, circle, ellipse, flat, hexagon, polygon, rounded_rect, stroke

H = 768


def _fence(ctx, w, h):
    """A low picket fence along the field's top (above row 0, under the panels at y 709) and its
    bottom (below row 9); the field itself (y 85..685) stays clear."""
    def fence(top, bottom):
        ya, yb = H - top, H - bottom          # picture coordinates
        for rail in (ya + (yb - ya) * 0.3, ya + (yb - ya) * 0.72):
            blob(ctx, lambda c, rail=rail: rounded_rect(c, -10, rail - 4, w + 20, 8, 4), WOOD, line=3, gloss=0.2)
        for x in range(8, int(w), 40):
            def picket(c, x=x):
                c.new_sub_path()
                c.move_to(x - 7, yb)
                c.line_to(x - 7, ya + 7)
                c.line_to(x, ya)
                c.line_to(x + 7, ya + 7)
                c.line_to(x + 7, yb)
                c.close_path()
            blob(ctx, picket, lighter(WOOD, 0.25), line=3, gloss=0.25)
    fence(706, 688)
    fence(80, 24)


def _block(centre):
    def draw(ctx, w, h):
        if not centre:
            pebble(ctx, w / 2, h / 2, w - 5, h - 5)
            flat(ctx, lambda c: ellipse(c, w * 0.36, h * 0.3, w * 0.14, h * 0.08, -20), WHITE, 0.45)
            return
        # the centre block costs bees: a red block with thorns and a pale plate for its "-5"
        blob(ctx, lambda c: rounded_rect(c, 2.5, 2.5, w - 5, h - 5, 12), RED, line=2.5, gloss=0.35)
        for i in range(8):
            a = i * math.pi / 4 + math.pi / 8
            x, y = w / 2 + math.cos(a) * (w / 2 - 6), h / 2 + math.sin(a) * (h / 2 - 6)
            blob(ctx, lambda c, x=x, y=y, a=a: polygon(c, [(x + math.cos(a) * 3.5, y + math.sin(a) * 3.5),
                                                          (x + math.cos(a + 2.2) * 3, y + math.sin(a + 2.2) * 3),
                                                          (x + math.cos(a - 2.2) * 3, y + math.sin(a - 2.2) * 3)]),
                 RED_DARK, line=1.2, gloss=0)
        # the label is centred 5 above the middle (y up), size 30
        blob(ctx, lambda c: rounded_rect(c, 9, h / 2 - 5 - 13, w - 18, 26, 9), HONEY_PALE, line=2, gloss=0.2)
    return draw


def _marker(ctx, w, h):
    """Cell marker (never drawn by the game): a faint dashed ring for the contact sheet."""
    stroke(ctx, lambda c: circle(c, w / 2, h / 2, w / 2 - 2), INK, 1.5, alpha=0.3, dash=[3, 3])


def _comb(ctx, w, h):
    """A piece of honeycomb with a pale middle cell where the "+6" label sits."""
    r = 11.0
    dx, dy = r * 1.5, r * math.sqrt(3)
    cells = [(0, 0), (-dx, -dy / 2), (dx, -dy / 2), (-dx, dy / 2), (dx, dy / 2), (0, -dy), (0, dy)]
    cx, cy = w / 2, h / 2
    blob(ctx, lambda c: [hexagon(c, cx + x, cy + y, r + 1.5, rounding=3) for x, y in cells], AMBER, line=3, gloss=0.3)
    for x, y in cells[1:]:
        blob(ctx, lambda c, x=x, y=y: hexagon(c, cx + x, cy + y, r - 2, rounding=3), HONEY, line=0, gloss=0.5)
    blob(ctx, lambda c: hexagon(c, cx, cy, r + 1, rounding=3), HONEY_PALE, line=2, gloss=0.3)


def _trap(ctx, w, h):
    """The trap: a sticky spider web tied to the four corners of its box, a spider in the middle;
    whatever touches the box touches the web."""
    cx, cy = w / 2, h / 2
    flat(ctx, lambda c: rounded_rect(c, 1, 1, w - 2, h - 2, 8), (230, 236, 244), 0.45)
    corners = [(1.5, 1.5), (w - 1.5, 1.5), (w - 1.5, h - 1.5), (1.5, h - 1.5)]
    spokes = corners + [(cx, 1.5), (w - 1.5, cy), (cx, h - 1.5), (1.5, cy)]
    for ink, width, alpha in ((INK, 3.6, 0.6), (WHITE, 1.8, 1.0)):
        for x, y in spokes:
            stroke(ctx, lambda c, x=x, y=y: (c.move_to(cx, cy), c.line_to(x, y)), ink, width, alpha=alpha)
        order = [corners[0], spokes[4], corners[1], spokes[5], corners[2], spokes[6], corners[3], spokes[7]]
        for k in (0.3, 0.58, 0.86):
            pts = [(cx + (x - cx) * k, cy + (y - cy) * k) for x, y in order]
            stroke(ctx, lambda c, pts=pts: [c.move_to(*pts[0])] + [c.line_to(*p) for p in pts[1:]] + [c.close_path()],
                   ink, width, alpha=alpha)
        stroke(ctx, lambda c: rounded_rect(c, 1.5, 1.5, w - 3, h - 3, 6), ink, width, alpha=alpha)
    from .critters import spider
    spider(ctx, cx, cy + 2, min(w, h) * 0.42, mood="happy")


def _bee(phase):
    def draw(ctx, w, h):
        # both frames at the size that fits the taller one, so the bee does not jump between them
        size, cx, cy = fit(lambda c, x, y, s: side_bee(c, x, y, s, facing=1, phase=0), "side_bee right 0", w, h)
        side_bee(ctx, cx, cy, size, facing=1, phase=phase)
    return draw


def pictures():
    """Every picture of maze collect (its nectar is buzzy bee's)."""
    bw, bh = g.SC_BLOCK
    cw, ch = g.SC_COMB
    tw, th = g.SC_TRAP
    mw, mh = g.SC_MARKER
    return [
        Picture("ZQ_SC_Fence.png", 1024, 768, _fence, "low picket fences along the top and the bottom of the field",
                "MazeCollect (over the field, under the bee)",
                "full screen; the fences keep to y 24..80 and 688..706, off the field (85..685) and under the "
                "panels (709 up)"),
        Picture("ZQ_SC_HurdlesBlock_1.png", bw, bh, _block(False), "plain grey stone block",
                "MazeCollect (blocks; plain ones only turn the bee)",
                "56 on a 60 grid: a bee on the next row or column never touches it (edges count)"),
        Picture("ZQ_SC_HurdlesBlock_2.png", bw, bh, _block(True), "red thorny centre block with a pale plate for "
                "its '-5'", "MazeCollect (the centre block of each group)",
                "same size as the plain block (picture swap); the plate lies under the label at (28, 33)"),
        Picture("ZQ_SC_HoneyPoint_Dummy.png", mw, mh, _marker, "cell marker (invisible; dashed ring)",
                "MazeCollect (one per cell, the snapping targets)",
                "20: more than 15 wide, so a bee between two cells of its row always meets one, and far under 60, "
                "so it snaps to the nearer cell and never meets the next row's or column's markers"),
        button("ZQ_SC_comb.png", cw, ch, _comb, "piece of honeycomb with a pale middle for its '+6'",
               "MazeCollect (the comb)", "54 x 56 on screen: under 60, so only a bee on its own cell takes it"),
        button("ZQ_SC_GameOver_1.png", tw, th, _trap, "the trap: a sticky web with a spider in the middle",
               "MazeCollect (trap at (932, 541))",
               "60 x 68 on screen (x 902..962, y 507..575): holds the invisible block of cell (2, 15) (903..959 x "
               "507..563), so the bee meets the trap first from every side; a bee on row 3 passes 2 below it, one "
               "on row 1 brushes its top and is caught"),
        button("ZQ_SC_bee_1.png", g.SC_BEE[0], g.SC_BEE[1], _bee(0), "bee flying right, wings up",
               "MazeCollect (inside the head; mirrored when it flies left)",
               "60 x 60 on screen, about the head's box (45 x 60); the bee count sits 40 above its centre"),
        button("ZQ_SC_bee_2.png", g.SC_BEE[0], g.SC_BEE[1], _bee(1), "bee flying right, wings down",
               "MazeCollect", "same size as frame 1"),
    ]
