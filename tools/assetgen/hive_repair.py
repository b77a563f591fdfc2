"""Pictures of game 3, hive repair: the garden, the wall's backing, intact and filled cells,
the four blocks, the conveyor, the clock panel, the flying bee and the ten honey-drip frames.

The cell and block sizes come from `hive_geometry`, so the art, the wall layout and the probes
of the game agree (see that module).
"""

import math

from .bee import side_bee
from .flora import grass_tuft, tree
from .hive_geometry import (BLOCK_CELLS, CELL_H, CELL_W, HEX_RX, HEX_RY, OUTLINE, block_size,
                            wall_cells)
from .palette import (AMBER, BROWN, BROWN_DARK, GRASS, GRASS_DARK, GRASS_LIGHT, HONEY, HONEY_LIGHT,
                      HONEY_PALE, INK, PANEL_DEEP, STONE, WAX, WAX_DEEP, WHITE, WOOD, WOOD_DARK, darker,
                      lighter)
from .picture import Picture, button
from .scenery import cloud, hill, meadow, sky, sun
from .style import (blob, circle, colour, drop, ellipse, flat, glow, hexagon, hexagon_points, rounded_rect,
                    stroke, vertical_gradient)
from .widgets import plate

WAX_CELL = (252, 214, 110)     # intact comb
HONEY_CELL = HONEY             # filled (repaired) comb


def _cell(ctx, cx, cy, fill, capped):
    """One flat-topped comb cell centred at (cx, cy), y down, the outline centred on its edge."""
    import cairo
    ctx.save()
    ctx.new_path()
    hexagon(ctx, cx, cy, HEX_RX, HEX_RY, rounding=5)
    grad = cairo.LinearGradient(0, cy - HEX_RY, 0, cy + HEX_RY)
    top, bottom = lighter(fill, 0.3), darker(fill, 0.2)
    grad.add_color_stop_rgb(0, *[v / 255 for v in top])
    grad.add_color_stop_rgb(0.5, *[v / 255 for v in fill])
    grad.add_color_stop_rgb(1, *[v / 255 for v in bottom])
    ctx.set_source(grad)
    ctx.fill_preserve()
    colour(ctx, INK)
    ctx.set_line_width(OUTLINE)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.stroke()
    ctx.restore()
    if capped:
        # intact wax: a soft inner cap
        stroke(ctx, lambda c: hexagon(c, cx, cy, HEX_RX * 0.7, HEX_RY * 0.7, rounding=5), darker(fill, 0.15),
               3.0, alpha=0.8)
        flat(ctx, lambda c: ellipse(c, cx - HEX_RX * 0.25, cy - HEX_RY * 0.35, HEX_RX * 0.28, HEX_RY * 0.15),
             WHITE, 0.45)
    else:
        # honey: deep glossy centre with a bright shine
        flat(ctx, lambda c: hexagon(c, cx, cy + 2, HEX_RX * 0.68, HEX_RY * 0.66, rounding=6), darker(fill, 0.12),
             0.55)
        flat(ctx, lambda c: ellipse(c, cx - HEX_RX * 0.3, cy - HEX_RY * 0.4, HEX_RX * 0.3, HEX_RY * 0.16, -15),
             WHITE, 0.75)
        flat(ctx, lambda c: circle(c, cx + HEX_RX * 0.35, cy + HEX_RY * 0.3, 3.2), WHITE, 0.6)


def _cell_pic(fill, capped):
    def draw(ctx, w, h):
        _cell(ctx, w / 2, h / 2, fill, capped)
    return draw


def _block(kind):
    w, h = block_size(kind)

    def draw(ctx, nw, nh):
        cx, cy = nw / 2, nh / 2
        for x, y in BLOCK_CELLS[kind]:
            _cell(ctx, cx + x, cy - y, HONEY_CELL, False)
    return draw


def _garden(ctx, w, h):
    """The garden behind the hive: only the band under the wall and the sides show."""
    sky(ctx, w, h)
    sun(ctx, 900, 420, 34, face=False)
    for x, y, cw in ((130, 430, 170), (640, 400, 150)):
        cloud(ctx, x, y, cw, cw * 0.45)
    hill(ctx, w, h, 470, 16, 1.4, 0.7, lighter(GRASS, 0.3))
    hill(ctx, w, h, 510, 12, 2.0, 2.4, GRASS)
    meadow(ctx, w, h, 520, seed=31, flowers=12, tufts=20, flower_r=(12, 16))


def _hive_backing(ctx, w, h):
    """Dark comb behind the wall cells: an empty socket shows wherever a cell has fallen out."""
    cells = wall_cells()
    rim = (150, 88, 24)
    socket = (96, 52, 14)
    for x, y in cells.values():
        flat(ctx, lambda c, x=x, y=y: hexagon(c, x, h - y, HEX_RX + 5, HEX_RY + 5, rounding=4), INK)
    for x, y in cells.values():
        flat(ctx, lambda c, x=x, y=y: hexagon(c, x, h - y, HEX_RX + 1.5, HEX_RY + 1.5, rounding=4), rim)
    for x, y in cells.values():
        import cairo
        g = cairo.RadialGradient(x, h - y + 8, 4, x, h - y, HEX_RX)
        g.add_color_stop_rgb(0, *[v / 255 for v in (70, 36, 8)])
        g.add_color_stop_rgb(1, *[v / 255 for v in socket])
        ctx.save()
        ctx.new_path()
        hexagon(ctx, x, h - y, HEX_RX * 0.82, HEX_RY * 0.82, rounding=6)
        ctx.set_source(g)
        ctx.fill()
        ctx.restore()


def _conveyor(ctx, w, h):
    """The block conveyor along the bottom: blocks ride on it centred at y 149 (19 above its
    middle, the panel sits at y 130)."""
    belt_top, belt_bottom = 18, h - 30
    blob(ctx, lambda c: rounded_rect(c, -20, belt_top - 8, w + 40, belt_bottom - belt_top + 16, 40), WOOD,
         line=5, gloss=0.2)
    blob(ctx, lambda c: rounded_rect(c, -20, belt_top + 10, w + 40, belt_bottom - belt_top - 20, 30),
         (70, 62, 58), line=4, gloss=0.1, shade=0.2)
    for i in range(26):
        x = -10 + i * 42
        stroke(ctx, lambda c, x=x: (c.move_to(x, belt_top + 18), c.line_to(x + 10, belt_bottom - 18)),
               (96, 88, 82), 6, alpha=0.8)
    for x in range(40, int(w), 110):
        blob(ctx, lambda c, x=x: circle(c, x, h - 16, 15), STONE, line=4, gloss=0.5)
        flat(ctx, lambda c, x=x: circle(c, x, h - 16, 4), INK)
    stroke(ctx, lambda c: (c.move_to(-10, belt_top + 14), c.line_to(w + 10, belt_top + 14)), WHITE, 3, alpha=0.3)


CLOCK_PLATE_TOP = 8     # clear rows above the plate: the picture's top sits 3 units off screen


def _clock_panel(ctx, w, h):
    """Clock panel: the game centres "00:00:00" at (53, 21) on it. The text is about 89 wide, so
    the plate keeps its ends nearly square and its amber line above and below the digits only.
    The game hangs the picture with its top 3 units above the screen's top edge (y 749 + 22), so
    the plate leaves the top rows clear and sits whole, rounded corners and all, on screen."""
    top = CLOCK_PLATE_TOP
    blob(ctx, lambda c: rounded_rect(c, 2, top, w - 4, h - top - 1, 9), PANEL_DEEP, line=2.5, gloss=0.15,
         shade=0.1, light=0.05)
    for y in (top + 3.5, h - 4.5):
        stroke(ctx, lambda c, y=y: (c.move_to(12, y), c.line_to(w - 12, y)), AMBER, 1.5, alpha=0.8)


def _rh_bee(phase):
    def draw(ctx, w, h):
        side_bee(ctx, w / 2, h / 2 + 6, 108, facing=-1, phase=phase)
    return draw


DRIP_TOP = 30          # the drip leaves the comb about 30 px below each drop picture's top edge


def _drip_path(cx, top, length, bulb, neck):
    """Honey hanging from the comb: a soft base, a neck `neck` wide and a round bulb at the end."""
    def build(c):
        bottom = top + length
        c.new_sub_path()
        c.move_to(cx - 15, top - 12)
        c.curve_to(cx - 14, top + 4, cx - neck / 2, top + length * 0.25, cx - neck / 2, bottom - bulb * 1.4)
        c.curve_to(cx - neck / 2, bottom - bulb * 0.9, cx - bulb, bottom - bulb * 0.9, cx - bulb, bottom - bulb * 0.2)
        c.curve_to(cx - bulb, bottom + bulb * 0.55, cx + bulb, bottom + bulb * 0.55, cx + bulb, bottom - bulb * 0.2)
        c.curve_to(cx + bulb, bottom - bulb * 0.9, cx + neck / 2, bottom - bulb * 0.9, cx + neck / 2, bottom - bulb * 1.4)
        c.curve_to(cx + neck / 2, top + length * 0.25, cx + 14, top + 4, cx + 15, top - 12)
        c.close_path()
    return build


def _drip(n):
    """Frame n (1..10): a drop swells under the comb, stretches, falls and splashes."""
    def draw(ctx, w, h):
        cx, top = w / 2, DRIP_TOP
        if n <= 5:
            length, bulb, neck = [(10, 8, 14), (18, 10, 13), (30, 11, 9), (44, 11.5, 6), (56, 12, 3.5)][n - 1]
            blob(ctx, _drip_path(cx, top, length, bulb, neck), HONEY, line=3.5, gloss=0.55)
            return
        blob(ctx, _drip_path(cx, top, 8, 7, 12), HONEY, line=3.5, gloss=0.55)
        if n <= 9:
            y = [84, 100, 116, 130][n - 6]
            squash = 1.0 if n < 9 else 0.85
            blob(ctx, lambda c: drop(c, cx, y, 20 / squash, 28 * squash), HONEY, line=3.5, gloss=0.6)
        else:
            blob(ctx, lambda c: ellipse(c, cx, h - 10, 20, 5), HONEY, line=3, gloss=0.4)
            for dx, dy in ((-16, -18), (15, -20), (0, -26)):
                blob(ctx, lambda c, dx=dx, dy=dy: circle(c, cx + dx, h - 10 + dy, 3.5), HONEY, line=2, gloss=0.4)
    return draw


def pictures():
    """Every picture of hive repair."""
    pics = [
        Picture("ZQ_RH_BG.png", 1024, 768, _garden, "garden behind the hive: sky, hills, small flowers",
                "HiveRepair", "full screen"),
        Picture("ZQ_RV_hive.png", 1024, 768, _hive_backing, "dark comb backing with an empty socket under every "
                "wall cell", "HiveRepair", "full screen at (512, 384): drawn in the wall's own coordinates so "
                "each socket lies under its cell"),
        Picture("ZQ_RH_HonyDie_2.png", CELL_W, CELL_H, _cell_pic(WAX_CELL, True), "intact wax comb cell",
                "HiveRepair (wall cells, highlights, probes x 0.5)",
                "flat-topped hexagon %.1f x %.1f with its outline: cells are 121 apart in a row, rows 35 apart, "
                "shifted 61; under 85 wide so probes 60 apart never meet one hole" % (2 * HEX_RX + OUTLINE,
                                                                                       2 * HEX_RY + OUTLINE)),
        Picture("ZQ_RH_HonyDie_1.png", CELL_W, CELL_H, _cell_pic(HONEY_CELL, False),
                "golden honey cell (fallen-out hole, refilled cell)", "HiveRepair",
                "same size as the intact cell (picture swap); a hole measures a fifth of it"),
    ]
    shapes = {1: "one honey cell", 2: "two honey cells stacked", 3: "three honey cells in a column",
              4: "four honey cells: two stacked with one on either side"}
    for k in (1, 2, 3, 4):
        w, h = block_size(k)
        centres = ", ".join("(%g, %g)" % c for c in BLOCK_CELLS[k])
        pics.append(Picture("ZQ_RH_DieBlock_%d.png" % k, w, h, _block(k), "block of %s" % shapes[k],
                            "HiveRepair (conveyor blocks)",
                            "cells like the wall's, centred at %s from the picture centre before the "
                            "block's turn; they sit on the game's probe offsets" % centres))
    pics += [
        Picture("ZQ_RH_panel.png", 1024, 260, _conveyor, "wooden conveyor with a dark belt and rollers",
                "HiveRepair", "full width at (512, 130); its belt holds the blocks at y 149 (up to 177 tall "
                "when turned)"),
        button("ZQ_RH_TimerPanal.png", 106, 44, _clock_panel, "dark clock plate", "HiveRepair",
               "the game centres the clock label at (53, 21), so the plate is 106 wide; 80 x 44 on screen in the "
               "top-left corner"),
        Picture("ZQ_RH_bee_1.png", 130, 110, _rh_bee(0), "bee flying left, wings up (frame 1)", "HiveRepair",
                "flies across at y 597 over the wall"),
        Picture("ZQ_RH_bee_2.png", 130, 110, _rh_bee(1), "bee flying left, wings down (frame 2)", "HiveRepair",
                "same size as frame 1"),
    ]
    for n in range(1, 11):
        pics.append(Picture("ZQ_RH_Honey_%d.png" % n, 60, 150, _drip(n), "honey drip, frame %d of 10" % n,
                            "HiveRepair (drops at (305, 346), (558, 343), (973, 379))",
                            "hangs under the comb: the drip leaves the cell edge about 30 px below the top; "
                            "all frames one size"))
    return pics
