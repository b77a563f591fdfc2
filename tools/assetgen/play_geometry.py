"""Sizes and places that the pictures of games 2 and 4 to 7 share with the game code (plain Python,
no drawing imports, so the tests can read it anywhere).

Positions are the games' design coordinates (1024 x 768, origin bottom left); sizes are picture
pixels. A sprite that the game shows at 0.75 width ("button scale") covers 0.75 x its pixel width.
"""

NARROW = 0.75                   # Scale_XY: the game's horizontal factor for button-scale sprites

# ---------------------------------------------------------------- nectar hunt (game 2)

# The three garden pages are stacked 1 -> 2 -> 3 -> 1 upwards and wrap in that order. Pages 2 and 3
# copy page 1 exactly in a band along each edge, so every join looks like page 1 joining itself.
PAGE_BAND = 72                  # rows along each edge where a page's path equals page 1's
PAGE_SAME_ROWS = 40             # rows along each edge that are pixel for pixel page 1's
PAGE_MIDDLE = (100, 668)        # rows (from the top) where a page's own decorations may lie

# flowers on their page (page's bottom edge at y 0), pages 1, 2, 3 as the game's table
NH_FLOWERS = {
    1: [(145, 216), (153, 532), (637, 327), (909, 636), (409, 296), (863, 471), (370, 625), (871, 289),
        (737, 148), (909, 146)],
    2: [(143, 210), (154, 531), (363, 429), (388, 658), (638, 293), (700, 686), (888, 615)],
    3: [(90, 241), (80, 394), (732, 178), (690, 417), (866, 398), (879, 624), (649, 642)],
}

# the bird hangs from its top centre (anchor (0.5, 1)); a rise ends once that top is above y 1000,
# so the bird must be shorter than 1000 - 768 to have left the screen by then
NH_BIRD = (192, 110)
NH_BIRD_RISE_END = 1000

# the 90 s timer (and hive defence's big-spider bar): the bar is centred at (30, 250) in the frame,
# which is 480 tall (not 500) so that at (34, 475) in hive defence its top stays under the life panel
NH_TIMER_FRAME = (60, 480)
NH_TIMER_BAR = (40, 440)
NH_TIMER_BAR_AT = (30, 250)
NH_TIMER_AT = (987, 422)        # nectar hunt's frame, button scale
NH_PAUSE = (977, 724, 84, 84)   # the pause button: centre and size on screen

NH_COUNTER = (300, 300)         # "3", "2", "1", "GO" at full scale in the middle
NH_MARKER = (96, 112)           # nectar marker over an open flower's face (button scale)
NH_OVERLAY = (720, 480)         # first-play overlay pictures at the screen centre, full scale
NH_NEXT = (116, 116)            # "FH_HP_Next.png", full scale in nectar hunt and fly hunt
NH_NEXT_AT = (614, 252)

# ---------------------------------------------------------------- hive defence (game 4)

DH_BIG_BAR_AT = (34, 475)       # the big spider's bar frame (nectar hunt's timer frame) when shown
DH_LIFE_PANEL_AT = (63, 736)
