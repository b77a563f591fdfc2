// The bee: waiting for the first tap, the hop's arc and its restart, the end of the run by a hop
// that runs out or by a log, the fall, and the one result popup.
#include "BuzzyBeeFixture.h"

#include "games/buzzy_bee/BuzzyBeeTables.h"
#include "screens/PausePopup.h"
#include "common/Session.h"

using engine::Vec2;

TEST_F(BuzzyBeeTest, LogsStandStillUntilTheFirstTapStartsTheRun) {
    startGame();
    h.advance(3);
    EXPECT_EQ(game->runState(), 0);
    EXPECT_EQ(game->beeBody()->position(), (Vec2{116, 356}));
    for (int i = 0; i < BuzzyBee::kPairs; ++i) {
        SCOPED_TRACE(i);
        // Pairs stand 255 apart from 365 on: pair 10 starts at 365 + 2550 = 2915 and is at 2910
        // after one step of 5.
        const float x = 365.0f + 255.0f * static_cast<float>(i);
        EXPECT_EQ(game->topLog(i)->position(), (Vec2{x, buzzy_bee::topLogY[i]}));
        EXPECT_EQ(game->bottomLog(i)->position(), (Vec2{x, buzzy_bee::bottomLogY[i]}));
        EXPECT_EQ(game->topLog(i)->isVisible(), i != 5) << "the top log of pair 5 is hidden";
        EXPECT_EQ(game->bottomLog(i)->isVisible(), i != 9) << "the bottom log of pair 9 is hidden";
    }
    EXPECT_TRUE(game->beePoint(2)->isVisible());
    EXPECT_FALSE(game->beePoint(0)->isVisible()) << "on screen, so Generate_BeePoint cannot show it";
    EXPECT_FALSE(game->beePoint(1)->isVisible());
    EXPECT_GT(game->bee()->numberOfRunningActions(), 0) << "the bee flaps while it waits";

    tapBee();
    EXPECT_EQ(game->runState(), 1);
    // The tap changes the run state at once, but the logs first move in the next frame.
    h.step();
    EXPECT_EQ(game->topLog(0)->position().x, 360);
    EXPECT_EQ(game->bottomLog(10)->position().x, 2910);
}

TEST_F(BuzzyBeeTest, EachTapStartsAHopThatFollowsTheJumpArcFromWhereTheBeeIs) {
    startGame();
    hideAllLogs();
    const int taps = effectsPlayed("BeeTap.mp3");
    tapBee();
    EXPECT_EQ(effectsPlayed("BeeTap.mp3"), taps + 1);
    // From (116, 356) to (116, 100) in 1 s with height 200: y = 356 - 256 f + 800 f (1 - f).
    struct Sample {
        int frames;
        float y;
    };
    // The frame counts add up to 15, 30 and 45, so f is 0.25, 0.5 and 0.75. At 0.25 that gives 356
    // - 64 + 150 = 442.
    const Sample arc[] = {{15, 442}, {15, 428}, {15, 314}};
    for (const Sample& s : arc) {
        h.step(s.frames);
        EXPECT_FLOAT_EQ(game->beeBody()->position().x, 116);
        EXPECT_NEAR(game->beeBody()->position().y, s.y, 0.01) << "after another " << s.frames << " frames";
    }

    // A tap at 0.75 s starts over from 314: half a hop later 314 - 107 + 200.
    tapBee();
    EXPECT_EQ(effectsPlayed("BeeTap.mp3"), taps + 2);
    // The new hop also ends at y 100, so its whole drop is 214 and half of it 107. These 30 frames
    // also pass the moment the first hop would have ended, 60 frames after its tap.
    h.step(30);
    EXPECT_NEAR(game->beeBody()->position().y, 407, 0.01);
    EXPECT_EQ(game->runState(), 1) << "the first hop's end no longer counts";
    EXPECT_TRUE(game->beeBody()->isVisible());
}

TEST_F(BuzzyBeeTest, NoTapForASecondEndsTheRunAtHundredAndTheBeeFallsToOnePopup) {
    startGame();
    hideAllLogs();
    tapBee();
    // Stops one frame short of the hop's 60, so the next single step pins the end of the run to
    // its exact frame.
    h.step(kFps - 1);
    EXPECT_EQ(game->runState(), 1);
    EXPECT_EQ(vibrations(), 0);
    h.step();
    EXPECT_EQ(game->beeBody()->position(), (Vec2{116, 100})) << "no log was touched";
    EXPECT_EQ(game->runState(), 2);
    EXPECT_FALSE(game->beeBody()->isVisible()) << "the run-out hop hides the bee";
    EXPECT_EQ(engine::device().vibrationHistory(), (std::vector<float>{0.1f}));
    EXPECT_EQ(effectsPlayed("Hit_Hurdle.mp3"), 1);
    EXPECT_FALSE(game->isScheduled("moveLogs"));
    EXPECT_EQ(game->bee()->numberOfRunningActions(), 0) << "the bee stops flapping";
    // Read after the run has ended, to show later that the logs did not move again.
    const float logX = game->topLog(0)->position().x;

    // Taps during the fall lift nothing.
    const int taps = effectsPlayed("BeeTap.mp3");
    tapBee();
    // 29 frames, then one more, place the win sound at exactly frame 30 of the fall. The next 59 +
    // 1 do the same for the popup at frame 90, which is 1.5 s.
    h.step(kFps / 2 - 1);
    EXPECT_EQ(effectsPlayed("BeeTap.mp3"), taps);
    EXPECT_EQ(effectsPlayed("win.mp3"), 0);
    h.step();
    EXPECT_EQ(effectsPlayed("win.mp3"), 1) << "0.5 s into the fall";
    h.step(kFps - 1);
    EXPECT_EQ(popups(), 0);
    h.step();
    EXPECT_EQ(game->beeBody()->position(), (Vec2{116, -200}));
    EXPECT_EQ(popups(), 1) << "the result comes 1.5 s after the end";
    // No point could be collected: the visible one nearest the bee, point 2, starts at x 875 and
    // scrolls only 300 units in the 60 frames of the run. wellDone is set even so.
    EXPECT_EQ(session().honeyLife, 0);
    EXPECT_TRUE(session().wellDone);

    // Waits well past the result, so a second popup or vibration would show up.
    h.advance(5);
    EXPECT_EQ(popups(), 1);
    EXPECT_EQ(vibrations(), 1);
    EXPECT_EQ(game->topLog(0)->position().x, logX) << "the logs stopped with the fall";
    EXPECT_TRUE(game->isScheduled("placeBeePoint")) << "the point cycle goes on under the popup";
}

TEST_F(BuzzyBeeTest, TheBeeOnAVisibleLogFallsAndTheTwoHiddenLogsNeverEndTheRun) {
    struct Case {
        int pair;
        bool top;
        bool ends;
    };
    // The partners of the two hidden logs are included because hiding one log must not switch off
    // its whole pair.
    const Case cases[] = {
        {0, true, true}, {0, false, true}, {5, true, false}, {5, false, true}, {9, true, true}, {9, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pair " << c.pair << (c.top ? " top" : " bottom"));
        // Each case runs a new game, which replaces game, so the log pointer is fetched only after
        // this call.
        startGame();
        tapBee();
        h.step();
        engine::Sprite* log = c.top ? game->topLog(c.pair) : game->bottomLog(c.pair);
        // Vibrations from earlier cases are still counted, so each case compares against its own
        // starting value.
        const int vibrated = vibrations();
        // The log stays on the bee for a while, wherever the hop takes it.
        for (int frame = 0; frame < 10 && game->runState() == 1; ++frame) {
            // Repeated before every step, because each step scrolls the log on and moves the bee
            // along its arc.
            putOnBee(log);
            h.step();
        }
        EXPECT_EQ(game->runState(), c.ends ? 2 : 1);
        EXPECT_EQ(vibrations(), vibrated + (c.ends ? 1 : 0));
        EXPECT_EQ(game->isScheduled("moveLogs"), !c.ends);
        if (c.ends) {
            EXPECT_TRUE(game->beeBody()->isVisible()) << "a bee that hits a log falls in sight";
            // Twice the 1.5 s the result takes, so a second popup or vibration would be seen as
            // well.
            h.advance(3);
            EXPECT_EQ(popups(), 1);
            EXPECT_EQ(vibrations(), vibrated + 1);
        }
    }
}

TEST_F(BuzzyBeeTest, ThePauseButtonStillWorksDuringTheFall) {
    startGame();
    hideAllLogs();
    tapBee();
    // The hop runs out at frame 60, so this is 10 frames into the fall, well before the popup is
    // due at frame 90.
    h.step(kFps + 10);
    ASSERT_EQ(game->runState(), 2);
    const engine::Rect pause = game->pauseButton()->boundingBox();
    h.tap(pause.midX(), pause.midY());
    // The tap on the button also reaches the layer, and it must not start a new hop or change the
    // state of a finished run.
    EXPECT_EQ(game->runState(), 2);
    // The popup becomes the running scene only in the next frame.
    h.step();
    ASSERT_NE(h.runningScene(), nullptr);
    EXPECT_STREQ(h.runningScene()->children().front()->className(), "PausePopup");
    // With the 60 frames of startGame, 130 have passed, beyond the 2 s after which the back key
    // works, so it is the pause button that turned it off.
    EXPECT_FALSE(game->isBackKeyEnabled());
}
