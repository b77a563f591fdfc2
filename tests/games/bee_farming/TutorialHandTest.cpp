// The tutorial hand layer on its own: hiding mid-glide, two glides at once, two quick sparkles,
// and the global that points at it.
#include "games/bee_farming/TutorialHand.h"

#include "common/Session.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "games/bee_farming/BeeFarming.h"
#include "games/bee_farming/BeeFarmingSession.h"
#include "games/bee_farming/BeeFarmingTables.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

using engine::Vec2;

namespace {

// Counts over the whole effect history, so a result covers everything played so far in the test,
// not just the last action.
int effects(const std::string& name) {
    int n = 0;
    for (const auto& play : engine::audio().effectHistory()) n += play.name == name ? 1 : 0;
    return n;
}

// Emitters are recognised by type among the layer's direct children; each successful cast adds 1,
// so inactive emitters count too.
int emitters(const TutorialHand& hand) {
    int n = 0;
    for (const auto& child : hand.children()) n += dynamic_cast<engine::ParticleSystem*>(child.get()) != nullptr;
    return n;
}

}  // namespace

class HandTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetSession();
        auto scene = TutorialHand::createScene();
        // A raw pointer into the scene: the local scene reference ends with SetUp, and from then
        // on the director's running scene keeps the layer alive.
        hand = dynamic_cast<TutorialHand*>(scene->children().front().get());
        ASSERT_NE(hand, nullptr);
        h.director().runWithScene(scene);
    }
    Harness h;
    TutorialHand* hand = nullptr;
    const Vec2 from{100, 100};
    const Vec2 to{400, 300};
};

TEST_F(HandTest, GlidesAgainAndAgainUntilHiddenAndStaysHidden) {
    // The arguments after the two points are rotation, delay, glide time, scale and repeat count;
    // -1 repeats until the hand is hidden.
    hand->moveOneWay(from, to, -30, 0.2f, 1.0f, 0.8f, -1);
    engine::Sprite* s = hand->handSprite();
    EXPECT_EQ(s->position(), from);
    EXPECT_EQ(s->rotation(), -30.0f);
    EXPECT_FLOAT_EQ(s->scaleX(), 0.8f);
    // 0.2 s of delay plus 0.5 s of the 1 s glide, so x must lie strictly between 100 and 400.
    h.advance(0.2 + 0.5);  // halfway through the first glide
    EXPECT_EQ(s->opacity(), 255);
    EXPECT_GT(s->position().x, from.x);
    EXPECT_LT(s->position().x, to.x);
    h.advance(0.5 + 0.5 + 0.5);  // glide ends, fades out, jumps back and glides again
    EXPECT_EQ(s->opacity(), 255);
    EXPECT_LT(s->position().x, to.x);

    hand->hideHand();
    EXPECT_EQ(s->opacity(), 0);
    EXPECT_EQ(s->position(), kParked);
    EXPECT_EQ(s->numberOfRunningActions(), 0);
    // Long enough for several more rounds, so a repeat that survived hideHand would bring the hand
    // back into view.
    h.advance(5);
    EXPECT_EQ(s->opacity(), 0);
    EXPECT_EQ(s->position(), kParked);
}

TEST_F(HandTest, TwoGlidesWithoutHidingRunTogether) {
    hand->moveOneWay(from, to, -30, 0.2f, 1.0f, 0.8f, -1);
    h.advance(0.5);
    hand->moveOneWay(to, from, -30, 0.2f, 1.0f, 0.8f, -1);
    // A new glide does not stop the one before it: both endless actions stay on the one sprite
    // until hideHand stops them together. Callers that want a single glide must hide the hand
    // first.
    EXPECT_EQ(hand->handSprite()->numberOfRunningActions(), 2);
    h.advance(10);
    EXPECT_EQ(hand->handSprite()->numberOfRunningActions(), 2);
    hand->hideHand();
    EXPECT_EQ(hand->handSprite()->numberOfRunningActions(), 0);
}

TEST_F(HandTest, TwoQuickSparklesStartOnlyTheNewerOneTwice) {
    hand->showSparks(from, 0.1f, false);
    engine::ParticleSystem* older = hand->toolSpark();
    hand->showSparks(to, 0.1f, false);
    engine::ParticleSystem* newer = hand->toolSpark();
    ASSERT_NE(older, newer);
    // showSparks adds a new emitter and moves toolSpark() on to it, while the older one stays a
    // child of the layer.
    EXPECT_EQ(emitters(*hand), 2);
    EXPECT_FALSE(older->isActive());
    EXPECT_FALSE(newer->isActive());
    h.advance(0.2);
    // Both delayed starts have run by now, as the two sounds below show, yet the older emitter
    // stays inactive.
    EXPECT_FALSE(older->isActive());
    EXPECT_TRUE(newer->isActive());
    EXPECT_EQ(effects("tool_particle.mp3"), 2);
    EXPECT_EQ(emitters(*hand), 2);

    // The celebration cheers at once and starts its own emitter after the delay.
    hand->showSparks(to, 0.1f, true);
    // Checked before any frame is stepped, so the delay holds back the emitter but not the cheer.
    EXPECT_EQ(effects("cheer.mp3"), 1);
    ASSERT_NE(hand->phaseSpark(), nullptr);
    EXPECT_FALSE(hand->phaseSpark()->isActive());
    h.advance(0.2);
    EXPECT_TRUE(hand->phaseSpark()->isActive());
}

TEST_F(HandTest, UncalledHintsEndHidden) {
    struct Case {
        const char* name;
        std::function<void()> run;
        engine::Sprite* sprite;
    };
    const Vec2 c{250, 500};
    // Each hint runs with a 0.1 s delay and a repeat count of 2, so it has to end by itself. Each
    // row names the sprite that its call animates.
    const Case cases[] = {
        {"moveTwoWays", [&] { hand->moveTwoWays(from, to, 10, 0.1f, 0, 1, 2); }, hand->handSprite()},
        {"moveTwice", [&] { hand->moveTwice(from, to, c, 10, 0.1f, 1, 2); }, hand->handSprite()},
        {"blinkHand", [&] { hand->blinkHand(from, 10, 0.1f, 1, 2); }, hand->handSprite()},
        {"showRing1", [&] { hand->showRing1(from, 0.1f, 2); }, hand->ring1()},
        {"showRing2", [&] { hand->showRing2(from, 0.1f, 2); }, hand->ring2()},
        {"showArrow", [&] { hand->showArrow(from, 10, 0.1f, 1, 2); }, hand->arrowSprite()},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        k.run();
        // Past the 0.1 s delay and still within the hint, so the sprite must be in view and away
        // from its parking place.
        h.advance(0.3);
        EXPECT_GT(k.sprite->opacity(), 0);
        EXPECT_NE(k.sprite->position(), kParked);
        // At 6.3 s both repeats are over, and the hint must have hidden, parked and stopped its
        // sprite without a hide call.
        h.advance(6);
        EXPECT_EQ(k.sprite->opacity(), 0);
        EXPECT_EQ(k.sprite->position(), kParked);
        EXPECT_EQ(k.sprite->numberOfRunningActions(), 0);
    }
    // With -1 these never end by themselves, so the hide calls below are what has to stop them.
    hand->showArrow(from, 0, 0, 1, -1);
    hand->showRing1(from, 0, -1);
    hand->showRing2(from, 0, -1);
    h.advance(1);
    hand->hideArrow();
    hand->hideRing1();
    hand->hideRing2();
    for (engine::Sprite* s : {hand->arrowSprite(), hand->ring1(), hand->ring2()}) {
        EXPECT_EQ(s->opacity(), 0);
        EXPECT_EQ(s->numberOfRunningActions(), 0);
    }
}

TEST(HandGlobal, PointsAtTheNewestGameAndIsClearedWithIt) {
    Harness h;
    resetSession();
    session().compactLayout = true;
    session().spriteScaleX = 0.75f;
    session().currentGame = 1;
    engine::settings().setBool("isLevelFirstTime1", true);
    auto scene = BeeFarming::createScene();
    auto* game = dynamic_cast<BeeFarming*>(scene->children().front().get());
    ASSERT_NE(game, nullptr);
    h.director().runWithScene(scene);
    // Drops the test's own reference, leaving the director to hold the scene. Otherwise the game
    // would outlive replaceScene and the global would not be cleared.
    scene.reset();
    EXPECT_EQ(beeFarmingSession().tutorialHand, game->hand());
    h.director().replaceScene(engine::Scene::create());
    // The old scene is released during these frames, so game must not be used from here on.
    h.step(2);
    EXPECT_EQ(beeFarmingSession().tutorialHand, nullptr);
}
