// The countdown, the 90 s timer and the end of the game, by time or by the last life, with
// exactly one result popup whatever comes after.
#include "NectarHuntFixture.h"
#include "common/Session.h"

using engine::Vec2;

TEST_F(NectarHuntTest, TheCountdownShowsThreeTwoOneGoInTwoPointEightSecondsAndHoldsTheBee) {
    startGame();
    engine::Sprite* countdown = game->countdownSprite();
    EXPECT_EQ(countdown->picture(), "ZQ_NH_Counter_3.png");
    EXPECT_EQ(countdown->localZOrder(), 21);
    struct Change {
        int frame;
        const char* picture;
    };
    for (const Change& c : {Change{42, "ZQ_NH_Counter_2.png"}, Change{84, "ZQ_NH_Counter_1.png"},
                            Change{126, "ZQ_NH_Counter_GO.png"}}) {
        stepTo(c.frame - 1);
        EXPECT_NE(countdown->picture(), c.picture);
        stepTo(c.frame);
        EXPECT_EQ(countdown->picture(), c.picture);
        EXPECT_EQ(countdown->scaleX(), 0);
        EXPECT_EQ(countdown->opacity(), 255);
    }

    // Input is live from 1 s, but the bee stays put while the countdown shows.
    stepTo(kCountdownEnd - 1);
    EXPECT_TRUE(countdown->isVisible());
    h.touchDown(bee().x, bee().y);
    EXPECT_FALSE(game->isDragging());
    h.touchUp(bee().x, bee().y);
    EXPECT_EQ(game->timerBar()->numberOfRunningActions(), 0);

    h.step();
    EXPECT_FALSE(countdown->isVisible());
    EXPECT_EQ(game->timerBar()->numberOfRunningActions(), 1);
    h.touchDown(bee().x, bee().y);
    EXPECT_TRUE(game->isDragging());
}

TEST_F(NectarHuntTest, TheTimerTurnsRedAfter45sAndTheGameEnds90Point2sAfterTheCountdown) {
    startPlaying();
    // One nectar on the way, then the finger holds the bee still to the end.
    startScrollingDown();
    openFlowerAt(3, bee() + Vec2{0, 5});
    h.step();
    ASSERT_EQ(session().honeyScore, 1);
    h.touchUp(game->touchPoint().x, game->touchPoint().y);
    grabBee();

    engine::ProgressBar* bar = game->timerBar();
    const int red = kCountdownEnd + 45 * kFps;
    stepTo(red - 1);
    EXPECT_EQ(bar->picture(), "ZQ_NH_TimerProgress_Yellow.png");
    EXPECT_GT(bar->percentage(), 50);
    stepTo(red);
    EXPECT_EQ(bar->picture(), "ZQ_NH_TimerProgress_red.png");
    EXPECT_FLOAT_EQ(bar->percentage(), 50);

    const int end = kCountdownEnd + 90 * kFps + 12;
    ASSERT_EQ(end, 93 * kFps);
    stepTo(end - 1);
    EXPECT_FLOAT_EQ(bar->percentage(), 0);
    EXPECT_FALSE(game->isGameOver());
    EXPECT_TRUE(popups().empty());
    EXPECT_TRUE(game->isDragging());
    h.step();
    EXPECT_TRUE(game->isGameOver());
    EXPECT_FALSE(game->isDragging());
    ASSERT_EQ(popups().size(), 1u);
    EXPECT_EQ(popups().front()->localZOrder(), 100);
    EXPECT_TRUE(holdsText(*popups().front(), "1"));

    // The flowers and the bird go on under the popup; a second end adds nothing.
    EXPECT_TRUE(game->isScheduled("openFlowerAnimation"));
    game->timeUp();
    h.advance(30);
    EXPECT_EQ(popups().size(), 1u);
    EXPECT_EQ(session().honeyScore, 1);
}

TEST_F(NectarHuntTest, TheLastLifeEndsTheGameOnceAndLaterHitsOrTheTimerAddNothing) {
    startPlaying();
    game->unschedule("sendBird");  // the test holds the bird on the bee itself
    startScrollingDown();
    auto stepOnBird = [&](int frames) {
        for (int f = 0; f < frames; ++f) {
            birdOnBee();
            h.step();
        }
    };
    stepOnBird(1);
    stepOnBird(2 * (4 * kFps + 1));
    EXPECT_EQ(vibrations(), 3);
    EXPECT_EQ(game->livesLeft(), 0);
    EXPECT_EQ(game->livesLabel()->string(), "0");
    EXPECT_TRUE(game->isGameOver());
    ASSERT_EQ(popups().size(), 1u);
    EXPECT_FALSE(game->isScrolling());
    EXPECT_FALSE(game->isScheduled("scrollGarden"));
    // The last life does not let go of the bee: once the popup's first second is over, the held
    // finger can scroll the garden again and the bird can touch the bee again.
    EXPECT_TRUE(game->isDragging());
    stepOnBird(4 * kFps);
    moveBy(0, 51);
    ASSERT_TRUE(game->isScrolling());
    stepOnBird(2);
    EXPECT_EQ(vibrations(), 4);
    EXPECT_EQ(game->livesLeft(), 0);
    EXPECT_EQ(game->livesLabel()->string(), "0");
    EXPECT_EQ(popups().size(), 1u);

    stepTo(93 * kFps + 1);
    EXPECT_EQ(game->timerBar()->percentage(), 0);
    EXPECT_FALSE(game->isDragging());
    EXPECT_EQ(popups().size(), 1u);
}
