// The field: the seven play areas with their groups, centre blocks, hidden blocks and trap; the
// waiting bee; where nectar and combs may appear; and the rules the drawn art must keep so that
// the grid plays as designed.
#include "MazeCollectFixture.h"

#include "engine/Assets.h"
#include "games/maze_collect/MazeCollectSession.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

using engine::Size;
using engine::Vec2;

namespace {

using Point = std::pair<float, float>;

/// The block groups by the design centres of their cells, centre block first.
const std::map<char, std::vector<Point>>& groupCentres() {
    // The centre has to stay first in each list, since the area test takes front() as the cell
    // with the label and the second picture. All points lie on the grid x = 31 + 60 * column, y =
    // 655 - 60 * row: group A's centre (211, 535) is row 2, column 3.
    static const std::map<char, std::vector<Point>> kGroups{
        {'A', {{211, 535}, {151, 595}, {151, 475}}},
        {'B', {{691, 235}, {631, 295}, {751, 175}}},
        {'C', {{331, 175}, {271, 235}, {391, 235}, {271, 115}, {391, 115}, {331, 115}}},
        {'D', {{691, 535}, {691, 595}, {751, 595}, {751, 535}}},
        {'E', {{91, 235}, {211, 355}, {151, 295}, {31, 175}}},
        {'F', {{511, 415}, {511, 535}, {511, 475}, {511, 355}, {511, 295}, {391, 415}, {451, 415}, {571, 415}, {631, 415}}},
    };
    return kGroups;
}

// Row 9, column 5, part of group C: the block is active, yet its sprite is not visible.
constexpr Point kHiddenInC{331, 115};
// Row 2, column 15, in no group: it becomes active together with the trap, and its sprite is not
// visible either.
constexpr Point kUnderTrap{931, 535};

struct AreaCase {
    int area;            // mazePlayArea before the build
    const char* groups;  // the groups it shows
    bool trap;
};

class MazeCollectAreas : public MazeCollectTest, public testing::WithParamInterface<AreaCase> {};

}  // namespace

// Builds the expected sets of cell centres from the group letters, collects the same sets from the
// sprites and compares them whole, so a missing block and a surplus one both fail.
TEST_P(MazeCollectAreas, ShowTheirGroupsCentreBlocksHiddenBlocksAndTrap) {
    const AreaCase& a = GetParam();
    startGame({.area = a.area});
    // Starting the game also writes the fallback to the session: 7 and 9 read as 0 afterwards.
    EXPECT_EQ(mazeCollectSession().playArea, a.area > 6 ? 0 : a.area);

    std::set<Point> active, centres, hidden;
    for (const char* g = a.groups; *g != '\0'; ++g) {
        const auto& cells = groupCentres().at(*g);
        active.insert(cells.begin(), cells.end());
        centres.insert(cells.front());
    }
    // Without group C no sprite may be invisible at this cell.
    if (active.count(kHiddenInC)) hidden.insert(kHiddenInC);
    if (a.trap) {
        active.insert(kUnderTrap);
        hidden.insert(kUnderTrap);
    }

    std::set<Point> seenActive, seenCentres, seenHidden;
    for (int r = 0; r < MazeCollect::kRows; ++r) {
        for (int c = 0; c < MazeCollect::kColumns; ++c) {
            engine::Sprite* block = game->block(r, c);
            const Point at{block->position().x, block->position().y};
            // Positions are the keys of the sets, so a misplaced sprite ends the test here. Exact
            // float comparison works because these are whole numbers: block(2, 3) gives 31 + 180 =
            // 211 and 655 - 120 = 535.
            ASSERT_EQ(at, (Point{31.0f + 60.0f * c, 655.0f - 60.0f * r}));
            // Opacity tells whether a block is in play: 255 is active, 0 is not, and any other
            // value is an error.
            if (block->opacity() == 255) {
                seenActive.insert(at);
            } else {
                EXPECT_EQ(block->opacity(), 0) << r << "," << c;
            }
            if (game->blockLabel(r, c)->isVisible()) seenCentres.insert(at);
            // Visibility is separate from opacity: an unused block has opacity 0 but stays
            // visible, so only the hidden cells may land in this set.
            if (!block->isVisible()) seenHidden.insert(at);
            const bool centre = centres.count(at) > 0;
            EXPECT_EQ(block->picture(), centre ? "ZQ_SC_HurdlesBlock_2.png" : "ZQ_SC_HurdlesBlock_1.png") << r << "," << c;
        }
    }
    EXPECT_EQ(seenActive, active);
    EXPECT_EQ(seenCentres, centres);
    EXPECT_EQ(seenHidden, hidden);
    EXPECT_EQ(game->trap()->isVisible(), a.trap);
    // The trap keeps its place even in areas that do not show it.
    EXPECT_EQ(game->trap()->position(), (Vec2{932, 541}));
}

// Areas 7 and 9 lie beyond the last one and expect what area 0 shows.
INSTANTIATE_TEST_SUITE_P(Areas, MazeCollectAreas,
                         testing::Values(AreaCase{0, "AB", false}, AreaCase{1, "ABC", false}, AreaCase{2, "ABCD", true},
                                         AreaCase{3, "ACDE", true}, AreaCase{4, "ACEF", true}, AreaCase{5, "CDEF", true},
                                         AreaCase{6, "ABCDEF", true}, AreaCase{7, "AB", false}, AreaCase{9, "AB", false}),
                         [](const auto& p) { return "area_" + std::to_string(p.param.area); });

TEST_F(MazeCollectTest, TheBeeWaitsFacingRightWithTheCarriedCountsUntilTheFirstTouch) {
    startGame({.area = 2, .target = 20, .honey = 7, .bees = 12});
    EXPECT_EQ(game->areaCount(), 0);
    EXPECT_EQ(game->honeyLabel()->string(), "7");
    EXPECT_EQ(game->beePanelLabel()->string(), "12");
    EXPECT_EQ(game->beeLabel()->string(), "12");
    const engine::Node* plus = game->comb()->getChildByTag(6);
    ASSERT_NE(plus, nullptr);
    EXPECT_EQ(*plus->text(), "+6") << "the comb's worth is its label's tag";

    // Three seconds without a touch must leave the bee on its starting cell, row 5, column 13: 31
    // + 780 = 811 and 655 - 300 = 355.
    h.advance(3);
    EXPECT_EQ(headAt(), (Vec2{811, 355}));
    EXPECT_EQ(direction(), "Right");
    EXPECT_EQ(game->head()->tag(), 1);
    EXPECT_FALSE(game->isScheduled("moveBee"));
    EXPECT_EQ(game->head()->opacity(), 0) << "the head is only the hit box";
    EXPECT_GT(game->bee()->numberOfRunningActions(), 0) << "the wings beat while it waits";

    launchBee();
    // The head's tag is the flight state, 1 waiting and 2 flying; it changes with the touch
    // itself, before a frame has run.
    EXPECT_EQ(game->head()->tag(), 2);
    h.step();
    EXPECT_EQ(headAt(), (Vec2{815, 355}));
    // Ten frames in all at 4 units each: 811 + 40 = 851.
    h.step(9);
    EXPECT_EQ(headAt(), (Vec2{851, 355}));
}

TEST_F(MazeCollectTest, NectarAndCombAppearOnFreeCellsNamedAfterThem) {
    startGame({.area = 6});
    // Inverts the cell centre formula, so it relies on the item standing on a centre: x = 991
    // gives 960 / 60 = column 16.
    auto cellOf = [](const engine::Node* n) {
        const int c = static_cast<int>((n->position().x - 31) / 60);
        const int r = static_cast<int>((655 - n->position().y) / 60);
        return std::pair{r, c};
    };
    auto nameOf = [](std::pair<int, int> cell) { return std::to_string(cell.first + 1) + std::to_string(cell.second + 1); };

    // The build placed both; the most crowded area still leaves them on free cells.
    for (int i = 0; i < 30; ++i) {
        // The first round reads the build's own choice, because the fixture has hidden the two
        // items without moving them.
        const auto nectar = cellOf(game->nectar());
        const auto comb = cellOf(game->comb());
        EXPECT_NE(game->block(nectar.first, nectar.second)->opacity(), 255);
        EXPECT_NE(game->block(comb.first, comb.second)->opacity(), 255);
        EXPECT_NE(nectar, comb);
        EXPECT_EQ(game->nectar()->name(), nameOf(nectar));
        EXPECT_EQ(game->comb()->name(), nameOf(comb));
        // Nectar goes first, because only the comb's placement avoids the other item; the reverse
        // order could leave both on one cell.
        game->placeNectar();
        game->placeComb();
    }

    // Two free cells only: (0, 0) "11" and (9, 16) "1017". The comb always takes the cell the
    // nectar left free; the nectar does not look at the comb and lands on its cell as often.
    for (int r = 0; r < MazeCollect::kRows; ++r) {
        for (int c = 0; c < MazeCollect::kColumns; ++c) activate(r, c);
    }
    game->block(0, 0)->setOpacity(0);
    game->block(9, 16)->setOpacity(0);
    const std::set<std::string> free{"11", "1017"};
    int nectarOnComb = 0;
    for (int i = 0; i < 20; ++i) {
        game->placeNectar();
        ASSERT_TRUE(free.count(game->nectar()->name())) << game->nectar()->name();
        EXPECT_EQ(game->nectar()->name(), nameOf(cellOf(game->nectar())));
        EXPECT_TRUE(game->nectar()->isVisible());
        // Has to be read before placeComb() moves the comb away. In the first round the comb may
        // still be on a cell from the loop above; from the second on it stands on one of the two
        // free cells.
        nectarOnComb += game->nectar()->name() == game->comb()->name();
        game->placeComb();
        ASSERT_TRUE(free.count(game->comb()->name())) << game->comb()->name();
        EXPECT_NE(game->comb()->name(), game->nectar()->name());
        EXPECT_EQ(game->comb()->name(), nameOf(cellOf(game->comb())));
        EXPECT_TRUE(game->comb()->isVisible());
    }
    // With even odds, 19 rounds without a single meeting would be a 1 in 524288 chance.
    EXPECT_GT(nectarOnComb, 0);
}

namespace {

/// What goes wrong on the grid with these picture sizes (empty when nothing does). The head,
/// nectar, comb and trap are drawn at 0.75 of their width; cells are 60 apart and edges touch.
std::vector<std::string> gridFaults(Size head, Size marker, Size block, Size block2, Size nectar, Size comb, Size trap) {
    constexpr float S = 0.75f;
    constexpr float kPitch = 60;
    std::vector<std::string> faults;
    // Collects each broken rule instead of stopping at the first, so a failure lists them all.
    auto check = [&faults](bool ok, const std::string& what) {
        if (!ok) faults.push_back(what);
    };
    // Only the width is scaled: the 60 x 60 head becomes 45 x 60.
    const Size h{head.width * S, head.height};
    // Touching edges count as a hit, hence the strict comparison: 30 + 28 = 58 leaves 2 units
    // free.
    check(h.height / 2 + block.height / 2 < kPitch, "a bee flying along a row touches the blocks of the next row");
    check(h.width / 2 + block.width / 2 < kPitch, "a bee flying along a column touches the blocks of the next column");
    check(h.height / 2 + marker.height / 2 < kPitch && h.width / 2 + marker.width / 2 < kPitch,
          "a bee in its lane touches the markers of the next lane, so a swipe moves it off the lane");
    // Midway between two centres the bee is 30 from both, so half the summed sizes must reach 30:
    // (45 + 40) / 2 = 42.5 across and (60 + 40) / 2 = 50 upwards.
    check(h.width + marker.width >= kPitch && h.height + marker.height >= kPitch,
          "between two cells no marker is under the bee, so a swipe leaves it off the grid");
    // A hit overlaps the block by at most one 4-unit step; the snap must stay off the blocked cell.
    check(marker.height <= block.height - 8 && marker.width <= block.width - 8,
          "a swipe right after a block hit snaps the bee onto the block");
    check(block2 == block, "centre and plain blocks differ in size");
    // The item's width still needs the scale here, while h.width already has it: 30 + 27 = 57 in
    // height and 22.5 + 27 = 49.5 in width.
    for (const auto& [size, name] : {std::pair{nectar, "nectar"}, std::pair{comb, "comb"}}) {
        check(h.height / 2 + size.height / 2 < kPitch && h.width / 2 + size.width * S / 2 < kPitch,
              std::string("the ") + name + " is picked up from the next lane");
    }
    // The trap's box must cover the block's on all four sides. At 80 x 68 it spans 902 to 962 and
    // 507 to 575, the block 903 to 959 and 507 to 563; the lower edges coincide, so the trap has
    // no height to spare.
    const float tw = trap.width * S / 2, th = trap.height / 2;
    check(932 - tw <= 931 - block.width / 2 && 932 + tw >= 931 + block.width / 2 && 541 - th <= 535 - block.height / 2 &&
              541 + th >= 535 + block.height / 2,
          "the block under the trap can be met before the trap");
    return faults;
}

}  // namespace

TEST(MazeCollectArt, TheSizesTheTestsAssumePlayAsDesigned) {
    EXPECT_EQ(gridFaults(kArt::head, kArt::marker, kArt::block, kArt::block, kArt::nectar, kArt::comb, kArt::trap),
              std::vector<std::string>{});
    // The rules have teeth: a 60-tall marker, as the head is, drops the bee a row at each swipe.
    EXPECT_FALSE(gridFaults(kArt::head, {40, 60}, kArt::block, kArt::block, kArt::nectar, kArt::comb, kArt::trap).empty());
    // Two units less height lifts the trap's lower edge to 541 - 33 = 508, above the block's 507.
    EXPECT_FALSE(gridFaults(kArt::head, kArt::marker, kArt::block, kArt::block, kArt::nectar, kArt::comb, {80, 66}).empty());
}

TEST(MazeCollectArt, TheDrawnArtPlaysAsDesigned) {
    Harness h;
    // Listed in the order of gridFaults' parameters, since the sizes are passed on by index.
    const char* names[] = {"CloseSelected.png",     "ZQ_SC_HoneyPoint_Dummy.png", "ZQ_SC_HurdlesBlock_1.png",
                           "ZQ_SC_HurdlesBlock_2.png", "ZQ_SC_HoneyPoint_1.png", "ZQ_SC_comb.png",
                           "ZQ_SC_GameOver_1.png"};
    std::vector<Size> sizes;
    for (const char* name : names) {
        const engine::PictureInfo& info = engine::assets().picture(name);
        // One placeholder skips the whole test, the nectar frames below included.
        if (info.placeholder) GTEST_SKIP() << name << " is not drawn yet";
        sizes.push_back(info.size);
    }
    EXPECT_EQ(gridFaults(sizes[0], sizes[1], sizes[2], sizes[3], sizes[4], sizes[5], sizes[6]), std::vector<std::string>{});
    // Frames 2 to 5 are held to sizes[4], frame 1, the only nectar size gridFaults is given.
    for (int i = 2; i <= 5; ++i) {
        const std::string frame = "ZQ_SC_HoneyPoint_" + std::to_string(i) + ".png";
        EXPECT_EQ(engine::assets().picture(frame).size, sizes[4]) << frame << ": every nectar frame has the first one's size";
    }
}
