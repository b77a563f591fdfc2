// The flight: swipes and what counts as one, the snap onto the grid, the edges of the field,
// blocks turning the bee back and taking bees, and the trap. Frame counts are exact: the bee
// moves 4 units every frame from the first touch on, and the field has the fixture's art sizes.
#include "games/maze_collect/MazeCollectSession.h"
#include "MazeCollectFixture.h"
#include "common/Session.h"

#include <ostream>

using engine::Vec2;

namespace {

struct SwipeCase {
    const char* before;
    float dx, dy;
    const char* after;
};

void PrintTo(const SwipeCase& s, std::ostream* os) {
    *os << s.before << " swiped by (" << s.dx << ", " << s.dy << ")";
}

class MazeCollectSwipes : public MazeCollectTest, public testing::WithParamInterface<SwipeCase> {};

}  // namespace

TEST_P(MazeCollectSwipes, TurnTheBeeOnlyPastTwentyUnitsAndDiagonalsCountAsVertical) {
    const SwipeCase& s = GetParam();
    startGame();
    launchBee();
    putHead(5, 13, s.before);
    swipe(s.dx, s.dy);
    EXPECT_EQ(direction(), s.after);
    EXPECT_FALSE(game->swipeArmed());
    EXPECT_EQ(headAt(), (Vec2{811, 355}));
}

INSTANTIATE_TEST_SUITE_P(Swipes, MazeCollectSwipes,
                         testing::Values(SwipeCase{"Left", 20, 0, "Left"}, SwipeCase{"Left", 12, 16, "Left"},
                                         SwipeCase{"Up", 0, -20, "Up"}, SwipeCase{"Left", 21, 0, "Right"},
                                         SwipeCase{"Right", -21, 0, "Left"}, SwipeCase{"Right", 0, 21, "Up"},
                                         SwipeCase{"Right", 0, -21, "Down"}, SwipeCase{"Right", 30, 30, "Up"},
                                         SwipeCase{"Up", -30, -30, "Down"}, SwipeCase{"Left", 30, -30, "Down"},
                                         SwipeCase{"Up", 31, 30, "Right"}, SwipeCase{"Down", -31, -30, "Left"}));

TEST_F(MazeCollectTest, ASwipeIsArmedByTheMoveAndAimedByTheRelease) {
    startGame();
    launchBee();
    // Out and back: armed on the way, so the release turns the bee; dx = dy = 0 reads as down.
    h.touchDown(300, 300);
    h.touchMove(330, 300);
    EXPECT_TRUE(game->swipeArmed());
    h.touchUp(300, 300);
    EXPECT_EQ(direction(), "Down");
    // A new touch disarms: small moves after it do nothing.
    h.touchDown(300, 300);
    h.touchMove(310, 300);
    h.touchUp(400, 300);
    EXPECT_EQ(direction(), "Down");
}

namespace {

struct SnapCase {
    Vec2 at;
    Vec2 snapped;
    const char* why;
};

void PrintTo(const SnapCase& s, std::ostream* os) { *os << "(" << s.at.x << ", " << s.at.y << "): " << s.why; }

class MazeCollectSnaps : public MazeCollectTest, public testing::WithParamInterface<SnapCase> {};

}  // namespace

TEST_P(MazeCollectSnaps, PutTheBeeOnTheLowestRowAndLeftmostColumnItTouches) {
    const SnapCase& s = GetParam();
    startGame();
    launchBee();
    game->head()->setPosition(s.at);
    swipe(0, 40);
    EXPECT_EQ(headAt(), s.snapped) << s.why;
    EXPECT_EQ(direction(), "Up");
    h.step();
    EXPECT_EQ(headAt(), (s.snapped + Vec2{0, 4})) << "the flight goes on from the cell";
}

INSTANTIATE_TEST_SUITE_P(Snaps, MazeCollectSnaps,
                         testing::Values(SnapCase{{821, 330}, {811, 295}, "rows 5 and 6: the lower wins"},
                                         SnapCase{{811, 405}, {811, 355}, "row 5's marker touched at its edge"},
                                         SnapCase{{811, 406}, {811, 415}, "row 4 only"},
                                         SnapCase{{846, 355}, {811, 355}, "columns 13 and 14: the left wins"},
                                         SnapCase{{854, 355}, {871, 355}, "column 14 only"}));

namespace {

struct EdgeCase {
    const char* direction;
    int frames;  // frames until the bee is beyond the edge
    Vec2 last;   // where it is one frame earlier
    bool flippedBefore, flippedAfter;
};

class MazeCollectEdges : public MazeCollectTest, public testing::WithParamInterface<EdgeCase> {};

}  // namespace

TEST_P(MazeCollectEdges, LeavingTheFieldEndsTheGameAndTheBeeStaysWhereItLeft) {
    const EdgeCase& e = GetParam();
    startGame({.honey = 3});
    launchBee();
    putHead(5, 13, e.direction);
    game->bee()->setFlippedX(e.flippedBefore);
    h.step(e.frames - 1);
    EXPECT_EQ(headAt(), e.last);
    EXPECT_EQ(game->bee()->isFlippedX(), e.flippedAfter);
    EXPECT_EQ(popups<HoneyLifeResult>(), 0);

    h.step();
    EXPECT_EQ(popups<HoneyLifeResult>(), 1);
    EXPECT_TRUE(game->finished());
    EXPECT_FALSE(game->isScheduled("moveBee"));
    EXPECT_EQ(session().honeyLife, 3);
    EXPECT_FALSE(session().wellDone);
    const Vec2 out = headAt();
    h.step(60);
    EXPECT_EQ(headAt(), out);
    // Not even a snap (a swipe that was under way when the game ended) starts it again.
    game->placeBee();
    h.step(10);
    EXPECT_EQ(headAt(), out);
    EXPECT_EQ(popups<HoneyLifeResult>(), 1);
}

INSTANTIATE_TEST_SUITE_P(Edges, MazeCollectEdges,
                         testing::Values(EdgeCase{"Right", 53, {1019, 355}, true, false},
                                         EdgeCase{"Left", 203, {3, 355}, false, true},
                                         EdgeCase{"Up", 82, {811, 679}, true, true},
                                         EdgeCase{"Down", 65, {811, 99}, false, false}),
                         [](const auto& p) { return std::string(p.param.direction); });

namespace {

struct BlockCase {
    const char* name;
    int area, bees;
    int fromRow, fromCol;
    const char* direction;
    int frames;  // frames until the block is met
    const char* turned;
    int beesAfter;
    bool gameOver;
    int clearRow = -1, clearCol = -1;  // a block of the area taken away to open a way in
};

class MazeCollectBlocks : public MazeCollectTest, public testing::WithParamInterface<BlockCase> {};

}  // namespace

TEST_P(MazeCollectBlocks, TurnTheBeeBackAndCentreBlocksTakeFiveBees) {
    const BlockCase& b = GetParam();
    startGame({.area = b.area, .bees = b.bees});
    if (b.clearRow >= 0) game->block(b.clearRow, b.clearCol)->setOpacity(0);
    launchBee();
    putHead(b.fromRow, b.fromCol, b.direction);
    const int before = effectsPlayed("newStar1.mp3");
    // The game-over popup of game 7 plays the knock's sound too.
    const int knocked = before + 1 + (b.gameOver ? 1 : 0);
    h.step(b.frames - 1);
    EXPECT_EQ(direction(), b.direction);
    EXPECT_EQ(effectsPlayed("newStar1.mp3"), before);

    h.step();
    EXPECT_EQ(direction(), b.turned);
    EXPECT_EQ(effectsPlayed("newStar1.mp3"), knocked);
    EXPECT_EQ(mazeCollectSession().bees, b.beesAfter);
    EXPECT_EQ(game->beePanelLabel()->string(), std::to_string(b.beesAfter));
    EXPECT_EQ(game->beeLabel()->string(), std::to_string(b.beesAfter));
    EXPECT_EQ(popups<HoneyLifeResult>(), b.gameOver ? 1 : 0);
    EXPECT_EQ(game->finished(), b.gameOver);
    EXPECT_FALSE(session().wellDone);

    // The bee flies on, the way it was turned, even when the game is lost.
    const Vec2 at = headAt();
    h.step();
    const Vec2 moved = headAt() - at;
    EXPECT_EQ(std::abs(moved.x) + std::abs(moved.y), 4);
    EXPECT_EQ(effectsPlayed("newStar1.mp3"), knocked) << "one knock per block";
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, MazeCollectBlocks,
    testing::Values(BlockCase{"plain_from_the_left", 0, 3, 6, 9, "Right", 3, "Left", 3, false},
                    BlockCase{"plain_from_above", 0, 0, 5, 10, "Down", 1, "Up", 0, false},
                    BlockCase{"hidden_in_group_C", 1, 0, 9, 4, "Right", 3, "Left", 0, false, 9, 4},
                    BlockCase{"centre_with_five_bees", 0, 5, 7, 10, "Right", 3, "Left", 0, false},
                    BlockCase{"centre_with_eleven_bees", 0, 11, 3, 3, "Up", 1, "Down", 6, false},
                    BlockCase{"centre_with_four_bees", 0, 4, 7, 10, "Right", 3, "Left", 0, true},
                    BlockCase{"centre_with_no_bees", 0, 0, 7, 10, "Right", 3, "Left", 0, true}),
    [](const auto& p) { return std::string(p.param.name); });

namespace {

struct TrapCase {
    const char* side;
    int fromRow, fromCol;
    const char* direction;
    int frames;
};

class MazeCollectTrap : public MazeCollectTest, public testing::WithParamInterface<TrapCase> {};

}  // namespace

TEST_P(MazeCollectTrap, CatchesTheBeeBeforeTheBlockUnderItFromEverySide) {
    const TrapCase& t = GetParam();
    startGame({.area = 2, .honey = 4});
    launchBee();
    putHead(t.fromRow, t.fromCol, t.direction);
    h.step(t.frames - 1);
    EXPECT_EQ(popups<HoneyLifeResult>(), 0);

    h.step();
    EXPECT_EQ(popups<HoneyLifeResult>(), 1);
    EXPECT_EQ(session().honeyLife, 4);
    EXPECT_EQ(direction(), t.direction) << "the block under the trap was never met";
    EXPECT_EQ(effectsPlayed("newStar1.mp3"), 1) << "only the game-over popup's sound";
    EXPECT_FALSE(game->isScheduled("moveBee"));
    // Swallowed: into the trap's middle, shrinking to nothing in 0.2 s, and there it stays.
    h.step(12);
    EXPECT_EQ(headAt(), (Vec2{932, 541}));
    EXPECT_EQ(game->head()->scaleX(), 0);
    EXPECT_EQ(game->head()->scaleY(), 0);
    h.step(30);
    EXPECT_EQ(headAt(), (Vec2{932, 541}));
}

INSTANTIATE_TEST_SUITE_P(Sides, MazeCollectTrap,
                         testing::Values(TrapCase{"left", 2, 14, "Right", 3}, TrapCase{"right", 2, 16, "Left", 2},
                                         TrapCase{"below", 3, 15, "Up", 1}, TrapCase{"above", 0, 15, "Down", 13}),
                         [](const auto& p) { return std::string(p.param.side); });

TEST_F(MazeCollectTest, AHiddenTrapCatchesNothing) {
    startGame({.area = 1});
    launchBee();
    putHead(2, 13, "Right");
    // Row 2 of area 1 is open to the edge: the bee crosses the trap's place, never drawn here.
    h.step(53);
    EXPECT_EQ(popups<HoneyLifeResult>(), 1);
    EXPECT_EQ(headAt(), (Vec2{1023, 535}));
}
