"""Backgrounds of games 2, 6 and 7 that the pause and instruction popups also show.

"ZQ_NH_BG_1.png" is the first of nectar hunt's three stacked garden pages (1 -> 2 -> 3 -> 1), so it
repeats exactly from its bottom edge to its top edge: everything on it is drawn twice, once
shifted by a page height, and the lawn does not change from top to bottom. The shared edge rule
for the other pages: the sand path crosses both edges centred at x = 512, PATH_WIDTH wide, on
the plain lawn colour.
"""

import math
import random

from .flora import blossom, grass_tuft, leaf, log
from .palette import (GRASS, GRASS_DARK, GRASS_LIGHT, HONEY_PALE, INK, LEAF, LEAF_DARK, SKY_LOW, SKY_TOP,
                      STONE, WATER, WOOD, darker, lighter)
from .picture import Picture
from .scenery import cloud, hill, sky, sun
from .widen import background_width, front_width, mirrored_sides
from .style import blob, circle, colour, ellipse, flat, rounded_rect, stroke, vertical_gradient

PAGE_H = 768
PATH_WIDTH = 120
LAWN = (132, 204, 84)
SAND = (240, 214, 150)


def path_x(y):
    """Centre of the sand path at height y; the same at y = 0 and y = PAGE_H (x = 512)."""
    t = 2 * math.pi * y / PAGE_H
    return 512 + 210 * math.sin(t) + 50 * math.sin(2 * t)


def lawn(ctx, w, h):
    """The garden lawn: one flat green with mowing stripes from top to bottom (they repeat trivially)."""
    flat(ctx, lambda c: c.rectangle(0, 0, w, h), LAWN)
    for x in range(0, int(w), 128):
        flat(ctx, lambda c, x=x: c.rectangle(x, 0, 64, h), lighter(LAWN, 0.06))


def sand_path(ctx, h, centre_x, dy):
    """The sand path along centre_x(y) for y in 0..h, drawn shifted down by dy."""
    steps = 96
    centre = [(centre_x(h * i / steps), h * i / steps) for i in range(steps + 1)]
    left = [(x - PATH_WIDTH / 2, y + dy) for x, y in centre]
    right = [(x + PATH_WIDTH / 2, y + dy) for x, y in centre]
    # the two edges are stroked separately: no line may cross the path at a page edge
    for edge in (left, right):
        stroke(ctx, lambda c, edge=edge: [c.move_to(*edge[0])] + [c.line_to(*p) for p in edge[1:]],
               darker(LAWN, 0.2), 8)
    ctx.save()
    ctx.new_path()
    ctx.move_to(*left[0])
    for p in left[1:] + list(reversed(right)):
        ctx.line_to(*p)
    ctx.close_path()
    colour(ctx, SAND)
    ctx.fill()
    ctx.restore()


def page_items(w, h):
    """Page 1's bushes, blossoms and tufts as (y, x, kind, flower), sorted by y; each is drawn at
    y and one page above and below, so the page joins itself."""
    rnd = random.Random(41)
    items = []
    for _ in range(26):
        x, y = rnd.uniform(0, w), rnd.uniform(0, h)
        if abs(x - path_x(y)) < PATH_WIDTH / 2 + 50:
            continue
        items.append((y, x, rnd.random(), rnd.randint(1, 7)))
    return sorted(items)


def page_item(ctx, x, y, kind, fl):
    """One garden item: a bush (kind < 0.35), a small blossom (< 0.75) or a grass tuft."""
    if kind < 0.35:
        blob(ctx, lambda c: (circle(c, x - 22, y, 26), circle(c, x + 20, y - 6, 30),
                             circle(c, x, y + 16, 24)), LEAF, line=5, gloss=0.3)
    elif kind < 0.75:
        blossom(ctx, x, y, 16, fl, 3, face=False, line=3)
    else:
        grass_tuft(ctx, x, y + 10, 22, GRASS_DARK)


def path_pebbles(ctx, h, centre_x, dys=(-PAGE_H, 0, PAGE_H)):
    """Twelve pebbles along the path, alternating sides, repeated at each shift in dys."""
    for i in range(12):
        y = (i + 0.5) * h / 12
        x = centre_x(y) + (18 if i % 2 else -18)
        for dy in dys:
            flat(ctx, lambda c, x=x, y=y, dy=dy: ellipse(c, x, y + dy, 12, 8), darker(SAND, 0.1))


def _nectar_page(ctx, w, h):
    lawn(ctx, w, h)
    for dy in (-h, 0, h):
        sand_path(ctx, h, path_x, dy)
    for y, x, kind, fl in page_items(w, h):
        for dy in (-h, 0, h):
            yy = y + dy
            if yy < -80 or yy > h + 80:
                continue
            page_item(ctx, x, yy, kind, fl)
    path_pebbles(ctx, h, path_x)


def _buzzy_bg(ctx, w, h):
    """Buzzy bee: sky over far hills and a pond along the bottom (the bee sinks into it)."""
    sky(ctx, w, h)
    sun(ctx, 860, 110, 44, face=True)
    for x, y, cw in ((170, 150, 230), (560, 240, 170), (930, 330, 150)):
        cloud(ctx, x, y, cw, cw * 0.45)
    hill(ctx, w, h, 520, 24, 1.3, 0.2, lighter(GRASS, 0.3))
    hill(ctx, w, h, 590, 16, 2.0, 1.4, GRASS)
    vertical_gradient(ctx, 0, h - 110, w, 110, [(0, lighter(WATER, 0.2)), (1, darker(WATER, 0.15))])
    stroke(ctx, lambda c: (c.move_to(0, h - 110), c.line_to(w, h - 110)), INK, 5)
    for x in range(40, int(w), 160):
        stroke(ctx, lambda c, x=x: (c.move_to(x, h - 70), c.curve_to(x + 20, h - 78, x + 40, h - 62, x + 60, h - 70)),
               (220, 244, 255), 4, alpha=0.8)


def _buzzy_front(ctx, w, h):
    """Drawn over the logs and the bee: reeds along the pond edge and leaves along the top."""
    rnd = random.Random(43)
    for x in range(-10, int(w) + 20, 46):
        hgt = rnd.uniform(50, 90)
        grass_tuft(ctx, x + rnd.uniform(-8, 8), h + 4, hgt, LEAF_DARK, blades=5, line=3)
    for x in range(0, int(w) + 60, 90):
        blob(ctx, lambda c, x=x: ellipse(c, x, h - 8, 40, 16), GRASS, line=4, gloss=0.2)
    def fringe(c):
        c.new_sub_path()
        c.move_to(-10, -10)
        c.line_to(w + 10, -10)
        c.line_to(w + 10, 18)
        for i in range(24, -1, -1):
            x = w * i / 24
            c.curve_to(x + w / 48, 34, x - w / 48, 34, x - w / 48, 18)
        c.close_path()
    blob(ctx, fringe, LEAF_DARK, line=5, gloss=0.2)
    for x in range(20, int(w), 70):
        leaf(ctx, x, 16, 40 + (x % 3) * 6, 80 + (x % 5) * 8, LEAF, line=3.5)


def _maze_bg(ctx, w, h):
    """Maze collect: a lawn with a soft checker exactly on the 10 x 17 grid of 60-unit cells
    (centres at x = 31 + 60 c, y = 655 - 60 r), a hedge above for the counters."""
    flat(ctx, lambda c: c.rectangle(0, 0, w, h), GRASS_LIGHT)
    top = h - 685
    for r in range(10):
        for col in range(17):
            x = 1 + 60 * col
            y = top + 60 * r
            shade = lighter(GRASS, 0.25) if (r + col) % 2 == 0 else lighter(GRASS, 0.1)
            flat(ctx, lambda c, x=x, y=y: rounded_rect(c, x + 2, y + 2, 56, 56, 10), shade)
    vertical_gradient(ctx, 0, 0, w, top - 6, [(0, SKY_TOP), (1, SKY_LOW)])
    blob(ctx, lambda c: (rounded_rect(c, -20, top - 34, w + 40, 40, 20)), LEAF, line=5, gloss=0.3)
    for x in range(0, int(w) + 40, 52):
        blob(ctx, lambda c, x=x: circle(c, x, top - 32, 22), LEAF, line=4, gloss=0.3)
    blob(ctx, lambda c: rounded_rect(c, -20, h - 84, w + 40, 110, 20), darker(GRASS, 0.05), line=5, gloss=0.1)


def pictures():
    """The three games' backgrounds that the shared popups show."""
    return [
        Picture("ZQ_NH_BG_1.png", background_width(), PAGE_H, mirrored_sides(_nectar_page), "garden seen from above: lawn, a winding sand "
                "path, bushes and flowers; repeats from bottom to top", "NectarHunt (page 1), pause and "
                "instruction popups of game 2",
                "full screen page in its middle 1024, wider for the popups (widen.py); stacked with pages 2 and 3 "
                "it must join itself: top and bottom rows match, the path crosses both edges at the centre"),
        Picture("QV_BB_BG.png", background_width(), 768, mirrored_sides(_buzzy_bg), "sky, sun, clouds and hills "
                "over a pond", "BuzzyBee, pause and instruction popups of game 6", "full screen in its middle 1024, "
                "wider for the popups (widen.py)"),
        Picture("QV_BB_Front_BG.png", front_width(), 768, mirrored_sides(_buzzy_front), "front layer: reeds along "
                "the bottom and leaves along the top, clear in between", "BuzzyBee (over logs and bee), popups of "
                "game 6", "full screen overlay in its middle 1024, only the top and bottom edges painted; wider for "
                "the popups, which narrow it to 0.75 without widening it again (widen.py)"),
        Picture("ZQ_SC_BG.png", background_width(), 768, mirrored_sides(_maze_bg), "lawn with a soft checker on "
                "the maze's 60-unit grid, a hedge across the top", "MazeCollect, pause and instruction popups of "
                "game 7", "full screen in its middle 1024, wider for the popups (widen.py); the checker squares lie "
                "exactly under the 10 x 17 grid cells"),
    ]
