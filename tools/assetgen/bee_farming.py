"""Pictures of game 1, bee farming: meadow, seven flowers in three opening frames, the bee, the
timers, the two hanging hives with their shadows, the trail dot and the flower hit area.

Sizes follow the game's layout. A flower picture is twice its timer position (the timer sits on
the flower's face, in the middle of the picture). Hives are drawn in screen coordinates and then
cut into pictures centred where the game puts each sprite, so the entrance of each hive lies
inside its invisible hit area ("CloseSelected.png" x 1.4 at (376, 626) and (743, 564)).
"""

import math

from .bee import top_bee
from .flora import blossom, leaf, stem, grass_tuft
from .palette import (AMBER, BROWN_DARK, GRASS, GRASS_DARK, GRASS_LIGHT, HONEY, HONEY_LIGHT, INK, LEAF,
                      LEAF_DARK, PINK, RED, WAX, WAX_DEEP, WHITE, WOOD, WOOD_DARK, darker, lighter)
from .picture import BUTTON_ASPECT, Picture, button
from .scenery import cloud, hill, meadow, sky, sun
from .widen import background_width, mirrored_sides
from .style import (blob, circle, colour, drop, ellipse, flat, heart, rounded_rect, stroke,
                    vertical_gradient)

# position of each flower's timer inside its picture (pixels); the picture is twice as big
FLOWER_TIMER_POS = {1: (52, 58), 2: (55, 58), 3: (65, 74), 4: (51, 49), 5: (48, 49), 6: (53, 56), 7: (67, 72)}
FLOWER_POS = {1: (630, 141), 2: (176, 220), 3: (817, 152), 4: (470, 136), 5: (52, 142), 6: (293, 184),
              7: (955, 218)}

HIT_DOT = 60            # "CloseSelected.png": trail dot x 0.3, end dot x 0.6, hive hit area x 1.4
FLOWER_HIT = 110        # "ZQ_Flower_Dummy.png": a finger-sized box around each flower face

# hives, in screen coordinates (bottom-left origin): body centre x, top, bottom, half width
HIVES = {
    1: dict(cx=376, top=772, bottom=578, half=74, door=(376, 616), sprite=(330, 718), size=(300, 330),
            shadow=(361, 684), shadow_size=(300, 330)),
    2: dict(cx=744, top=772, bottom=524, half=82, door=(743, 558), sprite=(750, 679), size=(320, 360),
            shadow=(873, 615), shadow_size=(440, 310)),
}
SHADOW_OFFSET = (12, -12)


def flower_size(i):
    """Pixel size of flower i's pictures: twice the timer position, so the timer sits mid-face."""
    tx, ty = FLOWER_TIMER_POS[i]
    return 2 * tx, 2 * ty


# ---------------------------------------------------------------- meadow

def _meadow_bg(ctx, w, h):
    """Sky above (the bees' flying room), hills, a branch along the top for the hives, grass at
    the bottom where the flowers stand (y 136..220)."""
    sky(ctx, w, h)
    sun(ctx, 560, 70, 40, face=True)
    for x, y, cw in ((200, 300, 200), (860, 260, 230), (560, 210, 150)):
        cloud(ctx, x, y, cw, cw * 0.45)
    hill(ctx, w, h, 420, 18, 1.3, 0.4, lighter(GRASS, 0.35))
    hill(ctx, w, h, 470, 16, 1.8, 2.0, GRASS_LIGHT)
    hill(ctx, w, h, 520, 10, 1.1, 3.5, GRASS)
    rnd_tufts = __import__("random").Random(21)
    for _ in range(22):
        grass_tuft(ctx, rnd_tufts.uniform(0, w), rnd_tufts.uniform(560, h - 6), rnd_tufts.uniform(14, 22),
                   lighter(GRASS_DARK, 0.15), blades=5, line=2.0)
    # small far flowers between the game's flowers, kept out of their hit areas
    clear = [(x - 60, h - y - 75, x + 60, h - y + 80) for x, y in FLOWER_POS.values()]
    meadow(ctx, w, h, 560, seed=23, flowers=14, tufts=0, flower_r=(10, 14), keep_clear=clear)
    # the branch the hives hang from
    def branch(c):
        c.new_sub_path()
        c.move_to(-20, -20)
        c.line_to(-20, 30)
        c.curve_to(200, 10, 500, 26, 760, 12)
        c.curve_to(880, 6, 980, 20, w + 20, 4)
        c.line_to(w + 20, -20)
        c.close_path()
    blob(ctx, branch, WOOD, line=5, gloss=0.15)
    for x, a in ((90, 100), (240, 70), (520, 110), (620, 60), (900, 100), (985, 75)):
        leaf(ctx, x, 20, 46, a, LEAF, line=3.5)


# ---------------------------------------------------------------- flowers and timers

def _flower(i, stage):
    w, h = flower_size(i)

    def draw(ctx, nw, nh):
        cx, cy = nw / 2, nh / 2
        r = (nw / 2 - 4) / 1.06
        if stage >= 2 or True:
            stem(ctx, cx, nh - 2, cx, cy + r * 0.2, max(5.0, r * 0.16))
            leaf(ctx, cx, nh - 10, min(r * 0.8, nh / 2 - 14), -28, LEAF, line=3)
            leaf(ctx, cx, nh - 4, min(r * 0.7, nh / 2 - 14), 205, LEAF, line=3)
        blossom(ctx, cx, cy, r, i, stage, face=True, line=3.2)
    return draw


def _flower_timer_back(ctx, w, h):
    """Empty honey dish on the flower's face; the honey fill drains from top to bottom."""
    blob(ctx, lambda c: circle(c, w / 2, h / 2, w / 2 - 3.5), (255, 248, 225), line=3, gloss=0.2)


def _flower_timer(ctx, w, h):
    blob(ctx, lambda c: circle(c, w / 2, h / 2, w / 2 - 6), HONEY, line=0, gloss=0.55)


def _bee_timer_back(ctx, w, h):
    """Empty heart over the bee: its life, draining over 20 s."""
    blob(ctx, lambda c: heart(c, w / 2, h / 2 + 1, w - 7, h - 8), (255, 240, 240), line=3, gloss=0.2)


def _bee_timer(ctx, w, h):
    blob(ctx, lambda c: heart(c, w / 2, h / 2 + 1, w - 13, h - 14), RED, line=0, gloss=0.5)


def _bee(phase):
    def draw(ctx, w, h):
        top_bee(ctx, w / 2, h / 2 + 2, 88, phase=phase)
    return draw


def _dot(ctx, w, h):
    """Trail dot: a honey drop seen from above."""
    blob(ctx, lambda c: circle(c, w / 2, h / 2, w / 2 - 6), HONEY, line=5, gloss=0.6)


def _dummy(ctx, w, h):
    """Flower hit area (never drawn by the game): a faint dashed ring for the contact sheet."""
    stroke(ctx, lambda c: circle(c, w / 2, h / 2, w / 2 - 3), INK, 2, alpha=0.25, dash=[6, 6])


# ---------------------------------------------------------------- hives

def _hive_body_path(k):
    """Path builder of hive k's body in screen coordinates (bottom-left origin, y up)."""
    hv = HIVES[k]
    cx, top, bottom, half = hv["cx"], hv["top"], hv["bottom"], hv["half"]
    hgt = top - bottom

    def build(c):
        c.new_sub_path()
        c.move_to(cx - half * 0.3, top)
        c.curve_to(cx - half * 1.1, top - hgt * 0.25, cx - half * 1.15, bottom + hgt * 0.2, cx - half * 0.5, bottom)
        c.curve_to(cx - half * 0.2, bottom - hgt * 0.06, cx + half * 0.2, bottom - hgt * 0.06, cx + half * 0.5, bottom)
        c.curve_to(cx + half * 1.15, bottom + hgt * 0.2, cx + half * 1.1, top - hgt * 0.25, cx + half * 0.3, top)
        c.close_path()
    return build


def _in_sprite(ctx, centre, size):
    """Maps screen coordinates (y up) into a picture of `size` centred at `centre`."""
    w, h = size
    ctx.translate(w / 2 - centre[0], h / 2 + centre[1])
    ctx.scale(1, -1)


def _hive_honey(k):
    hv = HIVES[k]

    def draw(ctx, w, h):
        ctx.save()
        _in_sprite(ctx, hv["sprite"], hv["size"])
        body = _hive_body_path(k)
        blob(ctx, body, WAX, line=5, gloss=0.3, shade=0.28)
        ctx.save()
        ctx.new_path()
        body(ctx)
        ctx.clip()
        cx, top, bottom, half = hv["cx"], hv["top"], hv["bottom"], hv["half"]
        for i in range(1, 6):
            y = bottom + (top - bottom) * i / 6.0
            stroke(ctx, lambda c, y=y: (c.move_to(cx - half * 1.3, y - 8), c.curve_to(
                cx - half * 0.4, y + 10, cx + half * 0.4, y + 10, cx + half * 1.3, y - 8)), WAX_DEEP, 4.5)
        ctx.restore()
        dx, dy = hv["door"]
        blob(ctx, lambda c: ellipse(c, dx, dy, 24, 17), BROWN_DARK, line=4.5, gloss=0, shade=0, light=0)
        flat(ctx, lambda c: ellipse(c, dx, dy - 4, 17, 9), (40, 20, 6))
        ctx.restore()
    return draw


def _hive_top(k):
    """The honey top: dripping honey over the hive's shoulders and the leafy clasp on the branch."""
    hv = HIVES[k]

    def draw(ctx, w, h):
        ctx.save()
        _in_sprite(ctx, hv["sprite"], hv["size"])
        cx, top, bottom, half = hv["cx"], hv["top"], hv["bottom"], hv["half"]
        hgt = top - bottom
        y0 = top - hgt * 0.22

        def cap(c):
            c.new_sub_path()
            c.move_to(cx - half * 0.62, top - 4)
            c.curve_to(cx - half * 0.95, y0 + 10, cx - half * 0.9, y0 - 6, cx - half * 0.7, y0 - 10)
            for i, (x, dl) in enumerate(((-0.5, 26), (-0.15, 40), (0.22, 22), (0.55, 34))):
                px = cx + half * x
                c.curve_to(px - 10, y0 - 8, px - 9, y0 - dl, px, y0 - dl)
                c.curve_to(px + 9, y0 - dl, px + 10, y0 - 8, px + 20, y0 - 6)
            c.curve_to(cx + half * 0.9, y0 - 6, cx + half * 0.95, y0 + 10, cx + half * 0.62, top - 4)
            c.close_path()
        blob(ctx, cap, HONEY, line=4.5, gloss=0.55)
        # leafy clasp where the hive hangs from the branch
        ctx.save()
        ctx.translate(0, 2 * top)
        ctx.scale(1, -1)   # leaves are drawn with y down
        leaf(ctx, cx - 8, top + 4, 48, 160, LEAF, line=3.5)
        leaf(ctx, cx + 8, top + 6, 44, 25, LEAF_DARK, line=3.5)
        if k == 2:
            blossom(ctx, cx + 30, top + 18, 20, 1, 3, face=True, line=3)
        ctx.restore()
        ctx.restore()
    return draw


def _hive_shadow(k):
    hv = HIVES[k]

    def draw(ctx, w, h):
        ctx.save()
        _in_sprite(ctx, hv["shadow"], hv["shadow_size"])
        ctx.translate(*SHADOW_OFFSET)
        colour(ctx, INK, 0.28)
        ctx.new_path()
        _hive_body_path(k)(ctx)
        ctx.set_line_width(10)
        ctx.stroke_preserve()
        ctx.fill()
        ctx.restore()
    return draw


def pictures():
    """Every picture of bee farming."""
    pics = [
        Picture("ZQ_BF_Bg.png", background_width(), 768, mirrored_sides(_meadow_bg), "meadow: sky with sun and "
                "clouds, hills, grass below, a branch along the top for the hives", "BeeFarming, HiveUpgradePopup, "
                "pause and instruction popups of games 1, 3, 4, 5", "full screen in its middle 1024; wider so that "
                "the popups' narrowed and shifted layer still covers the screen (see widen.py)"),
    ]
    for i in range(1, 8):
        w, h = flower_size(i)
        kind = {1: "pink daisy", 2: "red poppy", 3: "sunflower", 4: "blue cornflower", 5: "purple violet",
                6: "orange marigold", 7: "white daisy"}[i]
        for stage, what in ((1, "closed bud"), (2, "half open"), (3, "open with a smiling face")):
            pics.append(button("ZQ_BF_Flower_%d_%d.png" % (i, stage), w, h, _flower(i, stage),
                               "%s, %s" % (kind, what), "BeeFarming (flower %d), NectarHunt" % i,
                               "twice its timer position (%d, %d), so the timer sits on the face; at 0.75 width "
                               "%d x %d on screen" % (FLOWER_TIMER_POS[i] + (round(w * 0.75), h))))
    pics += [
        button("ZQ_BF_Flower_Progressback.png", 56, 42, _flower_timer_back, "empty honey dish (flower timer back)",
               "BeeFarming", "covers the flower's face centre: 42 x 42 on screen"),
        button("ZQ_BF_Flower_progress.png", 56, 42, _flower_timer, "honey filling of the flower timer",
               "BeeFarming", "same size as its back (bar centred in it)"),
        button("ZQ_BF_bee_1_1.png", 120, 100, _bee(0), "bee seen from above, head up, wings out (frame 1)",
               "BeeFarming", "the bee is touched to start a trail: 90 x 100 on screen; the game flips it "
               "upside down to point it downwards"),
        button("ZQ_BF_bee_1_2.png", 120, 100, _bee(1), "bee seen from above, wings folded (frame 2)", "BeeFarming",
               "same size as frame 1"),
        button("ZQ_BF_Bee_progressback.png", 44, 38, _bee_timer_back, "empty heart (bee life timer back)",
               "BeeFarming", "hangs above the bee's top-right at (20 + w/2, h + 10): 33 x 38 on screen"),
        button("ZQ_BF_Bee_progress.png", 44, 38, _bee_timer, "red heart filling of the bee life timer",
               "BeeFarming", "same size as its back"),
        Picture("CloseSelected.png", HIT_DOT, HIT_DOT, _dot, "honey dot", "BeeFarming (trail dots x 0.3, end "
                "dots x 0.6, invisible hive hit areas x 1.4), other games' probes",
                "60: trail dots of 18, end dots of 36, an 84-wide hive hit area around each hive entrance"),
        Picture("ZQ_Flower_Dummy.png", FLOWER_HIT, FLOWER_HIT, _dummy, "flower hit area (invisible; dashed ring)",
                "BeeFarming", "110: a finger-sized box over each flower face, narrower than the closest flower "
                "spacing (117 between flowers 2 and 6)"),
    ]
    for k in (1, 2):
        hv = HIVES[k]
        sfx = "" if k == 1 else "_2"
        pics += [
            Picture("ZQ_BF_Hiv_Honey%s.png" % sfx, hv["size"][0], hv["size"][1], _hive_honey(k),
                    "hive %d: hanging straw hive with a dark entrance" % k, "BeeFarming",
                    "centred at %s; the hive hangs from the branch and its entrance %s lies inside the hit area"
                    % (str(hv["sprite"]), str(hv["door"]))),
            Picture("ZQ_BF_Hiv_HoneyUpper%s.png" % sfx, hv["size"][0], hv["size"][1], _hive_top(k),
                    "hive %d top: dripping honey cap and leafy clasp%s" % (k, " with a flower" if k == 2 else ""),
                    "BeeFarming", "same place and size as ZQ_BF_Hiv_Honey%s.png (drawn over it)" % sfx),
            Picture("ZQ_BF_Hiv_shadow%s.png" % sfx, hv["shadow_size"][0], hv["shadow_size"][1], _hive_shadow(k),
                    "soft shadow of hive %d" % k, "BeeFarming",
                    "centred at %s: holds the hive's outline shifted by %s behind it" % (
                        str(hv["shadow"]), str(SHADOW_OFFSET))),
        ]
    return pics
