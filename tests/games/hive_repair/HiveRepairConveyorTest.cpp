// The conveyor: the deal, the rise, the scrolling and its wrap rule, standing still while a
// block is held, and taking a placed (hidden) block again.
#include "HiveRepairFixture.h"

#include "engine/Engine.h"
#include "engine/Sprite.h"

#include <gtest/gtest.h>

#include <array>

using namespace engine;
using namespace hive_repair;
using namespace hive_test;

namespace {

constexpr Vec2 kOffTheWall{512, 280};
/// Length of the ring of blocks: fourteen gaps of 250 and the one of 253 behind block 15.
constexpr float kRing = 14 * kBlockSpacing + kBlockSpacing + kConveyorSpeed;

std::array<Vec2, kBlockCount + 1> blockPositions(HiveRun& run) {
    std::array<Vec2, kBlockCount + 1> at{};
    for (int k = 1; k <= kBlockCount; ++k) at[static_cast<size_t>(k)] = run.game().block(k)->position();
    return at;
}

/// How far block k runs behind block `before` along the ring.
float gapBehind(HiveRun& run, int k, int before) {
    const float d = run.game().block(k)->position().x - run.game().block(before)->position().x;
    return d < 0 ? d + kRing : d;
}

/// Steps until block k has gone round the left end.
void stepUntilWrapped(HiveRun& run, int k) {
    float x = run.game().block(k)->position().x;
    ASSERT_TRUE(run.stepUntil([&] {
        const float now = run.game().block(k)->position().x;
        const bool wrapped = now > x;
        x = now;
        return wrapped;
    })) << "block " << k << " never wrapped";
}

}  // namespace

TEST(HiveConveyor, DealsBlocksOfTypesOneToFourInTheirOwnRotationsWithoutOverlap) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        HiveRun run(0, seed);
        SCOPED_TRACE("seed " + std::to_string(seed));
        for (int k = 1; k <= kBlockCount; ++k) {
            const Sprite* b = run.game().block(k);
            const Combo c = run.comboOf(k);
            EXPECT_NE(std::find(kCombos.begin(), kCombos.end(), c), kCombos.end()) << describe(c);
            EXPECT_EQ(b->picture(), "ZQ_RH_DieBlock_" + std::to_string(c.type) + ".png");
            EXPECT_EQ(b->position(), Vec2(kBlockSpacing * static_cast<float>(k) - kFirstBlockInset, kBelowScreenY));
            // Side by side on the belt a touch must find one block only.
            if (k > 1) {
                EXPECT_LT(run.game().block(k - 1)->boundingBox().maxX(), b->boundingBox().minX());
            }
        }
    }
    // The deal comes from the seeded random source: the same seed deals the same blocks.
    std::vector<Combo> first;
    std::vector<Combo> again;
    {
        HiveRun run(0, 7);
        for (int k = 1; k <= kBlockCount; ++k) first.push_back(run.comboOf(k));
    }
    {
        HiveRun run(0, 7);
        for (int k = 1; k <= kBlockCount; ++k) again.push_back(run.comboOf(k));
    }
    EXPECT_EQ(first, again);
}

TEST(HiveConveyor, RisesAtThreeSecondsAndScrollsThreeUnitsAFrameFrom3Point7) {
    HiveRun run(0);
    run.harness().advance(2.9);
    EXPECT_EQ(run.game().conveyorPanel()->position(), Vec2(512, kBelowScreenY));
    run.harness().advance(3.6 - 2.9);
    EXPECT_EQ(run.game().conveyorPanel()->position(), Vec2(512, kPanelUpY));
    const auto risen = blockPositions(run);
    for (int k = 1; k <= kBlockCount; ++k) {
        EXPECT_EQ(risen[static_cast<size_t>(k)], Vec2(kBlockSpacing * static_cast<float>(k) - kFirstBlockInset, kBlockUpY));
    }
    run.harness().advance(3.7 + 2.0 / 60 - 3.6);
    EXPECT_LT(run.game().block(1)->position().x, risen[1].x);
    const float stepNow = run.game().block(1)->position().x;
    run.harness().step(1);
    EXPECT_EQ(run.game().block(1)->position().x, stepNow - kConveyorSpeed);
}

TEST(HiveConveyor, AWrappedBlockReentersBehindItsPredecessorWithTheWiderGapBehindBlock15) {
    HiveRun run(0);
    run.toConveyor();
    // Block 1 is first out at the left: it goes in behind block 15 before 15 has moved.
    stepUntilWrapped(run, 1);
    EXPECT_EQ(run.game().block(1)->position().x - run.game().block(15)->position().x, kBlockSpacing + kConveyorSpeed);
    stepUntilWrapped(run, 2);
    EXPECT_EQ(run.game().block(2)->position().x - run.game().block(1)->position().x, kBlockSpacing);

    // Three turns later the ring still has exactly those gaps.
    run.harness().advance(3 * kRing / (kConveyorSpeed * 60.0f));
    for (int k = 2; k <= kBlockCount; ++k) EXPECT_EQ(gapBehind(run, k, k - 1), kBlockSpacing) << "block " << k;
    EXPECT_EQ(gapBehind(run, 1, kBlockCount), kBlockSpacing + kConveyorSpeed);
    for (int k = 1; k <= kBlockCount; ++k) EXPECT_EQ(run.game().block(k)->position().y, kBlockUpY);
}

TEST(HiveConveyor, StandsWhileABlockIsHeldAndResumesWhereItStopped) {
    HiveRun run(0);
    run.toConveyor();
    run.harness().advance(1.0);
    const int k = 3;  // on screen at this point
    const auto before = blockPositions(run);
    run.harness().touchDown(before[k].x, before[k].y);
    ASSERT_TRUE(run.game().isHolding());
    run.harness().advance(2.0);
    EXPECT_EQ(blockPositions(run), before);

    run.harness().touchMove(kOffTheWall.x, kOffTheWall.y);
    run.harness().step(30);
    run.harness().touchUp(kOffTheWall.x, kOffTheWall.y);
    EXPECT_FALSE(run.game().isHolding());
    EXPECT_EQ(blockPositions(run), before);  // the refused block is back in its place
    run.harness().step(1);
    for (int i = 1; i <= kBlockCount; ++i) {
        EXPECT_EQ(run.game().block(i)->position().x, before[static_cast<size_t>(i)].x - kConveyorSpeed) << "block " << i;
    }
}

TEST(HiveConveyor, APlacedHiddenBlockCanBeTakenAgainAndShowsOnItsNextTurn) {
    HiveRun run(0, seedDealingEveryCombo());
    run.toConveyor();
    const int k = run.waitForBlock({1, 0});
    ASSERT_NE(k, 0);
    const Combo dealt = run.comboOf(k);

    ASSERT_GE(run.openHoles().size(), 2u);
    const int first = run.openHoles().front();
    run.dropFitting(k, {cellHome(first), {first}});
    ASSERT_FALSE(run.game().block(k)->isVisible());

    // Taken again where it lies, though nothing shows there.
    const int sounds = static_cast<int>(audio().effectHistory().size());
    const Vec2 at = run.game().block(k)->position();
    run.harness().touchDown(at.x, at.y);
    EXPECT_TRUE(run.game().isHolding());
    EXPECT_EQ(run.game().heldBlock(), k);
    ASSERT_GT(static_cast<int>(audio().effectHistory().size()), sounds);
    EXPECT_EQ(audio().effectHistory().back().name, "PickHoneyDie.mp3");
    run.harness().touchUp(at.x, at.y);
    run.harness().step(1);

    // And it fills a hole again, still hidden.
    const int next = run.openHoles().front();
    run.dropFitting(k, {cellHome(next), {next}});
    EXPECT_EQ(run.game().filledCounter(), 1);
    EXPECT_FALSE(run.game().block(k)->isVisible());

    // Round the ring it comes back into view, the same block as dealt.
    stepUntilWrapped(run, k);
    EXPECT_TRUE(run.game().block(k)->isVisible());
    EXPECT_EQ(run.comboOf(k), dealt);
}
