"""Pictures of game 5, fly hunt: the garden with the tree and the stump, the hanging hive in two
halves (the honey drop hangs between them), the drop, the invisible hive zone, the jar in its
parts (back, honey level, see-through front, the full jar), the bee and fly frames, the smash
burst, the bottle panel and the two help pages with their dimmed backgrounds.

The hive and the jar are drawn in the game's own design coordinates and mapped into their
pictures, so the entrance lies where the game flies a delivered bee (307, 582) -> (278, 582), the
drop hangs where the game puts it, the honey level sits at (49, 66) inside the jar and the four
stuck flies land on the jar's glass (`play_geometry`).
"""

import math
import random

import cairo

from . import play_geometry as g
from .bee import side_bee
from .fit import fit
from .flora import grass_tuft, leaf
from .hud import hand
from .palette import (AMBER, BROWN_DARK, GRASS, GRASS_DARK, HONEY, HONEY_LIGHT, INK, LEAF, LEAF_DARK, RED, WAX,
                      WAX_DEEP, WHITE, WING, WOOD, WOOD_DARK, darker, lighter)
from .picture import BUTTON_ASPECT, Picture, button
from .scenery import cloud, hill, meadow, sky, sun
from .style import (blob, circle, colour, drop, ellipse, flat, glow, polygon, rounded_rect, smile_face, star,
                    stroke)
from .widgets import board, plate

H = 768
GLASS = (214, 240, 252)


def _in_sprite(ctx, centre, size, aspect=BUTTON_ASPECT):
    """Maps design coordinates (y up) into a picture of `size` pixels centred at `centre`; the
    picture is drawn `aspect` wide (the game narrows it back)."""
    w, h = size
    ctx.translate(w / aspect / 2 - centre[0], h / 2 + centre[1])
    ctx.scale(1, -1)


# ---------------------------------------------------------------- garden

def _garden(ctx, w, h):
    """Sky and meadow; a tree on the left whose branch holds the hive (top at y 700) and a stump
    under the jar (its top at y 103). The right side stays open for the flies and bees."""
    sky(ctx, w, h)
    sun(ctx, 700, 110, 40, face=True)
    for x, y, cw in ((520, 200, 190), (880, 150, 160)):
        cloud(ctx, x, y, cw, cw * 0.45)
    hill(ctx, w, h, 430, 20, 1.2, 0.3, lighter(GRASS, 0.35))
    hill(ctx, w, h, 500, 14, 1.7, 2.1, lighter(GRASS, 0.15))
    hill(ctx, w, h, 590, 10, 1.1, 4.0, GRASS)
    rnd = random.Random(71)
    for _ in range(20):
        grass_tuft(ctx, rnd.uniform(330, w), rnd.uniform(610, h - 6), rnd.uniform(14, 22), GRASS_DARK, blades=5,
                   line=2.2)
    meadow(ctx, w, h, 600, seed=73, flowers=9, tufts=0, flower_r=(10, 14), keep_clear=[(0, 560, 360, 768)])
    # the tree: trunk on the left, a branch reaching to the hive
    def trunk(c):
        c.new_sub_path()
        c.move_to(40, h + 10)
        c.curve_to(70, h - 250, 40, 300, 70, 40)
        c.line_to(150, 40)
        c.curve_to(120, 300, 150, h - 250, 140, h + 10)
        c.close_path()
    blob(ctx, trunk, WOOD, line=6, gloss=0.15)
    def branch(c):
        c.new_sub_path()
        c.move_to(120, 84)
        c.curve_to(190, 50, 260, 52, 330, 58)
        c.line_to(332, 76)
        c.curve_to(260, 72, 190, 78, 124, 112)
        c.close_path()
    blob(ctx, branch, WOOD, line=5, gloss=0.15)
    for x, y, r in ((30, 30, 80), (120, -10, 90), (210, 10, 70), (-20, 110, 70), (320, 30, 50)):
        blob(ctx, lambda c, x=x, y=y, r=r: circle(c, x, y, r), LEAF, line=6, gloss=0.3)
    for x, a in ((300, 70), (250, 110), (340, 40)):
        leaf(ctx, x, 62, 36, a, LEAF_DARK, line=3)
    # the stump the jar stands on
    top = h - 104
    blob(ctx, lambda c: rounded_rect(c, 243 - 62, top, 124, h - top + 20, 14), WOOD, line=5, gloss=0.15)
    blob(ctx, lambda c: ellipse(c, 243, top + 2, 62, 14), lighter(WOOD, 0.35), line=5, gloss=0.1)
    for r in (40, 24, 10):
        stroke(ctx, lambda c, r=r: ellipse(c, 243, top + 2, r, r * 0.22), WOOD_DARK, 2.5, alpha=0.7)
    for x in (190, 300):
        grass_tuft(ctx, x, h - 2, 26, GRASS_DARK, blades=5, line=2.5)


# ---------------------------------------------------------------- hive (two halves) and drop

def _hive_body(c):
    """The hanging hive's outline in design coordinates (y up)."""
    b = g.FH_HIVE_BODY
    cx, top, bottom, half = b["cx"], b["top"], b["bottom"], b["half"]
    hgt = top - bottom
    c.new_sub_path()
    c.move_to(cx - half * 0.3, top)
    c.curve_to(cx - half * 1.1, top - hgt * 0.25, cx - half * 1.15, bottom + hgt * 0.2, cx - half * 0.5, bottom)
    c.curve_to(cx - half * 0.2, bottom - hgt * 0.06, cx + half * 0.2, bottom - hgt * 0.06, cx + half * 0.5, bottom)
    c.curve_to(cx + half * 1.15, bottom + hgt * 0.2, cx + half * 1.1, top - hgt * 0.25, cx + half * 0.3, top)
    c.close_path()


LIP_Y = 540                     # the front half covers the hive below this height


def _hive_back(ctx, w, h):
    ctx.save()
    _in_sprite(ctx, g.FH_HIVE_AT, g.FH_HIVE)
    b = g.FH_HIVE_BODY
    blob(ctx, _hive_body, WAX, line=5, gloss=0.3, shade=0.28)
    ctx.save()
    ctx.new_path()
    _hive_body(ctx)
    ctx.clip()
    for i in range(1, 7):
        y = b["bottom"] + (b["top"] - b["bottom"]) * i / 7.0
        stroke(ctx, lambda c, y=y: (c.move_to(b["cx"] - 120, y - 8), c.curve_to(b["cx"] - 40, y + 9, b["cx"] + 40, y + 9,
                                                                              b["cx"] + 120, y - 8)), WAX_DEEP, 4.5)
    # the dark opening in the bottom the drop comes out of
    flat(ctx, lambda c: ellipse(c, g.FH_DROP_AT[0], LIP_Y + 4, 24, 10), (60, 30, 8))
    ctx.restore()
    # the entrance on the right flank, where delivered bees fly in
    ex = (g.FH_HIVE_MOUTH[0] + g.FH_HIVE_INSIDE[0]) / 2
    blob(ctx, lambda c: ellipse(c, ex, g.FH_HIVE_MOUTH[1], 19, 16), BROWN_DARK, line=4.5, gloss=0, shade=0, light=0)
    flat(ctx, lambda c: ellipse(c, ex - 2, g.FH_HIVE_MOUTH[1] + 3, 13, 9), (40, 20, 6))
    ctx.restore()


def _hive_front(ctx, w, h):
    """The hive's bottom, drawn over the drop so that the drop seems to drip from inside."""
    ctx.save()
    _in_sprite(ctx, g.FH_HIVE_AT, g.FH_HIVE)
    b = g.FH_HIVE_BODY
    ctx.save()
    ctx.new_path()
    ctx.rectangle(0, 0, 1024, LIP_Y)
    ctx.clip()
    blob(ctx, _hive_body, WAX, line=5, gloss=0, shade=0.28, light=0.0)
    ctx.restore()
    # its top edge: the lip of the opening, a curved band of straw
    stroke(ctx, lambda c: (c.move_to(b["cx"] - 40, LIP_Y - 4), c.curve_to(b["cx"] - 20, LIP_Y - 12, b["cx"] + 20, LIP_Y - 12,
                                                                       b["cx"] + 40, LIP_Y - 4)), WAX_DEEP, 5)
    ctx.restore()


def _drop_pic(ctx, w, h):
    blob(ctx, lambda c: drop(c, w / 2, h / 2, w - 8, h - 6), HONEY, line=3, gloss=0.6)


def _zone(ctx, w, h):
    """The hive zone (never drawn by the game): a faint dashed oval for the contact sheet."""
    stroke(ctx, lambda c: ellipse(c, w / 2, h / 2, w / 2 - 3, h / 2 - 3), INK, 2, alpha=0.25, dash=[6, 6])


# ---------------------------------------------------------------- jar

def _jar_shape(c, w, h, inset=0.0):
    """The jar's outline in the jar's drawing units (73.5 x 140, y down): a short neck at the top
    edge (the mouth) over a rounded body."""
    x0, x1 = 3 + inset, w - 3 - inset
    nx0, nx1 = 12 + inset, w - 12 - inset
    top, neck, bottom = 4 + inset, 20 + inset, h - 3 - inset
    c.new_sub_path()
    c.move_to(nx0, top)
    c.line_to(nx1, top)
    c.line_to(nx1, neck - 4)
    c.curve_to(x1, neck, x1, neck + 6, x1, neck + 14)
    c.line_to(x1, bottom - 16)
    c.curve_to(x1, bottom, x1 - 6, bottom, x1 - 18, bottom)
    c.line_to(x0 + 18, bottom)
    c.curve_to(x0 + 6, bottom, x0, bottom, x0, bottom - 16)
    c.line_to(x0, neck + 14)
    c.curve_to(x0, neck + 6, x0, neck, nx0, neck - 4)
    c.close_path()


def _jar_back(ctx, w, h):
    """The jar's back: a faint glass tint and the inside of the rim."""
    flat(ctx, lambda c: _jar_shape(c, w, h), GLASS, 0.45)
    flat(ctx, lambda c: _jar_shape(c, w, h, inset=5), lighter(GLASS, 0.5), 0.35)
    stroke(ctx, lambda c: ellipse(c, w / 2, 9, w / 2 - 14, 4), darker(GLASS, 0.25), 2.5, alpha=0.8)


def _jar_honey(ctx, w, h):
    """The honey level: the inside of the jar's body filled with honey (the bar shows its lower part)."""
    r = 12
    blob(ctx, lambda c: rounded_rect(c, 0.5, 0.5, w - 1, h - 1, r), HONEY, line=0, gloss=0.35, shade=0.2)
    flat(ctx, lambda c: rounded_rect(c, w * 0.14, 8, w * 0.12, h - 22, w * 0.06), WHITE, 0.35)


def _jar_front(ctx, w, h):
    """The see-through front: outline, glass rim and shine; the honey and stuck flies show through."""
    ctx.save()
    ctx.new_path()
    _jar_shape(ctx, w, h)
    colour(ctx, GLASS, 0.16)
    ctx.fill_preserve()
    colour(ctx, INK)
    ctx.set_line_width(3.5)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.stroke()
    ctx.restore()
    # the thick glass rim of the mouth
    blob(ctx, lambda c: rounded_rect(c, 9, 2, w - 18, 11, 5), lighter(GLASS, 0.2), line=3, gloss=0.5)
    # shine
    stroke(ctx, lambda c: (c.move_to(11, 34), c.line_to(11, h - 26)), WHITE, 5, alpha=0.75)
    stroke(ctx, lambda c: (c.move_to(19, 38), c.line_to(19, 62)), WHITE, 3, alpha=0.6)
    stroke(ctx, lambda c: (c.move_to(w - 10, 40), c.line_to(w - 10, 74)), WHITE, 2.5, alpha=0.45)


def _jar_full(ctx, w, h):
    """A full jar of honey with a lid and a hexagon label, flying to the bottle panel."""
    flat(ctx, lambda c: _jar_shape(c, w, h), GLASS, 0.45)
    blob(ctx, lambda c: _jar_shape(c, w, h, inset=5), HONEY, line=0, gloss=0.4, shade=0.2)
    ctx.save()
    ctx.new_path()
    _jar_shape(ctx, w, h)
    colour(ctx, INK)
    ctx.set_line_width(3.5)
    ctx.stroke()
    ctx.restore()
    blob(ctx, lambda c: rounded_rect(c, 6, 0.5, w - 12, 16, 6), AMBER, line=3, gloss=0.4)
    from .style import hexagon
    blob(ctx, lambda c: hexagon(c, w / 2, h * 0.58, w * 0.26, rounding=4), HONEY_LIGHT, line=3, gloss=0.3)
    smile_face(ctx, w / 2, h * 0.58, w * 0.24, mood="happy", cheeks=True)
    stroke(ctx, lambda c: (c.move_to(11, 34), c.line_to(11, h - 26)), WHITE, 5, alpha=0.6)


# ---------------------------------------------------------------- bee, fly, smash

def _bee(phase):
    def draw(ctx, w, h):
        size, cx, cy = fit(lambda c, x, y, s: side_bee(c, x, y, s, facing=-1, phase=0), "side_bee left 0", w, h)
        side_bee(ctx, cx, cy, size, facing=-1, phase=phase)
    return draw


def fly_side(ctx, cx, cy, size, facing=-1, phase=0):
    """A round, goofy house fly seen from the side: big red eyes, a silly grin, buzzing wings."""
    u = size / 100.0
    lw = 3.6 * u
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(facing, 1)             # drawn facing right, then turned
    wings = ((-16, -26, 14, 24, -25), (0, -28, 13, 25, 12)) if phase == 0 else ((-26, -16, 26, 11, -70),
                                                                                  (-16, -20, 26, 12, -50))
    for x, y, rx, ry, a in wings:
        blob(ctx, lambda c, x=x, y=y, rx=rx, ry=ry, a=a: ellipse(c, x * u, y * u, rx * u, ry * u, a), WING,
             line=lw * 0.7, gloss=0.6, shade=0.1)
    for i in range(3):
        stroke(ctx, lambda c, i=i: (c.move_to((-14 + i * 12) * u, 18 * u), c.line_to((-20 + i * 14) * u, 38 * u)),
               INK, 4 * u)
    body = (104, 110, 124)
    blob(ctx, lambda c: ellipse(c, -10 * u, 6 * u, 30 * u, 24 * u), body, line=lw, gloss=0.35)
    ctx.save()
    ctx.new_path()
    ellipse(ctx, -10 * u, 6 * u, 30 * u, 24 * u)
    ctx.clip()
    for sx in (-26, -12):
        flat(ctx, lambda c, sx=sx: ellipse(c, sx * u, 6 * u, 4 * u, 28 * u, 10), darker(body, 0.25))
    ctx.restore()
    blob(ctx, lambda c: circle(c, 22 * u, 2 * u, 21 * u), lighter(body, 0.1), line=lw, gloss=0.3)
    for ex, ey, r in ((26, -8, 13), (14, -12, 11)):
        blob(ctx, lambda c, ex=ex, ey=ey, r=r: circle(c, ex * u, ey * u, r * u), RED, line=lw * 0.8, gloss=0.6)
        flat(ctx, lambda c, ex=ex, ey=ey, r=r: circle(c, (ex + 3) * u, (ey - 4) * u, r * 0.32 * u), WHITE)
        flat(ctx, lambda c, ex=ex, ey=ey, r=r: circle(c, (ex + 2) * u, (ey + 1) * u, r * 0.3 * u), INK)
    # a wide silly grin
    stroke(ctx, lambda c: c.arc(26 * u, 8 * u, 10 * u, math.radians(20), math.radians(150)), INK, 3.2 * u)
    stroke(ctx, lambda c: (c.move_to(40 * u, 4 * u), c.curve_to(46 * u, 4 * u, 48 * u, 10 * u, 46 * u, 14 * u)), INK,
           3.2 * u)
    ctx.restore()


def _fly(phase):
    def draw(ctx, w, h):
        # at size 100 the fly spans x -44..48 and y -55..39 about its centre
        size = min((w - 2) / 0.92, (h - 2) / 0.94)
        fly_side(ctx, w / 2 - 2 * size / 100, h / 2 + 8 * size / 100, size, facing=-1, phase=phase)
    return draw


def _blast(ctx, w, h):
    """Splat! A bright star burst with puffs, fading out where a fly was tapped."""
    cx, cy = w / 2, h / 2
    glow(ctx, cx, cy, w / 2, (255, 250, 200), 0.8)
    for i in range(8):
        a = i * math.pi / 4 + 0.2
        x, y = cx + math.cos(a) * w * 0.36, cy + math.sin(a) * h * 0.36
        blob(ctx, lambda c, x=x, y=y: circle(c, x, y, 8), WHITE, line=3, gloss=0.3)
    blob(ctx, lambda c: star(c, cx, cy, w * 0.4, w * 0.2, points=8, angle=-90), (255, 226, 90), line=4, gloss=0.4)
    blob(ctx, lambda c: star(c, cx, cy, w * 0.22, w * 0.12, points=8, angle=-68), WHITE, line=0, gloss=0.2)


def _bottle_panel(ctx, w, h):
    """Jars panel: number on the plate (label centre at 76, 23), a honey jar on the right."""
    plate(ctx, 3, 4, 97, 34)
    ctx.save()
    ctx.translate(98, 1)
    ctx.scale(0.27, 0.27)
    _jar_full(ctx, 73.5, 140)
    ctx.restore()


# ---------------------------------------------------------------- help pages

def _dim(spots, trail=None):
    """A dark veil over the screen with soft clear spots (x, y, r in design units) on what a page
    is about; `trail` is a dashed way (design points) with an arrow at its end."""
    def draw(ctx, w, h):
        colour(ctx, (0, 0, 0), 0.62)
        ctx.paint()
        ctx.save()
        ctx.set_operator(cairo.OPERATOR_DEST_OUT)
        for x, y, r in spots:
            grad = cairo.RadialGradient(x, h - y, r * 0.75, x, h - y, r)
            grad.add_color_stop_rgba(0, 0, 0, 0, 1)
            grad.add_color_stop_rgba(1, 0, 0, 0, 0)
            ctx.set_source(grad)
            circle(ctx, x, h - y, r)
            ctx.fill()
        ctx.restore()
        for x, y, r in spots:
            stroke(ctx, lambda c, x=x, y=y, r=r: circle(c, x, h - y, r * 0.8), HONEY, 5, alpha=0.85, dash=[14, 10])
        if trail:
            pts = [(x, h - y) for x, y in trail]
            path = lambda c: (c.move_to(*pts[0]), c.curve_to(*pts[1], *pts[2], *pts[3]))
            stroke(ctx, path, HONEY, 7, alpha=0.9, dash=[4, 16])
            (x0, y0), (x1, y1) = pts[2], pts[3]
            a = math.atan2(y1 - y0, x1 - x0)
            tip = [(x1 + 6 * math.cos(a), y1 + 6 * math.sin(a)),
                   (x1 - 22 * math.cos(a - 0.5), y1 - 22 * math.sin(a - 0.5)),
                   (x1 - 22 * math.cos(a + 0.5), y1 - 22 * math.sin(a + 0.5))]
            blob(ctx, lambda c: polygon(c, tip), HONEY, line=3, gloss=0.3)
    return draw


def _help_1(ctx, w, h):
    """Page 1 (no words): drag a bee up to the hive (top left); four bees make a drop of honey.
    The next button covers the panel's right third (it sits at (+100, -24) from the centre)."""
    board(ctx, 4, 4, w - 8, h - 8, r=30, frame_w=10)
    stroke(ctx, lambda c: (c.move_to(118, 56), c.curve_to(90, 32, 60, 24, 40, 28)), WHITE, 5, alpha=0.9, dash=[3, 11])
    from .widgets import icon_next
    ctx.save()
    ctx.translate(36, 30)
    ctx.rotate(math.radians(195))
    icon_next(ctx, 28, WHITE)
    ctx.restore()
    side_bee(ctx, 150, 58, 60, facing=-1, phase=0)
    hand(ctx, 158, 66, 50)
    # four bees = one drop
    for i in range(4):
        side_bee(ctx, 32 + i * 33, 120, 32, facing=-1, phase=i % 2)
    for dy in (-5, 5):
        stroke(ctx, lambda c, dy=dy: (c.move_to(160, 120 + dy), c.line_to(174, 120 + dy)), WHITE, 4)
    blob(ctx, lambda c: drop(c, 192, 118, 22, 30), HONEY, line=3, gloss=0.6)


def _help_2(ctx, w, h):
    """Page 2 (no words): tap a fly to squash it, before it reaches the jar."""
    board(ctx, 4, 4, w - 8, h - 8, r=30, frame_w=10)
    ctx.save()
    colour(ctx, (255, 236, 120), 0.9)
    star(ctx, 92, 66, 50, 27, points=8)
    ctx.fill()
    ctx.restore()
    fly_side(ctx, 92, 66, 62, facing=-1, phase=1)
    hand(ctx, 96, 80, 60)
    # a fly on its way to the jar, which it must not reach
    fly_side(ctx, 190, 128, 40, facing=-1, phase=0)
    stroke(ctx, lambda c: (c.move_to(166, 132), c.line_to(74, 140)), WHITE, 4, alpha=0.85, dash=[3, 10])
    ctx.save()
    ctx.translate(34, 112)
    ctx.scale(0.36, 0.36)
    _jar_front(ctx, 73.5, 140)
    ctx.restore()
    stroke(ctx, lambda c: (c.move_to(24, 110), c.line_to(70, 158)), RED, 7)
    stroke(ctx, lambda c: (c.move_to(70, 110), c.line_to(24, 158)), RED, 7)


def pictures():
    """Every picture of fly hunt."""
    hw, hh = g.FH_HIVE
    jw, jh = g.FH_JAR
    fw, fh = g.FH_FLY
    bw, bh = g.FH_BEE
    pics = [
        Picture("ZQ_FH_BG.png", 1024, 768, _garden, "garden: sky, hills, a tree with a branch for the hive, a stump "
                "for the jar", "FlyHunt", "full screen; the stump's top (y 103) carries the jar's bottom"),
        button("ZQ_FH_HiveBack.png", hw, hh, _hive_back, "hanging straw hive with its entrance on the right and an "
               "opening underneath", "FlyHunt (241, 593), under the drop",
               "drawn in the game's coordinates: the entrance lies at (292, 582) between where a delivered bee "
               "arrives (307, 582) and vanishes (278, 582); the hive's top meets the branch at y 700"),
        button("ZQ_FH_HiveFront.png", hw, hh, _hive_front, "the hive's bottom, over the drop", "FlyHunt (241, 593), "
               "over the drop", "same place and size as the back; covers it below y 540, so the drop at (242, 519) "
               "peeks out as if dripping from inside"),
        button("ZQ_FH_Honey_Drop.png", g.FH_DROP[0], g.FH_DROP[1], _drop_pic, "honey drop", "FlyHunt (hangs at "
               "(242, 519), falls to the jar)", "30 x 44 on screen: its top hides in the hive until it falls"),
        Picture("ZQ_FH_Dummy.png", g.FH_ZONE[0], g.FH_ZONE[1], _zone, "hive zone (invisible; dashed oval)",
                "FlyHunt (at (242, 585), scale 1)", "about the hive's body (x 167..317, y 505..665): a bee let go "
                "anywhere over the hive counts"),
        button("ZQ_FH_JarTop.png", jw, jh, _jar_back, "the jar's back: a faint glass tint", "FlyHunt (inside the "
               "jar, beneath everything)", "same size as the jar's front"),
        button("ZQ_FH_Jar_Honey.png", g.FH_JAR_HONEY[0], g.FH_JAR_HONEY[1], _jar_honey, "honey filling the jar",
               "FlyHunt (the jar's honey level, a bar filling from the bottom)",
               "the inside of the jar's body, centred at (49, 66) in the jar: 60 x 116 on screen"),
        button("ZQ_FH_JarFront.png", jw, jh, _jar_front, "see-through glass jar with a rim and shine", "FlyHunt "
               "(243, 173)", "73.5 x 140 on screen: its mouth is the top edge (243, 243) where the flies go; "
               "clear glass over the honey level and the stuck flies"),
        Picture("ZQ_FH_JarFull.png", round(jw / BUTTON_ASPECT), jh, _jar_full, "full honey jar with a lid and a "
                "smiling label", "FlyHunt (a full jar flying to the bottle panel)",
                "shown at scale 1, so drawn at the jar's size on screen (74 x 140)"),
        button("ZQ_CM_BottlePanal.png", 172, 42, _bottle_panel, "jars: dark plate for the number, a honey jar",
               "FlyHunt (65, 735)", "same plate as the honey panel (label at 76, 23)"),
    ]
    for f, phase in ((1, 0), (2, 1)):
        pics += [
            button("ZQ_FH_Bee_%d.png" % f, bw, bh, _bee(phase), "bee flying left, wings %s" % ("up", "down")[phase],
                   "FlyHunt (bees; mirrored for those flying right)",
                   "%d x %d on screen: the touch box (60 x 45) grabs it anywhere on the bee" % (bw * 0.75, bh)),
            button("ZQ_FH_ant_%d.png" % f, fw, fh, _fly(phase), "goofy grey fly with red eyes flying left, wings %s"
                   % ("up", "back")[phase], "FlyHunt (flies; frame 2 also sticks to the jar)",
                   "%d x %d on screen: small enough that four sit on the jar's glass at (23, 28) .. (52, 19), and "
                   "a touch still hits it up to about 50 units away (the touch box is 60 x 45)" % (fw * 0.75, fh)),
        ]
    pics.append(Picture("ZQ_DH_blast.png", g.FH_BLAST[0], g.FH_BLAST[1], _blast, "splat: bright star burst with "
                        "puffs", "FlyHunt (where a fly is tapped, fades in 0.2 s)", "scale 1: a fly and a bit more"))
    spots = {1: [(241, 605, 150)], 2: [(243, 175, 120)]}
    trails = {1: None, 2: [(1010, 190), (800, 120), (500, 200), (300, 235)]}
    about = {1: "the hive", 2: "the jar, with the way the flies come"}
    for page in (1, 2):
        (cx, cy), (pw, ph), (nx, ny) = g.FH_HELP_PANELS[page]
        pics += [
            Picture("FH_HP_Black_%d.png" % page, 1024, 768, _dim(spots[page], trails[page]), "dark veil with a clear spot on %s"
                    % about[page], "FlyHunt (help page %d, full screen)" % page, "full screen at the centre"),
            Picture("FH_HP_Popup_%d.png" % page, pw, ph, (_help_1, _help_2)[page - 1],
                    ("help page 1 (no words): a finger drags a bee to the hive; four bees make a drop" if page == 1 else
                     "help page 2 (no words): a finger squashes a fly; flies must not reach the jar"),
                    "FlyHunt (help panel at (%d, %d))" % (cx, cy),
                    "%d x %d at (%d, %d): holds the next button at (%d, %d) and keeps off the %s" % (
                        pw, ph, cx, cy, nx, ny, "hive's entrance" if page == 1 else "jar")),
        ]
    return pics
