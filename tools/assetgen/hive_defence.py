"""Pictures of game 4, hive defence: the garden behind, the hive in seven stages of breaking, the
queen's two frames with her honey wand, the shot, the spider, the big spider, the thread, the web,
and the life panel with its bar. The big spider's bar is nectar hunt's timer frame and bar.

The hive is a full-screen picture (at the screen centre, scale 1): a honeycomb mound along the
bottom whose rim the spiders reach (their centre stops at y 198). Above it the picture is clear,
so the garden shows and the big spider's bar frame at (34, 475), which the game draws beneath
the hive, stays visible.
"""

import math
import random

import cairo

from . import play_geometry as g
from .bee import side_bee
from .critters import spider
from .flora import grass_tuft, leaf
from .palette import (BROWN_DARK, GRASS, GRASS_DARK, GREEN_OK, HONEY, INK, LEAF, LEAF_DARK, RED, WAX, WAX_DEEP,
                      WHITE, WOOD, darker, lighter)
from .picture import Picture, button
from .scenery import cloud, hill, skep, sky, sun
from .style import blob, circle, colour, drop, ellipse, flat, glow, heart, hexagon, polygon, rounded_rect, star, stroke
from .widgets import plate

H = 768
STAGES = 7


def rim_y(x):
    """Design height of the hive's rim at x: 205 in the middle, 172 at the screen's sides."""
    t = (x - 512) / 512.0
    return 172 + 33 * (1 - t * t)


# ---------------------------------------------------------------- backdrop

def _garden(ctx, w, h):
    """Sky over hills, with a leafy bough along the top where the spiders' threads hang from."""
    sky(ctx, w, h)
    sun(ctx, 850, 140, 40, face=True)
    for x, y, cw in ((330, 170, 200), (640, 250, 170), (880, 380, 140)):
        cloud(ctx, x, y, cw, cw * 0.45)
    hill(ctx, w, h, 420, 22, 1.2, 0.9, lighter(GRASS, 0.35))
    hill(ctx, w, h, 522, 12, 1.9, 2.6, lighter(GRASS, 0.15))
    rnd = random.Random(61)
    for _ in range(18):
        grass_tuft(ctx, rnd.uniform(0, w), rnd.uniform(560, 610), rnd.uniform(14, 20), lighter(GRASS_DARK, 0.2),
                   blades=5, line=2)

    def bough(c):
        c.new_sub_path()
        c.move_to(-20, -20)
        c.line_to(-20, 26)
        c.curve_to(260, 14, 600, 34, 1044, 10)
        c.line_to(1044, -20)
        c.close_path()
    blob(ctx, bough, WOOD, line=5, gloss=0.15)
    for x in range(10, int(w) + 40, 58):
        leaf(ctx, x, 18 + (x % 3) * 3, 42 + (x % 4) * 4, 70 + (x % 5) * 10, LEAF if x % 2 else LEAF_DARK, line=3.5)


# ---------------------------------------------------------------- the hive

CELL_R = 30                     # comb cells of the hive wall (flat-topped, centre to corner)


def _rim_path(c, bites=()):
    """The hive's outline in picture coordinates (y down); bites are (x, depth, width) notches."""
    c.new_sub_path()
    c.move_to(-30, H + 30)
    steps = 128
    for i in range(steps + 1):
        x = -30 + (1084) * i / steps
        y = H - rim_y(x)
        for bx, depth, bw in bites:
            d = abs(x - bx)
            if d < bw / 2:
                # a jagged V-shaped notch
                y += depth * (1 - d / (bw / 2)) * (0.85 + 0.15 * math.cos(d * 0.9))
        c.line_to(x, y)
    c.line_to(1054, H + 30)
    c.close_path()


def _damage(stage):
    """What stage 1..7 shows: cracks, knocked-out cells and bites out of the rim (each stage keeps
    everything of the one before and adds more)."""
    rnd = random.Random(404)
    cracks = []
    for i in range(12):
        x = 110 + (i * 397) % 820 + rnd.uniform(-20, 20)
        pts = [(x, H - rim_y(x) + 6)]
        for j in range(4 + i % 3):
            px, py = pts[-1]
            pts.append((px + rnd.uniform(-26, 26), py + rnd.uniform(18, 30)))
        branch = rnd.randrange(1, len(pts) - 1)
        bx, by = pts[branch]
        cracks.append((pts, [(bx, by), (bx + rnd.choice((-1, 1)) * rnd.uniform(16, 26), by + rnd.uniform(10, 20))]))
    holes = [(rnd.uniform(90, 930), rnd.uniform(40, 130)) for _ in range(12)]
    bites = [(x, rnd.uniform(34, 50), rnd.uniform(56, 80)) for x in (300, 720, 150, 880, 520, 420, 620)]
    n = stage - 1
    return (cracks[:2 * n], holes[:[0, 0, 0, 2, 4, 7, 11][n]], bites[:[0, 0, 0, 0, 2, 4, 7][n]])


def _comb_cells(ctx, fill, rim):
    """Honeycomb cells covering the wall, with a soft shading towards the ground."""
    dx, dy = CELL_R * 1.5, CELL_R * math.sqrt(3)
    col = 0
    x = -CELL_R
    while x < 1024 + CELL_R * 2:
        y = H - 240 + (dy / 2 if col % 2 else 0)
        while y < H + dy:
            depth = max(0.0, min(1.0, (y - (H - 210)) / 220.0))
            blob(ctx, lambda c, x=x, y=y: hexagon(c, x, y, CELL_R * 0.9, rounding=CELL_R * 0.2),
                 darker(fill, 0.18 * depth), line=2.5, ink=rim, gloss=0.3, shade=0.15)
            y += dy
        x += dx
        col += 1


def _hive(stage):
    def draw(ctx, w, h):
        cracks, holes, bites = _damage(stage)
        # the wall: outline, comb clipped to it, the wax rim along the top
        ctx.save()
        ctx.new_path()
        _rim_path(ctx, bites)
        colour(ctx, INK)
        ctx.set_line_width(12)
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        ctx.stroke_preserve()
        colour(ctx, WAX_DEEP)
        ctx.fill_preserve()
        ctx.clip()
        _comb_cells(ctx, WAX, darker(WAX_DEEP, 0.3))
        for hx, hy in holes:
            blob(ctx, lambda c, hx=hx, hy=hy: hexagon(c, hx, H - hy, CELL_R * 0.95, rounding=5), (70, 36, 8),
                 line=3, gloss=0, shade=0.3, light=0)
        for pts, branch in cracks:
            for line_pts, width in ((pts, 6.5), (branch, 4.5)):
                path = lambda c, p=line_pts: [c.move_to(*p[0])] + [c.line_to(*q) for q in p[1:]]
                stroke(ctx, path, (60, 30, 8), width)
                ctx.save()
                ctx.translate(1.5, 1.5)
                stroke(ctx, path, lighter(WAX, 0.4), width * 0.3, alpha=0.7)
                ctx.restore()
        # a thick wax band under the rim so it reads as the hive's edge
        ctx.new_path()
        _rim_path(ctx, bites)
        colour(ctx, HONEY)
        ctx.set_line_width(26)
        ctx.stroke()
        ctx.restore()
        stroke(ctx, lambda c: _rim_path(c, bites), INK, 5)
        # the entrance in the middle
        blob(ctx, lambda c: ellipse(c, 512, H - 46, 46, 30), BROWN_DARK, line=5, gloss=0, shade=0, light=0)
        flat(ctx, lambda c: ellipse(c, 512, H - 40, 34, 18), (40, 20, 6))
        # honey drips on the rim where it is whole
        for x in (90, 235, 395, 560, 690, 835, 975):
            if any(abs(x - bx) < bw / 2 + 20 for bx, _, bw in bites):
                continue
            top = H - rim_y(x) + 4
            blob(ctx, lambda c, x=x, top=top: drop(c, x, top + 18, 16, 30), HONEY, line=3, gloss=0.5)
    return draw


# ---------------------------------------------------------------- queen, shot, spiders, web, life

def _queen(phase):
    """The queen flying right, crown on, holding her honey wand up; its tip (the shot's start) is
    at (+62, +47) from the picture centre on screen."""
    def draw(ctx, w, h):
        cx, cy = w / 2, h / 2
        tip = (cx + g.DH_SHOT_FROM[0], cy - g.DH_SHOT_FROM[1])     # drawing units: 0.75 applied by the game
        side_bee(ctx, cx - 22, cy + 14, 100, facing=1, phase=phase, crown=True)
        hand = (cx + 34, cy + 34)
        stroke(ctx, lambda c: (c.move_to(*hand), c.line_to(tip[0] - 4, tip[1] + 12)), INK, 9)
        stroke(ctx, lambda c: (c.move_to(*hand), c.line_to(tip[0] - 4, tip[1] + 12)), WOOD, 4.5)
        blob(ctx, lambda c: circle(c, hand[0], hand[1], 7), HONEY, line=3, gloss=0.4)
        glow(ctx, tip[0] - 2, tip[1] + 4, 16, (255, 240, 150), 0.8)
        blob(ctx, lambda c: star(c, tip[0] - 2, tip[1] + 4, 13, 6), HONEY, line=3, gloss=0.6)
    return draw


def _shot(ctx, w, h):
    """A glowing honey drop flying up (pointed end first)."""
    glow(ctx, w / 2, h / 2 + 4, w / 2, (255, 236, 140), 0.7)
    blob(ctx, lambda c: drop(c, w / 2, h / 2 + 1, w * 0.62, h * 0.8), HONEY, line=2.5, gloss=0.7)


def _spider_pic(big):
    def draw(ctx, w, h):
        if big:
            size = min(w / 1.36, h / 1.0)
            spider(ctx, w / 2, h / 2 - 2, size, mood="calm")
            # a little crown and cross eyebrows make it the boss
            u = size / 100.0
            blob(ctx, lambda c: polygon(c, [(w / 2 - 16 * u, h / 2 - 24 * u), (w / 2 - 12 * u, h / 2 - 42 * u),
                                            (w / 2 - 5 * u, h / 2 - 31 * u), (w / 2, h / 2 - 46 * u),
                                            (w / 2 + 5 * u, h / 2 - 31 * u), (w / 2 + 12 * u, h / 2 - 42 * u),
                                            (w / 2 + 16 * u, h / 2 - 24 * u)]), (255, 214, 40), line=3.5 * u)
            for sx in (-1, 1):
                stroke(ctx, lambda c, sx=sx: (c.move_to(w / 2 + sx * 3 * u, h / 2 - 13 * u),
                                              c.line_to(w / 2 + sx * 16 * u, h / 2 - 17 * u)), INK, 3.2 * u)
        else:
            size = min(w / 1.36, h / 1.0)
            spider(ctx, w / 2, h / 2 - 2, size, mood="happy")
    return draw


def _thread(ctx, w, h):
    stroke(ctx, lambda c: (c.move_to(w / 2, 0), c.line_to(w / 2, h)), INK, w * 0.8, alpha=0.55)
    stroke(ctx, lambda c: (c.move_to(w / 2, 0), c.line_to(w / 2, h)), (245, 245, 250), w * 0.4)


def _web(ctx, w, h):
    """A round ball of web: spokes and rings in white over a faint grey."""
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 4
    flat(ctx, lambda c: circle(c, cx, cy, r), (230, 236, 240), 0.55)
    for ink, width, alpha in ((INK, 4.5, 0.5), (WHITE, 2.2, 1.0)):
        for i in range(8):
            a = i * math.pi / 4
            stroke(ctx, lambda c, a=a: (c.move_to(cx, cy), c.line_to(cx + r * math.cos(a), cy + r * math.sin(a))),
                   ink, width, alpha=alpha)
        for k in (0.35, 0.65, 0.95):
            def ring(c, k=k):
                pts = [(cx + r * k * math.cos(i * math.pi / 4), cy + r * k * math.sin(i * math.pi / 4))
                       for i in range(8)]
                c.move_to(*pts[0])
                for i in range(1, 9):
                    p, q = pts[(i - 1) % 8], pts[i % 8]
                    mx, my = (p[0] + q[0]) / 2, (p[1] + q[1]) / 2
                    c.curve_to(mx + (cx - mx) * 0.12, my + (cy - my) * 0.12, mx + (cx - mx) * 0.12,
                               my + (cy - my) * 0.12, q[0], q[1])
            stroke(ctx, ring, ink, width, alpha=alpha)


def _life_panel(ctx, w, h):
    """The hive's life: a dark slot for the bar (centred at 79, 20) and a little hive with a heart."""
    bw, bh = g.DH_LIFE_BAR
    x0 = g.DH_LIFE_BAR_AT[0] - bw / 2 - 7
    sx = w / g.DH_LIFE_PANEL[0]          # pixel -> drawing units (the picture is drawn 4/3 wide)
    plate(ctx, x0 * sx, 4, (bw + 14) * sx, h - 8)
    skep(ctx, w - 18, h - 3, 25, 32, door=False, drips=False, line=2.6)
    blob(ctx, lambda c: heart(c, w - 18, 23, 14, 12), RED, line=2, gloss=0.4)


def _life_bar(ctx, w, h):
    blob(ctx, lambda c: rounded_rect(c, 0.5, 0.5, w - 1, h - 1, (h - 1) / 2), GREEN_OK, line=0, gloss=0.35,
         shade=0.15)
    flat(ctx, lambda c: rounded_rect(c, 5, h * 0.2, w - 10, h * 0.22, h * 0.1), WHITE, 0.45)


def pictures():
    """Every picture of hive defence."""
    qw, qh = g.DH_QUEEN
    sw, sh = g.DH_SPIDER
    bw, bh = g.DH_BIG_SPIDER
    pics = [
        Picture("ZQ_DH_BG.png", 1024, 768, _garden, "garden: sky, sun, clouds, hills and a leafy bough along the "
                "top", "HiveDefence", "full screen; light round (512, 289) where the black 'Level Up' rises"),
    ]
    looks = {1: "whole", 2: "one crack", 3: "cracks", 4: "cracks and two cells knocked out",
             5: "more cracks, holes and two bites out of the rim", 6: "badly cracked, many holes, bitten rim",
             7: "broken: holes everywhere and the rim bitten away"}
    for k in range(1, STAGES + 1):
        pics.append(Picture("ZQ_DH_HoneyCrack_%d.png" % k, 1024, 768, _hive(k),
                            "the hive, %s (stage %d of 7)" % (looks[k], k), "HiveDefence (the hive, damage %d)" % (k - 1),
                            "full screen at the centre: a honeycomb mound along the bottom whose rim (y 172..205) the "
                            "spiders reach at y 198; clear above, where the big spider's bar frame shows"))
    pics += [
        button("ZQ_DH_bee_1.png", qw, qh, _queen(0), "queen bee with a crown flying right, honey wand up, wings up",
               "HiveDefence (queen at (522, 166))",
               "%d x %d on screen; the wand's star is at (+62, +47) from her centre, where the shots start" % (
                   qw * 0.75, qh)),
        button("ZQ_DH_bee_2.png", qw, qh, _queen(1), "queen bee, wings down (frame 2)", "HiveDefence",
               "same size as frame 1"),
        button("ZQ_DH_weapon.png", g.DH_SHOT[0], g.DH_SHOT[1], _shot, "glowing honey drop flying up",
               "HiveDefence (shots)", "27 x 48 on screen: its box meets a spider's or a web's"),
        button("ZQ_DH_Spider_1.png", sw, sh, _spider_pic(False), "friendly purple spider hanging",
               "HiveDefence (spiders in six lanes)",
               "%d x %d on screen: narrower than the closest lanes (131 apart), so spiders never overlap" % (
                   sw * 0.75, sh)),
        button("ZQ_DH_Spider_2.png", bw, bh, _spider_pic(True), "big spider with a little crown and cross brows",
               "HiveDefence (big spider)", "%d x %d on screen: a big target that needs 20 hits" % (bw * 0.75, bh)),
        button("ZQ_DH_WebLine.png", g.DH_THREAD[0], g.DH_THREAD[1], _thread, "silvery spider thread",
               "HiveDefence (child of each spider, anchored at its bottom)",
               "640 long from the spider's centre, so it reaches past the top edge from the lowest point (198)"),
        button("ZQ_DH_Web.png", g.DH_WEB[0], g.DH_WEB[1], _web, "round white ball of web",
               "HiveDefence (the big spider's webs)", "75 x 76 on screen: a shot that meets it removes both"),
        button("ZQ_DH_life_back.png", g.DH_LIFE_PANEL[0], g.DH_LIFE_PANEL[1], _life_panel,
               "hive life panel: dark slot for the bar, a little hive with a heart", "HiveDefence (63, 736)",
               "the bar sits at (79, 20); 126 x 40 on screen fits the corner and ends above the big spider's bar "
               "frame (top at 715)"),
        button("ZQ_DH_life_Progress.png", g.DH_LIFE_BAR[0], g.DH_LIFE_BAR[1], _life_bar, "green life bar",
               "HiveDefence (in the life panel)", "fills the panel's slot: 112 x 20 centred at (79, 20)"),
    ]
    return pics
