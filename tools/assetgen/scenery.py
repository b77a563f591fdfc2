"""Pieces of scenery shared by the backgrounds: sky, sun, clouds, hills, meadows and hives."""

import math
import random

import cairo

from .flora import flower, grass_tuft, tree
from .palette import (AMBER, BROWN, BROWN_DARK, CLOUD, CLOUD_SHADE, GRASS, GRASS_DARK, GRASS_LIGHT,
                      HONEY, HONEY_LIGHT, INK, LEAF, SKY_LOW, SKY_PALE, SKY_TOP, SUN, WAX, WAX_DEEP,
                      darker, lighter)
from .style import blob, circle, colour, drop, ellipse, flat, glow, rounded_rect, shadow, stroke, \
    vertical_gradient


def sky(ctx, w, h, top=SKY_TOP, low=SKY_LOW):
    """A soft blue sky filling the whole picture."""
    vertical_gradient(ctx, 0, 0, w, h, [(0.0, top), (0.7, low), (1.0, SKY_PALE)])


def sun(ctx, x, y, r, rays=12, face=True):
    """A smiling sun with soft rays."""
    from .style import smile_face, star
    glow(ctx, x, y, r * 2.6, (255, 250, 200), 0.55)
    blob(ctx, lambda c: star(c, x, y, r * 1.55, r * 1.1, rays, angle=-90), (255, 226, 90), line=4,
         gloss=0.1, shade=0.05)
    blob(ctx, lambda c: circle(c, x, y, r), SUN, line=5, gloss=0.4)
    if face:
        smile_face(ctx, x, y + r * 0.05, r * 0.9, mood="happy")


def cloud_path(cx, cy, w, h):
    """A path builder for a fluffy cloud filling a w x h box."""
    # the bumps below reach 1.05 w x 1.15 h around a point 0.03 h low: scale them into the box
    w, h = w / 1.05, h / 1.15
    cy = cy - 0.03 * h

    def build(c):
        bumps = [(-0.32, 0.12, 0.26), (-0.1, -0.08, 0.34), (0.18, -0.02, 0.3), (0.36, 0.16, 0.22),
                 (0.0, 0.2, 0.3)]
        for bx, by, br in bumps:
            ellipse(c, cx + bx * w, cy + by * h, br * w * 0.78, br * h * 1.35)
        rounded_rect(c, cx - w * 0.44, cy + h * 0.05, w * 0.88, h * 0.4, h * 0.2)
    return build


def cloud(ctx, cx, cy, w, h, line=5.0):
    """A white cartoon cloud with a soft blue underside."""
    build = cloud_path(cx, cy, w, h)
    blob(ctx, build, CLOUD, line=line, shade=0.12, gloss=0.5, light=0.0)
    ctx.save()
    ctx.new_path()
    build(ctx)
    ctx.clip()
    flat(ctx, lambda c: ellipse(c, cx, cy + h * 0.55, w * 0.6, h * 0.3), CLOUD_SHADE, 0.8)
    ctx.restore()


def hill(ctx, w, h, top_y, amp, waves, phase, fill, line=5.0, bottom=None):
    """A rolling hill band whose top edge waves around top_y, filled down to the bottom."""
    bottom = h + 10 if bottom is None else bottom

    def build(c):
        c.new_sub_path()
        c.move_to(-20, bottom)
        steps = 64
        for i in range(steps + 1):
            x = -20 + (w + 40) * i / steps
            y = top_y + amp * math.sin(phase + waves * 2 * math.pi * x / w)
            c.line_to(x, y)
        c.line_to(w + 20, bottom)
        c.close_path()
    blob(ctx, build, fill, line=line, gloss=0.0, shade=0.18, light=0.12)


def meadow(ctx, w, h, ground_y, seed, flowers=8, tufts=14, flower_r=(16, 24), keep_clear=()):
    """Grass tufts and small flowers scattered on ground below ground_y.

    keep_clear: (x0, y0, x1, y1) boxes where nothing is placed.
    """
    rnd = random.Random(seed)

    def free(x, y):
        return all(not (x0 <= x <= x1 and y0 <= y <= y1) for x0, y0, x1, y1 in keep_clear)
    for _ in range(tufts):
        x, y = rnd.uniform(10, w - 10), rnd.uniform(ground_y + 20, h - 8)
        if free(x, y):
            grass_tuft(ctx, x, y, rnd.uniform(16, 28), GRASS_DARK, blades=rnd.choice((3, 5)))
    spots = sorted((rnd.uniform(ground_y + 30, h - 20), rnd.uniform(20, w - 20)) for _ in range(flowers))
    for y, x in spots:
        if free(x, y):
            r = rnd.uniform(*flower_r)
            flower(ctx, x, y, r, rnd.randint(1, 7), 3, stem_len=r * 1.1, face=r > 20)


def skep(ctx, cx, bottom, w, h, door=True, drips=True, line=5.0):
    """A dome hive of straw bands standing on `bottom`, w wide and h tall."""
    bands = 5
    top = bottom - h

    def dome(c):
        c.new_sub_path()
        c.move_to(cx - w * 0.5, bottom)
        c.curve_to(cx - w * 0.56, top + h * 0.35, cx - w * 0.32, top, cx, top)
        c.curve_to(cx + w * 0.32, top, cx + w * 0.56, top + h * 0.35, cx + w * 0.5, bottom)
        c.close_path()
    blob(ctx, dome, WAX, line=line, gloss=0.35, shade=0.25)
    ctx.save()
    ctx.new_path()
    dome(ctx)
    ctx.clip()
    for i in range(1, bands):
        y = top + h * i / bands + h * 0.04
        stroke(ctx, lambda c, y=y: (c.move_to(cx - w * 0.6, y + h * 0.03),
                                    c.curve_to(cx - w * 0.2, y - h * 0.05, cx + w * 0.2, y - h * 0.05,
                                               cx + w * 0.6, y + h * 0.03)), WAX_DEEP, line * 0.9)
    ctx.restore()
    if door:
        blob(ctx, lambda c: ellipse(c, cx, bottom - h * 0.2, w * 0.15, h * 0.12), BROWN_DARK, line=line * 0.8,
             gloss=0, shade=0.0, light=0.0)
    if drips:
        for dx, dl in ((-0.3, 0.2), (0.12, 0.28), (0.34, 0.16)):
            x = cx + dx * w
            y0 = top + h * (0.14 if abs(dx) < 0.2 else 0.24)
            blob(ctx, lambda c, x=x, y0=y0, dl=dl: (drop(c, x, y0 + h * dl / 2, w * 0.09, h * dl)),
                 HONEY, line=line * 0.7, gloss=0.5)
        blob(ctx, lambda c: (c.new_sub_path(), c.move_to(cx - w * 0.3, top + h * 0.12),
                             c.curve_to(cx - w * 0.1, top - h * 0.06, cx + w * 0.1, top - h * 0.06,
                                        cx + w * 0.3, top + h * 0.12),
                             c.curve_to(cx + w * 0.1, top + h * 0.2, cx - w * 0.1, top + h * 0.2,
                                        cx - w * 0.3, top + h * 0.12), c.close_path()),
             HONEY, line=line * 0.7, gloss=0.5)


def honey_pot(ctx, cx, cy, s, label=True):
    """A round honey pot with a dripping lid, s wide."""
    blob(ctx, lambda c: ellipse(c, cx, cy + s * 0.08, s * 0.5, s * 0.42), AMBER, line=s * 0.06, gloss=0.45)
    blob(ctx, lambda c: rounded_rect(c, cx - s * 0.36, cy - s * 0.42, s * 0.72, s * 0.18, s * 0.08),
         HONEY, line=s * 0.06, gloss=0.4)
    blob(ctx, lambda c: (drop(c, cx - s * 0.16, cy - s * 0.2, s * 0.14, s * 0.2),
                         drop(c, cx + s * 0.14, cy - s * 0.16, s * 0.12, s * 0.26)), HONEY, line=s * 0.04,
         gloss=0.4)
    if label:
        blob(ctx, lambda c: ellipse(c, cx, cy + s * 0.12, s * 0.26, s * 0.17), HONEY_LIGHT, line=s * 0.035,
             gloss=0.2)
        from .style import hexagon
        flat(ctx, lambda c: hexagon(c, cx, cy + s * 0.12, s * 0.1), AMBER)


def honeycomb_cells(ctx, x0, y0, w, h, r, fill, line, deep=None):
    """A wall of flat-topped hexagon cells of radius r covering the box (decoration only)."""
    from .style import hexagon
    dx, dy = r * 1.5, r * math.sqrt(3)
    col = 0
    x = x0
    while x < x0 + w + r:
        y = y0 + (dy / 2 if col % 2 else 0)
        while y < y0 + h + dy:
            blob(ctx, lambda c, x=x, y=y: hexagon(c, x, y, r * 0.9, rounding=r * 0.18), fill, line=line,
                 gloss=0.3)
            if deep:
                flat(ctx, lambda c, x=x, y=y: hexagon(c, x, y, r * 0.55, rounding=r * 0.14), deep, 0.6)
            y += dy
        x += dx
        col += 1


def grass_ground(ctx, w, h, top_y, seed=1):
    """A grassy ground band from top_y to the bottom with a light rim and tufts."""
    hill(ctx, w, h, top_y, 8, 1.5, seed, GRASS, line=5)
    rnd = random.Random(seed)
    for _ in range(int(w / 60)):
        grass_tuft(ctx, rnd.uniform(0, w), rnd.uniform(top_y + 30, h), rnd.uniform(14, 24), GRASS_DARK)


def big_tree(ctx, x, ground_y, h):
    """A tree for the meadows' edges."""
    tree(ctx, x, ground_y, h, LEAF)
