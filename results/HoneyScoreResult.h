// HoneyScoreResult: the result popup of bee farming (game 1) and nectar hunt (game 2): the
// honey of the run and the best score of the game, with menu and replay buttons.
#pragma once

#include "results/ResultPopup.h"

class HoneyScoreResult : public ResultPopup {
public:
    /// A new popup layer for the game to add to its own layer at z-order 100; nullptr when the build fails.
    static std::shared_ptr<HoneyScoreResult> create();
    /// A scene holding one popup layer (no screen uses it).
    static std::shared_ptr<engine::Scene> createScene();
    /// Builds the popup; reads honeyScore and currentGame, so the game sets them first.
    bool init();
    const char* className() const override { return "HoneyScoreResult"; }

    /// Menu button: the game selection screen.
    void menuPressed(engine::MenuItem* sender);
    /// Replay button: game 1 or 2 again (currentGame); the selection screen for any other game.
    void replayPressed(engine::MenuItem* sender);
};
