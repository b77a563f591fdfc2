// Flies: where and when they come, their walk to the jar, the stuck flies, the fifth fly that ends
// the game, and smashing.
#include "FlyHuntFixture.h"

#include "engine/Label.h"

#include <cmath>
#include <set>
#include <vector>

using namespace fly_hunt;

// No fly is smashed here and the guard is off, so a slot that empties can only mean its fly
// arrived. The run goes on past the fifth arrival, because flies keep coming after the game is
// over.
TEST_F(FlyHuntTest, FliesComeEveryOneOrTwoSecondsFromTheirEntryPointsAndReachTheJarOnTime) {
    startGame();
    struct Walk {
        uint64_t start;
        int frames;
    };
    // A walk with 0 frames marks a slot that has no fly to time.
    std::array<Walk, FlyHunt::kSlots> walking{};
    std::array<const engine::Sprite*, FlyHunt::kSlots> seen{};
    std::set<int> entries;
    std::set<uint64_t> gaps;
    uint64_t lastArrival = 0;  // the frame of the build
    int arrivals = 0;
    for (int frame = 0; frame < 150 * kFps; ++frame) {
        step();
        const uint64_t now = h.director().frameCount();
        for (int i = 0; i < FlyHunt::kSlots; ++i) {
            const engine::Sprite* fly = game->flySlot(i);
            const size_t s = static_cast<size_t>(i);
            // A new fly shows as a changed sprite pointer. Looking after each single frame catches
            // it while it still stands exactly on its entry point.
            if (fly != nullptr && fly != seen[s]) {
                seen[s] = fly;
                // The entry table counts from 1. Without a match k ends at kFlyEntryCount + 1,
                // which the assertion below rejects.
                int k = 1;
                while (k <= kFlyEntryCount && !(flyEntry[k] == fly->position())) ++k;
                ASSERT_LE(k, kFlyEntryCount) << "a fly came from (" << fly->position().x << ", " << fly->position().y << ")";
                entries.insert(k);
                gaps.insert(now - lastArrival);
                lastArrival = now;
                // d = (y - 243) / 100 + 10 seconds, counted in whole frames of the virtual clock.
                const float d = (fly->position().y - 243.0f) / 100.0f + 10.0f;
                // A part of a frame counts as a whole one: y = 250 gives 10.07 s, or 604.2 frames,
                // so 605. Taking off 1e-4 keeps float noise from turning an exact 600 into 601.
                walking[s] = {now, static_cast<int>(std::ceil(d * 60.0 - 1e-4))};
            } else if (fly == nullptr && walking[s].frames > 0) {
                EXPECT_EQ(static_cast<int>(now - walking[s].start), walking[s].frames) << "slot " << i;
                // The slot is already empty, so the sprite is reached through the pointer kept in
                // seen.
                EXPECT_EQ(seen[s]->position(), kParked);
                EXPECT_EQ(seen[s]->numberOfRunningActions(), 0);
                walking[s] = {};
                ++arrivals;
            }
        }
    }
    EXPECT_EQ(entries.size(), static_cast<size_t>(kFlyEntryCount)) << "every entry point comes up";
    EXPECT_EQ(gaps, (std::set<uint64_t>{60, 120})) << "a fly every 1 or 2 s, the first 1 or 2 s after the build";
    EXPECT_GT(arrivals, 60);
}

TEST_F(FlyHuntTest, TheFifthFlyAtTheJarEndsTheGameOnceAfterFourStuckFlies) {
    startGame();
    for (int arrival = 1; arrival <= 4; ++arrival) {
        // fliesInJar starts at 1, so it reads 2 after the first arrival and 5 after the fourth.
        ASSERT_GE(stepUntil([&] { return game->fliesInJar() == arrival + 1; }, 30 * kFps), 0);
        for (int n = 1; n <= kStuckFlyCount; ++n) EXPECT_EQ(game->stuckFly(n)->isVisible(), n <= arrival) << n;
        EXPECT_FALSE(game->isGameOver());
        EXPECT_EQ(popups(), 0);
    }
    ASSERT_GE(stepUntil([&] { return game->isGameOver(); }, 30 * kFps), 0);
    ASSERT_EQ(popups(), 1);
    const auto* popup = h.find<FlyHuntResult>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->parent(), game);
    EXPECT_EQ(popup->localZOrder(), 100);
    // Nothing delivered: no jar, no points, and no best score written.
    EXPECT_EQ(popupLabel(popup, "Jars"), "0");
    EXPECT_EQ(popupLabel(popup, "Score"), "0");
    EXPECT_EQ(popupLabel(popup, "Best"), "0");
    // The popup shows 0 with or without a stored score, so the stored entries themselves are
    // searched for the key.
    for (const auto& entry : engine::settings().entries()) EXPECT_NE(entry.key, savekeys::levelBestScore(5));

    // The game goes on under the popup: flies keep coming and arriving, without a second popup.
    const int seenBefore = fliesSeen;
    advance(60);
    // With gaps of at most 2 s, 60 s bring about 30 flies or more.
    EXPECT_GT(fliesSeen, seenBefore + 25);
    EXPECT_EQ(game->fliesInJar(), 5);
    EXPECT_EQ(popups(), 1);
}

TEST_F(FlyHuntTest, ASmashedFlyNeverReachesTheJar) {
    startGame();
    advance(1.0);  // past the input lock
    const engine::Sprite* firstSmashed = nullptr;
    engine::Vec2 smashedAt;
    for (int frame = 0; frame < 40 * kFps; ++frame) {
        step();
        for (int i = 0; i < FlyHunt::kSlots; ++i) {
            const engine::Sprite* fly = game->flySlot(i);
            if (fly == nullptr || !onScreen(centre(fly))) continue;
            // Read before the tap, since a smashed fly is parked at once.
            const engine::Vec2 at = fly->position();
            // smash must stand first in the condition: it then still runs for later flies, while
            // the blast is checked for the first one only.
            if (!smash(i) || firstSmashed != nullptr) continue;
            firstSmashed = fly;
            smashedAt = at;
            // The blast shows where the fly was and fades out in 0.2 s.
            const engine::Node* blast = h.findByPicture("ZQ_DH_blast.png");
            ASSERT_NE(blast, nullptr);
            EXPECT_EQ(blast->position(), smashedAt);
            EXPECT_EQ(blast->localZOrder(), 10);
            EXPECT_EQ(fly->position(), kParked);
            EXPECT_EQ(fly->numberOfRunningActions(), 0);
            step(12);
            EXPECT_EQ(h.findByPicture("ZQ_DH_blast.png"), nullptr);
        }
    }
    ASSERT_NE(firstSmashed, nullptr);
    EXPECT_GT(smashed, 15);
    // About 41 s bring at most some 41 flies, fewer than the 50 slots the cursor goes through, so
    // this fly's slot has not been taken again.
    EXPECT_EQ(firstSmashed->position(), kParked) << "a smashed fly stays parked";
    EXPECT_EQ(game->fliesInJar(), 1);
    for (int n = 1; n <= kStuckFlyCount; ++n) EXPECT_FALSE(game->stuckFly(n)->isVisible());
    EXPECT_EQ(effectsPlayed("liceDie2.mp3"), smashed);
    int inPlay = 0;
    for (int i = 0; i < FlyHunt::kSlots; ++i) inPlay += game->flySlot(i) != nullptr ? 1 : 0;
    // A fly that had reached the jar would be in neither count and break this sum.
    EXPECT_EQ(fliesSeen, smashed + inPlay);
}
