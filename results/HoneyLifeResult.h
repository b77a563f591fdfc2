// HoneyLifeResult: the result popup of buzzy bee (game 6) and of a lost maze collect (game 7): a
// well-done or game-over picture, the score and the best score, with menu and replay buttons.
#pragma once

#include "results/ResultPopup.h"

class HoneyLifeResult : public ResultPopup {
public:
    /// A new popup layer for the game to add to its own layer at z-order 100; nullptr when the build fails.
    static std::shared_ptr<HoneyLifeResult> create();
    /// A scene holding one popup layer (no screen uses it).
    static std::shared_ptr<engine::Scene> createScene();
    /// Builds the popup; reads honeyLife, wellDone and currentGame, so the game sets them first.
    bool init();
    const char* className() const override { return "HoneyLifeResult"; }

    /// Menu button: the game selection screen.
    void menuPressed(engine::MenuItem* sender);
    /// Replay button: buzzy bee again (game 6); maze collect from play area 0 with empty counters
    /// and the target kept (game 7); the selection screen for any other game.
    void replayPressed(engine::MenuItem* sender);
};
