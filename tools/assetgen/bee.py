"""The Quorrin bee: one drawer for every bee in the game, seen from the side or from above.

A bee is round, yellow with soft black stripes, has two glassy wings, antennae with little
balls, big eyes and a smile. Two wing phases make the flapping frames.
"""

import math

from .palette import BLACK_BEE, HONEY, INK, WING, WHITE, AMBER
from .style import blob, circle, ellipse, flat, smile_face, stroke, polygon


def _wings_side(ctx, u, phase):
    lw = 3.2 * u
    if phase == 0:
        wings = [(-10, -30, 15, 25, -28), (6, -33, 17, 28, 18)]
    else:
        wings = [(-18, -22, 17, 13, -62), (-2, -25, 20, 14, -40)]
    for x, y, rx, ry, a in wings:
        blob(ctx, lambda c, x=x, y=y, rx=rx, ry=ry, a=a: ellipse(c, x * u, y * u, rx * u, ry * u, a),
             WING, line=lw * 0.75, gloss=0.6, shade=0.1)


def side_bee(ctx, cx, cy, size, facing=1, phase=0, mood="happy", crown=False, body=HONEY):
    """A bee seen from the side, about `size` long, facing right (1) or left (-1).

    phase 0 has the wings up, phase 1 swept back: the two frames of a wing flap.
    """
    u = size / 100.0
    lw = 3.6 * u
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(facing, 1)
    # wings behind the body
    _wings_side(ctx, u, phase)
    # stinger
    blob(ctx, lambda c: polygon(c, [(-38 * u, 0), (-52 * u, 10 * u), (-37 * u, 16 * u)]), INK,
         line=lw * 0.5, gloss=0)
    # body with stripes
    def body_path(c):
        ellipse(c, -8 * u, 8 * u, 33 * u, 27 * u)
    blob(ctx, body_path, body, line=lw)
    ctx.save()
    ctx.new_path()
    body_path(ctx)
    ctx.clip()
    for sx in (-30, -12):
        flat(ctx, lambda c, sx=sx: ellipse(c, sx * u, 8 * u, 6.5 * u, 32 * u, 12), BLACK_BEE)
    ctx.restore()
    # antennae
    for ax, ay, bx, by in ((18, -18, 22, -44), (27, -16, 38, -40)):
        stroke(ctx, lambda c, ax=ax, ay=ay, bx=bx, by=by: (
            c.move_to(ax * u, ay * u), c.curve_to(ax * u, (ay - 12) * u, bx * u, (by + 8) * u, bx * u, by * u)),
            INK, lw * 0.8)
        blob(ctx, lambda c, bx=bx, by=by: circle(c, bx * u, by * u, 4.5 * u), INK, line=0, gloss=0.4)
    # head
    blob(ctx, lambda c: circle(c, 24 * u, 0, 22 * u), body, line=lw)
    ctx.save()
    ctx.translate(29 * u, 1 * u)
    ctx.scale(facing, 1)   # keep the face un-mirrored (cheeks and glints stay natural)
    smile_face(ctx, 0, 0, 31 * u, mood=mood, line=lw * 0.7)
    ctx.restore()
    if crown:
        def crown_path(c):
            pts = [(8 * u, -14 * u), (12 * u, -34 * u), (19 * u, -22 * u), (25 * u, -38 * u),
                   (31 * u, -22 * u), (38 * u, -34 * u), (40 * u, -14 * u)]
            polygon(c, pts)
        blob(ctx, crown_path, (255, 214, 40), line=lw * 0.7)
    ctx.restore()


def top_bee(ctx, cx, cy, size, phase=0, mood="happy", body=HONEY):
    """A bee seen from above with its head at the top, about `size` tall.

    Where the game points the bee along its path it flips the picture upside down; so the bee is
    drawn as it is seen from above, mirror-alike left and right and with no face to turn over: the
    big eyes sit on the sides of the head and look the same either way up. `mood` is kept for the
    callers: a bee seen from above shows none.
    """
    del mood
    u = size / 100.0
    lw = 3.6 * u
    ctx.save()
    ctx.translate(cx, cy)
    if phase == 0:
        wings = [(-26, -4, 22, 15, -28), (26, -4, 22, 15, 28)]
    else:
        wings = [(-22, 2, 17, 11, -55), (22, 2, 17, 11, 55)]
    for x, y, rx, ry, a in wings:
        blob(ctx, lambda c, x=x, y=y, rx=rx, ry=ry, a=a: ellipse(c, x * u, y * u, rx * u, ry * u, a),
             WING, line=lw * 0.75, gloss=0.6, shade=0.1)
    blob(ctx, lambda c: polygon(c, [(-6 * u, 40 * u), (0, 50 * u), (6 * u, 40 * u)]), INK, line=lw * 0.5,
         gloss=0)

    def body_path(c):
        ellipse(c, 0, 14 * u, 23 * u, 29 * u)
    blob(ctx, body_path, body, line=lw, gloss=0.2)
    ctx.save()
    ctx.new_path()
    body_path(ctx)
    ctx.clip()
    for sy in (12, 28):
        flat(ctx, lambda c, sy=sy: ellipse(c, 0, sy * u, 30 * u, 5.5 * u), BLACK_BEE)
    ctx.restore()
    for sx in (-1, 1):
        stroke(ctx, lambda c, sx=sx: (c.move_to(sx * 6 * u, -36 * u),
                                      c.curve_to(sx * 8 * u, -46 * u, sx * 14 * u, -48 * u, sx * 17 * u, -50 * u)),
               INK, lw * 0.8)
        blob(ctx, lambda c, sx=sx: circle(c, sx * 17 * u, -50 * u, 4.5 * u), INK, line=0, gloss=0.4)
    # the head from above: round, with the two big eyes bulging out on its sides
    blob(ctx, lambda c: circle(c, 0, -20 * u, 17 * u), body, line=lw, gloss=0.2)
    for sx in (-1, 1):
        blob(ctx, lambda c, sx=sx: ellipse(c, sx * 13 * u, -23 * u, 7.5 * u, 10 * u, sx * 15), INK, line=0,
             gloss=0)
        flat(ctx, lambda c, sx=sx: circle(c, sx * 13 * u, -23 * u, 2.8 * u), WHITE)
    ctx.restore()


def bee_badge(ctx, cx, cy, r):
    """A round honey coin with a little bee on it: the Bee Point symbol."""
    blob(ctx, lambda c: circle(c, cx, cy, r), AMBER, line=r * 0.12)
    blob(ctx, lambda c: circle(c, cx, cy, r * 0.78), HONEY, line=0, gloss=0.5)
    side_bee(ctx, cx + r * 0.05, cy + r * 0.08, r * 1.25, phase=0)
