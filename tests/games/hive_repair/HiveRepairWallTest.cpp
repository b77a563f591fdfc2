// The wall and the holes: each shape's cells fall out and wait as open holes; nothing else moves.
#include "HiveRepairFixture.h"

#include "common/Session.h"
#include "engine/Sprite.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace hive_repair;
using namespace hive_test;

// The parameter is the shape's index, from 0 up to but not including kShapeCount.
class HiveHoles : public ::testing::TestWithParam<int> {};

TEST_P(HiveHoles, TheShapesCellsFallOutAndWaitAsFifthSizeOpenHolesAtHome) {
    const int shape = GetParam();
    HiveRun run(shape);
    const auto expected = holeShape(shape);
    // The index counts from zero, so it is one less than the number of holes.
    ASSERT_EQ(run.game().lastHoleIndex(), static_cast<int>(expected.size()) - 1);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), run.game().holes().begin(), run.game().holes().end()));

    // The extra tenth of a second lets the fall finish before the cells are read.
    run.harness().advance(kHoleFallSeconds + 0.1);
    for (int n = 1; n <= kCellCount; ++n) {
        const engine::Sprite* c = run.game().cell(n);
        const bool hole = std::find(expected.begin(), expected.end(), n) != expected.end();
        SCOPED_TRACE("cell " + std::to_string(n));
        // Holds for holes too: a fallen cell ends up back at its home, hidden and shrunk, where a
        // block can later fill it.
        EXPECT_EQ(c->position(), cellHome(n));
        if (hole) {
            EXPECT_EQ(c->opacity(), kOpenHoleOpacity);
            EXPECT_FALSE(c->isVisible());
            EXPECT_FLOAT_EQ(c->scaleX(), kHoleScale);
            EXPECT_EQ(c->picture(), "ZQ_RH_HonyDie_1.png");
        } else {
            EXPECT_EQ(c->opacity(), 255);
            EXPECT_TRUE(c->isVisible());
            EXPECT_EQ(c->picture(), "ZQ_RH_HonyDie_2.png");
        }
        EXPECT_EQ(run.game().highlight(n)->opacity(), 0);
    }
    // Nothing is filled yet. The counter starts one below zero so that it equals lastHoleIndex
    // when the last hole is filled.
    EXPECT_EQ(run.game().filledCounter(), -1);
}

INSTANTIATE_TEST_SUITE_P(EveryShape, HiveHoles, ::testing::Range(0, kShapeCount));

// An unknown shape gives an empty hole list, and the last index is then -1 by the same
// size-minus-one rule. The wait covers the usual fall, so a cell that dropped by mistake would
// show up.
TEST(HiveHoles, AShapeOutsideTheTableLeavesTheWallWholeAndSaysSo) {
    HiveRun run(5);
    EXPECT_EQ(run.game().lastHoleIndex(), -1);
    EXPECT_TRUE(run.game().holes().empty());
    EXPECT_TRUE(run.harness().logged("no hole shape 5"));
    run.harness().advance(kHoleFallSeconds + 0.1);
    for (int n = 1; n <= kCellCount; ++n) EXPECT_EQ(run.game().cell(n)->opacity(), 255);
}
