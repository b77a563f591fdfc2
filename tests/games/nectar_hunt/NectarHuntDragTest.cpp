// Dragging the bee: the direction test and its reference point, scrolling that goes on while the
// finger rests, the bee's box, and drags that never scroll.
#include "NectarHuntFixture.h"
#include "common/Session.h"

#include <ostream>

using engine::Vec2;

namespace {

struct DirectionCase {
    float dy;            ///< vertical finger move from the pick-up point
    bool scrolls;
    const char* name;    ///< page 1's name afterwards
    float pageStep;      ///< how far page 2 moves in the next frame
    bool flipped;        ///< the bee upside down (flying down)
    int climb;           ///< birdClimb after the frame
};

void PrintTo(const DirectionCase& c, std::ostream* os) { *os << "finger moved " << c.dy << " vertically"; }

class NectarHuntDirection : public NectarHuntTest, public ::testing::WithParamInterface<DirectionCase> {};

}  // namespace

TEST_P(NectarHuntDirection, OnlyAMoveOfMoreThanFiftyUnitsScrolls) {
    const DirectionCase c = GetParam();
    startPlaying();
    grabBee();
    moveBy(0, c.dy);
    EXPECT_EQ(game->isScrolling(), c.scrolls);
    EXPECT_EQ(game->pageSprite(1)->name(), c.name);
    h.step();
    EXPECT_FLOAT_EQ(game->pageSprite(2)->position().y, 384 + c.pageStep);
    EXPECT_EQ(game->beeSprite()->isFlippedY(), c.flipped);
    EXPECT_EQ(game->birdClimb(), c.climb);
    // The bee follows the finger either way; only the garden waits for the threshold.
    EXPECT_FLOAT_EQ(bee().y, 232 + c.dy);
}

INSTANTIATE_TEST_SUITE_P(Moves, NectarHuntDirection,
                         ::testing::Values(DirectionCase{50, false, "Up", 0, false, 3},
                                           DirectionCase{51, true, "Down", -5, false, 3},
                                           DirectionCase{-50, false, "Up", 0, false, 3},
                                           DirectionCase{-51, true, "Up", 5, true, 8}));

TEST_F(NectarHuntTest, TheDirectionIsMeasuredFromTheLastTurnNotFromTheLastMove) {
    startPlaying();
    grabBee();
    moveBy(0, 30);
    EXPECT_FALSE(game->isScrolling());
    moveBy(0, 30);  // 60 from where the finger came down
    ASSERT_TRUE(game->isScrolling());
    EXPECT_EQ(game->pageSprite(1)->name(), "Down");
    EXPECT_FLOAT_EQ(game->lastDirPoint().y, 232 + 60);
    EXPECT_FLOAT_EQ(game->lastDirPoint().x, 0);

    moveBy(0, -50);  // exactly 50 back: still down
    EXPECT_EQ(game->pageSprite(1)->name(), "Down");
    EXPECT_FLOAT_EQ(game->curDirPoint().y, 232 + 10);
    moveBy(0, -1);  // 51 back from the last turn
    EXPECT_EQ(game->pageSprite(1)->name(), "Up");
    EXPECT_FLOAT_EQ(game->lastDirPoint().y, 232 + 9);
}

TEST_F(NectarHuntTest, ScrollingGoesOnWhileTheFingerRestsAndStopsWhenItLifts) {
    startPlaying();
    startScrollingDown();
    h.step(30);
    EXPECT_FLOAT_EQ(game->pageSprite(2)->position().y, 384 - 30 * 5);
    EXPECT_TRUE(game->isScheduled("scrollGarden"));

    h.touchUp(game->touchPoint().x, game->touchPoint().y);
    EXPECT_FALSE(game->isScrolling());
    EXPECT_FALSE(game->isDragging());
    EXPECT_FALSE(game->isScheduled("scrollGarden"));
    EXPECT_EQ(game->birdClimb(), 5);
    const std::vector<float> before = pageYs();
    h.step(10);
    EXPECT_EQ(pageYs(), before);

    // A lift without scrolling leaves the climb alone.
    grabBee();
    moveBy(-200, 0);
    EXPECT_FALSE(game->isScrolling());
    h.touchUp(game->touchPoint().x, game->touchPoint().y);
    EXPECT_EQ(game->birdClimb(), 5);
}

TEST_F(NectarHuntTest, ASidewaysDragMovesTheBeeButNeverScrollsCollectsOrMeetsTheBird) {
    startPlaying();
    // An open flower and the bird both lie on the bee's way to the right.
    openFlowerAt(1, {700, 232});
    game->birdSprite()->setPosition(850, 252);
    const std::vector<float> pages = pageYs();

    grabBee();
    for (int x = 512 + 15; x <= 950; x += 15) {
        h.touchMove(static_cast<float>(x), 232);
        h.step();
    }
    EXPECT_FLOAT_EQ(bee().x, 947);
    EXPECT_FALSE(game->isScrolling());
    EXPECT_EQ(pageYs(), pages);
    EXPECT_EQ(session().honeyScore, 0);
    EXPECT_EQ(game->flowerSprite(1)->name(), "Open");
    EXPECT_EQ(game->livesLeft(), 3);
    EXPECT_EQ(vibrations(), 0);
    EXPECT_EQ(effectsPlayed("connect_M1.mp3"), 0);
}

TEST_F(NectarHuntTest, TheBeeIsKeptInItsBoxCorrectingOnlyTheFirstSideItCrosses) {
    struct Case {
        Vec2 finger;
        Vec2 bee;
    };
    startPlaying();
    grabBee();
    for (const Case& c : {Case{{1000, 700}, {992, 700}},  // beyond x 992 and y 632: x only
                          Case{{20, 100}, {34, 100}},     // beyond x 34 and y 158: x only
                          Case{{500, 100}, {500, 158}},
                          Case{{500, 700}, {500, 632}},
                          Case{{992, 632}, {992, 632}},   // on the edges: nothing to correct
                          Case{{34, 158}, {34, 158}},
                          Case{{600, 400}, {600, 400}}}) {
        h.touchMove(c.finger.x, c.finger.y);
        EXPECT_EQ(bee(), c.bee) << "finger at " << c.finger.x << ", " << c.finger.y;
    }
}

TEST_F(NectarHuntTest, OnlyATouchOnTheBeePicksItUp) {
    startPlaying();
    h.touchDown(bee().x + 300, bee().y);
    EXPECT_FALSE(game->isDragging());
    h.touchMove(bee().x + 300, bee().y + 100);
    EXPECT_EQ(bee(), (Vec2{512, 232}));
    EXPECT_FALSE(game->isScrolling());
    h.touchUp(bee().x + 300, bee().y + 100);
}
