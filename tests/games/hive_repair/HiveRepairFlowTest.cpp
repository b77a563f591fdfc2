// Hive repair among the other screens: the first-play instructions, the pause button, the back
// key, and the next button of its result popup.
#include "HiveRepairFixture.h"

#include "common/Session.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "games/hive_repair/HiveRepairResult.h"
#include "games/hive_repair/HiveRepairSession.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;
using namespace hive_repair;
using namespace hive_test;

// Checks just before and just after the half second, at 0.45 s and 0.55 s. The second run has the
// seen flag set by the fixture and must still show the game at 0.6 s. The braces end the first
// run's engine before the second starts.
TEST(HiveFlow, InstructionsComeHalfASecondInUntilTheyHaveBeenClosedOnce) {
    {
        HiveRun run(0, 1, /*instructionsSeen=*/false);
        run.harness().advance(0.45);
        EXPECT_EQ(run.harness().runningScreen(), "HiveRepair");
        run.harness().advance(0.1);
        EXPECT_EQ(run.harness().runningScreen(), "InstructionPopup");
    }
    {
        HiveRun run(0);
        run.harness().advance(0.6);
        EXPECT_EQ(run.harness().runningScreen(), "HiveRepair");
    }
}

TEST(HiveFlow, ResumedAfterThePauseButtonTouchesAndTheBackKeyWorkAgain) {
    HiveRun run(0);
    run.harness().advance(2.5);  // the back key is live by now
    ASSERT_TRUE(run.game().isBackKeyEnabled());
    const Rect pause = run.game().pauseButton()->boundingBox();
    run.harness().tap(pause.midX(), pause.midY());
    ASSERT_FALSE(audio().effectHistory().empty());
    EXPECT_EQ(audio().effectHistory().back().name, "PickHoneyDie.mp3");
    // The key goes off within the tap itself, while the popup becomes the running screen one frame
    // later.
    EXPECT_FALSE(run.game().isBackKeyEnabled());
    run.harness().step(1);
    ASSERT_EQ(run.harness().runningScreen(), "PausePopup");

    run.harness().advance(1.1);
    run.harness().tapNode(run.harness().findByPicture("ZQ_PS_resume.png"));
    run.harness().step(1);
    ASSERT_EQ(run.harness().runningScreen(), "HiveRepair");
    // A stack of one means that the popup's scene is gone, not merely covered.
    EXPECT_EQ(run.harness().sceneStack().size(), 1u);
    // The back key as the pause button found it: on.
    EXPECT_TRUE(run.game().isBackKeyEnabled());

    // With the 2.5 s before the pause the game has run about 5.5 s, past the 3.7 s the conveyor
    // needs, without counting the time under the popup.
    run.harness().advance(3.0);  // the game's own clock stood still under the popup
    // The position is read after the wait because the belt moves the block.
    const Vec2 at = run.game().block(2)->position();
    run.harness().touchDown(at.x, at.y);
    EXPECT_TRUE(run.game().isHolding());
    EXPECT_EQ(run.game().heldBlock(), 2);
    run.harness().touchUp(at.x, at.y);

    run.harness().back();
    run.harness().advance(1.0);
    EXPECT_EQ(run.harness().runningScreen(), "SelectionScreen");
}

TEST(HiveFlow, TheBackKeyLeadsToTheSelectionScreenUnderAFade) {
    HiveRun run(0);
    run.harness().advance(2.1);
    run.harness().back();
    // Events are off as soon as the key is pressed, before the fade has run, so no further input
    // is delivered meanwhile.
    EXPECT_FALSE(run.harness().director().events().isEnabled());
    run.harness().advance(0.6);
    EXPECT_EQ(run.harness().runningScreen(), "SelectionScreen");
}

TEST(HiveFlow, NextAfterTheLastShapeStartsTheFirstShapeAgain) {
    // Shape 4 is the last one, so finishing the whole plan and pressing next must wrap the
    // session's shape to 0.
    HiveRun run(4);
    run.toConveyor();
    const auto plan = planCover(run.openHoles(), dealtCombos(run));
    ASSERT_TRUE(plan.has_value());
    playPlan(run, *plan);
    ASSERT_NE(run.harness().find<HiveRepairResult>(), nullptr);

    run.harness().advance(1.1);  // the popup's buttons are live after its first second
    run.harness().tapNode(run.harness().findByPicture("ZQ_btn_next.png"));
    run.harness().advance(0.6);
    ASSERT_EQ(run.harness().runningScreen(), "HiveRepair");
    EXPECT_EQ(hiveRepairSession().shape, 0);
    // Comparing the new layer's holes with the table shows that the wall was rebuilt for shape 0,
    // not just that the number changed.
    const auto first = holeShape(0);
    EXPECT_TRUE(std::equal(first.begin(), first.end(), run.game().holes().begin(), run.game().holes().end()));
}
