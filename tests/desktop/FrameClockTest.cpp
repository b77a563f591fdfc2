// The fixed-step clock: one game step per 1/60 s of real time at any refresh rate, and a stall
// costs at most a few catch-up steps.
#include "engine/host/FrameClock.h"

#include <gtest/gtest.h>

using engine::FrameClock;

namespace {
// Steps the clock gives for `frames` display frames of `interval` seconds each.
long stepsOver(FrameClock& clock, double interval, int frames) {
    long steps = 0;
    for (int i = 0; i < frames; ++i) steps += clock.advance(interval);
    return steps;
}
}  // namespace

TEST(FrameClock, GameTimeFollowsRealTimeAtAnyRefreshRate) {
    struct Case {
        double hz;
        int frames;
        long steps;
    };
    const Case cases[] = {{60, 600, 600}, {144, 1440, 600}, {30, 300, 600}, {75, 750, 600}, {240, 2400, 600}};
    for (const Case& c : cases) {
        FrameClock clock;
        EXPECT_NEAR(stepsOver(clock, 1.0 / c.hz, c.frames), c.steps, 1) << c.hz << " Hz";
    }
}

TEST(FrameClock, JitterAroundSixtyHertzGivesOneStepEveryFrame) {
    FrameClock clock;
    const double intervals[] = {0.0165, 0.0169, 0.0166, 0.01675, 0.0164, 0.0168};
    for (int round = 0; round < 50; ++round) {
        for (const double dt : intervals) EXPECT_EQ(clock.advance(dt), 1) << dt;
    }
}

TEST(FrameClock, AStallCatchesUpAFewStepsAndDropsTheRest) {
    FrameClock clock;
    EXPECT_EQ(clock.advance(1.0 / 60), 1);
    EXPECT_EQ(clock.advance(2.0), FrameClock::kMaxSteps);
    EXPECT_EQ(clock.pending(), 0.0);
    // Back to normal at once: no backlog left to spiral on.
    EXPECT_EQ(stepsOver(clock, 1.0 / 60, 60), 60);
    EXPECT_EQ(clock.advance(3.0 / 60), 3);
}

TEST(FrameClock, NonsenseIntervalsRunNothing) {
    FrameClock clock;
    EXPECT_EQ(clock.advance(-1.0), 0);
    EXPECT_EQ(clock.advance(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(clock.advance(std::numeric_limits<double>::infinity()), 0);
    EXPECT_EQ(clock.advance(0.0), 0);
    EXPECT_EQ(clock.advance(1.0 / 60), 1);
}
