// A nectar hunt game on the headless harness, started as the loading screen starts it after
// start-up (game 2, compact layout, spriteScaleX 0.75), with a finger that holds and drags the bee.
//
// Frame numbers count from the build, which happens before the first frame: the countdown takes
// its first step in frame 1 and ends in frame 168 (2.8 s), input is live from frame 60 (1 s).
//
// Picture sizes: the bird, the countdown, the timer, the nectar markers, the lives icon and the
// overlay pictures may still be the engine's 64 x 64 placeholders. The tests rely only on a
// bird box taller than 20 units and a flower box holding a point 5 units inside its centre, both
// true of the placeholders and of the art.
#pragma once

#include "common/SaveKeys.h"
#include "common/Session.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressBar.h"
#include "engine/Sprite.h"
#include "games/nectar_hunt/NectarHunt.h"
#include "results/HoneyScoreResult.h"
#include "support/GameFixture.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class NectarHuntTest : public GameTest<NectarHunt, GameHarness> {
protected:
    static constexpr int kFps = 60;
    /// The frame in which the countdown ends and the timer starts.
    static constexpr int kCountdownEnd = 168;

    /// Runs a new game; by default the instructions count as seen, so the countdown starts at once.
    void startGame(bool instructionsSeen = true) {
        startUpSession(2);
        if (instructionsSeen) engine::settings().setBool(savekeys::levelFirstTime(2), true);
        runGame();
    }

    /// Frames stepped since the build.
    int frame() const { return static_cast<int>(h.director().frameCount()); }
    /// Steps on to the given frame since the build.
    void stepTo(int target) { h.step(target - frame()); }

    /// A started game at the end of its countdown: the bee can be picked up.
    void startPlaying() {
        startGame();
        stepTo(kCountdownEnd);
    }

    engine::Vec2 bee() const { return game->beeSprite()->position(); }

    /// The finger goes down on the bee and picks it up.
    void grabBee() {
        h.touchDown(bee().x, bee().y);
        ASSERT_TRUE(game->isDragging());
    }

    /// The bee held: the finger moves by (dx, dy) from where it is in one move.
    void moveBy(float dx, float dy) {
        const engine::Vec2 to = game->touchPoint() + engine::Vec2{dx, dy};
        h.touchMove(to.x, to.y);
    }

    /// Picks up the bee and moves the finger up by 51: the garden scrolls down from the next frame.
    void startScrollingDown() {
        grabBee();
        moveBy(0, 51);
        ASSERT_TRUE(game->isScrolling());
    }

    /// Flower n grown and holding nectar at p, as its cycle leaves it 1.5 s into its opening.
    void openFlowerAt(int n, engine::Vec2 p) {
        engine::Sprite* flower = game->flowerSprite(n);
        flower->setPosition(p);
        flower->setScale(session().spriteScaleX, 1.0f);
        game->openFlower(n);
        game->honeyPoint(n)->setVisible(true);
    }

    /// The bird's top edge just above the bee, so the boxes meet whatever the bird's size.
    void birdOnBee() { game->birdSprite()->setPosition(bee() + engine::Vec2{0, 20}); }

    std::vector<HoneyScoreResult*> popups() const {
        std::vector<HoneyScoreResult*> out;
        for (const auto& child : game->children()) {
            if (auto* popup = dynamic_cast<HoneyScoreResult*>(child.get())) out.push_back(popup);
        }
        return out;
    }

    /// The "+1" labels on the game layer.
    std::vector<engine::Label*> plusOnes() const {
        std::vector<engine::Label*> out;
        for (const auto& child : game->children()) {
            auto* label = dynamic_cast<engine::Label*>(child.get());
            if (label != nullptr && label->string() == "+1") out.push_back(label);
        }
        return out;
    }

    /// Centre y of pages 1..3, index 0 unused.
    std::vector<float> pageYs() const {
        std::vector<float> ys{0};
        for (int p = 1; p <= NectarHunt::kPages; ++p) ys.push_back(game->pageSprite(p)->position().y);
        return ys;
    }
};
