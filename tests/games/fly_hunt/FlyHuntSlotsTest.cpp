// The slot tables over long games: the cursors wrap from 49 to 0, slot 50 stays empty, sprites
// whose slot is taken again are released unless still in sight, the layer stays bounded, and
// twenty minutes of a player who keeps the flies away and drags bees keep every counter exact.
#include "FlyHuntFixture.h"

#include "engine/Label.h"
#include "engine/ProgressBar.h"
#include "common/Session.h"

#include <algorithm>
#include <memory>
#include <set>

using namespace fly_hunt;

namespace {

/// Sprites the build adds to the game layer (before the first bee): garden, hive, panel, sparkle,
/// jar, probe and the three help sprites.
constexpr size_t kBuildNodes = 13;
/// At most 50 flies and 50 bees stay in the layer, besides a few blasts, a flying jar and the popup.
constexpr size_t kNodeBound = kBuildNodes + 50 + 50 + 6;

/// A spot in view, clear of the hive and the jar, where a test holds a bee.
constexpr engine::Vec2 kHold{600, 400};

}  // namespace

TEST_F(FlyHuntTest, AfterTwoHundredFliesAndBeesTheSlotRulesStillHold) {
    startGame();
    ASSERT_EQ(game->children().size(), kBuildNodes + 1) << "the first bee comes at once";
    advance(1.0);

    // The first bee is left alone; the second one is held by a finger that never lets go.
    std::weak_ptr<engine::Node> firstBee = game->beeSlot(0)->weak_from_this();
    ASSERT_GE(stepUntil([&] { return game->beeSlot(1) != nullptr; }, 5 * kFps), 0);
    engine::Sprite* held = game->beeSlot(1);
    held->setPosition(kPickUp);
    h.touchDown(kPickUp.x, kPickUp.y);
    ASSERT_TRUE(game->isDragging());
    h.touchMove(kHold.x, kHold.y);

    // Each new fly or bee moves its cursor on by one, from 49 back to 0.
    auto follow = [](int& cursor, int now, int& count) {
        if (now == cursor) return;
        EXPECT_EQ(now, cursor == 49 ? 0 : cursor + 1);
        cursor = now;
        ++count;
    };
    int flyCursor = game->flyCursor();
    int beeCursor = game->beeCursor();
    int flyCount = flyCursor;
    int beeCount = beeCursor;
    size_t maxNodes = 0;
    std::set<int> beeEntries;
    std::array<const engine::Sprite*, FlyHunt::kSlots> beeSeen{};
    beeSeen[0] = game->beeSlot(0);
    beeSeen[1] = held;
    bool heldSlotReused = false;
    bool firstBeeReleased = false;
    std::set<uint64_t> beeGaps;
    uint64_t lastBee = h.director().frameCount();
    for (int frame = 0; (flyCount < 200 || beeCount < 200) && frame < 900 * kFps; ++frame) {
        const engine::Vec2 before = firstBeeReleased ? engine::Vec2{} : firstBee.lock()->position();
        step();
        ASSERT_EQ(game->flySlot(50), nullptr);
        ASSERT_EQ(game->beeSlot(50), nullptr);
        maxNodes = std::max(maxNodes, game->children().size());
        follow(flyCursor, game->flyCursor(), flyCount);
        follow(beeCursor, game->beeCursor(), beeCount);
        for (int i = 0; i < 50; ++i) {
            const engine::Sprite* bee = game->beeSlot(i);
            if (bee == nullptr || bee == beeSeen[static_cast<size_t>(i)]) continue;
            beeSeen[static_cast<size_t>(i)] = bee;
            int k = 1;
            while (k <= kBeeEntryCount && !(beeEntry[k].point == bee->position())) ++k;
            ASSERT_LE(k, kBeeEntryCount);
            beeEntries.insert(k);
            beeGaps.insert(h.director().frameCount() - lastBee);
            lastBee = h.director().frameCount();
            EXPECT_EQ(bee->tag(), beeEntry[k].direction);
            EXPECT_EQ(static_cast<const engine::Sprite*>(bee)->isFlippedX(), beeEntry[k].mirrored);
            if (i == 0) {
                // Long off screen, the first bee leaves the layer (its stopped actions let go of it a frame later).
                const std::shared_ptr<engine::Node> first = firstBee.lock();
                EXPECT_TRUE(first == nullptr || first->parent() == nullptr);
                firstBeeReleased = true;
            }
            if (i == 1) heldSlotReused = true;
        }
        if (!firstBeeReleased) {
            const auto bee = std::static_pointer_cast<engine::Sprite>(firstBee.lock());
            ASSERT_EQ(bee->position(), before + stepOf(bee->tag())) << "frame " << frame;
        }
        if (heldSlotReused) {
            // Still in sight under the finger: it stays where it stopped, in the layer.
            EXPECT_EQ(held->position(), kHold);
            EXPECT_EQ(held->opacity(), kHeldOpacity);
            EXPECT_EQ(held->parent(), game);
        }
    }
    EXPECT_GE(flyCount, 200);
    EXPECT_GE(beeCount, 200);
    EXPECT_TRUE(heldSlotReused);
    EXPECT_TRUE(firstBee.expired());
    EXPECT_EQ(beeEntries.size(), static_cast<size_t>(kBeeEntryCount));
    EXPECT_EQ(beeGaps, (std::set<uint64_t>{120, 180, 240})) << "a bee every 2, 3 or 4 s";
    EXPECT_LE(maxNodes, kNodeBound);
}

TEST_F(FlyHuntTest, TwentyMinutesOfPlayKeepTheSlotsBoundedAndTheCountersExact) {
    startGame();
    guardSeconds = 3;
    advance(1.0);
    int delivered = 0;
    int sinceDelivery = 0;
    size_t maxNodes = 0;
    for (int frame = 0; frame < 20 * 60 * kFps; ++frame) {
        step();
        ++sinceDelivery;
        ASSERT_EQ(game->flySlot(50), nullptr);
        ASSERT_EQ(game->beeSlot(50), nullptr);
        ASSERT_LE(game->flyCursor(), 49);
        ASSERT_LE(game->beeCursor(), 49);
        maxNodes = std::max(maxNodes, game->children().size());
        // A bee in view goes into the hive, one a second at most: four take longer than a drop falls.
        if (frame % 30 != 0 || sinceDelivery < kFps) continue;
        for (int i = 0; i < FlyHunt::kSlots; ++i) {
            if (deliver(i, false)) {
                ++delivered;
                sinceDelivery = 0;
                break;
            }
        }
    }
    advance(4.0);  // the last drop, honey and jar land

    EXPECT_FALSE(game->isGameOver());
    EXPECT_EQ(game->fliesInJar(), 1);
    EXPECT_GT(delivered, 300);
    EXPECT_EQ(game->hiveZone()->tag(), delivered % 4);
    EXPECT_EQ(game->honeyBar()->percentage(), 25.0f * static_cast<float>(delivered / 4 % 4));
    EXPECT_EQ(session().jarsFilled, delivered / 16);
    EXPECT_EQ(game->jarLabel()->string(), std::to_string(delivered / 16));
    int inPlay = 0;
    for (int i = 0; i < FlyHunt::kSlots; ++i) inPlay += game->flySlot(i) != nullptr ? 1 : 0;
    // Every fly that came was smashed once (by the guard or under a bee's pick-up) or is still walking.
    EXPECT_GT(fliesSeen, 600);
    EXPECT_EQ(fliesSeen, effectsPlayed("liceDie2.mp3") + inPlay);
    EXPECT_LE(maxNodes, kNodeBound);
}
