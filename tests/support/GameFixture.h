// GameFixture: the set-up the games' tests share. startUpSession() puts the session where start-up
// leaves them with one game chosen, as the loading screen finds them; GameTest<Game> runs a new
// scene of that game on a fresh headless harness and offers the small look-ups every game's
// tests make (frames until something holds, sounds played, vibrations, popups on the game layer,
// a text or a popup button anywhere under a node).
#pragma once

#include "common/Session.h"
#include "engine/Engine.h"
#include "engine/MenuItem.h"
#include "engine/Node.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

/// The session as after start-up (compact layout, spriteScaleX 0.75) with game n chosen (currentGame).
inline void startUpSession(int n) {
    resetSession();
    session().compactLayout = true;
    session().spriteScaleX = 0.75f;
    session().currentGame = n;
}

/// True when the text shows somewhere in the node's subtree (the node included).
inline bool holdsText(const engine::Node& node, const std::string& text) {
    if (const std::string* t = node.text(); t != nullptr && *t == text) return true;
    for (const auto& child : node.children()) {
        if (holdsText(*child, text)) return true;
    }
    return false;
}

/// The first menu item under root (depth-first) whose name is the operation ("replayPressed"), or nullptr.
inline engine::MenuItem* findMenuItem(const engine::Node* root, const std::string& operation) {
    for (const auto& child : root->children()) {
        if (auto* item = dynamic_cast<engine::MenuItem*>(child.get()); item && item->name() == operation) return item;
        if (auto* found = findMenuItem(child.get(), operation)) return found;
    }
    return nullptr;
}

/// A test of one game: the harness `h` (Harness, or GameHarness where the shell is walked) and the game layer `game`.
template <class Game, class H = Harness>
class GameTest : public ::testing::Test {
protected:
    H h;
    Game* game = nullptr;

    /// A new game scene on whatever the session and the store hold now: the first scene, or in place
    /// of the running one. A replacing scene takes over at the end of the next frame, which is
    /// stepped unless `stepIntoReplace` is false.
    void runGame(bool stepIntoReplace = true) {
        auto scene = Game::createScene();
        ASSERT_FALSE(scene->children().empty());
        game = dynamic_cast<Game*>(scene->children().front().get());
        ASSERT_NE(game, nullptr);
        gameRef_ = scene->children().front();
        if (h.runningScene() == nullptr) {
            h.director().runWithScene(scene);
        } else {
            h.director().replaceScene(scene);
            if (stepIntoReplace) h.step();
        }
    }

    /// False once the engine has released the game layer (after the scene left for another screen).
    bool gameAlive() const { return !gameRef_.expired(); }

    /// Steps single frames until `done` holds; returns the frames stepped, or -1 after `limit`.
    int stepUntil(const std::function<bool()>& done, int limit) {
        for (int n = 0; n <= limit; ++n) {
            if (done()) return n;
            h.step();
        }
        return -1;
    }

    /// The middle of a node's box in its parent's space (the game layer's for the game's sprites).
    static engine::Vec2 centre(const engine::Node* node) {
        const engine::Rect box = node->boundingBox();
        return {box.midX(), box.midY()};
    }

    /// How many times an effect has played since the harness started.
    static int effectsPlayed(const std::string& name) {
        int n = 0;
        for (const auto& play : engine::audio().effectHistory()) n += play.name == name ? 1 : 0;
        return n;
    }

    /// Vibrations asked for since the harness started.
    static int vibrations() { return static_cast<int>(engine::device().vibrationHistory().size()); }

    /// Popups of class T on the game layer.
    template <class T>
    int popupsOnGame() const {
        int n = 0;
        for (const auto& child : game->children()) n += dynamic_cast<T*>(child.get()) != nullptr ? 1 : 0;
        return n;
    }

private:
    std::weak_ptr<engine::Node> gameRef_;
};
