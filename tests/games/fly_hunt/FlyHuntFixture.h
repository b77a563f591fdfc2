// A fly hunt game on the headless harness, started as the loading screen starts it after start-up
// (game 5, compact layout, spriteScaleX 0.75), with a finger that smashes flies and drags bees into
// the hive. The fixture steps frame by frame so that it sees every fly arrive (where it started)
// and, while the guard is on, smashes each fly that is about to reach the jar.
//
// Nothing here depends on the pictures' sizes: touches go to the middle of a sprite's box, and
// bees are brought into view at a spot that no fly's path crosses.
#pragma once

#include "common/SaveKeys.h"
#include "common/Session.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "games/fly_hunt/FlyHunt.h"
#include "games/fly_hunt/FlyHuntResult.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

class FlyHuntTest : public GameTest<FlyHunt> {
protected:
    /// Where a bee is brought to be picked up: below every fly's path to the jar.
    static constexpr engine::Vec2 kPickUp{700, 110};
    /// Frames of 1/60 s per second.
    static constexpr int kFps = 60;

    /// A fly seen in a slot: the sprite and where it was when it came.
    struct FlyRecord {
        const engine::Sprite* sprite = nullptr;
        engine::Vec2 start;
        uint64_t frame = 0;
    };
    std::array<FlyRecord, FlyHunt::kSlots> flies{};
    /// Flies seen coming so far.
    int fliesSeen = 0;
    /// While above 0, every frame smashes each fly due at the jar within this many seconds.
    double guardSeconds = 0;
    /// Flies smashed by the fixture's taps.
    int smashed = 0;

    /// Runs a new game; by default its instructions count as seen, so play starts at once.
    void startGame(bool instructionsSeen = true) {
        startUpSession(5);
        engine::settings().setBool(savekeys::levelFirstTime(5), instructionsSeen);
        flies = {};
        fliesSeen = 0;
        // A replacing game takes over in the first frame the fixture steps, where watch() sees it come.
        ASSERT_NO_FATAL_FAILURE(runGame(false));
        watch();
    }

    /// Steps frames one by one, watching the flies and guarding the jar after each.
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            h.step();
            watch();
        }
    }
    void advance(double seconds) { step(static_cast<int>(seconds * kFps + 0.5)); }

    /// Steps single frames (watching and guarding) until `done` holds; returns the frames stepped, or -1 after `limit`.
    int stepUntil(const std::function<bool()>& done, int limit) {
        for (int n = 0; n <= limit; ++n) {
            if (done()) return n;
            step();
        }
        return -1;
    }
    static bool onScreen(engine::Vec2 p) { return p.x > 0 && p.x < 1024 && p.y > 0 && p.y < 768; }

    /// Seconds until the fly of the slot reaches the jar, by its walk from where it started.
    double remaining(int slot) const {
        const engine::Sprite* fly = game->flySlot(slot);
        if (fly == nullptr) return -1;
        const FlyRecord& r = flies[static_cast<size_t>(slot)];
        const float whole = r.start.distance(fly_hunt::kJarMouth);
        const float left = fly->position().distance(fly_hunt::kJarMouth);
        return fly_hunt::flyWalkSeconds(r.start.y) * left / whole;
    }

    /// The slot of the fly due first at the jar, or -1 when no fly is in play.
    int soonestFly() const {
        int best = -1;
        for (int i = 0; i < FlyHunt::kSlots; ++i) {
            if (game->flySlot(i) != nullptr && (best < 0 || remaining(i) < remaining(best))) best = i;
        }
        return best;
    }

    /// A tap in the middle of the fly of the slot; true when that fly was smashed.
    bool smash(int slot) {
        const engine::Sprite* fly = game->flySlot(slot);
        if (fly == nullptr) return false;
        const engine::Vec2 at = centre(fly);
        h.tap(at.x, at.y);
        if (game->flySlot(slot) != nullptr) return false;
        ++smashed;
        return true;
    }

    /// The lowest slot holding a bee that flies freely, or -1.
    int freeBee() const {
        for (int i = 0; i < FlyHunt::kSlots; ++i) {
            const engine::Sprite* bee = game->beeSlot(i);
            if (bee != nullptr && bee->opacity() == fly_hunt::kFreeOpacity) return i;
        }
        return -1;
    }

    /// Drags the bee of the slot into the hive zone (down, a few moves, up, all in one frame).
    /// A bee out of view is first brought to the pick-up spot when `bringIntoView` is set.
    /// True when the bee is on its way into the hive.
    bool deliver(int slot, bool bringIntoView = true) {
        engine::Sprite* bee = game->beeSlot(slot);
        if (bee == nullptr || bee->opacity() != fly_hunt::kFreeOpacity) return false;
        if (!onScreen(centre(bee)) || bee->boundingBox().intersectsRect(game->pauseButton()->boundingBox())) {
            if (!bringIntoView) return false;
            bee->setPosition(kPickUp);
        }
        const engine::Vec2 from = centre(bee);
        h.touchDown(from.x, from.y);
        if (!game->isDragging() || game->draggedSlot() != slot) {
            h.touchUp(from.x, from.y);
            return false;
        }
        const engine::Vec2 to = centre(game->hiveZone());
        for (int i = 1; i <= 4; ++i) {
            const engine::Vec2 at = from + (to - from) * (static_cast<float>(i) / 4.0f);
            h.touchMove(at.x, at.y);
        }
        h.touchUp(to.x, to.y);
        // Let go outside the zone a bee is free again (255); on its way into the hive it stays 250.
        return bee->opacity() == fly_hunt::kHeldOpacity;
    }

    /// Delivers n bees, waiting for new ones as needed; returns the number delivered.
    int deliverBees(int n, int frameLimit = 60 * kFps) {
        int done = 0;
        for (int frame = 0; done < n && frame <= frameLimit;) {
            const int slot = freeBee();
            if (slot >= 0 && deliver(slot)) {
                ++done;
                continue;
            }
            step();
            ++frame;
        }
        return done;
    }

    /// Labels of the result popup by name ("Jars", "Score", "Best").
    static std::string popupLabel(const engine::Node* popup, const std::string& name) {
        const engine::Node* label = popup->getChildByName(name);
        return label != nullptr && label->text() != nullptr ? *label->text() : "?";
    }

    /// Result popups on the game layer.
    int popups() const { return popupsOnGame<FlyHuntResult>(); }

private:
    void watch() {
        // Once the game has left for another screen there is nothing more to watch.
        if (!gameAlive()) return;
        for (int i = 0; i < FlyHunt::kSlots; ++i) {
            const engine::Sprite* fly = game->flySlot(i);
            FlyRecord& r = flies[static_cast<size_t>(i)];
            if (fly == nullptr || fly == r.sprite) continue;
            r = {fly, fly->position(), h.director().frameCount()};
            ++fliesSeen;
        }
        // The guard waits while the finger is down: a tap would end the touch a test is holding.
        if (guardSeconds <= 0 || h.director().events().isTouchDown()) return;
        for (int i = 0; i < FlyHunt::kSlots; ++i) {
            if (game->flySlot(i) != nullptr && remaining(i) < guardSeconds) smash(i);
        }
    }
};
