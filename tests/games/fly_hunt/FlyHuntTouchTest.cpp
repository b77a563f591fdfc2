// The finger: what one touch smashes or grabs, dragging and delivering bees, letting them go, the
// pause button and the back key, and the input lock of the first seconds.
#include "FlyHuntFixture.h"

#include "screens/PausePopup.h"
#include "screens/SelectionScreen.h"

#include <set>
#include <string>

using namespace fly_hunt;

namespace {

/// A free spot for the touches of a test: clear of the hive, the jar and the buttons.
constexpr engine::Vec2 kSpot{600, 400};
/// Where the other flies and bees are sent so that only the test's pair is under the finger.
constexpr engine::Vec2 kAway{-5000, -5000};

}  // namespace

struct ScanCase {
    const char* name;
    int flySlot;
    int beeSlot;
    bool flyWins;
};

TEST_F(FlyHuntTest, OneTouchSmashesOrGrabsTheLowestSlotAndWithinASlotTheFly) {
    const ScanCase cases[] = {
        {"bee in a lower slot than the fly", 1, 0, false},
        {"fly and bee in one slot", 0, 0, true},
        {"fly in a lower slot than the bee", 0, 1, true},
    };
    for (const ScanCase& c : cases) {
        SCOPED_TRACE(c.name);
        startGame();
        ASSERT_GE(stepUntil([&] { return game->flySlot(1) != nullptr && game->beeSlot(1) != nullptr; }, 10 * kFps), 0);
        // Only the pair is near the finger (a fly's walk puts it back on its path next frame).
        for (int i = 0; i < FlyHunt::kSlots; ++i) {
            if (engine::Sprite* fly = game->flySlot(i)) fly->setPosition(i == c.flySlot ? kSpot : kAway);
            if (engine::Sprite* bee = game->beeSlot(i)) bee->setPosition(i == c.beeSlot ? kSpot : kAway);
        }
        engine::Sprite* fly = game->flySlot(c.flySlot);
        engine::Sprite* bee = game->beeSlot(c.beeSlot);
        h.touchDown(kSpot.x, kSpot.y);
        EXPECT_EQ(game->flySlot(c.flySlot) == nullptr, c.flyWins);
        EXPECT_EQ(game->isDragging(), !c.flyWins);
        EXPECT_EQ(bee->opacity(), c.flyWins ? kFreeOpacity : kHeldOpacity);
        if (c.flyWins) {
            EXPECT_EQ(fly->position(), kParked);
        } else {
            EXPECT_EQ(game->draggedSlot(), c.beeSlot);
            EXPECT_EQ(fly->position(), kSpot) << "the fly under the grabbed bee is spared";
        }
        EXPECT_EQ(game->probe()->position(), kParked) << "after a hit the probe goes back";
        h.touchUp(kSpot.x, kSpot.y);
    }
}

TEST_F(FlyHuntTest, ADeliveredBeeFliesIntoTheHiveAndCannotBeGrabbedOnTheWay) {
    startGame();
    advance(1.0);
    const int slot = freeBee();
    ASSERT_GE(slot, 0);
    engine::Sprite* bee = game->beeSlot(slot);
    ASSERT_TRUE(deliver(slot));
    EXPECT_EQ(game->hiveZone()->tag(), 1);
    EXPECT_FALSE(game->isDragging());

    // On its way (opacity 250) a touch on it grabs nothing (the other bees are sent out of the way).
    step(6);
    for (int i = 0; i < FlyHunt::kSlots; ++i) {
        if (engine::Sprite* other = game->beeSlot(i); other != nullptr && other != bee) other->setPosition(kAway);
    }
    const engine::Vec2 at = centre(bee);
    h.tap(at.x, at.y);
    EXPECT_FALSE(game->isDragging());
    EXPECT_EQ(bee->opacity(), kHeldOpacity);

    // 0.2 s to the hive mouth, 0.2 s shrinking into the hive, then out of play.
    step(6);
    EXPECT_EQ(bee->position(), kHiveMouth);
    step(11);
    EXPECT_EQ(game->beeSlot(slot), bee);
    step(1);
    EXPECT_EQ(game->beeSlot(slot), nullptr);
    EXPECT_EQ(bee->position(), kParked);
    EXPECT_EQ(bee->scaleX(), 0.0f);
    EXPECT_EQ(bee->numberOfRunningActions(), 0);
    EXPECT_EQ(game->hiveZone()->tag(), 1);
}

TEST_F(FlyHuntTest, ABeeLetGoOutsideTheHiveFliesOnInItsOwnDirectionFromThere) {
    startGame();
    guardSeconds = 3;  // waiting for bees of every direction takes longer than four flies need
    advance(1.0);
    std::set<int> directions;
    for (int tries = 0; tries < 60 && directions.size() < 4; ++tries) {
        // One bee of each direction code.
        int slot = -1;
        for (int i = 0; i < FlyHunt::kSlots && slot < 0; ++i) {
            const engine::Sprite* bee = game->beeSlot(i);
            if (bee != nullptr && bee->opacity() == kFreeOpacity && directions.count(bee->tag()) == 0) slot = i;
        }
        if (slot < 0) {
            advance(1.0);
            continue;
        }
        engine::Sprite* bee = game->beeSlot(slot);
        const int direction = bee->tag();
        SCOPED_TRACE("direction " + std::to_string(direction));
        bee->setPosition(kPickUp);
        h.touchDown(kPickUp.x, kPickUp.y);
        ASSERT_TRUE(game->isDragging());
        h.touchMove(kSpot.x, kSpot.y);
        step(30);
        EXPECT_EQ(bee->position(), kSpot) << "a held bee stays under the finger";
        h.touchUp(kSpot.x, kSpot.y);
        EXPECT_EQ(bee->opacity(), kFreeOpacity);
        step(10);
        EXPECT_EQ(bee->position(), kSpot + stepOf(direction) * 10.0f);
        directions.insert(direction);
    }
    EXPECT_EQ(directions.size(), 4u);
}

struct PauseCase {
    const char* name;
    bool fly;  ///< a fly under the pause button, else a bee
};

TEST_F(FlyHuntTest, ATouchOnThePauseButtonAlsoSmashesOrGrabsAndThenPauses) {
    for (const PauseCase c : {PauseCase{"fly", true}, PauseCase{"bee", false}}) {
        SCOPED_TRACE(c.name);
        startGame();
        ASSERT_GE(stepUntil([&] { return game->flySlot(0) != nullptr; }, 3 * kFps), 0);
        advance(2.0);  // the back key is live too
        ASSERT_TRUE(game->isBackKeyEnabled());
        const engine::Vec2 button = centre(game->pauseButton());
        engine::Sprite* critter = c.fly ? game->flySlot(0) : game->beeSlot(0);
        critter->setPosition(button);
        h.tap(button.x, button.y);
        if (c.fly) {
            EXPECT_EQ(game->flySlot(0), nullptr);
        } else {
            EXPECT_TRUE(game->isDragging());
            EXPECT_EQ(critter->opacity(), kHeldOpacity);
        }
        EXPECT_FALSE(game->isBackKeyEnabled());
        step();
        ASSERT_EQ(h.runningScene()->children().front()->className(), std::string("PausePopup"));

        // Resumed, the back key is back as the pause button found it: it leaves the game.
        advance(1.1);
        auto* pause = dynamic_cast<PausePopup*>(h.runningScene()->children().front().get());
        ASSERT_NE(pause, nullptr);
        pause->resumePressed();
        step();
        ASSERT_EQ(h.runningScene()->children().front().get(), game);
        EXPECT_TRUE(game->isBackKeyEnabled());
        h.back();
        step(40);
        EXPECT_EQ(h.runningScene()->children().front()->className(), std::string("SelectionScreen"));
    }
}

TEST_F(FlyHuntTest, NoTouchInTheFirstSecondAndTheBackKeyAfterTwo) {
    startGame();
    step(30);
    engine::Sprite* bee = game->beeSlot(0);
    ASSERT_NE(bee, nullptr) << "the first bee comes at once";
    bee->setPosition(kPickUp);
    h.touchDown(kPickUp.x, kPickUp.y);
    EXPECT_FALSE(game->isDragging());
    h.touchUp(kPickUp.x, kPickUp.y);
    const engine::Vec2 button = centre(game->pauseButton());
    h.tap(button.x, button.y);
    h.back();
    step();
    EXPECT_EQ(h.runningScene()->children().front().get(), game);

    step(31);  // 1 s: touches are live, the back key not yet
    bee->setPosition(kPickUp);
    h.touchDown(kPickUp.x, kPickUp.y);
    EXPECT_TRUE(game->isDragging());
    h.touchUp(kPickUp.x, kPickUp.y);
    h.back();
    step();
    EXPECT_EQ(h.runningScene()->children().front().get(), game);

    step(60);  // 2 s: the back key leads to the selection screen under the fade
    h.back();
    EXPECT_FALSE(h.director().events().isEnabled());
    step(31);
    EXPECT_EQ(h.runningScene()->children().front()->className(), std::string("SelectionScreen"));
}
