"""Pictures of the screens around the games: splash, main screen, selection screen, loading.

Positions quoted in comments are the game's design coordinates (origin bottom left); cairo
draws with y downwards, so `H - y` converts.
"""

import math

from .bee import side_bee
from .flora import flower, grass_tuft, leaf, tree
from .palette import (AMBER, CLOUD, GRASS, GRASS_DARK, GRASS_LIGHT, HONEY, HONEY_LIGHT, HONEY_PALE,
                      INK, LEAF, SKY_LOW, SKY_TOP, WAX, WHITE, darker, lighter)
from .picture import Picture, button
from .scenery import cloud, hill, honey_pot, honeycomb_cells, meadow, skep, sky, sun
from .style import (blob, circle, colour, drop, flat, glow, hexagon, lettering, rounded_rect, shadow,
                    stroke, vertical_gradient)
from .widgets import plate, round_button

TITLE_WORD = "Quorrin"


# ---------------------------------------------------------------- splash

def _splash(ctx, w, h):
    """Golden splash. The game draws it twice, the second copy squeezed to 0.8 of the width on
    top, so the background only changes from top to bottom (the two copies meet without a seam)
    and the logo in the middle is drawn 1.25 wide so that it looks round once squeezed."""
    vertical_gradient(ctx, 0, 0, w, h, [(0, HONEY_PALE), (0.55, HONEY_LIGHT), (1, AMBER)])
    period = w * 0.1 / 2          # edge scallops repeat exactly where the two copies meet
    # honey dripping from the top edge
    def top_drips(c):
        c.new_sub_path()
        c.move_to(-1, -10)
        n = int(w / period) + 2
        c.line_to(-1, h * 0.05)
        for i in range(n):
            x0 = i * period
            c.curve_to(x0 + period * 0.25, h * 0.05, x0 + period * 0.35, h * 0.1, x0 + period * 0.5, h * 0.1)
            c.curve_to(x0 + period * 0.65, h * 0.1, x0 + period * 0.75, h * 0.05, x0 + period, h * 0.05)
        c.line_to(n * period, -10)
        c.close_path()
    blob(ctx, top_drips, HONEY, line=5, gloss=0.2)
    # scalloped grass along the bottom
    def grass(c):
        c.new_sub_path()
        c.move_to(-1, h + 10)
        n = int(w / period) + 2
        base = h * 0.9
        c.line_to(-1, base)
        for i in range(n):
            x0 = i * period
            c.curve_to(x0 + period * 0.2, base - h * 0.035, x0 + period * 0.8, base - h * 0.035, x0 + period, base)
        c.line_to(n * period, h + 10)
        c.close_path()
    blob(ctx, grass, GRASS, line=5, gloss=0.1)
    # the logo, pre-stretched by 1.25
    ctx.save()
    ctx.translate(w / 2, h * 0.46)
    ctx.scale(1.25, 1.0)
    s = min(w * 0.6, h * 0.62)
    # the glow stays clear of the outer tenth, where the two copies meet
    glow(ctx, 0, 0, min(s * 0.75, (w / 2 - w * 0.1 - 4) / 1.25), WHITE, 0.7)
    blob(ctx, lambda c: hexagon(c, 0, -s * 0.08, s * 0.36, rounding=s * 0.06), AMBER, line=8, gloss=0.3)
    blob(ctx, lambda c: hexagon(c, 0, -s * 0.08, s * 0.29, rounding=s * 0.05), HONEY_PALE, line=4, gloss=0.4)
    side_bee(ctx, 0, -s * 0.1, s * 0.42, phase=0)
    lettering(ctx, TITLE_WORD, 0, s * 0.42, s * 0.26, HONEY, line=s * 0.022, shadow_dy=6)
    ctx.restore()


# ---------------------------------------------------------------- main screen

def _main_sky(ctx, w, h):
    sky(ctx, w, h)
    # soft light rays from the sun in the corner
    ctx.save()
    colour(ctx, WHITE, 0.12)
    for i in range(9):
        a0 = math.radians(i * 12 + 2)
        a1 = a0 + math.radians(5)
        ctx.move_to(78, 92)
        ctx.line_to(78 + 1400 * math.cos(a0), 92 + 1400 * math.sin(a0))
        ctx.line_to(78 + 1400 * math.cos(a1), 92 + 1400 * math.sin(a1))
        ctx.close_path()
    ctx.fill()
    ctx.restore()
    sun(ctx, 78, 92, 48)


def _cloud_pic(cw, ch):
    def draw(ctx, w, h):
        cloud(ctx, w / 2, h / 2, w - 14, h - 14)
    return draw


def _main_garden(ctx, w, h):
    """The garden in front of the sky: hills, a tree, a hive and flowers; the middle stays open
    for the title and the play button at (506, 194)."""
    hill(ctx, w, h, 430, 22, 1.2, 0.6, lighter(GRASS, 0.35))
    hill(ctx, w, h, 500, 20, 1.6, 2.2, GRASS_LIGHT)
    tree(ctx, 86, 560, 330, LEAF)
    hill(ctx, w, h, 560, 14, 1.1, 4.0, GRASS)
    # the hive on a little stand at the right, under the flying bees at (923, 542)
    blob(ctx, lambda c: rounded_rect(c, 812, 618, 150, 26, 10), (170, 110, 58), line=5)
    blob(ctx, lambda c: rounded_rect(c, 870, 640, 34, 60, 8), (150, 94, 46), line=5)
    skep(ctx, 887, 622, 180, 196)
    meadow(ctx, w, h, 585, seed=11, flowers=14, tufts=22, flower_r=(18, 27),
           keep_clear=[(360, 480, 660, 700), (790, 560, 990, 700)])
    for x, k in ((300, 1), (720, 4), (200, 6), (640, 7)):
        flower(ctx, x, 650, 30, k, 3, stem_len=44)


def _play(ctx, w, h):
    round_button(ctx, w / 2, h / 2, min(w, h) / 2 - 9, "play", HONEY, icon_scale=1.05)


def _small_round(icon, off=False):
    def draw(ctx, w, h):
        round_button(ctx, w / 2, h / 2, min(w, h) / 2 - 5, icon, HONEY, off=off)
    return draw


def _menu_bee(phase):
    def draw(ctx, w, h):
        side_bee(ctx, w / 2 + 4, h / 2 + 8, 96, phase=phase)
    return draw


def title_layout(w, h):
    """Where the title's pieces go, in the title's natural (unstretched) space.

    The game hangs its flapping bee on the title at (324, 164) of the picture (bottom-left
    origin); the big Q is placed so that its round hole sits right there.
    """
    bee_x = 324 * 0.75          # title pixels are 4/3 wide: natural x = pixel x * 3 / 4
    bee_y = h - 164
    return bee_x, bee_y


def _title(ctx, w, h):
    from .style import set_font
    bee_x, bee_y = title_layout(w, h)
    q_size = 300
    set_font(ctx, q_size)
    q = ctx.text_extents("Q")
    # measured on the lettering font: the Q's hole centre lies 0.5 of its ink width from the
    # left and 0.4 of its ink height from the top
    qx = bee_x - (q.x_bearing + q.width * 0.5)
    qy = bee_y - (q.y_bearing + q.height * 0.4)
    rest_size = 176
    set_font(ctx, rest_size)
    rest = ctx.text_extents(TITLE_WORD[1:])
    rx = qx + q.x_advance - 6
    ry = qy
    for text, x, y, size in (("Q", qx, qy, q_size), (TITLE_WORD[1:], rx, ry, rest_size)):
        set_font(ctx, size)
        ext = ctx.text_extents(text)
        for dy, col, lw, alpha in ((10, INK, size * 0.075, 0.3), (0, INK, size * 0.075, 1.0)):
            ctx.new_path()
            ctx.move_to(x, y + dy)
            ctx.text_path(text)
            colour(ctx, col, alpha)
            ctx.set_line_width(lw * 2)
            ctx.set_line_join(1)
            ctx.stroke_preserve()
            ctx.fill()
        import cairo
        g = cairo.LinearGradient(0, y + ext.y_bearing, 0, y + ext.y_bearing + ext.height)
        g.add_color_stop_rgb(0, 1.0, 0.93, 0.55)
        g.add_color_stop_rgb(0.5, HONEY[0] / 255, HONEY[1] / 255, HONEY[2] / 255)
        g.add_color_stop_rgb(1, AMBER[0] / 255, AMBER[1] / 255 * 0.9, AMBER[2] / 255)
        ctx.new_path()
        ctx.move_to(x, y)
        ctx.text_path(text)
        ctx.set_source(g)
        ctx.fill()
        # a glossy white line in the upper part of the letters
        ctx.save()
        ctx.new_path()
        ctx.move_to(x, y)
        ctx.text_path(text)
        ctx.clip()
        colour(ctx, WHITE, 0.35)
        ctx.rectangle(x, y + ext.y_bearing + ext.height * 0.08, ext.x_advance + 20, ext.height * 0.18)
        ctx.fill()
        ctx.restore()


# ---------------------------------------------------------------- selection screen

def _level_bg(ctx, w, h):
    """The selection background. The game centres it on the top edge of the screen (512, 768), so
    only its lower half shows; the upper half continues the sky."""
    half = h / 2
    vertical_gradient(ctx, 0, 0, w, h, [(0, SKY_TOP), (0.5, SKY_TOP), (0.85, SKY_LOW), (1, (220, 244, 255))])
    for x, y, cw in ((150, half + 70, 220), (520, half + 40, 180), (860, half + 110, 240), (330, half + 230, 160)):
        cloud(ctx, x, y, cw, cw * 0.45)
    hill(ctx, w, h, h - 170, 18, 1.3, 0.3, lighter(GRASS, 0.3))
    hill(ctx, w, h, h - 120, 14, 1.8, 1.7, GRASS)
    meadow(ctx, w, h, h - 110, seed=5, flowers=16, tufts=20, flower_r=(16, 24))


def _honey_panel(ctx, w, h):
    """Honey total panel: number on the dark plate (label centre at 76, 23), pot on the right.
    The maze game puts the bee panel 113 units to the right of this one, so everything drawn here
    ends before x 116 (natural units) and the pot stays clear of its neighbour."""
    plate(ctx, 6, 4, 94, 34)      # natural units: label centre 76 px = 57 here
    honey_pot(ctx, 100, 22, 26)


def _lives_panel(ctx, w, h):
    """Bee lives panel: number on the plate (label centre at 76, 23), a bee on the right; the same
    plate as the honey panel."""
    plate(ctx, 6, 4, 94, 34)
    side_bee(ctx, 103, 22, 30, phase=0)


# ---------------------------------------------------------------- loading

def _loading_bg(ctx, w, h):
    vertical_gradient(ctx, 0, 0, w, h, [(0, HONEY_PALE), (1, HONEY_LIGHT)])
    honeycomb_cells(ctx, -20, -20, w + 40, h + 40, 64, lighter(HONEY, 0.55), 0, None)
    glow(ctx, w / 2, h / 2, 420, WHITE, 0.75)
    hill(ctx, w, h, h - 90, 12, 1.5, 0.8, GRASS)


def _loading_frame(n):
    def draw(ctx, w, h):
        """Bee flying right with a trail of honey drops that grows 1, 2, 3."""
        cy = h / 2 - 20
        for i in range(3):
            x = w / 2 - 170 + i * 80
            if i < n:
                blob(ctx, lambda c, x=x: drop(c, x, cy + 10, 38, 54), HONEY, line=5, gloss=0.5)
            else:
                stroke(ctx, lambda c, x=x: drop(c, x, cy + 10, 38, 54), darker(HONEY_LIGHT, 0.2), 4, alpha=0.6)
        side_bee(ctx, w / 2 + 150, cy - (8 if n % 2 else 0), 150, phase=n % 2)
        lettering(ctx, "Loading" + "." * n, w / 2 - 20, h - 34, 44, HONEY, line=4)
    return draw


def pictures():
    """Every picture of the screens around the games."""
    pics = [
        Picture("SpaceScreenLandscape.png", 1024, 768, _splash, "splash: golden honey backdrop, bee in a honeycomb "
                "and the word Quorrin", "SplashScreen",
                "full screen; drawn twice by the splash (second copy at 0.8 width), so the backdrop only varies "
                "vertically and the logo is drawn 1.25 wide"),
        Picture("SpaceScreenPortrait.png", 768, 1024, _splash, "splash for a portrait window (same design)",
                "SplashScreen", "full screen of a portrait window; same 0.8-copy rule as the landscape splash"),
        Picture("ZQ_MS_Sky.png", 1024, 768, _main_sky, "blue sky with a smiling sun in the top-left corner",
                "MainScreen", "full screen, behind everything"),
        Picture("ZQ_MS_cloud_1.png", 270, 130, _cloud_pic(270, 130), "fluffy white cloud (large)", "MainScreen",
                "drifts at y 356 between sky and garden; about a quarter of the screen wide"),
        Picture("ZQ_MS_cloud_2.png", 210, 104, _cloud_pic(210, 104), "fluffy white cloud (small)", "MainScreen",
                "drifts at y 718 along the top edge; small so it stays behind the buttons"),
        Picture("ZQ_MS_cloud_3.png", 310, 146, _cloud_pic(310, 146), "fluffy white cloud (widest)", "MainScreen",
                "drifts at y 453 behind the title"),
        Picture("ZQ_MS_BG.png", 1024, 768, _main_garden, "garden in front of the sky: hills, tree, hive on a stand, "
                "flowers; open sky at the top", "MainScreen",
                "full screen; transparent sky so the clouds drift behind the hills"),
        button("ZQ_MS_play.png", 240, 180, _play, "big round honey play button", "MainScreen",
               "play at (506, 194) at 0.75 width: 180 x 180 on screen, the biggest target of the screen"),
        button("ZQ_MS_sound_on.png", 96, 72, _small_round("speaker"), "sound effects on: speaker", "MainScreen",
               "top-right row at (986, 727), 71 apart from the music button: 72 x 72 on screen"),
        button("ZQ_MS_sound_off.png", 96, 72, _small_round("speaker", True), "sound effects off: crossed speaker",
               "MainScreen", "same size as ZQ_MS_sound_on.png (picture swap)"),
        button("ZQ_MS_Music_on.png", 96, 72, _small_round("note"), "music on: notes", "MainScreen",
               "top-right row at (915, 727): 72 x 72 on screen, fits the 71-unit spacing"),
        button("ZQ_MS_Music_off.png", 96, 72, _small_round("note", True), "music off: crossed notes", "MainScreen",
               "same size as ZQ_MS_Music_on.png (picture swap)"),
        button("ZQ_MS_Back.png", 96, 72, _small_round("home"), "home button: little house", "SelectionScreen",
               "top-left corner at (41, 731): 72 x 72 on screen stays inside the screen"),
        button("ZQ_MS_Title_android.png", 1080, 270, _title, "title: the word Quorrin in honey letters, the big Q "
               "holds the flapping title bee", "MainScreen",
               "shown at 0.675 x 0.9 at (512, 625): 729 x 243 on screen under the top edge; the Q's hole is at "
               "(324, 164) where the title bee hangs"),
        button("ZQ_MS_bee_1.png", 160, 120, _menu_bee(0), "main-screen bee, wings up (frame 1)",
               "MainScreen (title bee and three flying bees)",
               "button scale: 120 x 120 on screen; fits the Q of the title"),
        button("ZQ_MS_bee_2.png", 160, 120, _menu_bee(1), "main-screen bee, wings down (frame 2)", "MainScreen",
               "same size as ZQ_MS_bee_1.png (frame animation)"),
        Picture("ZQ_LS_BG.png", 1024, 1536, _level_bg, "sky with clouds over a flowery meadow",
                "SelectionScreen",
                "centred at (512, 768), the top edge: 1536 tall so its lower half fills the screen"),
        button("ZQ_CM_HoneyPanal.png", 172, 42, _honey_panel, "honey total: dark plate for the number, honey pot",
               "SelectionScreen (956, 736), BeeFarming (65, 735)",
               "label centre at (76, 23); 129 x 42 on screen so it fits the corner and sits above the bee "
               "icon 42 units lower in bee farming"),
        button("ZQ_CM_HoneyBee.png", 172, 42, _lives_panel, "bee lives: dark plate for the number, a bee",
               "BeeFarming (65, 693)", "same plate as the honey panel (label at 76, 23), 42 tall to fit between "
               "the honey panel (735) and the upgrade button (626)"),
        Picture("Loading_BG.png", 1024, 768, _loading_bg, "pale honeycomb backdrop with a glow and grass",
                "LoadingScreen", "full screen"),
    ]
    for n in (1, 2, 3):
        pics.append(Picture("Loading_%d.png" % n, 640, 300, _loading_frame(n),
                            "loading frame %d: bee flying with %d honey drop%s and 'Loading'" % (n, n, "s" if n > 1 else ""),
                            "LoadingScreen", "centred over the loading backdrop; wide enough for the bee and three "
                            "drops; all frames one size"))
    return pics
