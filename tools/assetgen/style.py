"""Drawing helpers that give every Quorrin picture the same look.

The look: flat colours with a soft top-light shading, a glossy highlight and a thick dark-green
outline that lies outside the shape (stroke first, fill on top), rounded joins everywhere.
All functions draw on a cairo context in its own user space (y grows downwards).
"""

import math

import cairo

from .palette import INK, WHITE, darker, lighter

LETTERING_FONT = "Comic Neue"   # rounded lettering inside pictures (Debian fonts-comic-neue)


def colour(ctx, c, alpha=1.0):
    """Sets the source to colour c (0..255 tuple) with the given alpha."""
    ctx.set_source_rgba(c[0] / 255.0, c[1] / 255.0, c[2] / 255.0, alpha)


# ---------------------------------------------------------------- paths

def rounded_rect(ctx, x, y, w, h, r):
    """Adds a rectangle with corner radius r (clamped to half the shorter side)."""
    r = max(0.0, min(r, w / 2.0, h / 2.0))
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 1.5 * math.pi)
    ctx.close_path()


def ellipse(ctx, cx, cy, rx, ry, angle=0.0):
    """Adds an ellipse centred at (cx, cy), turned by angle degrees."""
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(math.radians(angle))
    ctx.scale(max(rx, 1e-3), max(ry, 1e-3))
    ctx.new_sub_path()
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    ctx.close_path()


def circle(ctx, cx, cy, r):
    """Adds a circle."""
    ctx.new_sub_path()
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.close_path()


def polygon(ctx, points):
    """Adds a closed polygon through the points."""
    ctx.new_sub_path()
    ctx.move_to(*points[0])
    for p in points[1:]:
        ctx.line_to(*p)
    ctx.close_path()


def hexagon_points(cx, cy, rx, ry=None):
    """Corners of a flat-topped hexagon: rx is the centre-to-corner width, ry half the height."""
    if ry is None:
        ry = rx * math.sqrt(3) / 2
    return [(cx + rx, cy), (cx + rx / 2, cy - ry), (cx - rx / 2, cy - ry),
            (cx - rx, cy), (cx - rx / 2, cy + ry), (cx + rx / 2, cy + ry)]


def hexagon(ctx, cx, cy, rx, ry=None, rounding=0.0):
    """Adds a flat-topped hexagon; rounding > 0 rounds its corners by that radius."""
    pts = hexagon_points(cx, cy, rx, ry)
    if rounding <= 0:
        polygon(ctx, pts)
        return
    ctx.new_sub_path()
    n = len(pts)
    for i in range(n):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % n]
        a = _towards(p1, p0, rounding)
        b = _towards(p1, p2, rounding)
        if i == 0:
            ctx.move_to(*a)
        else:
            ctx.line_to(*a)
        ctx.curve_to(p1[0], p1[1], p1[0], p1[1], *b)
    ctx.close_path()


def _towards(p, q, d):
    dx, dy = q[0] - p[0], q[1] - p[1]
    length = math.hypot(dx, dy) or 1.0
    d = min(d, length / 2.0)
    return (p[0] + dx / length * d, p[1] + dy / length * d)


def star(ctx, cx, cy, r_out, r_in, points=5, angle=-90.0):
    """Adds a star with the given outer and inner radius; the first tip points at angle."""
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(angle + i * 180.0 / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    polygon(ctx, pts)


def heart(ctx, cx, cy, w, h):
    """Adds a heart fitting a w x h box centred at (cx, cy)."""
    x0, y0 = cx - w / 2, cy - h / 2
    ctx.new_sub_path()
    ctx.move_to(cx, y0 + h)
    ctx.curve_to(x0 - w * 0.05, y0 + h * 0.55, x0, y0 + h * 0.02, cx - w * 0.25, y0)
    ctx.curve_to(cx - w * 0.1, y0 - h * 0.01, cx, y0 + h * 0.12, cx, y0 + h * 0.22)
    ctx.curve_to(cx, y0 + h * 0.12, cx + w * 0.1, y0 - h * 0.01, cx + w * 0.25, y0)
    ctx.curve_to(x0 + w, y0 + h * 0.02, x0 + w * 1.05, y0 + h * 0.55, cx, y0 + h)
    ctx.close_path()


def drop(ctx, cx, cy, w, h):
    """Adds a honey drop (round bottom, pointed top) in a w x h box centred at (cx, cy)."""
    r = w / 2.0
    bottom_cy = cy + h / 2 - r
    ctx.new_sub_path()
    ctx.move_to(cx, cy - h / 2)
    ctx.curve_to(cx + r * 0.35, bottom_cy - r * 1.2, cx + r, bottom_cy - r * 0.6, cx + r, bottom_cy)
    ctx.arc(cx, bottom_cy, r, 0, math.pi)
    ctx.curve_to(cx - r, bottom_cy - r * 0.6, cx - r * 0.35, bottom_cy - r * 1.2, cx, cy - h / 2)
    ctx.close_path()


# ---------------------------------------------------------------- painting

def blob(ctx, build, fill, line=6.0, ink=INK, shade=0.22, gloss=0.35, light=0.28):
    """Paints the shape(s) that build() adds: outline outside, shaded fill, glossy highlight.

    build(ctx) adds one or more sub-paths; overlapping sub-paths merge into one outline,
    so clouds and bodies made of several circles get a single clean contour.
    """
    ctx.save()
    ctx.new_path()
    build(ctx)
    if line > 0:
        colour(ctx, ink)
        ctx.set_line_width(line * 2)
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        ctx.stroke_preserve()
    x0, y0, x1, y1 = ctx.fill_extents()
    grad = cairo.LinearGradient(0, y0, 0, y1)
    top, bottom = lighter(fill, light), darker(fill, shade)
    grad.add_color_stop_rgb(0.0, *[v / 255.0 for v in top])
    grad.add_color_stop_rgb(0.45, *[v / 255.0 for v in fill])
    grad.add_color_stop_rgb(1.0, *[v / 255.0 for v in bottom])
    ctx.set_source(grad)
    ctx.fill_preserve()
    if gloss > 0 and x1 > x0 and y1 > y0:
        ctx.clip()
        w, h = x1 - x0, y1 - y0
        g = cairo.RadialGradient(x0 + w * 0.34, y0 + h * 0.24, 0, x0 + w * 0.34, y0 + h * 0.24,
                                 max(w, h) * 0.42)
        g.add_color_stop_rgba(0.0, 1, 1, 1, gloss)
        g.add_color_stop_rgba(1.0, 1, 1, 1, 0.0)
        ctx.set_source(g)
        ctx.paint()
    ctx.restore()
    ctx.new_path()


def flat(ctx, build, fill, alpha=1.0):
    """Fills the shape(s) of build() with one flat colour, no outline."""
    ctx.save()
    ctx.new_path()
    build(ctx)
    colour(ctx, fill, alpha)
    ctx.fill()
    ctx.restore()


def stroke(ctx, build, c=INK, width=4.0, alpha=1.0, dash=None):
    """Strokes the path of build() with round caps and joins."""
    ctx.save()
    ctx.new_path()
    build(ctx)
    colour(ctx, c, alpha)
    ctx.set_line_width(width)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    if dash:
        ctx.set_dash(dash)
    ctx.stroke()
    ctx.restore()


def shadow(ctx, build, dx=0.0, dy=6.0, alpha=0.22, spread=0.0):
    """A soft drop shadow of the shape(s): drawn offset, in translucent ink."""
    ctx.save()
    ctx.translate(dx, dy)
    ctx.new_path()
    build(ctx)
    colour(ctx, INK, alpha)
    if spread > 0:
        ctx.set_line_width(spread * 2)
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        ctx.stroke_preserve()
    ctx.fill()
    ctx.restore()


def vertical_gradient(ctx, x, y, w, h, stops):
    """Fills a rectangle with a top-to-bottom gradient; stops are (offset, colour)."""
    grad = cairo.LinearGradient(0, y, 0, y + h)
    for off, c in stops:
        grad.add_color_stop_rgb(off, *[v / 255.0 for v in c])
    ctx.save()
    ctx.rectangle(x, y, w, h)
    ctx.set_source(grad)
    ctx.fill()
    ctx.restore()


def glow(ctx, cx, cy, r, c=WHITE, alpha=0.6):
    """A soft round glow fading to transparent at radius r."""
    g = cairo.RadialGradient(cx, cy, 0, cx, cy, r)
    g.add_color_stop_rgba(0, c[0] / 255.0, c[1] / 255.0, c[2] / 255.0, alpha)
    g.add_color_stop_rgba(1, c[0] / 255.0, c[1] / 255.0, c[2] / 255.0, 0)
    ctx.save()
    ctx.set_source(g)
    circle(ctx, cx, cy, r)
    ctx.fill()
    ctx.restore()


# ---------------------------------------------------------------- faces

def smile_face(ctx, cx, cy, s, mood="happy", eyes=True, cheeks=True, line=None):
    """A friendly face of size s (eye distance about s / 2) centred at (cx, cy).

    mood: "happy" (open smile), "calm" (small smile), "sad" (frown) or "wow" (round mouth).
    """
    lw = line if line is not None else max(1.5, s * 0.09)
    ex = s * 0.26
    ey = cy - s * 0.12
    if eyes:
        for sx in (-1, 1):
            flat(ctx, lambda c, sx=sx: ellipse(c, cx + sx * ex, ey, s * 0.09, s * 0.13), INK)
            flat(ctx, lambda c, sx=sx: circle(c, cx + sx * ex + s * 0.03, ey - s * 0.05, s * 0.035),
                 WHITE)
    if cheeks:
        from .palette import CHEEK
        for sx in (-1, 1):
            flat(ctx, lambda c, sx=sx: ellipse(c, cx + sx * s * 0.42, cy + s * 0.1, s * 0.1, s * 0.065),
                 CHEEK, 0.75)
    my = cy + s * 0.12
    if mood == "happy":
        def mouth(c):
            c.new_sub_path()
            c.arc(cx, my - s * 0.04, s * 0.2, math.radians(15), math.radians(165))
            c.close_path()
        flat(ctx, mouth, (150, 40, 40))
        stroke(ctx, mouth, INK, lw * 0.8)
    elif mood == "calm":
        stroke(ctx, lambda c: c.arc(cx, my - s * 0.1, s * 0.18, math.radians(30), math.radians(150)),
               INK, lw)
    elif mood == "sad":
        stroke(ctx, lambda c: c.arc(cx, my + s * 0.16, s * 0.16, math.radians(210), math.radians(330)),
               INK, lw)
    elif mood == "wow":
        flat(ctx, lambda c: ellipse(c, cx, my + s * 0.02, s * 0.08, s * 0.1), (150, 40, 40))
        stroke(ctx, lambda c: ellipse(c, cx, my + s * 0.02, s * 0.08, s * 0.1), INK, lw * 0.7)


# ---------------------------------------------------------------- lettering

def set_font(ctx, size):
    """Selects the bold lettering font at the given size."""
    ctx.select_font_face(LETTERING_FONT, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(size)


def text_width(ctx, text, size):
    """Advance width of text in the lettering font at size."""
    set_font(ctx, size)
    return ctx.text_extents(text).x_advance


def fit_size(ctx, text, size, max_width):
    """The largest size not above `size` at which text fits max_width."""
    while size > 6 and text_width(ctx, text, size) > max_width:
        size -= 1
    return size


def lettering(ctx, text, cx, cy, size, fill=WHITE, ink=INK, line=None, max_width=None,
              shadow_dy=None):
    """Outlined, centred lettering: a thick ink stroke under a shaded fill."""
    if max_width:
        size = fit_size(ctx, text, size, max_width)
    set_font(ctx, size)
    ext = ctx.text_extents(text)
    x = cx - (ext.x_bearing + ext.width / 2)
    y = cy - (ext.y_bearing + ext.height / 2)
    lw = line if line is not None else size * 0.1
    ctx.save()
    if shadow_dy:
        ctx.new_path()
        ctx.move_to(x, y + shadow_dy)
        ctx.text_path(text)
        colour(ctx, INK, 0.3)
        ctx.set_line_width(lw * 2)
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        ctx.stroke_preserve()
        ctx.fill()
    ctx.new_path()
    ctx.move_to(x, y)
    ctx.text_path(text)
    colour(ctx, ink)
    ctx.set_line_width(lw * 2)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.stroke_preserve()
    grad = cairo.LinearGradient(0, y + ext.y_bearing, 0, y + ext.y_bearing + ext.height)
    grad.add_color_stop_rgb(0, *[v / 255.0 for v in lighter(fill, 0.3)])
    grad.add_color_stop_rgb(1, *[v / 255.0 for v in darker(fill, 0.12)])
    ctx.set_source(grad)
    ctx.fill()
    ctx.restore()
    ctx.new_path()
    return size
