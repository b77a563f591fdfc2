// The jump arc, end values and per-axis scaling.
#include "../SceneFixture.h"

#include "engine/Actions.h"

using namespace engine;

using IntervalActionsTest = SceneFixture;

TEST_F(IntervalActionsTest, JumpRisesHeightTimesFourFTimesOneMinusFPerJump) {
    struct Case {
        int frame;  // of a 1 s, two-jump, 40 high jump by (120, 60) from (10, 10)
        Vec2 at;
    };
    // f is the fraction of the current jump: t = frame / 60, f = frac(2t).
    const Case cases[] = {
        {15, {40, 25 + 40}},                    // t 0.25, f 0.5: the top of the first jump
        {10, {30, 20 + 40 * 4 * (1.f / 3) * (2.f / 3)}},  // t 1/6, f 1/3
        {30, {70, 40}},                         // t 0.5, f 0: between the jumps, on the line
        {45, {100, 55 + 40}},                   // top of the second jump
        {60, {130, 70}},                        // the end, exactly
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        auto node = addNode();
        node->setPosition(10, 10);
        node->runAction(jumpBy(1.0f, {120, 60}, 40, 2));
        h.step(c.frame);
        EXPECT_NEAR(node->position().x, c.at.x, 1e-3);
        EXPECT_NEAR(node->position().y, c.at.y, 1e-3);
        node->removeFromParent();
    }
    auto hop = addNode();
    hop->setPosition(5, 5);
    hop->runAction(jumpTo(1.0f, {116, 100}, 200, 1));  // buzzy bee's hop
    h.step(30);
    EXPECT_NEAR(hop->position().y, 52.5f + 200.0f, 1e-3);
    h.step(30);
    EXPECT_EQ(hop->position(), (Vec2{116, 100}));
}

TEST_F(IntervalActionsTest, ActionsEndExactlyOnTheirValues) {
    auto node = addNode();
    node->setPosition(0.1f, 0.7f);
    node->setOpacity(3);
    node->runAction(moveTo(0.7f, {1000.3f, -20.9f}));
    node->runAction(scaleTo(0.7f, 0.9f * 0.75f, 0.9f));
    node->runAction(rotateTo(0.7f, -30.0f));
    node->runAction(fadeTo(0.7f, 250));
    h.advance(0.7);
    EXPECT_EQ(node->position(), (Vec2{1000.3f, -20.9f}));
    EXPECT_EQ(node->scaleX(), 0.9f * 0.75f);
    EXPECT_EQ(node->scaleY(), 0.9f);
    EXPECT_EQ(node->rotation(), -30.0f);
    EXPECT_EQ(node->opacity(), 250);
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(IntervalActionsTest, ZeroAndBadDurationsActAtOnce) {
    auto node = addNode();
    node->runAction(fadeOut(0.0f));  // "then fades to opacity 0 in 0 s"
    node->runAction(moveBy(-1.0f, {5, 0}));
    h.step(1);
    EXPECT_EQ(node->opacity(), 0);
    EXPECT_EQ(node->position(), (Vec2{5, 0}));
    EXPECT_TRUE(h.logged("bad duration"));
}
