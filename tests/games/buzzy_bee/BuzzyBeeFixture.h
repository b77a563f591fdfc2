// A buzzy bee game on the headless harness, started as the loading screen starts it after
// start-up (game 6, compact layout, spriteScaleX 0.75), with its first second of locked input
// already past. The helpers take the pictures' sizes out of play: the game's hit tests depend on
// art that may still be a placeholder, so tests that are about time or scrolling hide every log
// (hidden logs are never hit) or hold the bee still, and tests about hits put a log onto the bee.
#pragma once

#include "common/SaveKeys.h"
#include "common/Session.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "games/buzzy_bee/BuzzyBee.h"
#include "results/HoneyLifeResult.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class BuzzyBeeTest : public GameTest<BuzzyBee> {
protected:
    static constexpr int kFps = 60;
    /// A tap well away from the pause button.
    static constexpr engine::Vec2 kTapAt{512, 384};

    /// Frames stepped when the game started running (its 1.5 s point cycle counts from there).
    uint64_t builtAtFrame = 0;

    /// Runs a new game and steps through its first second, so taps count from here on.
    void startGame(bool instructionsSeen = true) {
        startUpSession(6);
        engine::settings().setBool(savekeys::levelFirstTime(6), instructionsSeen);
        ASSERT_NO_FATAL_FAILURE(runGame());
        builtAtFrame = h.director().frameCount();
        h.step(kFps);
    }

    void tapBee() { h.tap(kTapAt.x, kTapAt.y); }

    /// Hides every log: nothing can end the run but a hop that runs out.
    void hideAllLogs() {
        for (int i = 0; i < BuzzyBee::kPairs; ++i) {
            game->topLog(i)->setVisible(false);
            game->bottomLog(i)->setVisible(false);
        }
    }

    /// Stops the current hop: the bee hangs at `at` while the logs go on scrolling.
    void hangBee(engine::Vec2 at) {
        game->beeBody()->stopAllActions();
        game->beeBody()->setPosition(at);
    }

    /// Puts a log where the bee is after the next step's scroll (one log step to the right, at the bee's height).
    void putOnBee(engine::Sprite* log) {
        const engine::Vec2 body = game->beeBody()->position();
        log->setPosition(body.x + static_cast<float>(game->logSpeed()), body.y);
    }

    /// Result popups on the game layer.
    int popups() const { return popupsOnGame<HoneyLifeResult>(); }

    /// Counts every "+1" label that appears on the game layer, once each, however long it stays.
    class PlusOneCounter {
    public:
        explicit PlusOneCounter(const BuzzyBee& game) : game_(game) {}
        /// Looks at the layer once (call after every frame).
        void look() {
            for (const auto& child : game_.children()) {
                const std::string* text = child->text();
                if (text == nullptr || *text != "+1" || known(child.get())) continue;
                seen_.push_back(child);
            }
        }
        int count() const { return static_cast<int>(seen_.size()); }

    private:
        // Weak references: a label that has removed itself never matches a new one at its address.
        bool known(const engine::Node* node) const {
            for (const auto& w : seen_) {
                if (auto alive = w.lock(); alive && alive.get() == node) return true;
            }
            return false;
        }
        const BuzzyBee& game_;
        std::vector<std::weak_ptr<engine::Node>> seen_;
    };
};
