// Trails as a finger draws them: collection and delivery, the three step lengths, the floor of
// the meadow, overlapping bees, hives and closing flowers.
#include "BeeFarmingFixture.h"
#include "common/Session.h"

using engine::Vec2;

namespace {
constexpr int kFps = 60;
}

TEST_F(BeeFarmingTest, TrailToFlowerCollectsAndTrailToHiveDelivers) {
    startGame();
    h.advance(1.6);  // input is live after 1 s; the first flower's timer shows after 1.5 s
    const int k = game->tutorialBee();
    const int i = game->tutorialFlower();
    ASSERT_TRUE(game->flowerTimerBack(i)->isVisible());

    ASSERT_GE(collectFirstNectar(), 0);
    EXPECT_EQ(game->beeLoad(k), 1);
    EXPECT_EQ(game->flowerTimer(i)->percentage(), 0.0f);
    EXPECT_EQ(game->flowerSprite(i)->tag(), 2);
    EXPECT_EQ(effectsPlayed("connect_M1.mp3"), 1);

    // flowerOut 1.5 s after the collection, and the flower closed (tag 1) at 3 s.
    h.step(90 - 1);
    EXPECT_TRUE(game->flowerTimerBack(i)->isVisible());
    h.step();
    EXPECT_FALSE(game->flowerTimerBack(i)->isVisible());
    EXPECT_EQ(game->flowerTimer(i)->percentage(), 100.0f);
    h.step(90 - 1);
    EXPECT_EQ(game->flowerSprite(i)->tag(), 2);
    h.step();
    EXPECT_EQ(game->flowerSprite(i)->tag(), 1);

    session().beePoints = 7;
    engine::settings().setInt(savekeys::kTotalScoreBeeNeture, 7);
    ASSERT_GE(deliver(k), 0);
    EXPECT_EQ(game->honeyCount(), 1);
    EXPECT_EQ(game->honeyLabel()->string(), "1");
    EXPECT_EQ(game->beeLoad(k), 0);
    EXPECT_FALSE(game->beeSprite(k)->isVisible());
    EXPECT_EQ(game->trailEnd(k), -1);
    EXPECT_EQ(session().beePoints, 8);
    EXPECT_FALSE(h.logged("BeeFarming")) << "no operation was asked for a flower or bee that does not exist";

    // The Bee Point was flushed: a new process on the same store reads it.
    h.restart();
    EXPECT_EQ(engine::settings().getInt(savekeys::kTotalScoreBeeNeture), 8);
}

TEST_F(BeeFarmingTest, StepLengthDecidesWhatTheFingerDoes) {
    struct Case {
        float step;
        bool addsDot;
        bool restartsBee;
    };
    const Case cases[] = {{5, false, false}, {10, false, false}, {15, true, true}, {19.5f, true, true},
                          {20, true, false}, {60, true, false}};
    startGame();
    h.advance(1.1);
    const int k = game->tutorialBee();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        const Vec2 start = game->beeSprite(k)->position();
        h.touchDown(start.x, start.y);
        ASSERT_TRUE(game->isDrawing());
        const Vec2 first = start + Vec2{0, -15};
        h.touchMove(first.x, first.y);  // one dot: a single dot gives the bee nowhere to go
        ASSERT_EQ(game->trailEnd(k), 0);
        ASSERT_EQ(game->beeSprite(k)->name(), "Stop");

        const Vec2 next = first + Vec2{0, -c.step};
        h.touchMove(next.x, next.y);
        EXPECT_EQ(game->trailEnd(k), c.addsDot ? 1 : 0);
        EXPECT_EQ(game->lastTrailPoint(), c.addsDot ? next : first);
        EXPECT_EQ(game->beeSprite(k)->name(), c.restartsBee ? "Start" : "Stop");
        h.touchUp(next.x, next.y);
        h.step(30);  // let the bee settle before the next case resets it
    }
}

TEST_F(BeeFarmingTest, NoTrailAtOrBelowTheFloor) {
    startGame();
    h.advance(1.1);
    const int k = game->tutorialBee();
    const Vec2 start = game->beeSprite(k)->position();
    h.touchDown(start.x, start.y);
    const Vec2 low{start.x, 135};
    h.touchMove(low.x, low.y);  // a fast step: a dot, nothing more
    ASSERT_EQ(game->trailEnd(k), 0);

    h.touchMove(low.x, 120);  // 15 units, but at y = 120
    EXPECT_EQ(game->trailEnd(k), 0);
    EXPECT_EQ(game->lastTrailPoint(), low);
    EXPECT_TRUE(game->isDrawing());

    h.touchMove(low.x, 121);  // 14 units and just above the floor
    EXPECT_EQ(game->trailEnd(k), 1);
}

TEST_F(BeeFarmingTest, FastFingerNeitherStartsTheBeeNorEndsOnAFlower) {
    startGame();
    h.advance(1.6);
    const int k = game->tutorialBee();
    const Vec2 flower = centre(game->flowerHitBox(game->tutorialFlower()));
    const Vec2 start = game->beeSprite(k)->position();
    h.touchDown(start.x, start.y);
    moveFinger(start, {above(flower), flower}, 25, false);
    EXPECT_TRUE(game->isDrawing());
    EXPECT_EQ(game->beeSprite(k)->name(), "Stop");
    EXPECT_EQ(static_cast<int>(game->trailDots(k).size()), game->trailEnd(k) + 1);
    h.touchUp(flower.x, flower.y);
    h.step(60);
    EXPECT_EQ(game->beeSprite(k)->position(), start);
    EXPECT_EQ(game->beeLoad(k), 0);
}

TEST_F(BeeFarmingTest, OverlappingBeesAreAllResetAndTheLaterOneDraws) {
    startGame();
    ASSERT_GE(stepUntil([&] { return visibleBees() == 2; }, 60 * 12), 0);
    int a = 0, b = 0;
    for (int k = 1; k <= BeeFarming::kBees; ++k) {
        if (!game->beeSprite(k)->isVisible()) continue;
        (a == 0 ? a : b) = k;
    }
    // The lower-numbered bee flies onto the other and keeps its last dot.
    const Vec2 target = game->beeSprite(b)->position();
    drawTrail(a, {target});
    ASSERT_GE(stepUntil([&] { return game->beeSprite(a)->position() == target; }, 60 * 10), 0);
    h.step(2);
    ASSERT_EQ(game->beeSprite(a)->name(), "Stop");
    ASSERT_GE(game->trailEnd(a), 0);
    ASSERT_GT(dotsOnLayer(), 0);

    h.touchDown(target.x, target.y);
    EXPECT_EQ(game->drawingBee(), b);
    EXPECT_TRUE(game->isDrawing());
    EXPECT_EQ(game->trailEnd(a), -1);
    EXPECT_TRUE(game->trailDots(a).empty());
    EXPECT_EQ(game->trailEnd(b), -1);
    EXPECT_EQ(dotsOnLayer(), 0);
    h.touchUp(target.x, target.y);
}

TEST_F(BeeFarmingTest, TrailThroughAHiveWithoutNectarGoesOn) {
    startGame();
    h.advance(1.1);
    const int k = game->tutorialBee();
    const Vec2 hive = centre(game->hiveTarget1());
    const Vec2 start = game->beeSprite(k)->position();
    h.touchDown(start.x, start.y);
    moveFinger(start, {hive}, 15, false);
    ASSERT_TRUE(game->hiveTarget1()->boundingBox().containsPoint(hive));
    EXPECT_TRUE(game->isDrawing());
    const Vec2 beyond = moveFinger(hive, {hive + Vec2{0, -150}}, 15, false);
    EXPECT_TRUE(game->isDrawing());
    h.touchUp(beyond.x, beyond.y);
    ASSERT_GE(stepUntil([&] { return game->beeSprite(k)->position() == beyond; }, 60 * 10), 0);
    h.step(2);
    EXPECT_EQ(game->honeyCount(), 0);
    EXPECT_TRUE(game->beeSprite(k)->isVisible());
}

TEST_F(BeeFarmingTest, ClosingFlowerStillFeedsABeeButEndsNoTrail) {
    startGame();
    h.advance(1.1);
    const int k = game->tutorialBee();
    const int i = game->tutorialFlower();
    const engine::Rect box = game->flowerHitBox(i)->boundingBox();
    const Vec2 flower = centre(game->flowerHitBox(i));
    // Park the bee clear above the flower and wait for the flower's own timer to run out.
    const float clearance = box.size.height / 2 + game->beeSprite(k)->boundingBox().size.height / 2 + 20;
    const Vec2 parking{flower.x, flower.y + clearance};
    drawTrail(k, {above(flower), parking});
    ASSERT_GE(stepUntil([&] { return game->flowerTimerBack(i)->isVisible(); }, kFps), 0);
    ASSERT_GE(stepUntil([&] { return !game->flowerTimerBack(i)->isVisible(); }, kFps * 11), 0);
    ASSERT_EQ(game->flowerSprite(i)->tag(), 2);
    ASSERT_EQ(game->beeLoad(k), 0);

    const Vec2 start = game->beeSprite(k)->position();
    h.touchDown(start.x, start.y);
    const Vec2 end = moveFinger(start, {flower}, 15, false);
    EXPECT_TRUE(game->isDrawing()) << "a closing flower cannot end a trail";
    h.touchUp(end.x, end.y);
    ASSERT_GE(stepUntil([&] { return game->beeLoad(k) == 1; }, kFps), 0);
    EXPECT_EQ(game->flowerSprite(i)->tag(), 2);
}

TEST_F(BeeFarmingTest, TrailDotsListOnlyTheDotsStillOnTheLayer) {
    startGame();
    h.advance(1.6);
    const int k = game->tutorialBee();
    const Vec2 at = game->beeSprite(k)->position();
    // A straight trail up from the bee, ending nowhere: the bee flies it dot by dot.
    h.touchDown(at.x, at.y);
    moveFinger(at, {at + Vec2{0, 90}});
    ASSERT_TRUE(game->isDrawing());
    h.touchUp(at.x, at.y + 90);
    ASSERT_GE(game->trailEnd(k), 4);

    // Every dot the list hands out is a live child of the layer, and none that has left it.
    const auto listMatchesLayer = [&] {
        const auto& dots = game->trailDots(k);
        const int standing = game->beeSprite(k)->tag();
        ASSERT_EQ(static_cast<int>(dots.size()), game->trailEnd(k) - standing + 1) << "bee on dot " << standing;
        EXPECT_EQ(dotsOnLayer(), static_cast<int>(dots.size()));
        for (const engine::Sprite* dot : dots) EXPECT_EQ(dot->parent(), game);
    };
    ASSERT_GE(stepUntil([&] { return game->beeSprite(k)->tag() >= 3; }, kFps * 2), 0);
    listMatchesLayer();
    ASSERT_GE(stepUntil([&] { return game->beeSprite(k)->name() == "Stop"; }, kFps * 2), 0);
    listMatchesLayer();
    EXPECT_EQ(game->trailDots(k).size(), 1u) << "only the last dot, under the bee, is left";
    EXPECT_EQ(game->trailDots(k).front()->position(), game->beeSprite(k)->position());
}
