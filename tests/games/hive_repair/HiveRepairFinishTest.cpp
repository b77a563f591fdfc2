// The clock, the filled counter, the finish on the last hole and the score for the time taken.
#include "HiveRepairFixture.h"

#include "common/Session.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "games/hive_repair/HiveRepairResult.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace hive_repair;
using namespace hive_test;

TEST(HiveClock, CountsSecondsAsHoursMinutesSecondsAndWrapsAfterADay) {
    struct Case {
        int seconds;
        const char* text;
    };
    // 3725 is 3600 + 120 + 5, hence 01:02:05. A full day of 86400 s reads as zero again, so a day
    // plus 3725 s gives the same text as 3725 s.
    for (const Case& c : {Case{0, "00:00:00"}, Case{9, "00:00:09"}, Case{65, "00:01:05"}, Case{3725, "01:02:05"},
                          Case{86399, "23:59:59"}, Case{86400, "00:00:00"}, Case{86400 + 3725, "01:02:05"}}) {
        EXPECT_EQ(clockText(c.seconds), c.text) << c.seconds << " s";
    }
}

TEST(HiveClock, TheLabelTicksOnceASecondFromTheBuild) {
    HiveRun run(0);
    EXPECT_EQ(*run.game().clockLabel()->text(), "00:00:00");
    run.harness().advance(3725.0);
    EXPECT_EQ(run.game().elapsedSeconds(), 3725);
    EXPECT_EQ(*run.game().clockLabel()->text(), "01:02:05");
}

namespace {

// The second at which the last block goes in, and the honeyLife expected for it.
struct ScoreCase {
    int seconds;
    int score;
};

}  // namespace

class HiveScore : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(HiveScore, TheLastHoleFinishesAtOnceWithHolesMinusOnePlusTheSpeedBonus) {
    const ScoreCase c = GetParam();
    HiveRun run(0);
    run.toConveyor();
    const auto plan = planCover(run.openHoles(), dealtCombos(run));
    ASSERT_TRUE(plan.has_value());
    ASSERT_FALSE(plan->empty());
    // The 1 holds back the last drop of the plan, which is made by hand below at a chosen second.
    playPlan(run, *plan, 1);
    ASSERT_LT(run.game().elapsedSeconds(), c.seconds) << "too slow to test this time";

    // Everything but the last drop is in: no finish yet, and the counter counts every cell.
    const Step& last = plan->back();
    // The counter is an index, one less than the number of cells filled, so it ends at
    // lastHoleIndex. A last block of three cells leaves it three short.
    EXPECT_EQ(run.game().filledCounter(), run.game().lastHoleIndex() - static_cast<int>(last.placement.cells.size()));
    EXPECT_EQ(run.harness().find<HiveRepairResult>(), nullptr);

    // Hold the last block until the clock shows the time, then put it in.
    const int k = run.waitForBlock(last.combo);
    ASSERT_NE(k, 0);
    const Vec2 at = run.game().block(k)->position();
    // Holding the block stops the conveyor but not the clock, so the block stays in hand however
    // long the wait is.
    run.harness().touchDown(at.x, at.y);
    run.stepUntil([&] { return run.game().elapsedSeconds() >= c.seconds; }, c.seconds + 5.0);
    ASSERT_EQ(run.game().elapsedSeconds(), c.seconds);
    // No frame is stepped between here and the checks, so the clock cannot tick on, and the score
    // and popup must come from the release itself.
    run.harness().touchMove(last.placement.centre.x, last.placement.centre.y);
    run.harness().touchUp(last.placement.centre.x, last.placement.centre.y);

    EXPECT_EQ(run.game().filledCounter(), run.game().lastHoleIndex());
    EXPECT_TRUE(run.openHoles().empty());
    EXPECT_EQ(session().honeyLife, c.score);
    EXPECT_TRUE(session().wellDone);
    EXPECT_EQ(session().repairTime, clockText(c.seconds));
    const auto* popup = run.harness().find<HiveRepairResult>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->parent(), &run.game());
    EXPECT_EQ(popup->localZOrder(), 100);

    // The clock has stopped; the conveyor runs on under the popup.
    const float x = run.game().block(1)->position().x;
    run.harness().advance(3.0);
    EXPECT_EQ(run.game().elapsedSeconds(), c.seconds);
    EXPECT_EQ(*run.game().clockLabel()->text(), clockText(c.seconds));
    // Only a difference is asked for, because the block may have gone round the left end and come
    // back further right.
    EXPECT_NE(run.game().block(1)->position().x, x);
}

// All cases play shape 0, so the scores differ by time alone: 30 s still earns 48, one second more
// drops it to 46.
INSTANTIATE_TEST_SUITE_P(Shape0, HiveScore,
                         ::testing::Values(ScoreCase{30, 48}, ScoreCase{31, 46}, ScoreCase{61, 43}, ScoreCase{91, 38}),
                         [](const auto& param) { return "At" + std::to_string(param.param.seconds) + "s"; });
