"""Pictures of game 2, nectar hunt: garden pages 2 and 3, the bird's four frames, the countdown,
the timer frame with its two bars, the nectar marker's five frames, the lives panel, the two
first-play overlay pages and the next button (shared with fly hunt).

The pages: page 1 ("ZQ_NH_BG_1.png", `game_backdrops`) repeats itself; the game stacks the pages
1 -> 2 -> 3 -> 1 upwards. Pages 2 and 3 draw their own path and garden in the middle, and in a
band along each edge exactly what page 1 draws there (its path, its items, its pebbles), so
every join looks like page 1 joining itself. Their own decorations keep to the middle rows and
clear of the game's flowers on that page (`play_geometry`).
"""

import math
import random

from . import play_geometry as g
from .bee import top_bee
from .flora import blossom, leaf
from .game_backdrops import (LAWN, PATH_WIDTH, SAND, lawn, page_item, page_items, path_pebbles, path_x,
                             sand_path)
from .hud import hand
from .palette import (AMBER, BLUE, BROWN, CHEEK, GREEN_OK, HONEY, HONEY_LIGHT, INK, LEAF, LEAF_DARK, ORANGE,
                      PANEL_DEEP, RED, STONE, WATER, WHITE, WOOD, WOOD_DARK, darker, lighter)
from .picture import Picture, button
from .style import (blob, circle, colour, drop, ellipse, flat, glow, heart, hexagon, lettering, polygon,
                    rounded_rect, smile_face, star, stroke)
from .widgets import board, plate, round_button
from .widen import background_width, mirrored_sides

H = 768


# ---------------------------------------------------------------- garden pages 2 and 3

def _slope(f, y, d=0.5):
    return (f(y + d) - f(y - d)) / (2 * d)


def _hermite(points):
    """A smooth x(y) through (y, x, slope) points; a slope of None is taken from the neighbours."""
    pts = []
    for i, (y, x, m) in enumerate(points):
        if m is None:
            (y0, x0, _), (y1, x1, _) = points[i - 1], points[i + 1]
            m = (x1 - x0) / (y1 - y0)
        pts.append((y, x, m))

    def x_at(y):
        for i in range(len(pts) - 1):
            if pts[i][0] <= y <= pts[i + 1][0]:
                break
        (y0, x0, m0), (y1, x1, m1) = pts[i], pts[i + 1]
        d = y1 - y0
        t = (y - y0) / d
        return ((2 * t ** 3 - 3 * t ** 2 + 1) * x0 + (t ** 3 - 2 * t ** 2 + t) * d * m0
                + (-2 * t ** 3 + 3 * t ** 2) * x1 + (t ** 3 - t ** 2) * d * m1)
    return x_at


def _page_path(points):
    """A path that is page 1's in the edge bands and runs through the (y, x) `points` in between,
    meeting page 1's path with its own direction where the bands end."""
    a, b = g.PAGE_BAND, H - g.PAGE_BAND
    own = _hermite([(a, path_x(a), _slope(path_x, a))] + [(y, x, None) for y, x in points] +
                   [(b, path_x(b), _slope(path_x, b))])

    def x_at(y):
        return path_x(y) if y <= a or y >= b else own(y)
    return x_at


PATHS = {
    2: _page_path([(250, 760), (420, 520), (560, 330)]),
    3: _page_path([(200, 560), (384, 430), (560, 330)]),
}


def _flowers_on_page(page):
    """The game's flowers of a page in picture coordinates (y down)."""
    return [(x, H - y) for x, y in g.NH_FLOWERS[page]]


def _pond(ctx, cx, cy, rx, ry):
    """A little pond with a stone rim, lily pads and one water lily."""
    rnd = random.Random(7)
    stones = []
    for i in range(22):
        a = 2 * math.pi * i / 22
        stones.append((cx + math.cos(a) * (rx + 8), cy + math.sin(a) * (ry + 7), rnd.uniform(11, 15)))
    blob(ctx, lambda c: [ellipse(c, x, y, r, r * 0.75) for x, y, r in stones], STONE, line=3.5, gloss=0.3)
    blob(ctx, lambda c: ellipse(c, cx, cy, rx, ry), WATER, line=4, gloss=0.15, shade=0.3, light=0.2)
    for dx in (-0.45, 0.1):
        stroke(ctx, lambda c, dx=dx: (c.move_to(cx + dx * rx, cy - ry * 0.35),
                                      c.curve_to(cx + (dx + 0.1) * rx, cy - ry * 0.45, cx + (dx + 0.2) * rx,
                                                 cy - ry * 0.25, cx + (dx + 0.3) * rx, cy - ry * 0.35)),
               (220, 244, 255), 3.5, alpha=0.8)
    for px, py, r, a in ((-0.45, 0.3, 22, 20), (0.35, -0.2, 26, 200), (0.5, 0.4, 18, 110)):
        def pad(c, px=px, py=py, r=r, a=a):
            x, y = cx + px * rx, cy + py * ry
            c.new_sub_path()
            c.arc(x, y, r, math.radians(a + 25), math.radians(a + 360 - 25))
            c.line_to(x, y)
            c.close_path()
        blob(ctx, pad, LEAF, line=3, gloss=0.3)
    blossom(ctx, cx + 0.35 * rx, cy - 0.2 * ry, 11, 1, 3, face=False, line=2.5)


def _veg_bed(ctx, cx, cy, w, h):
    """A wooden raised bed with soil and two rows of cabbages and carrot tops."""
    x0, y0 = cx - w / 2, cy - h / 2
    blob(ctx, lambda c: rounded_rect(c, x0, y0, w, h, 12), WOOD, line=5, gloss=0.2)
    blob(ctx, lambda c: rounded_rect(c, x0 + 12, y0 + 12, w - 24, h - 24, 8), BROWN, line=3, gloss=0.05,
         shade=0.3)
    for i in range(1, 4):
        stroke(ctx, lambda c, i=i: (c.move_to(x0 + w * i / 4, y0 + 3), c.line_to(x0 + w * i / 4, y0 + 10)),
               WOOD_DARK, 2.5)
        stroke(ctx, lambda c, i=i: (c.move_to(x0 + w * i / 4, y0 + h - 10), c.line_to(x0 + w * i / 4, y0 + h - 3)),
               WOOD_DARK, 2.5)
    n = 4
    for i in range(n):
        x = x0 + 12 + (w - 24) * (i + 0.5) / n
        # cabbage
        y = y0 + h * 0.36
        blob(ctx, lambda c, x=x, y=y: (circle(c, x - 8, y + 2, 10), circle(c, x + 8, y + 2, 10), circle(c, x, y - 5, 11)),
             (150, 210, 90), line=3, gloss=0.35)
        stroke(ctx, lambda c, x=x, y=y: (c.move_to(x, y + 6), c.line_to(x, y - 8)), LEAF_DARK, 2)
        # carrot tops
        y = y0 + h * 0.7
        flat(ctx, lambda c, x=x, y=y: ellipse(c, x, y + 6, 6, 4), ORANGE)
        for a in (-30, 0, 30):
            leaf(ctx, x, y + 4, 16, -90 + a, LEAF, line=2)


def _watering_can(ctx, cx, cy, s):
    """A round blue watering can lying still on the lawn."""
    u = s / 100.0
    stroke(ctx, lambda c: (c.move_to(cx + 20 * u, cy - 5 * u), c.line_to(cx + 55 * u, cy - 35 * u)), INK, 13 * u)
    stroke(ctx, lambda c: (c.move_to(cx + 20 * u, cy - 5 * u), c.line_to(cx + 55 * u, cy - 35 * u)),
           darker(BLUE, 0.1), 6 * u)
    blob(ctx, lambda c: ellipse(c, cx + 58 * u, cy - 38 * u, 9 * u, 6 * u, -40), darker(BLUE, 0.1), line=3 * u)
    stroke(ctx, lambda c: c.arc(cx - 6 * u, cy - 28 * u, 22 * u, math.radians(200), math.radians(340)), INK, 11 * u)
    stroke(ctx, lambda c: c.arc(cx - 6 * u, cy - 28 * u, 22 * u, math.radians(200), math.radians(340)),
           darker(BLUE, 0.1), 5 * u)
    blob(ctx, lambda c: rounded_rect(c, cx - 38 * u, cy - 30 * u, 64 * u, 56 * u, 16 * u), BLUE, line=4 * u,
         gloss=0.45)
    flat(ctx, lambda c: rounded_rect(c, cx - 30 * u, cy - 2 * u, 48 * u, 8 * u, 4 * u), lighter(BLUE, 0.3), 0.7)


def _stepping_stones(ctx, pts):
    for x, y, r in pts:
        blob(ctx, lambda c, x=x, y=y, r=r: ellipse(c, x, y, r, r * 0.72), lighter(STONE, 0.15), line=3.5, gloss=0.35)


def _scatter(ctx, page, seed, count, avoid):
    """Bushes, small faceless blossoms and tufts in the page's middle, clear of the path, the game's
    flowers and the boxes in `avoid` (x0, y0, x1, y1)."""
    rnd = random.Random(seed)
    centre = PATHS[page]
    flowers = _flowers_on_page(page)
    lo, hi = g.PAGE_MIDDLE
    placed = []
    for _ in range(count):
        x, y, kind, fl = rnd.uniform(30, 994), rnd.uniform(lo + 45, hi - 45), rnd.random(), rnd.randint(1, 7)
        if abs(x - centre(y)) < PATH_WIDTH / 2 + 48:
            continue
        if any(math.hypot(x - fx, y - fy) < 78 for fx, fy in flowers):
            continue
        if any(x0 - 40 <= x <= x1 + 40 and y0 - 40 <= y <= y1 + 40 for x0, y0, x1, y1 in avoid):
            continue
        if any(math.hypot(x - px, y - py) < 96 for px, py, _, _ in placed):
            continue
        placed.append((x, y, kind, fl))
    for x, y, kind, fl in sorted(placed, key=lambda p: p[1]):
        page_item(ctx, x, y, kind, fl)


def _page(page):
    def draw(ctx, w, h):
        lawn(ctx, w, h)
        # page 1 lies above and below every page's band, so its path is drawn there
        sand_path(ctx, h, path_x, -h)
        sand_path(ctx, h, PATHS[page], 0)
        sand_path(ctx, h, path_x, h)
        if page == 2:
            pond = (865, 500, 112, 66)
            _pond(ctx, *pond)
            stones = [(770, 600, 16), (735, 630, 14)]
            _stepping_stones(ctx, stones)
            avoid = [(pond[0] - pond[2] - 20, pond[1] - pond[3] - 20, pond[0] + pond[2] + 20, pond[1] + pond[3] + 20),
                     (715, 585, 790, 645)]
        else:
            bed = (250, 215, 190, 110)
            _veg_bed(ctx, *bed)
            _watering_can(ctx, 525, 600, 62)
            avoid = [(bed[0] - bed[2] / 2, bed[1] - bed[3] / 2, bed[0] + bed[2] / 2, bed[1] + bed[3] / 2),
                     (490, 565, 570, 625)]
        _scatter(ctx, page, 50 + page, 60, avoid)
        # the band along each edge: page 1's own items there, in page 1's order
        for y, x, kind, fl in page_items(w, h):
            for dy in (-h, 0, h):
                yy = y + dy
                if -80 <= yy <= 90 or h - 90 <= yy <= h + 80:
                    page_item(ctx, x, yy, kind, fl)
        path_pebbles(ctx, h, PATHS[page], dys=(0,))
        path_pebbles(ctx, h, path_x, dys=(-h, h))
    return draw


# ---------------------------------------------------------------- the bird (seen from above, head up)

BIRD_SPAN = {1: 1.0, 2: 0.78, 3: 0.5, 4: 0.78}     # wing spread of the four flap frames


def bird_top(ctx, cx, cy, size, span=1.0):
    """A round blue bird seen from above flying upwards; `size` is its height, span 0..1 its wings."""
    u = size / 100.0
    lw = 3.4 * u
    body, wing = BLUE, darker(BLUE, 0.12)
    # tail fan
    for a in (-22, 0, 22):
        blob(ctx, lambda c, a=a: ellipse(c, cx + math.sin(math.radians(a)) * 22 * u, cy + 36 * u, 8 * u, 17 * u, a),
             wing, line=lw, gloss=0.1)
    # wings: three feather tips each, their reach set by the span
    for sx in (-1, 1):
        reach = 14 + 40 * span
        lift = (1 - span) * 12

        def wing_path(c, sx=sx, reach=reach, lift=lift):
            c.new_sub_path()
            c.move_to(cx + sx * 12 * u, cy - 12 * u)
            c.curve_to(cx + sx * (12 + reach * 0.5) * u, cy - (22 + lift) * u, cx + sx * (12 + reach) * u,
                       cy - (18 + lift) * u, cx + sx * (14 + reach) * u, cy - (8 + lift) * u)
            for i, (dx, dy) in enumerate(((-4, 8), (-12, 14), (-22, 16))):
                c.curve_to(cx + sx * (14 + reach + 4) * u, cy + (dy - 6 - lift) * u,
                           cx + sx * (14 + reach + dx) * u, cy + (dy - lift) * u,
                           cx + sx * (14 + reach + dx - 3) * u, cy + (dy - lift - 2) * u)
            c.curve_to(cx + sx * (12 + reach * 0.3) * u, cy + (12 - lift) * u, cx + sx * 16 * u, cy + 12 * u,
                       cx + sx * 12 * u, cy + 8 * u)
            c.close_path()
        blob(ctx, wing_path, wing, line=lw, gloss=0.25)
    blob(ctx, lambda c: ellipse(c, cx, cy + 4 * u, 20 * u, 30 * u), body, line=lw, gloss=0.35)
    # head, with the beak pointing the way it flies (up)
    blob(ctx, lambda c: circle(c, cx, cy - 26 * u, 17 * u), body, line=lw, gloss=0.4)
    blob(ctx, lambda c: polygon(c, [(cx - 8 * u, cy - 38 * u), (cx, cy - 53 * u), (cx + 8 * u, cy - 38 * u)]),
         ORANGE, line=lw * 0.8, gloss=0.3)
    for sx in (-1, 1):
        flat(ctx, lambda c, sx=sx: circle(c, cx + sx * 8.5 * u, cy - 29 * u, 5 * u), WHITE)
        flat(ctx, lambda c, sx=sx: circle(c, cx + sx * 8.5 * u, cy - 30.5 * u, 3 * u), INK)
        flat(ctx, lambda c, sx=sx: circle(c, cx + sx * 9.5 * u, cy - 31.8 * u, 1.1 * u), WHITE)
        flat(ctx, lambda c, sx=sx: ellipse(c, cx + sx * 11 * u, cy - 21 * u, 3.2 * u, 2.2 * u), CHEEK, 0.75)
    # light tips on the wing feathers
    for sx in (-1, 1):
        tip = cx + sx * (14 + 14 + 40 * span - 6) * u
        flat(ctx, lambda c, sx=sx, tip=tip: ellipse(c, tip, cy - (4 + (1 - span) * 12) * u, 5 * u, 3 * u, 0),
             lighter(BLUE, 0.35), 0.8)


def _bird(frame):
    def draw(ctx, w, h):
        # the spread wings reach 72 x u to each side, the beak 54 x u up and the tail 53 x u down
        size = min((w / 2 - 3) / 0.73, (h - 6) / 1.08)
        bird_top(ctx, w / 2, 3 + 0.54 * size, size, BIRD_SPAN[frame])
    return draw


# ---------------------------------------------------------------- countdown, timer, marker, lives

COUNTER_FILL = {"3": RED, "2": ORANGE, "1": HONEY, "GO": GREEN_OK}


def _counter(text):
    def draw(ctx, w, h):
        cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 12
        glow(ctx, cx, cy, r + 10, (255, 250, 210), 0.6)
        fill = COUNTER_FILL[text]
        if text == "GO":
            blob(ctx, lambda c: circle(c, cx, cy, r * 0.95), fill, line=9, gloss=0.4)
            lettering(ctx, "GO!", cx + 4, cy + 2, r * 0.82, WHITE, line=8, max_width=r * 1.6, shadow_dy=5)
        else:
            blob(ctx, lambda c: hexagon(c, cx, cy, r, rounding=r * 0.2), fill, line=9, gloss=0.4)
            blob(ctx, lambda c: hexagon(c, cx, cy, r * 0.78, rounding=r * 0.16), lighter(fill, 0.15), line=0,
                 gloss=0.2)
            lettering(ctx, text, cx, cy + 4, r * 1.25, WHITE, line=9, shadow_dy=6)
    return draw


def _timer_frame(ctx, w, h):
    """Tall honey frame around a dark channel. The bar is centred 250 above the frame's bottom
    edge, so the frame keeps a deeper foot below the channel than above it."""
    bw, bh = g.NH_TIMER_BAR
    bw = bw * w / g.NH_TIMER_FRAME[0]      # the bar's width in this picture's drawing units
    cx = w / 2
    bar_top = h - g.NH_TIMER_BAR_AT[1] - bh / 2
    bar_bottom = bar_top + bh
    blob(ctx, lambda c: rounded_rect(c, 2, 3, w - 4, h - 6, (w - 4) / 2), AMBER, line=3.5, gloss=0.35)
    blob(ctx, lambda c: rounded_rect(c, cx - bw / 2 - 3, bar_top - 3, bw + 6, bh + 6, bw / 2 + 3), PANEL_DEEP,
         line=2.5, gloss=0.05, shade=0.2, light=0.05)
    # the foot: a honey stud
    blob(ctx, lambda c: circle(c, cx, (bar_bottom + h - 3) / 2 + 1, 6), HONEY_LIGHT, line=2.5, gloss=0.5)
    for i in range(1, 4):
        y = bar_top + bh * i / 4
        flat(ctx, lambda c, y=y: circle(c, 4.5, y, 1.8), darker(AMBER, 0.25))
        flat(ctx, lambda c, y=y: circle(c, w - 4.5, y, 1.8), darker(AMBER, 0.25))


def _timer_bar(fill):
    def draw(ctx, w, h):
        blob(ctx, lambda c: rounded_rect(c, 0.5, 0.5, w - 1, h - 1, (w - 1) / 2), fill, line=0, gloss=0.3,
             shade=0.15)
        flat(ctx, lambda c: rounded_rect(c, w * 0.18, 10, w * 0.2, h - 20, w * 0.1), WHITE, 0.45)
    return draw


def _marker(frame):
    """Nectar ready: a honey drop bobbing over the flower's face in a soft glow, with twinkles."""
    def draw(ctx, w, h):
        phase = 2 * math.pi * (frame - 1) / 5
        cx, cy = w / 2, h / 2
        glow(ctx, cx, cy, 34, (255, 240, 150), 0.35 + 0.15 * math.sin(phase))
        stroke(ctx, lambda c: circle(c, cx, cy, 24), HONEY_LIGHT, 3, alpha=0.55 + 0.2 * math.sin(phase))
        dy = cy - 36 + 3.5 * math.sin(phase)
        glow(ctx, cx, dy, 22, (255, 236, 120), 0.55)
        blob(ctx, lambda c: drop(c, cx, dy, 21, 29), HONEY, line=3, gloss=0.6)
        for i, (sx, sy) in enumerate(((-20, -46), (21, -40), (16, -56))):
            s = 3.5 + 3.5 * (0.5 + 0.5 * math.sin(phase + i * 2.1))
            ctx.save()
            colour(ctx, WHITE, 0.95)
            star(ctx, cx + sx, cy + sy, s, s * 0.3, points=4)
            ctx.fill()
            ctx.restore()
    return draw


def _lives_panel(ctx, w, h):
    """Lives panel: number on the plate (label centre at 76, 23), a smiling heart on the right."""
    plate(ctx, 6, 4, 94, 34)      # the same plate as the honey panel above it
    blob(ctx, lambda c: heart(c, 102, 22, 29, 26), RED, line=3, gloss=0.5)
    smile_face(ctx, 102, 20, 13, mood="happy", cheeks=False)


def next_button(ctx, w, h):
    """Green round next button with a white arrow (the instruction pages of games 2 and 5)."""
    round_button(ctx, w / 2, h / 2, min(w, h) / 2 - 6, "next", LEAF)


# ---------------------------------------------------------------- first-play overlay

def _arrow(ctx, x0, y0, x1, y1, fill=HONEY, width=16):
    """A fat arrow from (x0, y0) to (x1, y1)."""
    a = math.atan2(y1 - y0, x1 - x0)
    length = math.hypot(x1 - x0, y1 - y0)
    hw, head = width / 2, width * 1.5
    pts = [(0, -hw), (length - head, -hw), (length - head, -hw * 2.2), (length, 0), (length - head, hw * 2.2),
           (length - head, hw), (0, hw)]
    ca, sa = math.cos(a), math.sin(a)
    blob(ctx, lambda c: polygon(c, [(x0 + px * ca - py * sa, y0 + px * sa + py * ca) for px, py in pts]), fill,
         line=4, gloss=0.4)


def _scene_window(ctx, x, y, w, h, draw_inside):
    """A framed little view of the garden, used as the picture on the overlay pages."""
    blob(ctx, lambda c: rounded_rect(c, x, y, w, h, 22), LAWN, line=5, gloss=0.1)
    ctx.save()
    ctx.new_path()
    rounded_rect(ctx, x + 3, y + 3, w - 6, h - 6, 20)
    ctx.clip()
    draw_inside()
    ctx.restore()
    stroke(ctx, lambda c: rounded_rect(c, x, y, w, h, 22), INK, 5)


def _overlay_1(ctx, w, h):
    """Page 1: put a finger on the bee and move it up; fly to the open flowers for nectar (+1).
    The next button lands on (462, 372) of this picture, so the lower row leaves it free."""
    board(ctx, 8, 8, w - 16, h - 16, r=36)

    def garden():
        def curve(c):
            c.move_to(60, 300)
            c.curve_to(200, 200, 60, 120, 190, 0)
        stroke(ctx, curve, darker(LAWN, 0.2), PATH_WIDTH * 0.6 + 8)
        stroke(ctx, curve, SAND, PATH_WIDTH * 0.6)
        for x, y in ((420, 245), (660, 230)):
            blob(ctx, lambda c, x=x, y=y: (circle(c, x - 20, y, 22), circle(c, x + 16, y - 6, 26)), LEAF,
                 line=4, gloss=0.3)
        blossom(ctx, 330, 70, 13, 4, 3, face=False, line=2.5)
        blossom(ctx, 640, 150, 13, 5, 3, face=False, line=2.5)
    _scene_window(ctx, 30, 30, w - 60, 250, garden)
    bee_at, flower_at = (250, 200), (500, 110)
    stroke(ctx, lambda c: (c.move_to(bee_at[0] + 20, bee_at[1] - 40),
                           c.curve_to(300, 90, 390, 80, flower_at[0] - 45, flower_at[1] + 10)),
           WHITE, 6, alpha=0.9, dash=[4, 14])
    blossom(ctx, flower_at[0], flower_at[1], 42, 1, 3, face=True, line=3)
    blob(ctx, lambda c: drop(c, flower_at[0], flower_at[1] - 62, 22, 30), HONEY, line=3, gloss=0.6)
    lettering(ctx, "+1", flower_at[0] + 92, flower_at[1] - 34, 58, HONEY, line=5)
    top_bee(ctx, bee_at[0], bee_at[1], 92)
    hand(ctx, bee_at[0] + 2, bee_at[1] + 6, 96)
    _arrow(ctx, bee_at[0] - 80, bee_at[1] + 50, bee_at[0] - 80, bee_at[1] - 110, WHITE, 18)
    # below: a closed bud gives nothing yet; once open, with its drop, it fills the honey pot
    by = 385
    ctx.save()
    ctx.translate(80, by + 8)
    ctx.scale(2.2, 2.2)
    blossom(ctx, 0, 0, 34, 2, 1, face=False, line=1.6)
    ctx.restore()
    _arrow(ctx, 128, by, 184, by, WHITE, 14)
    blossom(ctx, 250, by + 4, 42, 2, 3, face=True, line=3)
    blob(ctx, lambda c: drop(c, 250, by - 54, 20, 27), HONEY, line=3, gloss=0.6)
    from .scenery import honey_pot
    honey_pot(ctx, 590, by + 4, 96)
    lettering(ctx, "+1", 652, by - 46, 46, HONEY, line=4)


def _overlay_2(ctx, w, h):
    """Page 2: keep away from the bird (a bump costs a heart), three hearts, and the clock runs down."""
    board(ctx, 8, 8, w - 16, h - 16, r=36)

    def garden():
        for x, y in ((90, 220), (600, 70)):
            blob(ctx, lambda c, x=x, y=y: (circle(c, x - 20, y, 22), circle(c, x + 16, y - 6, 26)), LEAF,
                 line=4, gloss=0.3)
        blossom(ctx, 420, 240, 13, 3, 3, face=False, line=2.5)
    _scene_window(ctx, 30, 30, w - 60, 250, garden)
    # the bird comes up at the bee: a bump (stars) and a heart lost
    bird_top(ctx, 400, 205, 120, 0.9)
    top_bee(ctx, 300, 120, 90, mood="wow")
    for x, y, r in ((352, 150, 22), (330, 190, 13), (380, 112, 12)):
        blob(ctx, lambda c, x=x, y=y, r=r: star(c, x, y, r, r * 0.45), (255, 236, 110), line=3.5, gloss=0.5)
    blob(ctx, lambda c: heart(c, 200, 80, 46, 42), RED, line=4, gloss=0.5)
    stroke(ctx, lambda c: (c.move_to(198, 60), c.line_to(206, 74), c.line_to(194, 86), c.line_to(202, 100)), INK, 4)
    lettering(ctx, "-1", 140, 80, 40, WHITE, line=4)
    # a bee flying away safely on the other side, with a tick
    top_bee(ctx, 590, 150, 80)
    blob(ctx, lambda c: circle(c, 650, 95, 24), GREEN_OK, line=4, gloss=0.4)
    stroke(ctx, lambda c: (c.move_to(638, 96), c.line_to(647, 106), c.line_to(663, 84)), WHITE, 7)
    _arrow(ctx, 520, 200, 560, 190, WHITE, 12)
    # below: three hearts (lives) and the clock bar running down from yellow to red
    by = 380
    for i in range(3):
        x = 70 + i * 78
        blob(ctx, lambda c, x=x: heart(c, x, by, 60, 54), RED, line=4, gloss=0.5)
        smile_face(ctx, x, by - 4, 24, mood="happy", cheeks=False)
    for i, (fill, level) in enumerate(((HONEY, 1.0), (HONEY, 0.55), (RED, 0.22))):
        x = 570 + i * 48
        top, bottom = by - 70, by + 70
        blob(ctx, lambda c, x=x: rounded_rect(c, x - 16, top, 32, bottom - top, 16), PANEL_DEEP, line=4, gloss=0)
        ht = (bottom - top - 8) * level
        blob(ctx, lambda c, x=x, ht=ht: rounded_rect(c, x - 11, bottom - 4 - ht, 22, ht, 11), fill, line=0,
             gloss=0.4)


# ---------------------------------------------------------------- catalogue

def pictures():
    """Every picture of nectar hunt (and the next button it shares with fly hunt)."""
    bw, bh = g.NH_BIRD
    fw, fh = g.NH_TIMER_FRAME
    tw, th = g.NH_TIMER_BAR
    pics = [
        Picture("ZQ_NH_BG_%d.png" % page, background_width(), H, mirrored_sides(_page(page)),
                "garden seen from above: lawn, a winding sand path, %s, bushes and flowers" % what,
                "NectarHunt (page %d)" % page,
                "full screen page between page %d below and page %d above; along its top and bottom edge it is "
                "page 1 row for row (%d rows), so both joins look like page 1 joining itself" % (
                    page - 1, page % 3 + 1, g.PAGE_SAME_ROWS))
        for page, what in ((2, "a little pond with lily pads"), (3, "a vegetable bed and a watering can"))
    ]
    for f in (1, 2, 3, 4):
        pics.append(button("ZQ_NH_Bird_%d.png" % f, bw, bh, _bird(f),
                           "blue bird seen from above flying up, wings %s (frame %d of 4)" % (
                               {1: "spread", 2: "half up", 3: "up", 4: "half up"}[f], f),
                           "NectarHunt (the bird, anchor at its top centre)",
                           "%d x %d on screen: under 232 tall, so a rise (ending once its top passes 1000) has "
                           "left the screen; its box is the hit area against the bee" % (bw * 0.75, bh)))
    for text in ("3", "2", "1", "GO"):
        pics.append(Picture("ZQ_NH_Counter_%s.png" % text, g.NH_COUNTER[0], g.NH_COUNTER[1], _counter(text),
                            "countdown '%s' on a %s badge" % ("GO!" if text == "GO" else text,
                                                               "green round" if text == "GO" else "hexagon"),
                            "NectarHunt (countdown at the screen centre)",
                            "grows from 0 to full scale in the middle of the screen; all four one size"))
    pics += [
        button("ZQ_NH_TimerProgress_Back.png", fw, fh, _timer_frame, "tall honey frame around a dark channel",
               "NectarHunt (90 s timer at (987, 422)), HiveDefence (big spider's bar at (34, 475))",
               "the bar sits at (30, 250) inside it: 60 wide around it, 480 tall with a deeper foot, so 45 x 480 "
               "on screen stays clear of the pause button (nectar hunt, top at 662) and of the life panel "
               "(hive defence, top at 715)"),
        button("ZQ_NH_TimerProgress_Yellow.png", tw, th, _timer_bar(HONEY), "honey-yellow bar", "NectarHunt, "
               "HiveDefence", "fills the frame's channel: 40 x 440 centred at (30, 250) in the frame"),
        button("ZQ_NH_TimerProgress_red.png", tw, th, _timer_bar(RED), "red bar (the last 45 s)", "NectarHunt",
               "same size as the yellow bar (picture swap while it runs)"),
    ]
    mw, mh = g.NH_MARKER
    for f in range(1, 6):
        pics.append(button("ZQ_NH_HoneyPoint_%d.png" % f, mw, mh, _marker(f),
                           "nectar ready: honey drop bobbing over the flower's face with twinkles (frame %d of 5)" % f,
                           "NectarHunt (child of an open flower, at its face)",
                           "centred on the flower's face; the drop sits above it so the face stays visible; all "
                           "frames one size"))
    ow, oh = g.NH_OVERLAY
    nw, nh = g.NH_NEXT
    pics += [
        button("ZQ_CM_HoneyLife.png", 172, 42, _lives_panel, "lives: dark plate for the number, a smiling heart",
               "NectarHunt (65, 693)", "same plate as the honey panel (label at 76, 23), 42 below it"),
        Picture("NH_Instruction_1.png", ow, oh, _overlay_1, "first-play page 1 (no words): a finger moves the bee "
                "up to an open flower with a drop, +1; a bud gives nothing, an open flower fills the pot",
                "NectarHunt (overlay at the screen centre)",
                "720 x 480 in the middle; the next button (614, 252) lands on its clear lower middle"),
        Picture("NH_Instruction_2.png", ow, oh, _overlay_2, "first-play page 2 (no words): the bird bumps the bee, "
                "a bee that keeps away is fine; three hearts; the clock bar runs down to red",
                "NectarHunt (overlay, second page)", "same size and place as page 1"),
        Picture("FH_HP_Next.png", nw, nh, next_button, "next: green round button with a white arrow",
                "NectarHunt (614, 252), FlyHunt help pages (525, 469) and (494, 313)",
                "full scale in both games: 88 x 88, a big target for a small finger that still fits inside fly "
                "hunt's help panels"),
    ]
    return pics
