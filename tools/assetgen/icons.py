"""The program's icon: the Quorrin bee on a honeycomb cell, at every size the desktop's icon theme
uses (assets/icons/quorrin-N.png, installed as hicolor/NxN/apps/quorrin.png), plus 192 and 512
for the browser build's manifest. Small sizes drop the outline details that would blur; the
16 px one is drawn pixel by pixel (a scaled drawing blurs into brown at that size).
"""

from .bee import side_bee
from .palette import BLACK_BEE, HONEY, HONEY_LIGHT, INK, WAX_DEEP, WHITE
from .picture import Picture
from .style import blob, hexagon

THEME_SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)
WEB_SIZES = (192, 512)
SIZES = tuple(sorted(set(THEME_SIZES) | set(WEB_SIZES)))


def icon_name(size):
    return "quorrin-%d.png" % size


# The 16 px icon, one letter a pixel: the cell, the bee's wing, striped body and eye.
PIXELS_16 = (
    "......KKKK......",
    "....KKWWWWKK....",
    "..KKWWWWWWWWKK..",
    "KKWWhhhhhhhhWWKK",
    "KWWhhwwwhhhhhWWK",
    "KWhhwwwwwhhhhhWK",
    "KWhhhwwwKKKKhhWK",
    "KWhhhKKKYBYYKhWK",
    "KWhhKYBYYBYYeKWK",
    "KWhhKYBYYBYYYKWK",
    "KWhhhKBYYBYYKhWK",
    "KWWhhhKKKKKKhWWK",
    "KKWWhhhhhhhhWWKK",
    "..KKWWWWWWWWKK..",
    "....KKWWWWKK....",
    "......KKKK......",
)
PIXEL_COLOURS = {"K": INK, "W": WAX_DEEP, "h": HONEY_LIGHT, "Y": HONEY, "B": BLACK_BEE, "w": WHITE, "e": INK}


def _pixels(ctx, w, h):
    for y, row in enumerate(PIXELS_16):
        for x, letter in enumerate(row):
            if letter in PIXEL_COLOURS:
                r, g, b = PIXEL_COLOURS[letter]
                ctx.set_source_rgb(r / 255.0, g / 255.0, b / 255.0)
                ctx.rectangle(x, y, 1, 1)
                ctx.fill()


def _icon(size):
    if size == len(PIXELS_16):
        return _pixels

    def draw(ctx, w, h):
        line = max(1.0, w * 0.035)
        # a honeycomb cell filling the square, flat sides left and right
        blob(ctx, lambda c: hexagon(c, w / 2, h / 2, w * 0.49, h * 0.49, rounding=w * 0.06), WAX_DEEP, line=line,
             ink=INK, gloss=0.0)
        blob(ctx, lambda c: hexagon(c, w / 2, h / 2, w * 0.41, h * 0.41, rounding=w * 0.05), HONEY_LIGHT,
             line=0 if size < 32 else line * 0.6, ink=INK, gloss=0.4)
        side_bee(ctx, w * 0.52, h * 0.54, w * 0.78, facing=1, phase=0, body=HONEY)
    return draw


def pictures():
    return [Picture(icon_name(s), s, s, _icon(s), "the program's icon: the bee on a honeycomb cell",
                    "the window's icon (quorrin-128), the menu entry's icon theme, the browser manifest",
                    "%d x %d, a size of the icon theme%s" % (s, s, " and of the browser manifest" if s in WEB_SIZES else ""),
                    kind="icon")
            for s in SIZES]
