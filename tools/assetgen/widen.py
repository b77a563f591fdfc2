"""Backgrounds drawn wider than the 1024-unit design area.

The true-shape fit shows the scenery beyond the design area on screens wider than 4:3 (up to
21:9, WIDE_SCREEN_WIDTH), so every picture that fills the screen is drawn that wide.

The instruction, pause and hive upgrade popups narrow their whole layer to 0.75 about the screen's
centre and move it right by 113, and widen their background again by 1.4 (1.05 in all); game 6's
front layer is not widened (0.75). So a background drawn 1024 wide leaves the left of the screen
bare there. These pictures keep their 1024-wide drawing in the middle, exactly what the games show
at full width, and continue it past both sides by mirroring the band next to each edge.
"""

import cairo

from .play_geometry import POPUP_BACKGROUND_WIDTH, POPUP_FRONT_WIDTH, WIDE_SCREEN_WIDTH

SCREEN_W = 1024


def mirrored_sides(draw):
    """A drawer of any width w >= 1024: draw's 1024-wide picture in the middle, mirrored outwards."""
    def paint(ctx, w, h):
        inner = cairo.ImageSurface(cairo.FORMAT_ARGB32, SCREEN_W, int(h))
        draw(cairo.Context(inner), float(SCREEN_W), float(h))
        inner.flush()
        side = (w - SCREEN_W) / 2
        ctx.save()
        ctx.set_source_surface(inner, side, 0)
        ctx.paint()
        ctx.restore()
        # left band: mirrored about the left edge of the middle; right band: about its right edge
        for clip_x, mirror_at in ((0, side), (side + SCREEN_W, side + 2 * SCREEN_W)):
            ctx.save()
            ctx.rectangle(clip_x, 0, side, h)
            ctx.clip()
            ctx.translate(mirror_at, 0)
            ctx.scale(-1, 1)
            ctx.set_source_surface(inner, 0, 0)
            ctx.paint()
            ctx.restore()
    return paint


def padded_sides(draw):
    """A drawer of any width w >= 1024: draw's 1024-wide picture in the middle, its edge columns
    drawn on outwards (for skies and veils whose side bands must not repeat a sun or a clear spot)."""
    def paint(ctx, w, h):
        inner = cairo.ImageSurface(cairo.FORMAT_ARGB32, SCREEN_W, int(h))
        draw(cairo.Context(inner), float(SCREEN_W), float(h))
        inner.flush()
        pattern = cairo.SurfacePattern(inner)
        pattern.set_extend(cairo.EXTEND_PAD)
        pattern.set_matrix(cairo.Matrix(x0=-(w - SCREEN_W) / 2))
        ctx.save()
        ctx.set_source(pattern)
        ctx.rectangle(0, 0, w, h)
        ctx.fill()
        ctx.restore()
    return paint


def screen_width():
    return WIDE_SCREEN_WIDTH


def background_width():
    return POPUP_BACKGROUND_WIDTH


def front_width():
    return POPUP_FRONT_WIDTH
