"""Fitting a drawing into a picture: measures where a drawer paints at size 100 and gives the size
and centre that fill a w x h box (so hit boxes match what is drawn)."""

import cairo

_cache = {}


def extents(draw, key):
    """(left, top, right, bottom) of what draw(ctx, 0, 0, 100) paints (alpha above 1/8)."""
    if key in _cache:
        return _cache[key]
    n = 400
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, n, n)
    ctx = cairo.Context(surface)
    draw(ctx, n / 2, n / 2, 100.0)
    surface.flush()
    data, stride = surface.get_data(), surface.get_stride()
    xs, ys = [], []
    for y in range(n):
        row = data[y * stride:(y + 1) * stride]
        for x in range(0, n):
            if row[x * 4 + 3] > 32:
                xs.append(x)
                ys.append(y)
    box = (min(xs) - n / 2, min(ys) - n / 2, max(xs) + 1 - n / 2, max(ys) + 1 - n / 2)
    _cache[key] = box
    return box


def fit(draw, key, w, h, margin=1.0):
    """(size, cx, cy) so that draw(ctx, cx, cy, size) fills the w x h box, `margin` inside it."""
    left, top, right, bottom = extents(draw, key)
    size = 100.0 * min((w - 2 * margin) / (right - left), (h - 2 * margin) / (bottom - top))
    k = size / 100.0
    return size, w / 2 - k * (left + right) / 2, h / 2 - k * (top + bottom) / 2
