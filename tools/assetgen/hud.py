"""Pictures shared by the games' screens: the pause button and the tutorial pointer layer
(hand, ring, arrow)."""

import math

from .palette import HONEY, INK, WHITE, AMBER, CHEEK, darker, lighter
from .picture import Picture, button
from .style import blob, circle, ellipse, flat, glow, rounded_rect, stroke, polygon
from .widgets import round_button

SKIN = (255, 214, 170)


def _pause(ctx, w, h):
    round_button(ctx, w / 2, h / 2, min(w, h) / 2 - 6, "pause", HONEY)


def hand(ctx, tip_x, tip_y, s):
    """A cartoon hand pointing up; its fingertip is at (tip_x, tip_y), s is the hand's height."""
    u = s / 100.0
    lw = 3.6 * u

    def shape(c):
        # pointing finger
        rounded_rect(c, tip_x - 9 * u, tip_y, 18 * u, 56 * u, 9 * u)
        # folded fingers and palm
        for i, dx in enumerate((9, 24, 37)):
            rounded_rect(c, tip_x + dx * u - 8 * u, tip_y + (38 + i * 3) * u, 16 * u, 26 * u, 8 * u)
        rounded_rect(c, tip_x - 12 * u, tip_y + 44 * u, 58 * u, 50 * u, 20 * u)
        # thumb
        ellipse(c, tip_x - 14 * u, tip_y + 60 * u, 10 * u, 17 * u, -30)
    blob(ctx, shape, SKIN, line=lw, gloss=0.3, shade=0.18)
    # nail and a cuff in honey colour
    flat(ctx, lambda c: rounded_rect(c, tip_x - 5 * u, tip_y + 3 * u, 10 * u, 11 * u, 4 * u), (255, 236, 226))
    blob(ctx, lambda c: rounded_rect(c, tip_x - 13 * u, tip_y + 88 * u, 60 * u, 14 * u, 6 * u), HONEY, line=lw)


def _hand(ctx, w, h):
    """Tutorial hand: the game anchors it at (0.3, 1.0), so the fingertip is at 30 % of the width
    on the top edge."""
    hand(ctx, w * 0.3, 5, h - 9)


def _ring(ctx, w, h):
    """Pulsing ring that circles a target."""
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 10
    glow(ctx, cx, cy, r + 8, (255, 246, 200), 0.5)
    stroke(ctx, lambda c: circle(c, cx, cy, r), INK, 16)
    stroke(ctx, lambda c: circle(c, cx, cy, r), HONEY, 9)
    stroke(ctx, lambda c: c.arc(cx, cy, r, math.radians(200), math.radians(250)), WHITE, 3.5, alpha=0.8)


def _arrow(ctx, w, h):
    """Arrow pointing down; the game anchors it at (0.5, 0), so its tip is the bottom middle."""
    cx = w / 2
    pts = [(cx - w * 0.2, 6), (cx + w * 0.2, 6), (cx + w * 0.2, h * 0.48), (cx + w * 0.44, h * 0.48),
           (cx, h - 6), (cx - w * 0.44, h * 0.48), (cx - w * 0.2, h * 0.48)]
    from .widgets import _round_poly
    blob(ctx, lambda c: _round_poly(c, pts, 6), HONEY, line=5, gloss=0.5)


def pictures():
    """The shared game-screen pictures."""
    return [
        button("ZQ_SC_Pause.png", 112, 84, _pause, "pause: round honey button with two bars",
               "every game at (977, 724)", "top-right corner at 0.75 width: 84 x 84 on screen, inside the edges"),
        Picture("Hand_Indication.png", 110, 150, _hand, "tutorial hand pointing up, fingertip at 30 % of the "
                "top edge", "TutorialHand (bee farming tutorial)",
                "anchor (0.3, 1.0) is the fingertip; at the tutorial's size 0.8 it is 88 x 120, a child's hand"),
        Picture("round_indication.png", 150, 150, _ring, "pulsing honey ring", "TutorialHand",
                "circles a target of about a button's size (130 inside)"),
        Picture("arrow.png", 90, 120, _arrow, "honey arrow pointing down", "TutorialHand",
                "anchor (0.5, 0) is the tip; points at a target from above"),
    ]
