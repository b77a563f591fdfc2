"""Games 2 and 4 to 7: the committed pictures have the sizes and the painted areas that the games'
positions and hit tests rely on (see assetgen/play_geometry.py for the reasons).

Reads the PNGs without any imaging library. Points are design coordinates, origin bottom left.
"""

import os
import unittest

from assetgen import play_geometry as g
from assetgen.pngread import png_pixels, png_size

IMAGES = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "images")
_cache = {}


def _data(name):
    with open(os.path.join(IMAGES, name), "rb") as f:
        return f.read()


def size(name):
    return png_size(_data(name))


def pixels(name):
    if name not in _cache:
        _cache[name] = png_pixels(_data(name))
    return _cache[name]


def alpha_box(name):
    """(left, bottom, right, top) of the painted pixels (alpha > 32), bottom-left origin."""
    w, h, rows = pixels(name)
    xs, ys = [], []
    for y, row in enumerate(rows):
        for x, p in enumerate(row):
            if p[3] > 32:
                xs.append(x)
                ys.append(h - 1 - y)
    return min(xs), min(ys), max(xs) + 1, max(ys) + 1


def on_screen(name, narrow=False):
    """(width, height) a sprite covers at scale 1, or at button scale."""
    w, h = size(name)
    return (w * g.NARROW if narrow else w), h


class NectarHunt(unittest.TestCase):
    def test_pages_join_page_one_at_both_edges(self):
        # the pages stack 1 -> 2 -> 3 -> 1; page 1 joins itself, so a page whose edge rows are page
        # 1's joins whatever page 1 would join
        w, h, first = pixels("ZQ_NH_BG_1.png")
        band = g.PAGE_SAME_ROWS
        for page in (2, 3):
            pw, ph, rows = pixels("ZQ_NH_BG_%d.png" % page)
            self.assertEqual((pw, ph), (w, h))
            for y in list(range(band)) + list(range(h - band, h)):
                with self.subTest(page=page, row=y):
                    self.assertEqual(rows[y], first[y])
            # and the middle is its own garden, not a copy of page 1
            self.assertNotEqual(rows[h // 2], first[h // 2])

    def test_bird_leaves_the_screen_before_its_rise_ends(self):
        for f in (1, 2, 3, 4):
            self.assertEqual(size("ZQ_NH_Bird_%d.png" % f), g.NH_BIRD)
        # anchored at its top centre: once that top is above 1000 the whole bird must be above 768
        self.assertLess(g.NH_BIRD[1], g.NH_BIRD_RISE_END - 768)
        # its hit box is its picture: the painted bird fills it
        left, bottom, right, top = alpha_box("ZQ_NH_Bird_1.png")
        self.assertLessEqual(left, 4)
        self.assertGreaterEqual(right, g.NH_BIRD[0] - 4)
        self.assertGreaterEqual(top - bottom, g.NH_BIRD[1] - 10)

    def test_timer_frame_holds_its_bar_and_fits_both_games(self):
        fw, fh = size("ZQ_NH_TimerProgress_Back.png")
        bx, by = g.NH_TIMER_BAR_AT
        for bar in ("ZQ_NH_TimerProgress_Yellow.png", "ZQ_NH_TimerProgress_red.png"):
            bw, bh = size(bar)
            self.assertEqual(bx, fw / 2)
            self.assertTrue(0 < bx - bw / 2 and bx + bw / 2 < fw and 0 < by - bh / 2 and by + bh / 2 < fh, bar)
        # nectar hunt: below the pause button; hive defence (34, 475): under the life panel
        _, ph = size("ZQ_SC_Pause.png")
        self.assertLess(g.NH_TIMER_AT[1] + fh / 2, g.NH_PAUSE[1] - ph / 2)
        _, lh = size("ZQ_DH_life_back.png")
        self.assertLessEqual(g.DH_BIG_BAR_AT[1] + fh / 2, g.DH_LIFE_PANEL_AT[1] - lh / 2)
        self.assertGreater(g.DH_BIG_BAR_AT[0] - fw * g.NARROW / 2, 0)

    def test_frames_that_swap_keep_one_size(self):
        groups = [["ZQ_NH_Counter_%s.png" % t for t in ("3", "2", "1", "GO")],
                  ["ZQ_NH_HoneyPoint_%d.png" % f for f in range(1, 6)],
                  ["NH_Instruction_1.png", "NH_Instruction_2.png"]]
        for group in groups:
            with self.subTest(first=group[0]):
                self.assertEqual({size(n) for n in group}, {size(group[0])})

    def test_next_button_lies_on_the_overlay_page(self):
        ow, oh = size("NH_Instruction_1.png")
        nw, nh = size("FH_HP_Next.png")
        x, y = g.NH_NEXT_AT
        self.assertTrue(512 - ow / 2 < x - nw / 2 and x + nw / 2 < 512 + ow / 2)
        self.assertTrue(384 - oh / 2 < y - nh / 2 and y + nh / 2 < 384 + oh / 2)


def luminance(p):
    return 0.3 * p[0] + 0.59 * p[1] + 0.11 * p[2]


def at(name, x, y):
    """RGBA at (x, y) of a picture, bottom-left origin."""
    w, h, rows = pixels(name)
    return rows[h - 1 - int(y)][int(x)]


def at_screen(name, x, y):
    """RGBA of a picture centred on the screen at the screen's (x, y): the screen-wide pictures are
    drawn WIDE_SCREEN_WIDTH wide, the design area in their middle."""
    w, h, rows = pixels(name)
    return rows[h - 1 - int(y)][int(x + (w - 1024) // 2)]


class HiveDefence(unittest.TestCase):
    def test_spiders_fit_their_lanes_and_threads_reach_the_top(self):
        lanes = sorted(g.DH_LANES)
        self.assertEqual(min(b - a for a, b in zip(lanes, lanes[1:])), g.DH_LANE_GAP)
        self.assertLess(on_screen("ZQ_DH_Spider_1.png", narrow=True)[0], g.DH_LANE_GAP)
        _, thread = size("ZQ_DH_WebLine.png")
        self.assertGreater(g.DH_SPIDER_LAND_Y + thread, 768 + 20)
        self.assertGreater(g.DH_BIG_SPIDER_LOWEST + thread, 768 + 20)

    def test_hive_is_reached_by_spiders_and_leaves_the_bar_frame_visible(self):
        fw, fh = size("ZQ_NH_TimerProgress_Back.png")
        bx, by = g.DH_BIG_BAR_AT
        damage = []
        for stage in range(1, 8):
            name = "ZQ_DH_HoneyCrack_%d.png" % stage
            self.assertEqual(size(name), (g.WIDE_SCREEN_WIDTH, 768))
            # the frame is drawn beneath the hive: the hive is clear all over it
            for x in range(int(bx - fw * g.NARROW / 2), int(bx + fw * g.NARROW / 2), 3):
                for y in range(int(by - fh / 2), int(by + fh / 2), 7):
                    self.assertEqual(at_screen(name, x, y)[3], 0, (stage, x, y))
            if stage == 1:
                for x in g.DH_LANES:
                    self.assertEqual(at_screen(name, x, g.DH_SPIDER_LAND_Y - 20)[3], 255, "no hive under lane %d" % x)
            w, h, rows = pixels(name)
            damage.append(sum(1 for row in rows[h - 260::2] for p in row[::2]
                              if p[3] == 255 and luminance(p) < 90 or p[3] == 0))
            del _cache[name]
        # every stage is more broken than the one before: more dark cracks and holes, more rim gone
        self.assertEqual(damage, sorted(set(damage)))

    def test_shots_start_at_the_queens_wand_and_level_up_reads_on_the_garden(self):
        qw, qh = size("ZQ_DH_bee_1.png")
        self.assertEqual(size("ZQ_DH_bee_2.png"), (qw, qh))
        sx = qw / 2 + g.DH_SHOT_FROM[0] / g.NARROW
        sy = qh / 2 + g.DH_SHOT_FROM[1]
        self.assertTrue(0 < sx < qw and 0 < sy < qh)
        self.assertEqual(at("ZQ_DH_bee_1.png", sx - 2, sy - 4)[3], 255, "no wand tip where the shots start")
        lx, ly = g.DH_LEVEL_UP_AT      # the label is about 170 x 40 at size 40
        light = [luminance(at("ZQ_DH_BG.png", x, y)) > 150 for x in range(lx - 85, lx + 85, 5)
                 for y in range(ly - 20, ly + 20, 5)]
        self.assertGreater(sum(light), 0.95 * len(light))
        self.assertEqual(at("ZQ_DH_HoneyCrack_1.png", *g.DH_LEVEL_UP_AT)[3], 0)
        pw, ph = size("ZQ_DH_life_back.png")
        self.assertEqual((pw / 2 - 5 <= g.DH_LIFE_BAR_AT[0] + size("ZQ_DH_life_Progress.png")[0] / 2 <= pw,
                          ph), (True, 2 * g.DH_LIFE_BAR_AT[1]))
        self.assertGreaterEqual(g.DH_LIFE_PANEL_AT[0] - pw * g.NARROW / 2, 0)


def sprite_pixel(name, centre, point, narrow=False):
    """RGBA of the picture of a sprite centred at `centre` under the design point `point`."""
    w, h = size(name)
    k = g.NARROW if narrow else 1.0
    return at(name, (point[0] - centre[0]) / k + w / 2, point[1] - centre[1] + h / 2)


def dark(p):
    return p[3] == 255 and luminance(p) < 90


class FlyHunt(unittest.TestCase):
    def test_bees_are_delivered_into_the_hive_entrance(self):
        self.assertEqual(size("ZQ_FH_HiveBack.png"), size("ZQ_FH_HiveFront.png"))
        (mx, my), (ix, _) = g.FH_HIVE_MOUTH, g.FH_HIVE_INSIDE
        entrance = ((mx + ix) / 2, my)
        self.assertTrue(dark(sprite_pixel("ZQ_FH_HiveBack.png", g.FH_HIVE_AT, entrance, narrow=True)))
        self.assertEqual(sprite_pixel("ZQ_FH_HiveFront.png", g.FH_HIVE_AT, entrance, narrow=True)[3], 0)
        # the zone a released bee must meet covers the entrance and the hive's middle
        zw, zh = size("ZQ_FH_Dummy.png")
        zx, zy = g.FH_ZONE_AT
        for x, y in (entrance, g.FH_HIVE_AT):
            self.assertTrue(abs(x - zx) < zw / 2 and abs(y - zy) < zh / 2, (x, y))

    def test_drop_hangs_out_of_the_hive_between_its_halves(self):
        dw, dh = size("ZQ_FH_Honey_Drop.png")
        x, y = g.FH_DROP_AT
        front = [sprite_pixel("ZQ_FH_HiveFront.png", g.FH_HIVE_AT, (x, yy), narrow=True)[3] for yy in
                 (y + dh / 2 - 3, y - dh / 2 + 3)]
        self.assertEqual(front[0], 255, "the drop's top is not inside the hive")
        self.assertEqual(front[1], 0, "the drop's bottom does not show")

    def test_jar_parts_line_up_and_hold_the_stuck_flies(self):
        jw, jh = size("ZQ_FH_JarFront.png")
        self.assertEqual(size("ZQ_FH_JarTop.png"), (jw, jh))
        self.assertEqual(size("ZQ_FH_JarFull.png"), (round(jw * g.NARROW), jh))
        # its mouth (where the flies go) is the jar's top edge
        self.assertEqual(g.FH_JAR_AT[1] + jh / 2, g.FH_JAR_MOUTH[1])
        self.assertEqual(at("ZQ_FH_JarFront.png", jw / 2, jh - 4)[3], 255)
        hw, hh = size("ZQ_FH_Jar_Honey.png")
        hx, hy = g.FH_JAR_HONEY_AT
        self.assertTrue(0 < hx - hw / 2 and hx + hw / 2 < jw and 0 < hy - hh / 2 and hy + hh / 2 < jh - 12)
        fw, fh = size("ZQ_FH_ant_2.png")
        for x, y in g.FH_STUCK_FLIES:
            glass = at("ZQ_FH_JarFront.png", x, y)
            self.assertTrue(0 < glass[3] < 128, "no see-through glass over the stuck fly at (%d, %d)" % (x, y))
            self.assertGreater(y - fh / 2, -10, "the stuck fly hangs far below the jar")

    def test_help_panels_hold_the_next_button_and_leave_the_hive_and_jar_free(self):
        nw, nh = size("FH_HP_Next.png")
        for page, ((cx, cy), _, (nx, ny)) in g.FH_HELP_PANELS.items():
            pw, ph = size("FH_HP_Popup_%d.png" % page)
            self.assertTrue(cx - pw / 2 <= nx - nw / 2 and nx + nw / 2 <= cx + pw / 2, page)
            self.assertTrue(cy - ph / 2 <= ny - nh / 2 and ny + nh / 2 <= cy + ph / 2, page)
            self.assertEqual(size("FH_HP_Black_%d.png" % page), (g.WIDE_SCREEN_WIDTH, 768))
        # page 1 lies below the hive's entrance (it is about 32 tall), page 2 above the jar's mouth
        (cx, cy), (pw, ph), _ = g.FH_HELP_PANELS[1]
        self.assertGreaterEqual(g.FH_HIVE_MOUTH[1] - (cy + ph / 2), 12)
        (cx, cy), (pw, ph), _ = g.FH_HELP_PANELS[2]
        self.assertGreaterEqual(cy - ph / 2, g.FH_JAR_MOUTH[1])


class BuzzyBee(unittest.TestCase):
    def test_logs_leave_fair_gaps_and_reach_past_the_edges(self):
        lw, lh = size("ZQ_BB_Top_hurdle.png")
        self.assertEqual(size("ZQ_BB_Bottom_hurdle.png"), (lw, lh))
        # off screen by the time its centre passes -200, where it wraps
        self.assertLessEqual(g.BB_WRAP_X + lw / 2, 0)
        low, high = g.BB_FAIR_GAP
        for pair, (top, bottom) in enumerate(zip(g.BB_TOP_Y, g.BB_BOTTOM_Y)):
            with self.subTest(pair=pair):
                upper = 768 if top is None else top - lh / 2      # lower edge of the top log
                lower = 0 if bottom is None else bottom + lh / 2   # upper edge of the bottom log
                if top is not None and bottom is not None:
                    self.assertTrue(low <= upper - lower <= high, upper - lower)
                else:
                    self.assertGreaterEqual(upper - lower, low)
                if top is not None:
                    self.assertGreaterEqual(top + lh / 2, 768, "the hanging log ends inside the screen")
                if bottom is not None:
                    self.assertLessEqual(bottom - lh / 2, 0, "the standing log ends inside the screen")
        # the wood fills the box the game tests
        left, bottom, right, top = alpha_box("ZQ_BB_Top_hurdle.png")
        self.assertEqual((left, right), (0, lw))

    def test_hit_box_is_a_little_smaller_than_the_bee(self):
        bw, bh = size("ZQ_BB_bee_1.png")
        self.assertEqual(size("ZQ_BB_bee_2.png"), (bw, bh))
        hw, hh = size("ZQ_BB_CloseSelected.png")
        self.assertTrue(0.55 * bw <= hw < 0.8 * bw and 0.55 * bh <= hh < 0.8 * bh, (hw, hh))
        # and the narrowest gap leaves the bee room to pass
        self.assertGreater(g.BB_FAIR_GAP[0], 2.5 * bh)


def _box(centre, w, h):
    return centre[0] - w / 2, centre[1] - h / 2, centre[0] + w / 2, centre[1] + h / 2


def _meet(a, b):
    """The engine's test: rectangles that overlap or touch at an edge."""
    return not (a[2] < b[0] or b[2] < a[0] or a[3] < b[1] or b[3] < a[1])


class MazeCollect(unittest.TestCase):
    def setUp(self):
        hw, hh = size("CloseSelected.png")
        self.head = (hw * g.NARROW, hh)

    def snap(self, head_at):
        """The cell the game snaps the head to: rows top to bottom, the first marker from the left
        that meets the head in each row; the lowest row with a hit wins (None: no marker met)."""
        mw, mh = size("ZQ_SC_HoneyPoint_Dummy.png")
        head = _box(head_at, *self.head)
        found = None
        for r in range(g.SC_ROWS):
            for c in range(g.SC_COLUMNS):
                if _meet(head, _box(g.sc_cell(r, c), mw, mh)):
                    found = (r, c)
                    break
        return found

    def test_a_swipe_snaps_the_bee_to_a_cell_next_to_it_on_its_own_line(self):
        for r, c in ((0, 0), (4, 7), (9, 15)):
            x, y = g.sc_cell(r, c)
            for d in range(0, g.SC_PITCH + 1, 2):
                with self.subTest(cell=(r, c), moved=d):
                    along_row = self.snap((x + d, y))
                    self.assertIsNotNone(along_row)
                    self.assertEqual(along_row[0], r)
                    self.assertIn(along_row[1], (c, c + 1))
                    if d < 24 or d > 36:
                        self.assertEqual(along_row[1], c + (d > 30), "not the nearer cell")
                    if r < g.SC_ROWS - 1:
                        down_column = self.snap((x, y - d))
                        self.assertEqual(down_column[1], c)
                        self.assertIn(down_column[0], (r, r + 1))

    def test_things_on_the_next_row_or_column_are_never_touched(self):
        things = {"ZQ_SC_HurdlesBlock_1.png": 1.0, "ZQ_SC_HurdlesBlock_2.png": 1.0,
                  "ZQ_SC_HoneyPoint_1.png": g.NARROW, "ZQ_SC_comb.png": g.NARROW}
        x, y = g.sc_cell(4, 8)
        head_row = _box((x, y), *self.head)
        for name, k in things.items():
            w, h = size(name)
            with self.subTest(picture=name):
                self.assertLess(h, g.SC_PITCH)
                for dx in range(-g.SC_PITCH, g.SC_PITCH + 1, 4):
                    # the head sliding along its row passes the cells above and below
                    for dy in (-g.SC_PITCH, g.SC_PITCH):
                        self.assertFalse(_meet(head_row, _box((x + dx, y + dy), w * k, h)))
                    # the head moving down its column passes the cells on either side
                    head_col = _box((x, y + dx), *self.head)
                    for side in (-g.SC_PITCH, g.SC_PITCH):
                        self.assertFalse(_meet(head_col, _box((x + side, y), w * k, h)))

    def test_trap_is_met_before_the_hidden_block_under_it(self):
        tw, th = size("ZQ_SC_GameOver_1.png")
        bw, bh = size("ZQ_SC_HurdlesBlock_1.png")
        trap = _box(g.SC_TRAP_AT, tw * g.NARROW, th)
        block = _box(g.sc_cell(*g.SC_TRAP_CELL), bw, bh)
        self.assertTrue(trap[0] <= block[0] and trap[1] <= block[1] and trap[2] >= block[2] and trap[3] >= block[3])
        # a bee on row 3 passes under it
        r, c = g.SC_TRAP_CELL
        self.assertFalse(_meet(_box(g.sc_cell(r + 1, c), *self.head), trap))
        self.assertEqual(size("ZQ_SC_bee_1.png"), size("ZQ_SC_bee_2.png"))

    def test_fence_keeps_off_the_field_and_the_panels(self):
        w, h, rows = pixels("ZQ_SC_Fence.png")
        painted = [h - 1 - y for y, row in enumerate(rows) if any(p[3] > 32 for p in row[::4])]
        field = (g.sc_cell(g.SC_ROWS - 1, 0)[1] - g.SC_PITCH / 2, g.sc_cell(0, 0)[1] + g.SC_PITCH / 2)
        panel_bottom = min(y for _, y in g.SC_PANELS) - size("ZQ_CM_HoneyPanal.png")[1] / 2
        for y in painted:
            self.assertFalse(field[0] < y < field[1], "fence on the field at y %d" % y)
            self.assertLess(y, panel_bottom)


if __name__ == "__main__":
    unittest.main()
