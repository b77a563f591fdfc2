// A simulated player: for every shape and a few deals, it works out how to cover the holes with
// the blocks the conveyor deals and drops them one by one, as each comes by, until the wall is
// whole. Every drop must fill exactly the cells the player aimed at, so this proves that the
// wall, the probes and the pictures agree.
#include "HiveRepairFixture.h"

#include "common/Session.h"
#include "games/hive_repair/HiveRepairResult.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace hive_repair;
using namespace hive_test;

class HiveSolver : public ::testing::TestWithParam<std::tuple<int, uint32_t>> {};

TEST_P(HiveSolver, ThePlayerCompletesTheWallWithTheDealtBlocks) {
    const auto [shape, seed] = GetParam();
    HiveRun run(shape, seed);
    run.toConveyor();
    const auto plan = planCover(run.openHoles(), dealtCombos(run));
    ASSERT_TRUE(plan.has_value()) << "no way to cover shape " << shape << " with this deal";
    ASSERT_FALSE(plan->empty());

    playPlan(run, *plan, 1);
    EXPECT_EQ(run.harness().find<HiveRepairResult>(), nullptr) << "finished before the last hole";
    playPlan(run, {plan->back()});

    EXPECT_TRUE(run.openHoles().empty());
    EXPECT_EQ(run.game().filledCounter(), run.game().lastHoleIndex());
    EXPECT_NE(run.harness().find<HiveRepairResult>(), nullptr);
    EXPECT_TRUE(session().wellDone);
    EXPECT_EQ(session().honeyLife, repairScore(run.game().lastHoleIndex(), run.game().elapsedSeconds()));
}

INSTANTIATE_TEST_SUITE_P(EveryShape, HiveSolver,
                         ::testing::Combine(::testing::Range(0, kShapeCount), ::testing::Values(1u, 2u, 3u)),
                         [](const auto& param) {
                             return "Shape" + std::to_string(std::get<0>(param.param)) + "Seed" +
                                    std::to_string(std::get<1>(param.param));
                         });
