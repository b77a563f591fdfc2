"""Pictures of the popups: instruction board, pause board and buttons, result boards and their
buttons, the hive upgrade popup and the maze level-up.

Every popup layer is narrowed to 0.75 of its width by the game, so these pictures are drawn
4/3 wide. Boards are placed from the layouts: `Frame` converts a point of the popup layer
(design units, bottom-left origin) into the board's natural drawing space, so number plates and
icons land exactly under the labels that the game adds.
"""

import math

from .bee import bee_badge, side_bee
from .critters import spider
from .palette import (AMBER, GREEN_OK, HONEY, HONEY_LIGHT, INK, LEAF, PANEL_DEEP, RED, WHITE, darker,
                      lighter)
from .picture import BUTTON_ASPECT, Picture, button
from .scenery import honey_pot, skep
from .style import (blob, circle, colour, drop, ellipse, flat, glow, lettering, polygon, rounded_rect,
                    shadow, smile_face, star, stroke)
from .widgets import board, pill_button, plate, ribbon, round_button, square_button, star_row


class Frame:
    """A board picture of size (w, h) pixels centred at (cx, cy) of the popup layer."""

    def __init__(self, cx, cy, w, h):
        self.cx, self.cy, self.w, self.h = cx, cy, w, h

    def at(self, x, y):
        """Natural drawing coordinates (y down) of layer point (x, y)."""
        px = x - (self.cx - self.w / 2.0)
        py = y - (self.cy - self.h / 2.0)
        return px / BUTTON_ASPECT, self.h - py


def _icon(ctx, kind, x, y, s):
    """The small pictures in front of result numbers."""
    if kind == "best":
        blob(ctx, lambda c: star(c, x, y, s * 0.55, s * 0.27), HONEY, line=4, gloss=0.5)
    elif kind == "honey":
        honey_pot(ctx, x, y, s * 0.95)
    elif kind == "time":
        blob(ctx, lambda c: circle(c, x, y, s * 0.45), WHITE, line=4, gloss=0.2)
        stroke(ctx, lambda c: (c.move_to(x, y), c.line_to(x, y - s * 0.3)), INK, 4)
        stroke(ctx, lambda c: (c.move_to(x, y), c.line_to(x + s * 0.22, y)), INK, 4)
        flat(ctx, lambda c: circle(c, x, y, 3.5), INK)
    elif kind == "jar":
        blob(ctx, lambda c: rounded_rect(c, x - s * 0.3, y - s * 0.3, s * 0.6, s * 0.7, s * 0.14), HONEY, line=4,
             gloss=0.5)
        blob(ctx, lambda c: rounded_rect(c, x - s * 0.36, y - s * 0.42, s * 0.72, s * 0.16, 5), AMBER, line=4)
    elif kind == "spider":
        spider(ctx, x, y, s * 0.85)
    elif kind == "bee":
        bee_badge(ctx, x, y, s * 0.45)


def _result(frame, title, rows, mood="happy", sad=False):
    """A result board: ribbon with the title, a bee, and a plate + icon under each number label.

    rows: (icon kind, label x, label y, font size) in layer coordinates.
    """
    def draw(ctx, w, h):
        top = 34
        board(ctx, 8, top, w - 16, h - top - 10)
        for kind, lx, ly, size in rows:
            x, y = frame.at(lx, ly)
            # a number is two or three digits; the clock text "00:00:00" needs about 3.6 font sizes
            pw = size * (3.9 if kind == "time" else 2.1) / BUTTON_ASPECT + 26
            ph = size * 1.25
            plate(ctx, x - pw / 2, y - ph / 2, pw, ph)
            _icon(ctx, kind, x - pw / 2 - size * 0.62, y, size * 1.05)
        ribbon(ctx, w / 2, top + 6, w * 0.78, 62, title, fill=RED if sad else HONEY)
        side_bee(ctx, w - 52, top + 72, 66, phase=0, mood="sad" if sad else mood)
    return draw


def _instruction(ctx, w, h):
    """The instruction board: text starts at (152, 648) and wraps at 750 units; the close button
    sits on its top-right corner (920, 703)."""
    board(ctx, 8, 40, w - 16, h - 50, r=48, frame_w=15)
    # a bee peeking over the top edge, above the start of the text's first line
    side_bee(ctx, 70, 42, 84, phase=0, mood="happy")


def _pause_board(ctx, w, h):
    """Pause board: resume at (509, 477), the button row at y 345 from x 327 to 703."""
    top = 30
    board(ctx, 8, top, w - 16, h - top - 10, r=40)
    ribbon(ctx, w / 2, top + 4, w * 0.6, 58, "Pause")


def _square(icon, off=False, fill=HONEY):
    def draw(ctx, w, h):
        square_button(ctx, w / 2, h / 2, min(w, h) - 10, icon, fill, off=off)
    return draw


def _round(icon, fill=HONEY, off=False):
    def draw(ctx, w, h):
        round_button(ctx, w / 2, h / 2, min(w, h) / 2 - 6, icon, fill, off=off)
    return draw


def _black(ctx, w, h):
    colour(ctx, (0, 0, 0))
    ctx.paint()


def _points_panel(ctx, w, h):
    """Bee Points panel over the upgrade popup: number centred at (131, 33), coin on the left."""
    plate(ctx, 38, h / 2 - 24, 120, 48)
    bee_badge(ctx, 30, h / 2, 27)


def _upgrade_board(frame):
    def draw(ctx, w, h):
        board(ctx, 8, 8, w - 16, h - 16, r=44)
        # the second hive that the Bee Points buy, with a big plus
        hx, hy = frame.at(512, 430)
        glow(ctx, hx, hy - 40, 110, HONEY_LIGHT, 0.5)
        skep(ctx, hx, hy + 20, 118, 120, line=5)
        blob(ctx, lambda c: circle(c, hx + 58, hy - 88, 24), GREEN_OK, line=5, gloss=0.4)
        for a in (0, 90):
            ctx.save()
            ctx.translate(hx + 58, hy - 88)
            ctx.rotate(math.radians(a))
            flat(ctx, lambda c: rounded_rect(c, -14, -4.5, 28, 9, 4.5), WHITE)
            ctx.restore()
        side_bee(ctx, hx - 80, hy - 70, 58, phase=0)
        # price plate under the price label at (547, 355), coin in front of it
        px, py = frame.at(547, 355)
        plate(ctx, px - 52, py - 28, 104, 56)
        bee_badge(ctx, px - 72, py, 26)
    return draw


def _add_hive_button(ctx, w, h):
    """Upgrade button in bee farming: price label at (90, 34); a hive with a plus on the right."""
    lx, ly = 90 / BUTTON_ASPECT, h - 34
    blob(ctx, lambda c: rounded_rect(c, 4, 10, w - 8, h - 20, 26), HONEY, line=4, gloss=0.4)
    plate(ctx, lx - 38, ly - 19, 76, 38)
    skep(ctx, w - 32, h - 16, 40, 44, line=3.5, drips=False)
    blob(ctx, lambda c: circle(c, w - 20, 24, 13), GREEN_OK, line=3.5, gloss=0.4)
    for a in (0, 90):
        ctx.save()
        ctx.translate(w - 20, 24)
        ctx.rotate(math.radians(a))
        flat(ctx, lambda c: rounded_rect(c, -8, -2.6, 16, 5.2, 2.6), WHITE)
        ctx.restore()


def _buy(ctx, w, h):
    pill_button(ctx, 6, 6, w - 12, h - 14, GREEN_OK, text="Buy", icon="check")


def _continue(ctx, w, h):
    pill_button(ctx, 6, 6, w - 12, h - 14, GREEN_OK, text="Go on", icon="next")


def _rays(ctx, w, h):
    """Turning sunburst behind the level-up title (drawn round: it spins)."""
    cx, cy = w / 2, h / 2
    r = min(w, h) / 2
    import cairo
    for i in range(16):
        a0 = math.radians(i * 22.5)
        a1 = a0 + math.radians(11)
        ctx.save()
        ctx.move_to(cx, cy)
        ctx.arc(cx, cy, r, a0, a1)
        ctx.close_path()
        g = cairo.RadialGradient(cx, cy, r * 0.1, cx, cy, r)
        g.add_color_stop_rgba(0, 1, 0.9, 0.4, 0.9)
        g.add_color_stop_rgba(1, 1, 0.74, 0.06, 0.0)
        ctx.set_source(g)
        ctx.fill()
        ctx.restore()
    glow(ctx, cx, cy, r * 0.55, (255, 246, 200), 0.8)


def _level_up(ctx, w, h):
    cx = w / 2
    blob(ctx, lambda c: star(c, cx, h * 0.44, h * 0.4, h * 0.22), HONEY, line=7, gloss=0.5)
    side_bee(ctx, cx, h * 0.46, 130, phase=0)
    # w is the natural (unstretched) width: the ribbon and its tails (92 x 0.55 each) must stay inside it
    ribbon(ctx, cx, h * 0.82, w * 0.72, 92, "Level Up!", fill=AMBER)
    star_row(ctx, cx, h * 0.1, 20, 3)


def pictures():
    """Every popup picture."""
    nbf = Frame(512, 437, 480, 350)
    fly = Frame(512, 405, 480, 410)
    rv = Frame(516, 420, 490, 400)
    dn = Frame(512, 413, 480, 398)
    dh = Frame(521, 461, 480, 342)
    up = Frame(512, 405, 470, 380)   # wide enough for "Not enough Bee Points!" at size 35
    pics = [
        button("ZQ_IS_pop.png", 840, 630, _instruction, "instruction board: dark honeycomb board in a honey frame, "
               "a bee peeking over the top", "InstructionPopup",
               "centred at (513, 429): spans 93..933 x 114..744, holding the 750-wide text from (152, 648) and "
               "the close button on its top-right corner (920, 703)"),
        Picture("blackBg.png", 1700, 768, _black, "plain black, dimmed to 180 by the game",
                "InstructionPopup, PausePopup, HiveUpgradePopup, result popups",
                "every popup that shows it is narrowed to 0.75 and moved right by 113, so 1700 wide still "
                "covers the whole 1024-wide screen and takes every touch around the popup"),
        button("LC_SC_Pause.png", 540, 360, _pause_board, "pause board with a 'Pause' ribbon",
               "PausePopup",
               "centred at (512, 438): spans 242..782 x 258..618 around the resume button and the row of five "
               "buttons at y 345 (x 327..703)"),
        button("ZQ_PS_resume.png", 160, 120, _round("play", LEAF), "resume: big green play button",
               "PausePopup", "the main choice of the pause board at (509, 477): 120 x 120 on screen"),
        button("ZQ_PS_menu.png", 88, 72, _square("menu"), "menu: four tiles (back to the game choice)",
               "PausePopup", "row buttons 93 apart at y 345: 88 wide leaves a gap; 66 x 72 on screen"),
        button("ZQ_PS_replay.png", 88, 72, _square("replay"), "replay: round arrow", "PausePopup",
               "row button, same size as the others"),
        button("ZQ_PS_sound_on.png", 88, 72, _square("note"), "music on: notes (this button switches the music)",
               "PausePopup", "row button; a picture swap keeps the size"),
        button("ZQ_PS_sound_off.png", 88, 72, _square("note", True), "music off: crossed notes",
               "PausePopup", "same size as ZQ_PS_sound_on.png"),
        button("ZQ_PS_music_on.png", 88, 72, _square("speaker"),
               "sound effects on: speaker (this button switches the effects)", "PausePopup",
               "row button; a picture swap keeps the size"),
        button("ZQ_PS_music_off.png", 88, 72, _square("speaker", True), "sound effects off: crossed speaker",
               "PausePopup", "same size as ZQ_PS_music_on.png"),
        button("ZQ_PS_Hint.png", 88, 72, _square("hint"), "hint: question mark (shows the instructions)",
               "PausePopup", "row button, same size as the others"),
        button("UHN_close.png", 88, 76, _round("close", RED), "close: red round button with a cross",
               "InstructionPopup (920, 703), HiveUpgradePopup (710, 558)",
               "sits on a board corner: 66 x 76 on screen, big enough for a small finger"),
        button("LC_NBF_popup.png", nbf.w, nbf.h,
               _result(nbf, "Great job!", [("best", 542, 503, 30), ("honey", 561, 424, 45)]),
               "result board of bee farming and nectar hunt: ribbon, plates for best (star) and honey score (pot)",
               "HoneyScoreResult",
               "centred at (512, 437): spans 272..752 x 262..612 around the labels at (542, 503) and (561, 424) "
               "and the buttons at y 318"),
        button("LC_PopUp_BG.png", fly.w, fly.h,
               _result(fly, "Great job!", [("jar", 577, 489, 45), ("honey", 559, 407, 45), ("best", 576, 337, 35)]),
               "result board of fly hunt: plates for jars, score and best", "FlyHuntResult",
               "centred at (512, 405): spans 272..752 x 200..610 around three labels and the buttons at y 253"),
        button("LC_RV_well_done.png", rv.w, rv.h,
               _result(rv, "Well done!", [("time", 516, 504, 25), ("honey", 553, 424, 45), ("best", 572, 353, 30)]),
               "hive repair result: 'Well done!' ribbon, plates for time (clock), score and best", "HiveRepairResult",
               "centred at (516, 420): spans 271..761 x 220..620 around three labels and the three buttons at "
               "y 272 (x 370..678)"),
        button("LC_DN_WellDone.png", dn.w, dn.h,
               _result(dn, "Well done!", [("spider", 550, 510, 40), ("honey", 560, 430, 45), ("best", 541, 362, 30)]),
               "hive defence result: plates for spiders, score and best", "HiveDefenceResult",
               "centred at (512, 413): spans 272..752 x 214..612 around three labels and the buttons at y 268"),
        button("LC_DH_well_done.png", dh.w, dh.h,
               _result(dh, "Well done!", [("best", 550, 531, 30), ("honey", 564, 453, 45)]),
               "well-done board of buzzy bee and maze collect: plates for best and score", "HoneyLifeResult",
               "centred at (521, 461): spans 281..761 x 290..632 around the labels and the buttons at y 344"),
        button("LC_DH_game_over.png", dh.w, dh.h,
               _result(dh, "Try again!", [("best", 550, 531, 30), ("honey", 564, 453, 45)], sad=True),
               "game-over board (maze lost): red 'Try again!' ribbon, a sad bee, plates for best and score",
               "HoneyLifeResult", "same place and size as LC_DH_well_done.png"),
        button("LC_NBF_menu.png", 128, 96, _round("menu"), "menu: round honey button with four tiles",
               "every result popup", "buttons 146..162 apart: 96 x 96 on screen"),
        button("LC_NBF_replay.png", 128, 96, _round("replay"), "replay: round honey button with a round arrow",
               "every result popup", "same size as LC_NBF_menu.png"),
        button("ZQ_btn_next.png", 128, 96, _round("next", LEAF), "next shape: green round button with an arrow",
               "HiveRepairResult", "third button at (678, 272), 154 from replay; same size as the others"),
        button("LC_NBF.png", 214, 66, _points_panel, "Bee Points panel: coin with a bee and a dark plate",
               "HiveUpgradePopup", "label centre at (131, 33); 160 x 66 on screen over the board's top edge"),
        button("UHN_Pop_BG.png", up.w, up.h, _upgrade_board(up),
               "hive upgrade board: a second hive with a green plus, a bee, price plate with a coin",
               "HiveUpgradePopup",
               "centred at (512, 405): spans 277..747 x 215..595 around the price (547, 355), the buy button "
               "(523, 273) and the close button on its corner (710, 558)"),
        button("UHN_Buy.png", 210, 80, _buy, "buy: green pill with a tick and 'Buy'", "HiveUpgradePopup",
               "at (523, 273) under the price: 158 x 80 on screen"),
        button("UHN_AddHoneyBtn.png", 200, 84, _add_hive_button,
               "upgrade button: honey pill with the price plate and a hive with a plus", "BeeFarming",
               "at (83, 626) at 0.75 width: 150 x 84 on screen, inside the left edge; the price label sits at "
               "(90, 34) on its plate"),
        Picture("LU_SC_rays.png", 720, 720, _rays, "golden sunburst rays (spins behind the level-up title)",
                "MazeLevelUp", "turns around (509, 463); drawn round because it spins"),
        button("LU_SC_level_up.png", 560, 380, _level_up, "'Level Up!' ribbon over a big star with a bee",
               "MazeLevelUp", "centred at (512, 439) over the rays: 420 x 380 on screen"),
        button("LU_SC_continue.png", 280, 96, _continue, "continue: green pill with an arrow and 'Go on'",
               "MazeLevelUp", "at (506, 208): 210 x 96 on screen"),
    ]
    return pics
