"""Sizes and places that the pictures of games 2 and 4 to 7 share with the game code (plain Python,
no drawing imports, so the tests can read it anywhere).

Positions are the games' design coordinates (1024 x 768, origin bottom left); sizes are picture
pixels. A sprite that the game shows at 0.75 width ("button scale") covers 0.75 x its pixel width.
"""

NARROW = 0.75                   # spriteScaleX: the game's horizontal factor for button-scale sprites

# ---------------------------------------------------------------- the popups' compact layout

# The instruction, pause and hive upgrade popups narrow their layer to 0.75 about the screen's
# centre (512) and move it right by 113; their background sprite is widened again by 1.4.
POPUP_NARROW = 0.75
POPUP_SHIFT = 113
POPUP_BACKGROUND_WIDEN = 1.4
# So a background centred at 512 shows centred at 625, 1.05 wide: it reaches x 0 from 1191 pixels
# wide on; game 6's front layer (not widened) from 1667. Both with a few units to spare:
POPUP_BACKGROUND_WIDTH = 1200
POPUP_FRONT_WIDTH = 1680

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
NH_NEXT = (88, 88)              # "FH_HP_Next.png", full scale in nectar hunt and fly hunt
NH_NEXT_AT = (614, 252)

# ---------------------------------------------------------------- hive defence (game 4)

DH_BIG_BAR_AT = (34, 475)       # the big spider's bar frame (nectar hunt's timer frame) when shown
DH_LIFE_PANEL_AT = (63, 736)
DH_LANES = (221, 360, 498, 650, 797, 928)
DH_LANE_GAP = 131               # the closest two lanes: spiders must be narrower on screen
DH_SPIDER_LAND_Y = 198          # a spider's centre when it reaches the hive
DH_BIG_SPIDER_LOWEST = 400
DH_QUEEN_AT = (522, 166)
DH_SHOT_FROM = (62, 47)         # a shot starts this far from the queen's centre (her wand's tip)
DH_LEVEL_UP_AT = (512, 289)     # black "Level Up" label: the backdrop must be light there

DH_QUEEN = (200, 140)
DH_SHOT = (36, 48)
DH_SPIDER = (160, 120)
DH_BIG_SPIDER = (280, 220)
DH_THREAD = (8, 640)            # hangs up from the spider's centre: past the top edge from y 198
DH_WEB = (100, 76)
DH_LIFE_PANEL = (168, 40)
DH_LIFE_BAR = (112, 20)
DH_LIFE_BAR_AT = (79, 20)

# ---------------------------------------------------------------- fly hunt (game 5)

FH_HIVE_AT = (241, 593)         # back and front halves, button scale
FH_HIVE = (228, 224)
FH_HIVE_BODY = dict(cx=241, top=700, bottom=522, half=80)   # the hanging hive, design units
FH_HIVE_MOUTH = (307, 582)      # a delivered bee flies here, then shrinks into (278, 582)
FH_HIVE_INSIDE = (278, 582)
FH_DROP_AT = (242, 519)         # the drop hangs out of the hive's bottom, between back and front
FH_DROP = (40, 44)
FH_ZONE_AT = (242, 585)
FH_ZONE = (150, 160)            # "ZQ_FH_Dummy.png", scale 1: about the hive's body
FH_JAR_AT = (243, 173)
FH_JAR = (98, 140)              # button scale: 73.5 x 140 on screen
FH_JAR_MOUTH = (243, 243)       # where the flies walk to: the jar's top edge
FH_JAR_HONEY = (80, 116)        # the honey level, centred at (49, 66) in the jar
FH_JAR_HONEY_AT = (49, 66)
FH_STUCK_FLIES = ((23, 28), (31, 20), (45, 30), (52, 19))    # in the jar's own space
FH_FLY = (64, 52)               # button scale: small enough that four stick inside the jar
FH_BEE = (120, 96)
FH_PROBE = (60, 45)             # "CloseSelected.png" at (1, 0.75): the touch's box
FH_BLAST = (110, 110)
FH_BOTTLE_PANEL_AT = (65, 735)
FH_HELP_PANELS = {1: ((425, 493), (300, 150), (525, 469)), 2: ((393, 332), (304, 170), (494, 313))}

# ---------------------------------------------------------------- buzzy bee (game 6)

# log centres (the game's table); None marks the two hidden logs
BB_TOP_Y = (800, 850, 870, 800, 870, None, 850, 800, 700, 620, 750)
BB_BOTTOM_Y = (0, 100, 50, -50, 130, 250, 150, 0, -50, None, 50)
BB_WRAP_X = -200                # a log wraps once its centre passes this: it must be off screen by then
BB_FAIR_GAP = (200, 350)        # the open height between a pair's logs
BB_LOG = (110, 500)             # both logs, scale 1: 500 tall leaves gaps of 200..350 at the tabled heights
BB_BEE = (118, 76)              # button scale: 88 x 76 on screen
BB_BODY = (80, 50)              # the invisible hit box, button scale: 60 x 50, about the bee's body
BB_START = (116, 356)
BB_HOP_END_Y = 100

# nectar drops shared by buzzy bee (scale 1) and maze collect (button scale): drawn 2/sqrt(3) wide,
# halfway between the two, so they look only a little wide in one game and a little narrow in the other
SC_POINT = (64, 56)
SC_POINT_ASPECT = 2 / 3 ** 0.5

# ---------------------------------------------------------------- maze collect (game 7)

SC_ROWS, SC_COLUMNS = 10, 17
SC_FIRST_CELL = (31, 655)       # centre of cell (0, 0); cells are SC_PITCH apart, rows downwards
SC_PITCH = 60
SC_HEAD = (60, 60)              # "CloseSelected.png" at button scale: a 45 x 60 box
SC_MARKER = (20, 20)            # scale 1: wider than 15, so a head between two cells always meets one
SC_BLOCK = (56, 56)             # scale 1: 4 short of the pitch, so the next row's blocks stay untouched
SC_COMB = (72, 56)              # button scale: 54 x 56
SC_TRAP = (80, 68)              # button scale: 60 x 68 around the invisible block of cell (2, 15)
SC_TRAP_AT = (932, 541)
SC_TRAP_CELL = (2, 15)
SC_BEE = (80, 60)               # button scale, inside the head; the bee count label sits 40 above it
SC_PANELS = ((456, 730), (569, 730))    # honey and bee panels, beneath the fence
SC_EDGES = dict(right=1021, left=0, up=682, down=97)


def sc_cell(r, c):
    """Design centre of maze cell (r, c)."""
    return SC_FIRST_CELL[0] + SC_PITCH * c, SC_FIRST_CELL[1] - SC_PITCH * r
