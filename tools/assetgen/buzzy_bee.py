"""Pictures of game 6, buzzy bee: the hanging and the standing log, the bee's two frames and its
invisible hit box, and the five nectar-drop frames that maze collect shares.

The logs are one height (500) for every pair, so the open gap between a pair's logs is the
difference of their tabled heights minus 500: 200 to 350 for every pair with both logs (and at
least 268 beside the two hidden ones). They fill their pictures edge to edge, because the game
tests their boxes: what touches the box visibly touches the wood.
"""

import math

from . import play_geometry as g
from .bee import side_bee
from .fit import fit
from .flora import leaf
from .palette import HONEY, INK, LEAF, LEAF_DARK, WHITE, WOOD, WOOD_DARK, darker, lighter
from .picture import Picture, button
from .style import blob, drop, ellipse, flat, glow, rounded_rect, star, stroke

BARK = (150, 96, 50)


def _log(hanging):
    """A log filling the picture; its cut end (rings) faces the gap: down when it hangs from the
    top, up when it stands at the bottom."""
    def draw(ctx, w, h):
        lw = 4.0
        x0, x1 = lw / 2 + 0.5, w - lw / 2 - 0.5
        blob(ctx, lambda c: rounded_rect(c, x0, -20 if hanging else 0.5 + lw / 2, x1 - x0, h + 20 - lw, 16), BARK,
             line=lw / 2, gloss=0.15, shade=0.1)
        # bark: long grooves and a knot
        for i, fx in enumerate((0.22, 0.42, 0.63, 0.82)):
            x = x0 + (x1 - x0) * fx
            stroke(ctx, lambda c, x=x, i=i: (c.move_to(x, 30 + i * 23), c.curve_to(x - 5, h * 0.3, x + 5, h * 0.6, x - 2,
                                                                                  h - 40 - i * 17)),
                   darker(BARK, 0.3), 3)
        ky = h * (0.38 if hanging else 0.6)
        blob(ctx, lambda c: ellipse(c, w * 0.62, ky, 10, 15), darker(BARK, 0.2), line=2.5, gloss=0)
        flat(ctx, lambda c: ellipse(c, w * 0.62, ky, 4, 7), darker(BARK, 0.45))
        # the cut end with its rings
        ey = h - 22 if hanging else 22
        blob(ctx, lambda c: ellipse(c, w / 2, ey, (x1 - x0) / 2, 18), lighter(WOOD, 0.35), line=lw / 2, gloss=0.2)
        for k in (0.72, 0.46, 0.2):
            stroke(ctx, lambda c, k=k: ellipse(c, w / 2, ey, (x1 - x0) / 2 * k, 18 * k), WOOD_DARK, 2.2, alpha=0.75)
        # a sprig of leaves where the log meets the open air
        sy = h - 48 if hanging else 48
        leaf(ctx, x1 - 6, sy, 30, -20 if not hanging else 20, LEAF, line=2.8)
        leaf(ctx, x0 + 8, sy + (10 if hanging else -10), 24, 200 if not hanging else 160, LEAF_DARK, line=2.8)
    return draw


def _bee(phase):
    def draw(ctx, w, h):
        # both frames at the size that fits the taller one, so the bee does not jump between them
        size, cx, cy = fit(lambda c, x, y, s: side_bee(c, x, y, s, facing=1, phase=0), "side_bee right 0", w, h)
        side_bee(ctx, cx, cy, size, facing=1, phase=phase)
    return draw


def _body(ctx, w, h):
    """The bee's hit box (the game never shows it): a faint dashed oval for the contact sheet."""
    stroke(ctx, lambda c: ellipse(c, w / 2, h / 2, w / 2 - 2, h / 2 - 2), INK, 2, alpha=0.3, dash=[5, 5])


def _point(frame):
    """Nectar drop: a honey drop in a soft glow; a shine sweeps over it and sparkles twinkle."""
    def draw(ctx, w, h):
        phase = 2 * math.pi * (frame - 1) / 5
        cx, cy = w / 2, h / 2
        glow(ctx, cx, cy + 4, min(w, h) / 2, (255, 238, 150), 0.55 + 0.15 * math.sin(phase))
        blob(ctx, lambda c: drop(c, cx, cy + 1, w * 0.5, h * 0.8), HONEY, line=3, gloss=0.5)
        sx = cx - w * 0.1 + w * 0.08 * math.sin(phase)
        ctx.save()
        ctx.new_path()
        drop(ctx, cx, cy + 1, w * 0.5 - 6, h * 0.8 - 6)
        ctx.clip()
        flat(ctx, lambda c: ellipse(c, sx, cy + 6, w * 0.05, h * 0.12, 15), WHITE, 0.7)
        ctx.restore()
        for i, (px, py) in enumerate(((0.78, 0.22), (0.2, 0.36), (0.74, 0.72))):
            s = 2.5 + 3 * (0.5 + 0.5 * math.sin(phase + i * 2.2))
            ctx.save()
            ctx.set_source_rgba(1, 1, 1, 0.95)
            star(ctx, w * px, h * py, s, s * 0.3, points=4)
            ctx.fill()
            ctx.restore()
    return draw


def pictures():
    """Every picture of buzzy bee, and the nectar drops it shares with maze collect."""
    lw, lh = g.BB_LOG
    pw, ph = g.SC_POINT
    pics = [
        Picture("ZQ_BB_Top_hurdle.png", lw, lh, _log(True), "log hanging from the top, its cut end down",
                "BuzzyBee (top logs)", "110 x 500: narrow (under 400, so it is off screen when it wraps at "
                "-200) and one height for all, leaving gaps of 200..350 at the tabled heights; the wood fills "
                "the box the game tests"),
        Picture("ZQ_BB_Bottom_hurdle.png", lw, lh, _log(False), "log standing at the bottom, its cut end up",
                "BuzzyBee (bottom logs)", "same size as the top log"),
        button("ZQ_BB_bee_1.png", g.BB_BEE[0], g.BB_BEE[1], _bee(0), "bee flying right, wings up",
               "BuzzyBee (child of the hit box)", "88 x 76 on screen: a third of the narrowest gap"),
        button("ZQ_BB_bee_2.png", g.BB_BEE[0], g.BB_BEE[1], _bee(1), "bee flying right, wings down",
               "BuzzyBee", "same size as frame 1"),
        button("ZQ_BB_CloseSelected.png", g.BB_BODY[0], g.BB_BODY[1], _body, "the bee's hit box (invisible; dashed "
               "oval)", "BuzzyBee (the bee's body, opacity 0)",
               "60 x 50 on screen: about the bee's round body, so wing tips and antennae brushing a log do not end "
               "the run"),
    ]
    for f in range(1, 6):
        pics.append(Picture("ZQ_SC_HoneyPoint_%d.png" % f, pw, ph, _point(f), "nectar drop with a shine and "
                            "twinkles (frame %d of 5)" % f, "BuzzyBee (bee points, scale 1), MazeCollect (nectar, "
                            "0.75 wide)", "64 x 56 in buzzy bee, 48 x 56 in the maze: under 60 tall and 75 wide, so a "
                            "bee passing on the next row or column never takes it; drawn 1.15 wide to suit both",
                            g.SC_POINT_ASPECT))
    return pics
