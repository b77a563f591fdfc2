// HoneyScoreResult: the result popup of bee farming (game 1) and nectar hunt (game 2): the
// honey of the run and the best score of the game, with menu and replay buttons.
#pragma once

#include "results/ResultPopup.h"

class HoneyScoreResult : public ResultPopup {
public:
    /// A new popup layer for the game to add to its own layer at z-order 100; nullptr when the build fails.
    static std::shared_ptr<HoneyScoreResult> create();
    /// Builds the popup; reads honeyScore and currentGame, so the game sets them first.
    bool init();
    const char* className() const override { return "HoneyScoreResult"; }
};
