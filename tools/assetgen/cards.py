"""The seven game buttons of the selection screen ("ZQ_LS_Level_1..7.png").

Each card shows its game's picture and name. The game writes the best score in white at
(290, 25) of the card (bottom-left origin), so the card has a dark score pill there. Cards are
shown at 0.75 width and drawn 4/3 wide (natural space 255 x 300).
"""

import math

from .bee import side_bee, top_bee
from .critters import bird, fly, pebble, spider
from .flora import blossom, flower, grass_tuft, log
from .games import GAMES
from .palette import (AMBER, BROWN_DARK, GRASS, GRASS_DARK, GRASS_LIGHT, HONEY, HONEY_LIGHT, HONEY_PALE,
                      INK, LEAF, PANEL, PANEL_DEEP, SKY_LOW, SKY_TOP, WAX, WAX_DEEP, WHITE, WATER, darker,
                      lighter)
from .picture import button
from .scenery import cloud, hill, honey_pot, skep
from .style import (blob, circle, colour, drop, flat, hexagon, lettering, rounded_rect, shadow, star,
                    stroke, vertical_gradient)

GAME_NAMES = {game.number: game.name for game in GAMES}

CARD_W, CARD_H = 340, 300            # pixels
SCORE_LABEL = (290, 25)              # where the game puts the best score (pixels, bottom-left origin)

# natural-space layout (y downwards)
_NW = CARD_W * 0.75
_WIN = (16, 62, _NW - 32, 184)       # the picture window


def _meadow(ctx, x, y, w, h, ground=0.72):
    vertical_gradient(ctx, x, y, w, h, [(0, SKY_TOP), (1, SKY_LOW)])
    hill(ctx, x + w, y + h, y + h * ground, 6, 1.2, 0.5, GRASS, line=3)


def _bee_farming(ctx, x, y, w, h):
    _meadow(ctx, x, y, w, h, 0.62)
    skep(ctx, x + w * 0.78, y + h * 0.7, 70, 76, line=3.5)
    flower(ctx, x + w * 0.2, y + h * 0.7, 24, 1, 3, stem_len=40, line=3)
    flower(ctx, x + w * 0.46, y + h * 0.8, 20, 4, 3, stem_len=30, line=3)
    for i in range(6):
        t = i / 5.0
        px = x + w * (0.26 + 0.4 * t)
        py = y + h * (0.52 - 0.28 * math.sin(math.pi * t))
        flat(ctx, lambda c, px=px, py=py: circle(c, px, py, 4), WHITE)
        stroke(ctx, lambda c, px=px, py=py: circle(c, px, py, 4), INK, 2)
    side_bee(ctx, x + w * 0.5, y + h * 0.24, 62, phase=0)


def _nectar_hunt(ctx, x, y, w, h):
    flat(ctx, lambda c: rounded_rect(c, x, y, w, h, 0), GRASS_LIGHT)
    for fx, fy, k, r in ((0.2, 0.25, 2, 20), (0.75, 0.3, 6, 18), (0.3, 0.78, 7, 18), (0.8, 0.78, 1, 20)):
        blossom(ctx, x + w * fx, y + h * fy, r, k, 3, face=True, line=2.5)
    for gx, gy in ((0.5, 0.95), (0.05, 0.55), (0.95, 0.55)):
        grass_tuft(ctx, x + w * gx, y + h * gy, 14, GRASS_DARK, line=2)
    for dx, dy in ((0.62, 0.5), (0.38, 0.42)):
        blob(ctx, lambda c, dx=dx, dy=dy: drop(c, x + w * dx, y + h * dy, 14, 20), HONEY, line=2.5, gloss=0.5)
    top_bee(ctx, x + w * 0.5, y + h * 0.55, 66, phase=0)
    bird(ctx, x + w * 0.84, y + h * 0.12, 34, facing=-1)


def _hive_repair(ctx, x, y, w, h):
    vertical_gradient(ctx, x, y, w, h, [(0, (120, 70, 24)), (1, (90, 50, 16))])
    r = 22
    dx, dy = r * 1.5, r * math.sqrt(3)
    holes = {(2, 1), (3, 1), (3, 2)}
    for col in range(-1, 9):
        for row in range(-1, 6):
            cx = x + 8 + col * dx
            cy = y + 4 + row * dy + (dy / 2 if col % 2 else 0)
            if (col, row) in holes:
                flat(ctx, lambda c, cx=cx, cy=cy: hexagon(c, cx, cy, r * 0.92, rounding=3), (60, 32, 10))
            else:
                blob(ctx, lambda c, cx=cx, cy=cy: hexagon(c, cx, cy, r * 0.92, rounding=3), WAX, line=2.5,
                     gloss=0.3)
    # a two-cell block floating towards the holes
    for cx, cy in ((x + w * 0.7, y + h * 0.72), (x + w * 0.7 + dx, y + h * 0.72 - dy / 2)):
        shadow(ctx, lambda c, cx=cx, cy=cy: hexagon(c, cx, cy, r * 0.95, rounding=3), dy=6, alpha=0.35)
    for cx, cy in ((x + w * 0.7, y + h * 0.72), (x + w * 0.7 + dx, y + h * 0.72 - dy / 2)):
        blob(ctx, lambda c, cx=cx, cy=cy: hexagon(c, cx, cy, r * 0.95, rounding=3), HONEY, line=3, gloss=0.5)
    side_bee(ctx, x + w * 0.25, y + h * 0.74, 56, phase=0)


def _hive_defence(ctx, x, y, w, h):
    _meadow(ctx, x, y, w, h, 0.8)
    spider(ctx, x + w * 0.7, y + h * 0.3, 46, thread=h)
    for i in range(3):
        blob(ctx, lambda c, i=i: circle(c, x + w * 0.36 + i * 6, y + h * (0.58 - i * 0.12), 5), HONEY, line=2.5,
             gloss=0.6)
    skep(ctx, x + w * 0.2, y + h, 66, 56, door=True, drips=False, line=3)
    side_bee(ctx, x + w * 0.4, y + h * 0.78, 62, phase=0, crown=True)


def _fly_hunt(ctx, x, y, w, h):
    _meadow(ctx, x, y, w, h, 0.78)
    # honey jar
    jx, jy = x + w * 0.3, y + h * 0.64
    blob(ctx, lambda c: rounded_rect(c, jx - 34, jy - 36, 68, 78, 16), (220, 240, 255), line=3.5, gloss=0.5,
         shade=0.05)
    blob(ctx, lambda c: rounded_rect(c, jx - 29, jy - 6, 58, 43, 12), HONEY, line=0, gloss=0.4)
    blob(ctx, lambda c: rounded_rect(c, jx - 38, jy - 48, 76, 16, 6), AMBER, line=3.5, gloss=0.3)
    fly(ctx, x + w * 0.78, y + h * 0.7, 50, facing=-1)
    side_bee(ctx, x + w * 0.62, y + h * 0.25, 58, phase=1)


def _buzzy_bee(ctx, x, y, w, h):
    vertical_gradient(ctx, x, y, w, h, [(0, SKY_TOP), (0.8, SKY_LOW), (0.82, WATER), (1, darker(WATER, 0.2))])
    cloud(ctx, x + w * 0.25, y + h * 0.2, 70, 32, line=3)
    log(ctx, x + w * 0.66, y - 10, 40, h * 0.34)
    log(ctx, x + w * 0.66, y + h * 0.62, 40, h * 0.5)
    for i in range(5):
        t = i / 4.0
        px = x + w * (0.12 + 0.3 * t)
        py = y + h * (0.72 - 0.3 * math.sin(math.pi * t * 0.9))
        flat(ctx, lambda c, px=px, py=py: circle(c, px, py, 3.5), WHITE)
    blob(ctx, lambda c: drop(c, x + w * 0.9, y + h * 0.48, 16, 22), HONEY, line=2.5, gloss=0.5)
    side_bee(ctx, x + w * 0.46, y + h * 0.42, 62, phase=0)


def _maze_collect(ctx, x, y, w, h):
    flat(ctx, lambda c: rounded_rect(c, x, y, w, h, 0), GRASS_LIGHT)
    cell = w / 7.0
    for gx in range(8):
        stroke(ctx, lambda c, gx=gx: (c.move_to(x + gx * cell, y), c.line_to(x + gx * cell, y + h)),
               GRASS, 1.5)
    walls = [(1, 1), (2, 1), (3, 1), (5, 1), (5, 2), (1, 3), (3, 3), (3, 4), (5, 4), (1, 5), (2, 5)]
    for gx, gy in walls:
        pebble(ctx, x + (gx + 0.5) * cell, y + (gy - 0.3) * cell, cell * 0.9, cell * 0.9)
    blob(ctx, lambda c: drop(c, x + 4.5 * cell, y + 2.6 * cell, 16, 22), HONEY, line=2.5, gloss=0.5)
    blob(ctx, lambda c: hexagon(c, x + 2.5 * cell, y + 4.0 * cell, 12, rounding=2), HONEY, line=2.5, gloss=0.5)
    top_bee(ctx, x + 0.6 * cell, y + 3.6 * cell, 52, phase=0)
    stroke(ctx, lambda c: (c.move_to(x + 0.6 * cell, y + 2.9 * cell), c.line_to(x + 0.6 * cell, y + 2.2 * cell)),
           WHITE, 3, dash=[4, 6])


ILLUSTRATIONS = {1: _bee_farming, 2: _nectar_hunt, 3: _hive_repair, 4: _hive_defence, 5: _fly_hunt,
                 6: _buzzy_bee, 7: _maze_collect}


def _card(n):
    def draw(ctx, w, h):
        lw = 5
        shadow(ctx, lambda c: rounded_rect(c, 6, 8, w - 12, h - 14, 30), dy=6, alpha=0.3)
        blob(ctx, lambda c: rounded_rect(c, 6, 6, w - 12, h - 14, 30), HONEY, line=lw, gloss=0.3)
        wx, wy, ww, wh = _WIN
        ctx.save()
        ctx.new_path()
        rounded_rect(ctx, wx, wy, ww, wh, 18)
        ctx.clip()
        ILLUSTRATIONS[n](ctx, wx, wy, ww, wh)
        ctx.restore()
        stroke(ctx, lambda c: rounded_rect(c, wx, wy, ww, wh, 18), INK, lw)
        lettering(ctx, GAME_NAMES[n], w / 2, 35, 30, WHITE, line=3.6, max_width=ww - 6)
        # the best-score pill around the game's label at (290, 25) px = (217.5, h - 25) here
        lx, ly = SCORE_LABEL[0] * 0.75, h - SCORE_LABEL[1]
        blob(ctx, lambda c: rounded_rect(c, lx - 60, ly - 21, 88, 40, 20), PANEL_DEEP, line=4, gloss=0.1,
             shade=0.1, light=0.05)
        blob(ctx, lambda c: star(c, lx - 39, ly - 1, 14, 7), HONEY, line=2.5, gloss=0.5)
        # number badge of the game in the top-left corner of the picture
        blob(ctx, lambda c: circle(c, 30, h - 30, 17), AMBER, line=3.5, gloss=0.4)
        lettering(ctx, str(n), 30, h - 31, 22, WHITE, line=2.4)
    return draw


def pictures():
    """One card per game of the games table."""
    pics = []
    for n in (game.number for game in GAMES):
        pics.append(button("ZQ_LS_Level_%d.png" % n, CARD_W, CARD_H, _card(n),
                           "game card %d: %s picture and name, dark pill for the best score" % (n, GAME_NAMES[n]),
                           "SelectionScreen",
                           "340 x 300 (255 x 300 on screen): holds the white best-score label at (290, 25); the "
                           "row spacing is computed from this width"))
    return pics
