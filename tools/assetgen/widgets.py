"""Buttons, boards, plates, ribbons and the icons on them, shared by every screen."""

import math

import cairo

from .palette import (AMBER, HONEY, HONEY_LIGHT, INK, PANEL, PANEL_DEEP, RED, RED_DARK, WHITE,
                      LEAF, darker, lighter)
from .style import (blob, circle, colour, flat, lettering, polygon, rounded_rect, shadow, star,
                    stroke, hexagon_points)


# ---------------------------------------------------------------- icons (drawn around 0, 0)

def icon_play(ctx, s, fill=WHITE):
    """A rounded play triangle of height s."""
    h = s
    pts = [(-h * 0.36, -h * 0.5), (h * 0.5, 0), (-h * 0.36, h * 0.5)]
    blob(ctx, lambda c: _round_poly(c, pts, h * 0.12), fill, line=s * 0.07, gloss=0.2)


def icon_pause(ctx, s, fill=WHITE):
    """Two rounded pause bars of height s."""
    for x in (-0.22, 0.22):
        blob(ctx, lambda c, x=x: rounded_rect(c, s * x - s * 0.13, -s * 0.45, s * 0.26, s * 0.9, s * 0.1),
             fill, line=s * 0.07, gloss=0.2)


def icon_speaker(ctx, s, fill=WHITE):
    """A loudspeaker with two sound waves."""
    pts = [(-s * 0.45, -s * 0.16), (-s * 0.22, -s * 0.16), (s * 0.06, -s * 0.42),
           (s * 0.06, s * 0.42), (-s * 0.22, s * 0.16), (-s * 0.45, s * 0.16)]
    blob(ctx, lambda c: _round_poly(c, pts, s * 0.05), fill, line=s * 0.07, gloss=0.2)
    for r in (0.22, 0.4):
        arc = lambda c, r=r: c.arc(s * 0.1, 0, s * r, -0.9, 0.9)
        stroke(ctx, arc, INK, s * 0.2)
        stroke(ctx, arc, fill, s * 0.08)


def icon_note(ctx, s, fill=WHITE):
    """Two joined music notes."""
    def shape(c):
        for x, y in ((-0.28, 0.3), (0.26, 0.2)):
            from .style import ellipse
            ellipse(c, s * x, s * y, s * 0.16, s * 0.12, -20)
        polygon(c, [(-s * 0.16, s * 0.28), (-s * 0.16, -s * 0.38), (s * 0.38, -s * 0.48),
                    (s * 0.38, s * 0.18), (s * 0.3, s * 0.18), (s * 0.3, -s * 0.28),
                    (-s * 0.08, -s * 0.2), (-s * 0.08, s * 0.28)])
    blob(ctx, shape, fill, line=s * 0.07, gloss=0.2)


def icon_home(ctx, s, fill=WHITE):
    """A little house."""
    def shape(c):
        polygon(c, [(0, -s * 0.5), (s * 0.5, -s * 0.04), (s * 0.34, -s * 0.04), (s * 0.34, s * 0.42),
                    (-s * 0.34, s * 0.42), (-s * 0.34, -s * 0.04), (-s * 0.5, -s * 0.04)])
    blob(ctx, shape, fill, line=s * 0.07, gloss=0.2)
    blob(ctx, lambda c: rounded_rect(c, -s * 0.1, s * 0.1, s * 0.2, s * 0.32, s * 0.05), AMBER,
         line=s * 0.04, gloss=0)


def icon_replay(ctx, s, fill=WHITE):
    """A round arrow going clockwise: play again."""
    r = s * 0.3
    end = math.radians(-50)
    arc = lambda c: c.arc(0, 0, r, math.radians(20), end + 2 * math.pi)
    stroke(ctx, arc, INK, s * 0.3)
    stroke(ctx, arc, fill, s * 0.15)
    rad = (math.cos(end), math.sin(end))
    tan = (-math.sin(end), math.cos(end))
    base = (r * rad[0], r * rad[1])
    w = s * 0.2
    pts = [(base[0] + rad[0] * w, base[1] + rad[1] * w), (base[0] + tan[0] * s * 0.26, base[1] + tan[1] * s * 0.26),
           (base[0] - rad[0] * w, base[1] - rad[1] * w)]
    blob(ctx, lambda c: _round_poly(c, pts, s * 0.03), fill, line=s * 0.07, gloss=0)


def icon_menu(ctx, s, fill=WHITE):
    """Four rounded tiles: the game choice."""
    for x in (-1, 1):
        for y in (-1, 1):
            blob(ctx, lambda c, x=x, y=y: rounded_rect(c, x * s * 0.23 - s * 0.18, y * s * 0.23 - s * 0.18,
                                                        s * 0.36, s * 0.36, s * 0.08),
                 fill, line=s * 0.06, gloss=0.2)


def icon_next(ctx, s, fill=WHITE):
    """A fat arrow pointing right."""
    pts = [(-s * 0.45, -s * 0.16), (s * 0.02, -s * 0.16), (s * 0.02, -s * 0.42), (s * 0.5, 0),
           (s * 0.02, s * 0.42), (s * 0.02, s * 0.16), (-s * 0.45, s * 0.16)]
    blob(ctx, lambda c: _round_poly(c, pts, s * 0.06), fill, line=s * 0.07, gloss=0.2)


def icon_hint(ctx, s, fill=WHITE):
    """A big question mark."""
    lettering(ctx, "?", 0, 0, s * 1.1, fill, line=s * 0.07)


def icon_close(ctx, s, fill=WHITE):
    """A cross."""
    for a in (45, -45):
        ctx.save()
        ctx.rotate(math.radians(a))
        blob(ctx, lambda c: rounded_rect(c, -s * 0.5, -s * 0.12, s, s * 0.24, s * 0.12), fill,
             line=s * 0.07, gloss=0)
        ctx.restore()
    # a second pass of the fills hides the inner outline where the bars cross
    for a in (45, -45):
        ctx.save()
        ctx.rotate(math.radians(a))
        flat(ctx, lambda c: rounded_rect(c, -s * 0.5, -s * 0.12, s, s * 0.24, s * 0.12), fill)
        ctx.restore()


def icon_check(ctx, s, fill=WHITE):
    """A tick."""
    path = lambda c: (c.move_to(-s * 0.38, 0), c.line_to(-s * 0.1, s * 0.3), c.line_to(s * 0.42, -s * 0.32))
    stroke(ctx, path, INK, s * 0.36)
    stroke(ctx, path, fill, s * 0.2)


def off_slash(ctx, s):
    """A red no-entry slash over an icon: the switched-off state."""
    line = lambda c: (c.move_to(-s * 0.42, -s * 0.42), c.line_to(s * 0.42, s * 0.42))
    stroke(ctx, line, INK, s * 0.26)
    stroke(ctx, line, RED, s * 0.14)


def _round_poly(ctx, pts, r):
    """A polygon with corners rounded by r."""
    from .style import _towards
    ctx.new_sub_path()
    n = len(pts)
    for i in range(n):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % n]
        a = _towards(p1, p0, r)
        b = _towards(p1, p2, r)
        if i == 0:
            ctx.move_to(*a)
        else:
            ctx.line_to(*a)
        ctx.curve_to(p1[0], p1[1], p1[0], p1[1], *b)
    ctx.close_path()


ICONS = {"play": icon_play, "pause": icon_pause, "speaker": icon_speaker, "note": icon_note,
         "home": icon_home, "replay": icon_replay, "menu": icon_menu, "next": icon_next,
         "hint": icon_hint, "close": icon_close, "check": icon_check}


# ---------------------------------------------------------------- buttons

def round_button(ctx, cx, cy, r, icon, fill=HONEY, off=False, icon_scale=1.0, icon_fill=WHITE):
    """A round, glossy button with an icon; off=True adds the red slash."""
    lw = max(3.0, r * 0.1)
    shadow(ctx, lambda c: circle(c, cx, cy, r), dy=r * 0.08, alpha=0.25)
    blob(ctx, lambda c: circle(c, cx, cy, r), darker(fill, 0.12), line=lw, gloss=0)
    blob(ctx, lambda c: circle(c, cx, cy - r * 0.05, r * 0.84), fill, line=0, gloss=0.45)
    ctx.save()
    ctx.translate(cx, cy - r * 0.04)
    s = r * 1.1 * icon_scale
    ICONS[icon](ctx, s, icon_fill)
    if off:
        off_slash(ctx, s * 1.05)
    ctx.restore()


def square_button(ctx, cx, cy, side, icon, fill=HONEY, off=False, icon_fill=WHITE):
    """A rounded-square button with an icon (popup rows)."""
    lw = max(3.0, side * 0.05)
    x, y = cx - side / 2, cy - side / 2
    shadow(ctx, lambda c: rounded_rect(c, x, y, side, side, side * 0.28), dy=side * 0.05, alpha=0.25)
    blob(ctx, lambda c: rounded_rect(c, x, y, side, side, side * 0.28), darker(fill, 0.12), line=lw, gloss=0)
    blob(ctx, lambda c: rounded_rect(c, x + side * 0.08, y + side * 0.05, side * 0.84, side * 0.8,
                                     side * 0.22), fill, line=0, gloss=0.45)
    ctx.save()
    ctx.translate(cx, cy - side * 0.03)
    s = side * 0.58
    ICONS[icon](ctx, s, icon_fill)
    if off:
        off_slash(ctx, s * 1.1)
    ctx.restore()


def pill_button(ctx, x, y, w, h, fill=LEAF, text=None, icon=None, text_size=None):
    """A wide rounded button with optional icon on the left and lettering."""
    lw = max(3.0, h * 0.07)
    shadow(ctx, lambda c: rounded_rect(c, x, y, w, h, h / 2), dy=h * 0.07, alpha=0.25)
    blob(ctx, lambda c: rounded_rect(c, x, y, w, h, h / 2), darker(fill, 0.15), line=lw, gloss=0)
    blob(ctx, lambda c: rounded_rect(c, x + h * 0.1, y + h * 0.07, w - h * 0.2, h * 0.78, h * 0.4),
         fill, line=0, gloss=0.45)
    tx = x + w / 2
    if icon:
        ctx.save()
        ctx.translate(x + h * 0.62, y + h * 0.47)
        ICONS[icon](ctx, h * 0.5)
        ctx.restore()
        tx = x + h * 0.62 + (w - h * 0.62) / 2
    if text:
        lettering(ctx, text, tx, y + h * 0.47, text_size or h * 0.5, WHITE,
                  max_width=(w - (h * 1.2 if icon else h * 0.6)))


# ---------------------------------------------------------------- boards and plates

def honeycomb_texture(ctx, x, y, w, h, r, c, alpha):
    """Faint honeycomb lines over a rectangle (the texture of the dark boards)."""
    ctx.save()
    ctx.rectangle(x, y, w, h)
    ctx.clip()
    colour(ctx, c, alpha)
    ctx.set_line_width(max(1.0, r * 0.1))
    dx, dy = r * 1.5, r * math.sqrt(3)
    col = 0
    xx = x - r
    while xx < x + w + r:
        yy = y - dy + (dy / 2 if col % 2 else 0)
        while yy < y + h + dy:
            pts = hexagon_points(xx, yy, r * 0.92)
            ctx.move_to(*pts[0])
            for p in pts[1:]:
                ctx.line_to(*p)
            ctx.close_path()
            yy += dy
        xx += dx
        col += 1
    ctx.stroke()
    ctx.restore()


def board(ctx, x, y, w, h, r=None, frame=HONEY, inside=PANEL, frame_w=None):
    """A popup board: honey frame with a thick outline around a dark green honeycomb panel."""
    r = r if r is not None else min(w, h) * 0.12
    fw = frame_w if frame_w is not None else max(10.0, min(w, h) * 0.05)
    lw = max(4.0, min(w, h) * 0.014)
    shadow(ctx, lambda c: rounded_rect(c, x, y, w, h, r), dy=h * 0.025, alpha=0.3)
    blob(ctx, lambda c: rounded_rect(c, x, y, w, h, r), frame, line=lw, gloss=0.25)
    ix, iy, iw, ih = x + fw, y + fw, w - 2 * fw, h - 2 * fw
    blob(ctx, lambda c: rounded_rect(c, ix, iy, iw, ih, max(4.0, r - fw)), inside, line=lw * 0.6,
         gloss=0.08, shade=0.3, light=0.08)
    ctx.save()
    ctx.new_path()
    rounded_rect(ctx, ix, iy, iw, ih, max(4.0, r - fw))
    ctx.clip()
    honeycomb_texture(ctx, ix, iy, iw, ih, max(14.0, min(iw, ih) * 0.07), lighter(inside, 0.4), 0.12)
    ctx.restore()
    # little honey studs in the frame corners
    for sx, sy in ((x + fw * 0.5 + r * 0.3, y + fw * 0.5 + r * 0.3), (x + w - fw * 0.5 - r * 0.3, y + fw * 0.5 + r * 0.3),
                   (x + fw * 0.5 + r * 0.3, y + h - fw * 0.5 - r * 0.3),
                   (x + w - fw * 0.5 - r * 0.3, y + h - fw * 0.5 - r * 0.3)):
        blob(ctx, lambda c, sx=sx, sy=sy: circle(c, sx, sy, fw * 0.28), AMBER, line=lw * 0.4, gloss=0.5)


def plate(ctx, x, y, w, h, fill=PANEL_DEEP, edge=AMBER):
    """A dark rounded slot where a number label sits."""
    blob(ctx, lambda c: rounded_rect(c, x, y, w, h, h / 2), fill, line=max(2.5, h * 0.07), ink=INK,
         gloss=0.1, shade=0.2, light=0.05)
    stroke(ctx, lambda c: rounded_rect(c, x + h * 0.08, y + h * 0.08, w - h * 0.16, h - h * 0.16, h * 0.42),
           edge, max(1.5, h * 0.05), alpha=0.7)


def ribbon(ctx, cx, cy, w, h, text, fill=HONEY, text_fill=WHITE, text_size=None):
    """A banner with folded ends and lettering across it."""
    lw = max(3.0, h * 0.08)
    tail = h * 0.55
    for sgn in (-1, 1):
        ex = cx + sgn * (w / 2 - tail * 0.4)
        pts = [(ex, cy - h * 0.3), (ex + sgn * tail * 1.4, cy - h * 0.3), (ex + sgn * tail * 0.95, cy + h * 0.12),
               (ex + sgn * tail * 1.4, cy + h * 0.55), (ex, cy + h * 0.55)]
        blob(ctx, lambda c, pts=pts: _round_poly(c, pts, h * 0.06), darker(fill, 0.25), line=lw, gloss=0)
    blob(ctx, lambda c: rounded_rect(c, cx - w / 2 + tail * 0.6, cy - h / 2, w - tail * 1.2, h, h * 0.22),
         fill, line=lw, gloss=0.35)
    if text:
        lettering(ctx, text, cx, cy, text_size or h * 0.58, text_fill, max_width=w - tail * 2)


def star_row(ctx, cx, cy, r, count=3, fill=HONEY):
    """Celebration stars in an arc; the middle one is bigger."""
    for i in range(count):
        off = i - (count - 1) / 2
        big = 1.25 if off == 0 else 1.0
        sx = cx + off * r * 2.3
        sy = cy - (r * 0.5 if off == 0 else 0) + abs(off) * r * 0.1
        blob(ctx, lambda c, sx=sx, sy=sy, big=big: star(c, sx, sy, r * big, r * big * 0.5,
                                                         angle=-90 + off * 12), fill,
             line=max(3.0, r * 0.12), gloss=0.5)
