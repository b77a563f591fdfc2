// Honey: a drop per four bees delivered, a jar per four drops, a drop restarted by four quick
// deliveries, and a full jar still on its way to the bottle panel when the game ends.
#include "FlyHuntFixture.h"

#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressBar.h"
#include "common/Session.h"

using namespace fly_hunt;

namespace {

/// Frames of the drop's fall (2 s) and of the honey's rise (0.5 s) and the jar's flight (1 s).
constexpr int kFallFrames = 120;
constexpr int kFillFrames = 30;
constexpr int kFlightFrames = 60;

}  // namespace

TEST_F(FlyHuntTest, FourBeesMakeAHoneyDropAndFourDropsFillAJar) {
    startGame();
    guardSeconds = 3;
    advance(1.0);
    engine::Sprite* drop = game->honeyDrop();
    engine::ProgressBar* bar = game->honeyBar();

    ASSERT_EQ(deliverBees(3), 3);
    EXPECT_EQ(game->hiveZone()->tag(), 3);
    EXPECT_TRUE(drop->isVisible()) << "the drop hangs at the hive until the fourth bee";
    EXPECT_EQ(drop->position(), kHoneyDropPos);
    EXPECT_EQ(drop->numberOfRunningActions(), 0);

    ASSERT_EQ(deliverBees(1), 1);
    EXPECT_EQ(game->hiveZone()->tag(), 0);
    EXPECT_EQ(drop->position(), kDropTop);
    step(kFallFrames / 2);
    EXPECT_NEAR(drop->position().y, (kDropTop.y + kDropBottom.y) / 2, 1e-3);
    step(kFallFrames / 2);
    EXPECT_FALSE(drop->isVisible());
    EXPECT_EQ(drop->position(), kDropBottom);
    EXPECT_EQ(bar->percentage(), 0.0f);
    step(kFillFrames / 2);
    EXPECT_NEAR(bar->percentage(), 12.5f, 1e-3);
    step(kFillFrames / 2);
    EXPECT_EQ(bar->percentage(), 25.0f);

    for (int drops = 2; drops <= 3; ++drops) {
        ASSERT_EQ(deliverBees(4), 4);
        step(kFallFrames + kFillFrames);
        EXPECT_EQ(bar->percentage(), 25.0f * static_cast<float>(drops));
    }
    ASSERT_EQ(deliverBees(4), 4);
    step(kFallFrames + kFillFrames);
    // Full: the jar empties and a full jar flies to the bottle panel, shrinking on its way.
    EXPECT_EQ(bar->percentage(), 0.0f);
    const engine::Node* full = h.findByPicture("ZQ_FH_JarFull.png");
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->position(), kJarPos);
    EXPECT_EQ(full->scaleX(), 1.0f);
    EXPECT_EQ(full->localZOrder(), 10);
    EXPECT_EQ(session().jarsFilled, 0);
    step(kFlightFrames - 1);
    EXPECT_EQ(session().jarsFilled, 0) << "counted only when it lands";
    EXPECT_FALSE(game->sparkle()->isActive());
    step(1);
    EXPECT_EQ(session().jarsFilled, 1);
    EXPECT_EQ(game->jarLabel()->string(), "1");
    EXPECT_TRUE(game->sparkle()->isActive());
    EXPECT_EQ(h.findByPicture("ZQ_FH_JarFull.png"), nullptr);
}

TEST_F(FlyHuntTest, FourDeliveriesWhileADropFallsRestartItAndTheCutFallAddsNothing) {
    startGame();
    guardSeconds = 3;
    auto freeBees = [&] {
        int n = 0;
        for (int i = 0; i < FlyHunt::kSlots; ++i) {
            const engine::Sprite* bee = game->beeSlot(i);
            n += bee != nullptr && bee->opacity() == kFreeOpacity ? 1 : 0;
        }
        return n;
    };
    ASSERT_GE(stepUntil([&] { return freeBees() >= 8; }, 40 * kFps), 0);
    engine::Sprite* drop = game->honeyDrop();

    ASSERT_EQ(deliverBees(4, 0), 4);
    step(kFallFrames / 2);
    const float halfway = drop->position().y;
    EXPECT_LT(halfway, kDropTop.y);
    ASSERT_EQ(deliverBees(4, 0), 4);
    EXPECT_EQ(drop->position(), kDropTop) << "the drop starts again from the top";

    step(kFallFrames / 2);  // where the first fall would have ended
    EXPECT_TRUE(drop->isVisible());
    EXPECT_NEAR(drop->position().y, halfway, 1e-3);
    EXPECT_EQ(game->honeyBar()->percentage(), 0.0f);
    step(kFallFrames / 2 + kFillFrames);
    EXPECT_FALSE(drop->isVisible());
    EXPECT_EQ(game->honeyBar()->percentage(), 25.0f);
    advance(3.0);
    EXPECT_EQ(game->honeyBar()->percentage(), 25.0f);
    EXPECT_EQ(game->hiveZone()->tag(), 0);
}

TEST_F(FlyHuntTest, AJarStillFlyingWhenTheGameEndsIsNotCounted) {
    startGame();
    guardSeconds = 2.7;
    advance(1.0);
    for (int drops = 1; drops <= 3; ++drops) {
        ASSERT_EQ(deliverBees(4), 4);
        step(kFallFrames + kFillFrames);
    }
    ASSERT_EQ(deliverBees(3), 3);
    ASSERT_EQ(game->honeyBar()->percentage(), 75.0f);

    // Four flies are let through to the jar; from then on the guard keeps the fifth away...
    guardSeconds = 0;
    ASSERT_GE(stepUntil([&] { return game->fliesInJar() == 5; }, 60 * kFps), 0);
    guardSeconds = 2.7;
    // ...until the sixteenth bee goes in just about 3 s before the next fly is due: its drop lands
    // after 2 s, the honey rises for 0.5 s and the full jar flies for 1 s.
    bool delivered = false;
    for (int frame = 0; frame < 120 * kFps && !delivered; ++frame) {
        const int fly = soonestFly();
        const double due = fly >= 0 ? remaining(fly) : -1;
        if (due >= 2.75 && due <= 3.25) {
            const int bee = freeBee();
            delivered = bee >= 0 && deliver(bee);
        }
        if (!delivered) step();
    }
    ASSERT_TRUE(delivered);
    guardSeconds = 0;
    ASSERT_FALSE(game->isGameOver());

    ASSERT_GE(stepUntil([&] { return game->isGameOver(); }, 4 * kFps), 0);
    EXPECT_NE(h.findByPicture("ZQ_FH_JarFull.png"), nullptr) << "the jar is in the air";
    EXPECT_EQ(session().jarsFilled, 0);
    const auto* popup = h.find<FlyHuntResult>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popupLabel(popup, "Jars"), "0");
    EXPECT_EQ(popupLabel(popup, "Score"), "0");

    // It still lands under the popup, too late for the result.
    ASSERT_GE(stepUntil([&] { return session().jarsFilled == 1; }, kFlightFrames), 0);
    EXPECT_EQ(game->jarLabel()->string(), "1");
    EXPECT_EQ(popupLabel(popup, "Jars"), "0");
    EXPECT_EQ(session().bestScores[5], 0);
}
