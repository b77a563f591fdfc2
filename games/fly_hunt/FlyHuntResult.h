// FlyHuntResult: the result popup of fly hunt (game 5): jars filled, the score (5 per jar) and the
// best score, with menu and replay buttons.
#pragma once

#include "results/ResultPopup.h"

class FlyHuntResult : public ResultPopup {
public:
    /// A new popup layer for the game to add to its own layer at z-order 100; nullptr when the build fails.
    static std::shared_ptr<FlyHuntResult> create();
    /// Builds the popup; reads jarsFilled and currentGame, so the game sets them first.
    bool init();
    const char* className() const override { return "FlyHuntResult"; }
};
