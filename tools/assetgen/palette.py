"""The one palette of Quorrin's art, built around the game's label colours.

Colours are (r, g, b) tuples of 0..255. HONEY, AMBER and INK are the label colours of the
game itself (gold labels, amber labels and the dark green that outlines everything).
"""

HONEY = (255, 189, 16)        # gold of the score labels
AMBER = (230, 158, 34)        # amber of the clock and result labels
INK = (11, 48, 15)            # dark green: every outline, dark panels

HONEY_LIGHT = (255, 220, 110)
HONEY_PALE = (255, 240, 190)
CREAM = (255, 249, 228)
WAX = (246, 200, 92)
WAX_DEEP = (196, 120, 30)
BROWN = (122, 72, 28)
BROWN_DARK = (74, 40, 14)

PANEL = (24, 78, 30)          # dark green board behind gold text
PANEL_DEEP = (14, 56, 20)
LEAF = (92, 176, 60)
LEAF_DARK = (48, 128, 44)
GRASS = (128, 200, 72)
GRASS_LIGHT = (170, 222, 96)
GRASS_DARK = (70, 150, 52)

SKY_TOP = (98, 186, 240)
SKY_LOW = (190, 234, 255)
SKY_PALE = (226, 246, 255)
CLOUD = (255, 255, 255)
CLOUD_SHADE = (214, 232, 246)
WATER = (64, 170, 220)

WHITE = (255, 255, 255)
BLACK_BEE = (36, 30, 28)      # the bee's stripes: a soft black
WING = (226, 246, 255)
CHEEK = (255, 138, 120)
RED = (232, 74, 58)
RED_DARK = (176, 40, 34)
GREEN_OK = (80, 190, 70)
BLUE = (70, 146, 232)
PURPLE = (166, 104, 220)
PINK = (255, 128, 178)
ORANGE = (255, 140, 40)
SUN = (255, 214, 64)
WOOD = (170, 110, 58)
WOOD_DARK = (120, 72, 34)
STONE = (160, 150, 140)

# Flower petal and centre colours, one pair per flower of the bee farming meadow (1..7).
FLOWER_COLOURS = {
    1: ((255, 128, 178), HONEY),        # pink daisy
    2: ((232, 74, 58), (255, 220, 90)),  # red poppy
    3: ((255, 200, 20), (176, 112, 44)),         # sunflower
    4: ((84, 150, 240), HONEY_LIGHT),   # blue cornflower
    5: ((166, 104, 220), HONEY),        # purple violet
    6: ((255, 140, 40), (255, 236, 140)),  # orange marigold
    7: ((255, 255, 255), HONEY),        # white daisy
}


def mix(a, b, t):
    """Colour between a (t = 0) and b (t = 1)."""
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def lighter(c, t=0.35):
    """c moved towards white by t."""
    return mix(c, WHITE, t)


def darker(c, t=0.25):
    """c moved towards the outline ink by t."""
    return mix(c, (20, 16, 10), t)
