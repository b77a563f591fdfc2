"""Flowers, leaves, grass tufts and trees for every meadow of the game."""

import math

from .palette import (FLOWER_COLOURS, GRASS_DARK, HONEY, INK, LEAF, LEAF_DARK, WOOD, WOOD_DARK,
                      darker, lighter)
from .style import blob, circle, ellipse, flat, smile_face, stroke


def leaf(ctx, x, y, length, angle, fill=LEAF, line=3.0):
    """A pointed leaf from (x, y) along angle (degrees, 0 = right)."""
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(math.radians(angle))
    w = length * 0.34

    def shape(c):
        c.new_sub_path()
        c.move_to(0, 0)
        c.curve_to(length * 0.3, -w, length * 0.75, -w, length, 0)
        c.curve_to(length * 0.75, w, length * 0.3, w, 0, 0)
        c.close_path()
    blob(ctx, shape, fill, line=line, gloss=0.2)
    stroke(ctx, lambda c: (c.move_to(length * 0.1, 0), c.line_to(length * 0.8, 0)), darker(fill, 0.3),
           line * 0.6)
    ctx.restore()


def stem(ctx, x0, y0, x1, y1, width, fill=LEAF_DARK):
    """A gently curved stem from (x0, y0) to (x1, y1)."""
    path = lambda c: (c.move_to(x0, y0), c.curve_to(x0 + (x1 - x0) * 0.2 + width, (y0 + y1) / 2,
                                                     x1 - width, (y0 + y1) / 2, x1, y1))
    stroke(ctx, path, INK, width + 5)
    stroke(ctx, path, fill, width)


def blossom(ctx, cx, cy, r, kind, stage=3, face=True, line=None):
    """The head of flower `kind` (1..7, colours from the palette) with radius r.

    stage 1 is a closed bud, 2 half open, 3 fully open.
    """
    petal, centre = FLOWER_COLOURS[kind]
    lw = line if line is not None else max(2.5, r * 0.07)
    if stage == 1:
        _bud(ctx, cx, cy, r, petal, lw)
        return
    opening = 0.62 if stage == 2 else 1.0
    count = {1: 8, 2: 5, 3: 12, 4: 8, 5: 5, 6: 10, 7: 10}[kind]
    plen = r * (0.62 if kind != 3 else 0.55) * opening
    pw = r * {1: 0.3, 2: 0.55, 3: 0.22, 4: 0.3, 5: 0.5, 6: 0.32, 7: 0.26}[kind] * (0.8 + 0.2 * opening)
    base = r * 0.36
    turn = {1: 0, 2: 18, 3: 8, 4: 0, 5: -90, 6: 9, 7: 0}[kind]
    # back ring of petals a shade darker gives the flower depth
    for ring, col, off in ((0, darker(petal, 0.12), 180.0 / count), (1, petal, 0.0)):
        for i in range(count):
            a = math.radians(turn + off + i * 360.0 / count)
            length = plen * (0.92 if ring == 0 else 1.0)
            px = cx + math.cos(a) * (base + length * 0.5)
            py = cy + math.sin(a) * (base + length * 0.5)
            if stage == 2:
                # half open: petals stand up and cup the centre
                py = cy + (py - cy) * 0.7 - r * 0.08
            blob(ctx, lambda c, px=px, py=py, a=a, length=length: ellipse(
                c, px, py, length * 0.6, pw * (0.9 if ring == 0 else 1.0), math.degrees(a)),
                 col, line=lw, gloss=0.3)
    cr = r * (0.42 if kind == 3 else 0.36)
    blob(ctx, lambda c: circle(c, cx, cy, cr), centre, line=lw, gloss=0.45)
    if kind == 3:
        for i in range(10):
            a = i * 2.4
            rr = cr * 0.62 * math.sqrt((i + 0.5) / 10)
            flat(ctx, lambda c, a=a, rr=rr: circle(c, cx + rr * math.cos(a), cy + rr * math.sin(a), cr * 0.07),
                 darker(centre, 0.35))
    if face and stage == 3:
        smile_face(ctx, cx, cy + cr * 0.05, cr * 1.2, mood="happy", cheeks=True)


def _bud(ctx, cx, cy, r, petal, lw):
    """A closed bud: green sepals around a coloured tip."""
    tip = lambda c: ellipse(c, cx, cy - r * 0.1, r * 0.34, r * 0.48)
    blob(ctx, tip, petal, line=lw, gloss=0.35)
    for sx in (-1, 1):
        def sepal(c, sx=sx):
            c.new_sub_path()
            c.move_to(cx, cy + r * 0.42)
            c.curve_to(cx + sx * r * 0.5, cy + r * 0.3, cx + sx * r * 0.46, cy - r * 0.1, cx + sx * r * 0.12,
                       cy - r * 0.34)
            c.curve_to(cx + sx * r * 0.2, cy, cx + sx * r * 0.08, cy + r * 0.25, cx, cy + r * 0.42)
            c.close_path()
        blob(ctx, sepal, LEAF, line=lw, gloss=0.2)


def flower(ctx, cx, cy, r, kind, stage=3, stem_len=None, face=True, line=None):
    """A whole flower: stem and leaves below the head centred at (cx, cy)."""
    lw = line if line is not None else max(2.5, r * 0.07)
    sl = stem_len if stem_len is not None else r * 1.3
    stem(ctx, cx, cy + sl, cx, cy + r * 0.2, max(4.0, r * 0.14))
    leaf(ctx, cx, cy + sl * 0.78, r * 0.75, -30, line=lw)
    leaf(ctx, cx, cy + sl * 0.9, r * 0.7, 200, line=lw)
    blossom(ctx, cx, cy, r, kind, stage, face=face, line=lw)


def grass_tuft(ctx, x, y, h, fill=GRASS_DARK, blades=5, line=2.5):
    """A tuft of pointed grass blades standing on (x, y)."""
    for i in range(blades):
        t = (i - (blades - 1) / 2) / max(1, blades - 1)
        tipx = x + t * h * 0.9
        tiph = h * (1.0 - abs(t) * 0.45)

        def blade(c, t=t, tipx=tipx, tiph=tiph):
            c.new_sub_path()
            c.move_to(x + t * h * 0.25 - h * 0.06, y)
            c.curve_to(x + t * h * 0.3, y - tiph * 0.5, tipx, y - tiph * 0.8, tipx, y - tiph)
            c.curve_to(tipx, y - tiph * 0.8, x + t * h * 0.35, y - tiph * 0.45, x + t * h * 0.25 + h * 0.06, y)
            c.close_path()
        blob(ctx, blade, fill, line=line, gloss=0.1)


def tree(ctx, x, ground_y, h, crown=LEAF):
    """A round cartoon tree standing on ground_y."""
    tw = h * 0.12
    blob(ctx, lambda c: (c.move_to(x - tw, ground_y), c.line_to(x - tw * 0.6, ground_y - h * 0.55),
                         c.line_to(x + tw * 0.6, ground_y - h * 0.55), c.line_to(x + tw, ground_y),
                         c.close_path()), WOOD, line=4.0, gloss=0.1)

    def crown_path(c):
        for dx, dy, r in ((0, -0.72, 0.27), (-0.22, -0.55, 0.2), (0.22, -0.55, 0.2), (-0.12, -0.86, 0.17),
                          (0.14, -0.85, 0.18)):
            circle(c, x + dx * h, ground_y + dy * h, r * h)
    blob(ctx, crown_path, crown, line=5.0, gloss=0.3)


def log(ctx, x, y, w, h, vertical=True):
    """A wooden log (rectangle with rounded ends and rings) in the box x, y, w, h."""
    from .style import rounded_rect
    blob(ctx, lambda c: rounded_rect(c, x, y, w, h, min(w, h) * 0.3), WOOD, line=4.0, gloss=0.2)
    for i in range(1, 4):
        if vertical:
            yy = y + h * i / 4
            stroke(ctx, lambda c, yy=yy: (c.move_to(x + w * 0.2, yy), c.line_to(x + w * 0.8, yy + 4)),
                   WOOD_DARK, 2.5)
        else:
            xx = x + w * i / 4
            stroke(ctx, lambda c, xx=xx: (c.move_to(xx, y + h * 0.2), c.line_to(xx + 4, y + h * 0.8)),
                   WOOD_DARK, 2.5)


def honey_colour():
    """The gold every nectar drop shares."""
    return HONEY
