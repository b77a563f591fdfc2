// The bird: its six flights and their timing, its climb rates, and its hit on the bee.
#include "NectarHuntFixture.h"

#include "games/nectar_hunt/NectarHuntTables.h"

#include <set>

using engine::Vec2;

TEST_F(NectarHuntTest, TheBirdFliesItsSixFlightsOnTheirOwnTimes) {
    startGame();
    engine::Sprite* bird = game->birdSprite();
    EXPECT_EQ(bird->position(), (Vec2{1100, -200}));
    EXPECT_EQ(bird->anchorPoint(), (Vec2{0.5f, 1.0f}));

    // A flight starts in the frame the bird stands on its start: the first 10 s after the build,
    // the next 10 s after a rise has taken the bird above y 1000, or 25 s after a crossing began.
    std::set<int> seen;
    int nextStart = 10 * kFps;
    while (seen.size() < 6) {
        ASSERT_LT(nextStart, 60 * 60 * kFps) << "an hour without all six flights";
        stepTo(nextStart - 1);
        const Vec2 before = bird->position();
        stepTo(nextStart);
        const int t = bird->tag();
        ASSERT_GE(t, 1);
        ASSERT_LE(t, 6);
        const nectar_hunt::BirdFlight& flight = nectar_hunt::kBirdFlights[t];
        SCOPED_TRACE("flight " + std::to_string(t));
        ASSERT_EQ(bird->position(), flight.start);
        ASSERT_NE(before, flight.start);
        EXPECT_EQ(bird->rotation(), flight.crossing ? (t == 4 ? 30 : -30) : 0);
        seen.insert(t);
        if (flight.crossing) {
            h.step(15 * kFps);
            EXPECT_EQ(bird->position(), flight.end);
            nextStart += 25 * kFps;
            continue;
        }
        // Nobody touches the screen: the bird climbs 3 a frame from -200 and is above 1000 after 401 frames.
        h.step(400);
        EXPECT_FLOAT_EQ(bird->position().y, 1000);
        EXPECT_TRUE(game->isScheduled("moveBird"));
        h.step();
        EXPECT_FLOAT_EQ(bird->position().y, 1003);
        EXPECT_FALSE(game->isScheduled("moveBird"));
        nextStart += 401 + 10 * kFps;
    }
}

TEST_F(NectarHuntTest, TheBirdClimbsThreeWhileTheGardenScrollsDownEightUpAndFiveOnceTheFingerLifts) {
    startPlaying();
    // Wait for a rising flight.
    while (!(game->isScheduled("moveBird") && game->birdSprite()->position().y < 0)) {
        h.step();
        ASSERT_LT(frame(), 10 * 60 * kFps);
    }
    engine::Sprite* bird = game->birdSprite();
    auto climbOverOneFrame = [&] {
        const float y = bird->position().y;
        h.step();
        return bird->position().y - y;
    };
    EXPECT_FLOAT_EQ(climbOverOneFrame(), 3);
    grabBee();
    moveBy(0, 51);
    h.step();
    EXPECT_FLOAT_EQ(climbOverOneFrame(), 3);
    moveBy(0, -102);
    h.step();
    EXPECT_FLOAT_EQ(climbOverOneFrame(), 8);
    h.touchUp(game->touchPoint().x, game->touchPoint().y);
    EXPECT_FLOAT_EQ(climbOverOneFrame(), 5);
}

TEST_F(NectarHuntTest, TheBirdHitsAtMostOncePerFourSeconds) {
    startPlaying();
    game->unschedule("sendBird");  // the test holds the bird on the bee itself
    startScrollingDown();
    birdOnBee();
    h.step();

    const int hitFrame = frame();
    EXPECT_EQ(game->livesLeft(), 2);
    EXPECT_EQ(game->livesLabel()->string(), "2");
    EXPECT_EQ(engine::device().vibrationHistory(), (std::vector<float>{0.1f}));
    EXPECT_EQ(game->beeSprite()->opacity(), 250);
    EXPECT_EQ(game->hitSpark()->position(), bee());
    EXPECT_TRUE(game->hitSpark()->isActive());
    EXPECT_TRUE(game->isScheduled("letBeeFly"));

    // The bird blinks four times: 180 after 0.1 s, 255 after 0.2 s, done after 0.8 s.
    std::vector<int> opacities;
    for (int f = 1; f <= 4 * 60 - 1; ++f) {
        birdOnBee();
        h.step();
        if (f % 6 == 0 && f <= 54) opacities.push_back(game->birdSprite()->opacity());
        ASSERT_EQ(vibrations(), 1) << "hit again after " << f << " frames";
    }
    EXPECT_EQ(opacities, (std::vector<int>{180, 255, 180, 255, 180, 255, 180, 255, 255}));
    EXPECT_EQ(game->beeSprite()->opacity(), 250);

    birdOnBee();
    h.step();  // 4 s after the hit the bee can be hit again, from the next frame
    EXPECT_EQ(game->beeSprite()->opacity(), 255);
    EXPECT_EQ(vibrations(), 1);
    birdOnBee();
    h.step();
    EXPECT_EQ(vibrations(), 2);
    EXPECT_EQ(frame() - hitFrame, 4 * 60 + 1);
    EXPECT_EQ(game->livesLeft(), 1);
    EXPECT_FALSE(game->isGameOver());
}
