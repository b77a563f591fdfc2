// Buzzy bee inside the app: reached from the selection screen on a first play, the back key, the
// pause button, and the clouds drifting over the pond.
#include "BuzzyBeeFixture.h"

#include "games/buzzy_bee/BuzzyBeeTables.h"
#include "screens/InstructionPopup.h"
#include "screens/PausePopup.h"
#include "screens/SelectionScreen.h"
#include "support/GameHarness.h"
#include "common/Session.h"

using engine::Vec2;

TEST(BuzzyBeeShell, FirstPlayFromTheSelectionScreenToTheResult) {
    GameHarness h;
    h.toSelection();
    h.tapGameButton(6);
    h.advance(0.2 + 2.0);  // press, then the loading screen's 2 s
    ASSERT_EQ(h.runningScreen(), "BuzzyBee");
    auto* game = h.screen<BuzzyBee>();
    ASSERT_NE(game, nullptr);

    h.advance(0.6);
    ASSERT_EQ(h.runningScreen(), "InstructionPopup");
    EXPECT_EQ(h.screen<InstructionPopup>()->textLabel()->string(), InstructionPopup::textFor(6));
    h.advance(1.1);
    h.screen<InstructionPopup>()->closePressed();
    h.step();
    ASSERT_EQ(h.runningScreen(), "BuzzyBee");

    // One tap, then nothing: the hop runs out (or meets a log) and the result follows.
    h.tap(512, 384);
    EXPECT_EQ(game->runState(), 1);
    for (int frame = 0; frame < 60 * 3 && h.find<HoneyLifeResult>() == nullptr; ++frame) h.step();
    EXPECT_NE(h.find<HoneyLifeResult>(), nullptr);
    EXPECT_TRUE(session().wellDone);
    EXPECT_EQ(session().honeyLife, game->beePoints());
    EXPECT_FALSE(h.logged("BuzzyBee"));
}

TEST_F(BuzzyBeeTest, BackKeyLeadsToTheSelectionScreenFromTwoSecondsOn) {
    startGame();
    h.back();
    h.step();
    EXPECT_STREQ(h.runningScene()->children().front()->className(), "BuzzyBee") << "the back key waits 2 s";
    h.advance(1.0);
    h.back();
    h.step();
    EXPECT_FALSE(h.director().events().isEnabled());
    h.advance(0.5);
    EXPECT_STREQ(h.runningScene()->children().front()->className(), "SelectionScreen");
}

TEST_F(BuzzyBeeTest, PauseButtonPushesThePausePopupAndResumeGivesTheBackKeyBack) {
    startGame();
    h.advance(1.0);
    ASSERT_TRUE(game->isBackKeyEnabled());
    const engine::Rect pause = game->pauseButton()->boundingBox();
    h.tap(pause.midX(), pause.midY());
    // The tap is a tap for the bee too: the run starts, then the game pauses.
    EXPECT_EQ(game->runState(), 1);
    EXPECT_FALSE(game->isBackKeyEnabled());
    h.step();
    auto* popup = dynamic_cast<PausePopup*>(h.runningScene()->children().front().get());
    ASSERT_NE(popup, nullptr);
    const Vec2 frozen = game->beeBody()->position();
    h.advance(1.1);
    EXPECT_EQ(game->beeBody()->position(), frozen) << "the hop waits under the popup";

    popup->resumePressed();
    h.step();
    ASSERT_EQ(h.runningScene()->children().front().get(), game);
    EXPECT_TRUE(game->isBackKeyEnabled()) << "as the pause button found it";
    const int taps = effectsPlayed("BeeTap.mp3");
    tapBee();
    EXPECT_EQ(effectsPlayed("BeeTap.mp3"), taps + 1) << "touches work again";
    h.back();
    h.advance(0.6);
    EXPECT_EQ(std::string(h.runningScene()->children().front()->className()), "SelectionScreen") << "the back key leaves the game";
}

TEST_F(BuzzyBeeTest, CloudsPulseAndDriftAcrossWithTheirOwnPauses) {
    startGame();
    struct Check {
        int cloud;
        double seconds;  // since the build
        float x;
    };
    // Drift, over and over: wait d1, 1500 -> -500 in 30 s, back to 1500 at once, wait d2;
    // (d1, d2) = (1, 1), (3, 2), (5, 2). Halfway across is d1 + 15 s, then 2 d1 + d2 + 45 s.
    const Check checks[] = {
        {0, 16, 500}, {1, 18, 500}, {2, 20, 500}, {0, 31, 1500}, {0, 48, 500}, {1, 53, 500}, {2, 57, 500},
    };
    for (const Check& c : checks) {
        SCOPED_TRACE(testing::Message() << "cloud " << c.cloud << " at " << c.seconds << " s");
        const auto frame = builtAtFrame + static_cast<uint64_t>(c.seconds * kFps);
        ASSERT_LE(h.director().frameCount(), frame);
        h.step(static_cast<int>(frame - h.director().frameCount()));
        const Vec2 at = game->cloud(c.cloud)->position();
        EXPECT_NEAR(at.x, c.x, 0.01);
        EXPECT_EQ(at.y, buzzy_bee::clouds[c.cloud].y);
    }
    // Pulse: down to 0.9 of the scale in 5 s, back up in 5 s, for ever: 57 s is 2 s into a way up.
    EXPECT_NEAR(game->cloud(1)->scaleX(), 0.9f + 0.1f * 2.0f / 5.0f, 1e-4);
    EXPECT_EQ(game->cloud(0)->scaleX(), game->cloud(0)->scaleY());
}
