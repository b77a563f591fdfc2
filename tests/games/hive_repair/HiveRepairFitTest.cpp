// The fit test, for every shape and every block type and rotation: where the probes meet holes,
// which drops fill and which are refused whole, and the art that makes the probes work.
#include "HiveRepairFixture.h"

#include "engine/Engine.h"
#include "engine/Sprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

using namespace engine;
using namespace hive_repair;
using namespace hive_test;

namespace {

/// Where a released, refused block is put down: below the wall, where no probe reaches a cell.
constexpr Vec2 kOffTheWall{512, 280};

/// How far off a child's finger may be and the block still counts as over its cells.
constexpr std::array<Vec2, 9> kFingerSlack{{{0, 0}, {15, 0}, {-15, 0}, {0, 12}, {0, -12},
                                            {15, 12}, {-15, 12}, {15, -12}, {-15, -12}}};

bool onScreen(Vec2 p) { return p.x >= 0 && p.x <= 1024 && p.y >= 0 && p.y <= 768; }

/// A placement whose cells are all open but for exactly one in state `odd` (none when odd is Open).
std::optional<Placement> findPlacement(HiveRun& run, Combo combo, CellState odd) {
    for (const Placement& p : placementsOf(combo)) {
        if (!onScreen(p.centre)) continue;
        int open = 0;
        int others = 0;
        for (int n : p.cells) {
            const CellState s = run.state(n);
            open += s == CellState::Open;
            others += s == odd && odd != CellState::Open;
        }
        const int wantOdd = odd == CellState::Open ? 0 : 1;
        if (others == wantOdd && open == static_cast<int>(p.cells.size()) - wantOdd) return p;
    }
    return std::nullopt;
}

/// The state of every hole and the counter, to see that a refused drop changed nothing.
struct Snapshot {
    std::vector<CellState> holes;
    int counter;
    bool operator==(const Snapshot&) const = default;
};
Snapshot snapshot(HiveRun& run) {
    Snapshot s{{}, run.game().filledCounter()};
    for (int n : run.game().holes()) s.holes.push_back(run.state(n));
    return s;
}

/// Holding block k over every spot of the wall, a little off centre too, its probes meet
/// exactly the open cells under its picture.
void sweepProbes(HiveRun& run, int k) {
    const Combo combo = run.comboOf(k);
    const Vec2 at = run.game().block(k)->position();
    run.harness().touchDown(at.x, at.y);
    for (const Placement& p : placementsOf(combo)) {
        std::vector<int> open;
        for (int n : p.cells) {
            if (run.state(n) == CellState::Open) open.push_back(n);
        }
        std::sort(open.begin(), open.end());
        for (Vec2 slack : kFingerSlack) {
            const Vec2 point = p.centre + slack;
            if (!onScreen(point)) continue;
            run.harness().touchMove(point.x, point.y);
            const HiveRepair::Matches m = run.game().matchProbes();
            std::vector<int> got(m.cells.begin(), m.cells.begin() + m.count);
            std::sort(got.begin(), got.end());
            ASSERT_EQ(got, open) << describe(combo) << " at (" << point.x << ", " << point.y << ")";
        }
    }
    run.harness().touchMove(kOffTheWall.x, kOffTheWall.y);
    run.harness().touchUp(kOffTheWall.x, kOffTheWall.y);
    run.harness().step(1);
}

/// Drops block k over a spot with one cell intact or filled: refused whole, nothing changes.
void expectRefused(HiveRun& run, int k, const Placement& where) {
    const Snapshot before = snapshot(run);
    const bool visible = run.game().block(k)->isVisible();
    const Vec2 home = run.game().block(k)->position();
    const HiveRun::Drop result = run.drop(k, where.centre);
    EXPECT_TRUE(result.misfitSound);
    EXPECT_TRUE(result.highlighted.empty());
    EXPECT_EQ(snapshot(run), before);
    EXPECT_FALSE(run.game().isHolding());
    EXPECT_EQ(run.game().block(k)->isVisible(), visible);
    // Back where it was taken, and the conveyor has moved on one frame since.
    EXPECT_EQ(run.game().block(k)->position().x, home.x - kConveyorSpeed);
}

}  // namespace

class HiveFitTable : public ::testing::TestWithParam<int> {};

/// Calls `attempt` for each combination whenever a block of it lies on the conveyor on screen,
/// until it reports that combination done; a minute of game time at most.
void forEachComboOnScreen(HiveRun& run, const std::function<bool(Combo, int)>& attempt) {
    std::vector<Combo> pending(kCombos.begin(), kCombos.end());
    const double giveUp = director().time() + 60;
    while (!pending.empty() && director().time() < giveUp && !::testing::Test::HasFatalFailure()) {
        for (auto it = pending.begin(); it != pending.end();) {
            const int k = run.blockOnScreen(*it);
            SCOPED_TRACE(describe(*it));
            it = k != 0 && attempt(*it, k) ? pending.erase(it) : it + 1;
        }
        run.harness().step(1);
    }
    EXPECT_TRUE(pending.empty()) << pending.size() << " combinations left undone";
}

TEST_P(HiveFitTable, EveryBlockFitsOnOpenHolesAndIsRefusedWholeWithOneCellIntactOrFilled) {
    HiveRun run(GetParam(), seedDealingEveryCombo());
    run.toConveyor();
    // First round: the probes, a drop with one cell over an intact cell, a drop on open holes.
    forEachComboOnScreen(run, [&](Combo combo, int k) {
        sweepProbes(run, k);
        const auto overIntact = findPlacement(run, combo, CellState::Intact);
        EXPECT_TRUE(overIntact.has_value());
        if (overIntact) expectRefused(run, k, *overIntact);

        const auto fitting = findPlacement(run, combo, CellState::Open);
        EXPECT_TRUE(fitting.has_value());
        if (!fitting) return true;
        const Vec2 home = run.game().block(k)->position();
        run.dropFitting(k, *fitting);
        EXPECT_FALSE(run.game().block(k)->isVisible());
        EXPECT_EQ(run.game().block(k)->position().x, home.x - kConveyorSpeed);
        return true;
    });
    // Second round: a drop with one cell over a filled cell. Where the filled cells lie badly for
    // a long block, a single cell is put in first at one end of a free row of holes.
    const int single = run.waitForBlock({1, 0});
    ASSERT_NE(single, 0);
    for (Combo combo : kCombos) {
        if (findPlacement(run, combo, CellState::Filled)) continue;
        const auto free = findPlacement(run, combo, CellState::Open);
        ASSERT_TRUE(free.has_value()) << describe(combo);
        run.dropFitting(single, {cellHome(free->cells.front()), {free->cells.front()}});
    }
    forEachComboOnScreen(run, [&](Combo combo, int k) {
        const auto spot = findPlacement(run, combo, CellState::Filled);
        EXPECT_TRUE(spot.has_value());
        if (spot) expectRefused(run, k, *spot);
        return true;
    });
}

INSTANTIATE_TEST_SUITE_P(EveryShape, HiveFitTable, ::testing::Range(0, kShapeCount));

TEST(HiveFit, ProbesABlockDoesNotUseStayParkedAndNeverMatch) {
    HiveRun run(0, seedDealingEveryCombo());
    run.toConveyor();
    // A four-cell block put down with three cells over open holes leaves its probes there if
    // they are not parked; a single cell dropped next would then count them too.
    int big = 0;
    int single = 0;
    ASSERT_TRUE(run.stepUntil([&] { return (big = run.blockOnScreen({4, 0})) != 0 && (single = run.blockOnScreen({1, 0})) != 0; }));
    std::optional<Placement> threeOpen;
    for (const Placement& p : placementsOf({4, 0})) {
        int open = 0;
        for (int n : p.cells) open += run.state(n) == CellState::Open;
        if (open == 3 && onScreen(p.centre)) {
            threeOpen = p;
            break;
        }
    }
    ASSERT_TRUE(threeOpen.has_value());
    EXPECT_TRUE(run.drop(big, threeOpen->centre).misfitSound);

    const Vec2 at = run.game().block(single)->position();
    ASSERT_FALSE(run.openHoles().empty());
    const int target = run.openHoles().front();
    run.harness().touchDown(at.x, at.y);
    run.harness().touchMove(cellHome(target).x, cellHome(target).y);
    for (int i = 2; i <= kProbeCount; ++i) EXPECT_EQ(run.game().probe(i)->position(), kParked);
    run.harness().touchUp(cellHome(target).x, cellHome(target).y);
    EXPECT_EQ(run.state(target), CellState::Filled);
    EXPECT_EQ(run.game().filledCounter(), 0);
    for (int i = 1; i <= kProbeCount; ++i) EXPECT_EQ(run.game().probe(i)->position(), kParked);
}

TEST(HiveArt, CellPicturesAreSmallEnoughThatProbesNeverShareOrConfuseHoles) {
    Harness h;
    const Size intact = assets().picture("ZQ_RH_HonyDie_2.png").size;  // probes are half of it
    const Size filled = assets().picture("ZQ_RH_HonyDie_1.png").size;  // holes are a fifth of it
    // Half the widths (heights) of a probe box and a hole box together: how far apart their
    // centres may be and still meet.
    const float reachX = intact.width * kProbeScale / 2 + filled.width * kHoleScale / 2;
    const float reachY = intact.height * kProbeScale / 2 + filled.height * kHoleScale / 2;
    // Diagonal neighbours are 60 apart across, and so are the probes of one block: a box
    // reaching 30 across could meet two holes, or one hole from two probes.
    EXPECT_LT(reachX, 30.0f) << "cells " << intact.width << " and " << filled.width << " wide";
    // Cells one above the other are 70 apart: a box reaching 35 up and down could meet both.
    EXPECT_LT(reachY, 35.0f) << "cells " << intact.height << " and " << filled.height << " high";
    // A block held up to 15 across and 12 up off its cells (plus the table's 1 unit) still meets them.
    EXPECT_GE(reachX, 16.0f);
    EXPECT_GE(reachY, 13.0f);
}
