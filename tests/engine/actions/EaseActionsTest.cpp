// Back-out and bounce-out: exact ends, and the shape between.
#include "../SceneFixture.h"

#include "engine/Actions.h"

using namespace engine;

using EaseActionsTest = SceneFixture;

TEST_F(EaseActionsTest, CurvesStartAtZeroEndAtOneAndHaveTheirShape) {
    for (auto curve : {backOut, bounceOut}) {
        EXPECT_EQ(curve(0.0f), 0.0f);
        EXPECT_EQ(curve(1.0f), 1.0f);
    }
    float highest = 0.0f;
    for (int i = 0; i <= 100; ++i) highest = std::max(highest, backOut(i / 100.0f));
    EXPECT_NEAR(highest, 1.1f, 0.01f);  // back-out overshoots by about a tenth
    EXPECT_NEAR(bounceOut(1.0f / 2.75f), 1.0f, 1e-5);  // first landing
    EXPECT_NEAR(bounceOut(1.5f / 2.75f), 0.75f, 1e-5);  // top of the first bounce
}

TEST_F(EaseActionsTest, EasedActionsOvershootOrBounceAndLandExactly) {
    auto title = addNode();
    title->setPosition(512, 1200);
    title->runAction(sequence({delayTime(1.0f), easeBackOut(moveTo(1.0f, {512, 625}))}));  // the main screen's title
    auto cell = addNode();
    cell->setScale(0.2f);
    cell->runAction(easeBounceOut(scaleTo(0.2f, 1.0f)));
    float lowest = 1200.0f;
    for (int i = 0; i < 120; ++i) {
        h.step(1);
        lowest = std::min(lowest, title->position().y);
    }
    EXPECT_LT(lowest, 625.0f - 30.0f);  // dips below its place before settling
    EXPECT_EQ(title->position(), (Vec2{512, 625}));
    EXPECT_EQ(cell->scale(), 1.0f);
}
