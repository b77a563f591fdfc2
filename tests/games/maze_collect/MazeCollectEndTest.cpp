// Nectar, combs and the two ends of a play area: the target reached (level-up, then the next area
// with a target 5 higher) and the game lost (HoneyLifeResult, whose replay starts the maze over),
// with the one `finished` flag that lets only the first of them open a popup.
#include "games/maze_collect/MazeCollectSession.h"
#include "MazeCollectFixture.h"
#include "common/Session.h"

using engine::Vec2;

namespace {

class MazeCollectEnd : public MazeCollectTest {
protected:
    /// Blocks on both sides of the start cell: the bee bounces between them and stays on (5, 13).
    void penBee() {
        activate(5, 12);
        activate(5, 14);
        launchBee();
    }
};

}  // namespace

TEST_F(MazeCollectEnd, TheTenthNectarOfTheAreaLevelsUpAndFreezesTheBee) {
    startGame({.target = 10, .honey = 4});
    penBee();
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        if (n > 1) {
            // A collected nectar comes back after exactly one second.
            h.step(59);
            ASSERT_FALSE(game->nectar()->isVisible());
            h.step();
            ASSERT_TRUE(game->nectar()->isVisible());
        }
        EXPECT_EQ(popups<MazeLevelUp>(), 0);
        feed(game->nectar());
        h.step();
        EXPECT_FALSE(game->nectar()->isVisible());
        EXPECT_EQ(game->nectar()->name(), "");
        EXPECT_EQ(game->areaCount(), n);
        EXPECT_EQ(mazeCollectSession().nectar, 4 + n) << "the run's total goes on from the earlier areas";
        EXPECT_EQ(game->honeyLabel()->string(), std::to_string(4 + n));
        EXPECT_EQ(effectsPlayed("die2.mp3"), n);
    }
    EXPECT_EQ(popups<MazeLevelUp>(), 1);
    EXPECT_TRUE(game->finished());
    EXPECT_TRUE(game->frozen());
    const Vec2 frozenAt = headAt();
    h.step(90);
    EXPECT_EQ(headAt(), frozenAt);
    EXPECT_TRUE(game->nectar()->isVisible()) << "the nectar still comes back, but nothing collects it";
    EXPECT_EQ(popups<HoneyLifeResult>(), 0);
}

TEST_F(MazeCollectEnd, ACombGivesSixBeesAndComesBackAfterASecond) {
    startGame({.bees = 2});
    penBee();
    feed(game->comb());
    h.step();
    EXPECT_FALSE(game->comb()->isVisible());
    EXPECT_EQ(game->comb()->name(), "");
    EXPECT_EQ(mazeCollectSession().bees, 8);
    EXPECT_EQ(game->beePanelLabel()->string(), "8");
    EXPECT_EQ(game->beeLabel()->string(), "8");
    EXPECT_EQ(effectsPlayed("connect_M1.mp3"), 1);
    h.step(59);
    EXPECT_FALSE(game->comb()->isVisible());
    h.step();
    EXPECT_TRUE(game->comb()->isVisible());
    EXPECT_NE(game->comb()->name(), "");
    EXPECT_NE(game->comb()->name(), game->nectar()->name());
}

TEST_F(MazeCollectEnd, AfterACentreBlockGameOverTheBeeFliesOnAndNoSecondPopupOpens) {
    startGame({.target = 2});
    launchBee();
    putHead(7, 10, "Right");
    h.step(3);  // meets the centre block (7, 11) with no bees to spare
    ASSERT_EQ(popups<HoneyLifeResult>(), 1);
    EXPECT_EQ(session().honeyLife, 0);
    EXPECT_FALSE(session().wellDone);
    EXPECT_EQ(direction(), "Left");

    // Under the popup the bee collects on, up to the target: no level-up, no freeze.
    feed(game->nectar());
    h.step();
    feed(game->nectar());
    h.step();
    EXPECT_EQ(mazeCollectSession().nectar, 2);
    EXPECT_EQ(game->areaCount(), 2);
    EXPECT_EQ(popups<MazeLevelUp>(), 0);
    EXPECT_FALSE(game->frozen());
    const Vec2 at = headAt();
    h.step();
    EXPECT_EQ(headAt(), (at - Vec2{4, 0}));

    // And out of the field on the left: the flight ends, still with one popup.
    h.step(200);
    EXPECT_LT(headAt().x, 0);
    EXPECT_FALSE(game->isScheduled("moveBee"));
    EXPECT_EQ(popups<HoneyLifeResult>(), 1);
    EXPECT_EQ(popups<MazeLevelUp>(), 0);
}

namespace {

struct ContinueCase {
    int area, target;
    int nextArea, nextTarget;
};

class MazeCollectContinue : public MazeCollectTest, public testing::WithParamInterface<ContinueCase> {};

}  // namespace

TEST_P(MazeCollectContinue, StartsTheNextAreaWithTheTargetFiveHigherAndTheCountsKept) {
    const ContinueCase& c = GetParam();
    startGame({.area = c.area, .target = c.target, .honey = 31, .bees = 9});
    launchBee();
    game->levelUp();
    h.step(60);  // the popup takes touches after its first second
    engine::MenuItem* next = findMenuItem(game, "continuePressed");
    ASSERT_NE(next, nullptr);
    tapOn(next);
    h.step();

    MazeCollect* nextGame = runningGame();
    ASSERT_NE(nextGame, nullptr);
    ASSERT_NE(nextGame, game);
    EXPECT_EQ(mazeCollectSession().playArea, c.nextArea);
    EXPECT_EQ(mazeCollectSession().target, c.nextTarget);
    EXPECT_EQ(nextGame->areaCount(), 0);
    EXPECT_EQ(nextGame->honeyLabel()->string(), "31");
    EXPECT_EQ(nextGame->beeLabel()->string(), "9");
    // The new area's layout: group C's centre block from area 1 on, the trap from area 2 on.
    EXPECT_EQ(nextGame->blockLabel(8, 5)->isVisible(), c.nextArea >= 1);
    EXPECT_EQ(nextGame->trap()->isVisible(), c.nextArea >= 2);
    EXPECT_EQ(nextGame->head()->tag(), 1) << "the bee waits for the first touch again";
}

INSTANTIATE_TEST_SUITE_P(Areas, MazeCollectContinue,
                         testing::Values(ContinueCase{0, 10, 1, 15}, ContinueCase{3, 25, 4, 30},
                                         ContinueCase{6, 40, 0, 45}),
                         [](const auto& p) { return "from_area_" + std::to_string(p.param.area); });

TEST_F(MazeCollectEnd, ReplayAfterAGameOverStartsAtAreaZeroWithEmptyCountersAndTheRaisedTarget) {
    startGame({.area = 3, .target = 25, .honey = 7, .bees = 12});
    launchBee();
    h.step(53);  // out on the right
    ASSERT_EQ(popups<HoneyLifeResult>(), 1);
    EXPECT_EQ(session().honeyLife, 7);
    EXPECT_EQ(session().bestScores[7], 7);
    EXPECT_EQ(engine::settings().getInt("isLevelBestScore7"), 7);
    h.step(60);
    engine::MenuItem* replay = findMenuItem(game, "replayPressed");
    ASSERT_NE(replay, nullptr);
    tapOn(replay);
    h.step();

    MazeCollect* again = runningGame();
    ASSERT_NE(again, nullptr);
    ASSERT_NE(again, game);
    EXPECT_EQ(mazeCollectSession().playArea, 0);
    EXPECT_EQ(mazeCollectSession().nectar, 0);
    EXPECT_EQ(mazeCollectSession().bees, 0);
    EXPECT_EQ(mazeCollectSession().target, 25);
    EXPECT_EQ(again->honeyLabel()->string(), "0");
    EXPECT_EQ(again->beePanelLabel()->string(), "0");
    EXPECT_FALSE(again->trap()->isVisible());
    EXPECT_FALSE(again->finished());
}
