// A bee farming game on the headless harness, started as the loading screen starts it after
// start-up (game 1, compact layout, spriteScaleX 0.75), with a finger that draws trails the way a
// child does: down on a bee, small steps, up.
#pragma once

#include "common/SaveKeys.h"
#include "common/Session.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/ProgressBar.h"
#include "engine/Sprite.h"
#include "games/bee_farming/BeeFarming.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

class BeeFarmingTest : public GameTest<BeeFarming> {
protected:
    /// Runs a new game. By default the instructions and the tutorial count as seen, so no popup
    /// or hand gets in the way.
    void startGame(bool tutorialDone = true, bool instructionsSeen = true) {
        startUpSession(1);
        engine::settings().setBool(savekeys::levelFirstTime(1), instructionsSeen);
        engine::settings().setBool(savekeys::kBeeFarmFirst, tutorialDone);
        runGame();
    }

    /// Moves the finger through the waypoints in even steps of at most `step` units, starting from
    /// `from` (where the finger already is). With stopAtEnd it lifts nothing but stops sending once
    /// the game says the trail has ended. Returns the last point sent.
    engine::Vec2 moveFinger(engine::Vec2 from, std::initializer_list<engine::Vec2> waypoints, float step = 15,
                            bool stopAtEnd = true) {
        engine::Vec2 at = from;
        for (engine::Vec2 to : waypoints) {
            const float length = at.distance(to);
            const int n = std::max(1, static_cast<int>(std::ceil(length / step)));
            const engine::Vec2 start = at;
            for (int i = 1; i <= n; ++i) {
                const float f = static_cast<float>(i) / static_cast<float>(n);
                at = start + (to - start) * f;
                h.touchMove(at.x, at.y);
                if (stopAtEnd && !game->isDrawing()) return at;
            }
        }
        return at;
    }

    /// A full trail: down on bee k, through the waypoints, up where the finger stopped.
    engine::Vec2 drawTrail(int k, std::initializer_list<engine::Vec2> waypoints, float step = 15) {
        const engine::Vec2 start = game->beeSprite(k)->position();
        h.touchDown(start.x, start.y);
        const engine::Vec2 end = moveFinger(start, waypoints, step);
        h.touchUp(end.x, end.y);
        return end;
    }

    /// Above a flower, clear of the other flowers, so trails come down onto it from straight above.
    engine::Vec2 above(engine::Vec2 p) const { return {p.x, 450}; }

    /// The first bee flies to the first flower and takes its nectar; returns the frame count it took, or -1.
    int collectFirstNectar() {
        const int k = game->tutorialBee();
        const engine::Vec2 flower = centre(game->flowerHitBox(game->tutorialFlower()));
        drawTrail(k, {above(flower), flower});
        EXPECT_FALSE(game->isDrawing()) << "the trail should end on the open flower";
        return stepUntil([&] { return game->beeLoad(k) == 1; }, 60 * 10);
    }

    /// Bee k flies up and over to hive 1; returns the frames until the delivery, or -1.
    int deliver(int k) {
        const int before = game->honeyCount();
        const engine::Vec2 at = game->beeSprite(k)->position();
        drawTrail(k, {above(at), centre(game->hiveTarget1())});
        EXPECT_FALSE(game->isDrawing()) << "the trail should end on the hive";
        return stepUntil([&] { return game->honeyCount() == before + 1; }, 60 * 10);
    }

    int visibleBees() const {
        int n = 0;
        for (int k = 1; k <= BeeFarming::kBees; ++k) n += game->beeSprite(k)->isVisible() ? 1 : 0;
        return n;
    }

    /// Trail dots still on the layer (the two hive hit areas use the same picture and are not dots).
    int dotsOnLayer() const {
        int n = 0;
        for (const auto& child : game->children()) {
            if (child->picture() == "CloseSelected.png" && child.get() != game->hiveTarget1() &&
                child.get() != game->hiveTarget2()) {
                ++n;
            }
        }
        return n;
    }
};
