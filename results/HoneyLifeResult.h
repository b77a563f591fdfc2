// HoneyLifeResult: the result popup of buzzy bee (game 6) and of a lost maze collect (game 7): a
// well-done or game-over picture, the score and the best score, with menu and replay buttons.
#pragma once

#include "results/ResultPopup.h"

class HoneyLifeResult : public ResultPopup {
public:
    /// A new popup layer for the game to add to its own layer at z-order 100; nullptr when the build fails.
    static std::shared_ptr<HoneyLifeResult> create();
    /// Builds the popup; reads honeyLife, wellDone and currentGame, so the game sets them first.
    bool init();
    const char* className() const override { return "HoneyLifeResult"; }
};
