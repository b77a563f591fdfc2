"""The bees' neighbours: spider, fly and bird, drawn in the same friendly style."""

import math

from .palette import BLACK_BEE, INK, RED, STONE, WHITE, WING, ORANGE, BLUE, darker
from .style import blob, circle, ellipse, flat, polygon, smile_face, stroke


def spider(ctx, cx, cy, size, thread=0.0, mood="calm"):
    """A round purple-black spider; thread > 0 draws its thread going up that far."""
    u = size / 100.0
    lw = 3.5 * u
    body = (84, 62, 110)
    if thread > 0:
        stroke(ctx, lambda c: (c.move_to(cx, cy - 30 * u), c.line_to(cx, cy - 30 * u - thread)), INK, 2.5 * u)
    for sx in (-1, 1):
        for i, a in enumerate((-35, -10, 15, 40)):
            ang = math.radians(a)
            kx = cx + sx * (30 + 8 * math.cos(ang)) * u
            ky = cy + (math.sin(ang) * 30 - 14) * u
            ex = cx + sx * (48 + 4 * i) * u
            ey = cy + (math.sin(ang) * 36 + 14) * u
            path = lambda c, kx=kx, ky=ky, ex=ex, ey=ey, sx=sx: (
                c.move_to(cx + sx * 14 * u, cy + (i * 6 - 6) * u), c.line_to(kx, ky), c.line_to(ex, ey))
            stroke(ctx, path, INK, 8 * u)
            stroke(ctx, path, darker(body, 0.1), 4 * u)
    blob(ctx, lambda c: circle(c, cx, cy + 4 * u, 30 * u), body, line=lw, gloss=0.35)
    smile_face(ctx, cx, cy + 2 * u, 36 * u, mood=mood)
    for sx in (-1, 1):
        flat(ctx, lambda c, sx=sx: circle(c, cx + sx * 9 * u, cy - 5 * u, 7.5 * u), WHITE)
        flat(ctx, lambda c, sx=sx: circle(c, cx + sx * 9 * u, cy - 4 * u, 4.2 * u), INK)


def fly(ctx, cx, cy, size, facing=1):
    """A grey house fly with big red eyes, seen from the side."""
    u = size / 100.0
    lw = 3.5 * u
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(facing, 1)
    for x, y, a in ((-6, -26, -30), (8, -28, 15)):
        blob(ctx, lambda c, x=x, y=y, a=a: ellipse(c, x * u, y * u, 13 * u, 24 * u, a), WING, line=lw * 0.7,
             gloss=0.5, shade=0.1)
    for i in range(3):
        stroke(ctx, lambda c, i=i: (c.move_to((-10 + i * 12) * u, 16 * u), c.line_to((-16 + i * 14) * u, 34 * u)),
               INK, 3.2 * u)
    blob(ctx, lambda c: ellipse(c, -6 * u, 6 * u, 30 * u, 20 * u), (110, 112, 120), line=lw, gloss=0.35)
    blob(ctx, lambda c: circle(c, 24 * u, 0, 17 * u), (130, 132, 140), line=lw, gloss=0.3)
    blob(ctx, lambda c: circle(c, 30 * u, -6 * u, 11 * u), RED, line=lw * 0.8, gloss=0.6)
    flat(ctx, lambda c: circle(c, 33 * u, -9 * u, 3 * u), WHITE)
    stroke(ctx, lambda c: (c.move_to(30 * u, 10 * u), c.line_to(40 * u, 14 * u)), INK, 3 * u)
    ctx.restore()


def bird(ctx, cx, cy, size, facing=1, phase=0):
    """A round blue bird with an orange beak, flapping."""
    u = size / 100.0
    lw = 3.5 * u
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(facing, 1)
    blob(ctx, lambda c: polygon(c, [(-30 * u, 0), (-52 * u, -14 * u), (-50 * u, 10 * u)]), darker(BLUE, 0.15),
         line=lw, gloss=0)
    blob(ctx, lambda c: ellipse(c, 0, 0, 36 * u, 28 * u), BLUE, line=lw, gloss=0.35)
    flat(ctx, lambda c: ellipse(c, 6 * u, 10 * u, 22 * u, 14 * u), (220, 238, 255))
    wing_a = -35 if phase == 0 else 25
    blob(ctx, lambda c: ellipse(c, -6 * u, -6 * u, 20 * u, 11 * u, wing_a), darker(BLUE, 0.1), line=lw, gloss=0.2)
    blob(ctx, lambda c: polygon(c, [(30 * u, -6 * u), (48 * u, 0), (30 * u, 6 * u)]), ORANGE, line=lw * 0.8,
         gloss=0.2)
    flat(ctx, lambda c: circle(c, 20 * u, -8 * u, 5 * u), INK)
    flat(ctx, lambda c: circle(c, 21.5 * u, -9.5 * u, 1.8 * u), WHITE)
    ctx.restore()


def pebble(ctx, cx, cy, w, h):
    """A grey rounded stone block (maze walls)."""
    from .style import rounded_rect
    blob(ctx, lambda c: rounded_rect(c, cx - w / 2, cy - h / 2, w, h, min(w, h) * 0.25), STONE, line=3.0,
         gloss=0.35)
