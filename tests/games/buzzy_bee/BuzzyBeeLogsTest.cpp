// The logs and the bee points in flight: 5 units a step, the wrap behind the predecessor (225,
// and 230 for pair 0, which follows pair 10 as it was before its own step), points that come back
// only off-screen right, and the score that reaches the result popup.
#include "BuzzyBeeFixture.h"

#include "engine/ParticleSystem.h"
#include "games/buzzy_bee/BuzzyBeeTables.h"
#include "common/Session.h"

#include <array>

using engine::Vec2;

TEST_F(BuzzyBeeTest, LogsWrapBehindTheirPredecessorAt225AndPairZeroAt230) {
    startGame();
    hideAllLogs();
    tapBee();
    hangBee({116, 356});
    // Pair 0 starts at 365: after 113 steps it is at -200, not yet below.
    h.step(113);
    EXPECT_EQ(game->topLog(0)->position().x, -200);
    EXPECT_EQ(game->topLog(10)->position().x, 2350);
    h.step();
    EXPECT_EQ(game->topLog(0)->position().x, 2575) << "225 behind pair 10 before its step";
    EXPECT_EQ(game->topLog(10)->position().x, 2345);
    EXPECT_EQ(game->bottomLog(0)->position().x, 2575);

    // A minute of flight: every wrap lands at its fixed distance behind the predecessor.
    std::array<int, BuzzyBee::kPairs> wraps{};
    std::array<float, BuzzyBee::kPairs> before{};
    for (int i = 0; i < BuzzyBee::kPairs; ++i) before[i] = game->topLog(i)->position().x;
    for (int frame = 0; frame < 60 * kFps; ++frame) {
        h.step();
        for (int i = 0; i < BuzzyBee::kPairs; ++i) {
            const Vec2 top = game->topLog(i)->position();
            const Vec2 bottom = game->bottomLog(i)->position();
            ASSERT_EQ(bottom.x, top.x) << "pair " << i << " frame " << frame;
            ASSERT_EQ(top.y, buzzy_bee::topLogY[i]);
            ASSERT_EQ(bottom.y, buzzy_bee::bottomLogY[i]);
            if (top.x == before[i] - 5) {
                before[i] = top.x;
                continue;
            }
            ++wraps[i];
            const int ahead = i == 0 ? BuzzyBee::kPairs - 1 : i - 1;
            ASSERT_EQ(top.x - game->topLog(ahead)->position().x, i == 0 ? 230 : 225) << "pair " << i << " frame " << frame;
            ASSERT_LT(before[i] - 5, -200) << "pair " << i << " wrapped early";
            before[i] = top.x;
        }
    }
    for (int i = 0; i < BuzzyBee::kPairs; ++i) EXPECT_GE(wraps[i], 3) << "pair " << i;
}

TEST_F(BuzzyBeeTest, APointThatLeftOnTheLeftComesBackOnlyOffScreenRightWhenDrawn) {
    startGame();
    hideAllLogs();
    tapBee();
    hangBee({116, 5000});  // out of every point's way: nothing is collected
    std::array<bool, BuzzyBee::kPairs> visible{};
    std::array<bool, BuzzyBee::kPairs> leftOnTheLeft{};
    for (int i = 0; i < BuzzyBee::kPairs; ++i) visible[i] = game->beePoint(i)->isVisible();
    int returns = 0;
    for (int frame = 0; frame < 60 * kFps; ++frame) {
        h.step();
        const bool drawFrame = (h.director().frameCount() - builtAtFrame) % 90 == 0;
        for (int i = 0; i < BuzzyBee::kPairs; ++i) {
            engine::Sprite* point = game->beePoint(i);
            const Vec2 at = point->position();
            ASSERT_EQ(at, (Vec2{game->topLog(i)->position().x, (buzzy_bee::topLogY[i] + buzzy_bee::bottomLogY[i]) / 2}));
            if (visible[i] && !point->isVisible()) {
                ASSERT_LT(at.x, -50) << "point " << i << " hid on screen";
                leftOnTheLeft[i] = true;
            }
            if (!visible[i] && point->isVisible()) {
                ASSERT_TRUE(drawFrame) << "point " << i << " came back between two draws";
                ASSERT_GT(at.x, 1024) << "point " << i << " came back on screen";
                returns += leftOnTheLeft[i] ? 1 : 0;
            }
            if (point->isVisible()) {
                ASSERT_GE(at.x, -50);
            }
            visible[i] = point->isVisible();
        }
    }
    EXPECT_GT(returns, 0) << "some point should have left on the left and come back";
}

TEST_F(BuzzyBeeTest, TheScoreHandedToThePopupEqualsThePlusOneLabelsShown) {
    startGame();
    hideAllLogs();
    tapBee();
    hangBee({116, 356});
    // Every gap centred on the bee: each point that is out passes through it.
    for (int i = 0; i < BuzzyBee::kPairs; ++i) {
        game->topLog(i)->setPositionY(356 + 300);
        game->bottomLog(i)->setPositionY(356 - 300);
    }
    PlusOneCounter labels(*game);
    const int chimes = effectsPlayed("Beepoint_Collect.mp3");
    for (int frame = 0; frame < 30 * kFps; ++frame) {
        const int before = labels.count();
        h.step();
        labels.look();
        if (labels.count() == before) continue;
        // The sparkle starts over where the point was taken, at the bee.
        EXPECT_TRUE(game->sparkle()->isActive());
        EXPECT_EQ(game->sparkle()->position().y, 356);
        EXPECT_NEAR(game->sparkle()->position().x, 116, 100);
    }
    ASSERT_GT(labels.count(), 2);
    EXPECT_EQ(game->beePoints(), labels.count());
    EXPECT_EQ(game->pointsLabel()->string(), std::to_string(labels.count()));
    EXPECT_EQ(effectsPlayed("Beepoint_Collect.mp3") - chimes, labels.count());

    // End the run: one last hop runs out; points it meets on the way still count.
    tapBee();
    ASSERT_GE(stepUntil(
                  [&] {
                      labels.look();
                      return popups() > 0;
                  },
                  4 * kFps),
              0);
    EXPECT_EQ(session().honeyLife, labels.count());
    EXPECT_EQ(game->beePoints(), labels.count());
    HoneyLifeResult* popup = h.find<HoneyLifeResult>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(holdsText(*popup, std::to_string(labels.count())));
    h.advance(1.1);
    for (const auto& child : game->children()) {
        const std::string* text = child->text();
        EXPECT_FALSE(text != nullptr && *text == "+1") << "a +1 label stays 1 s";
    }
}
