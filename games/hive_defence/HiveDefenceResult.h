// HiveDefenceResult: the result popup of hive defence (game 4), shown when the hive breaks: the
// spiders shot down, the score and the best score, with menu and replay buttons.
#pragma once

#include "results/ResultPopup.h"

class HiveDefenceResult : public ResultPopup {
public:
    /// A new popup layer for the game to add to its own layer at z-order 100; nullptr when the build fails.
    static std::shared_ptr<HiveDefenceResult> create();
    /// Builds the popup; reads honeyLife and currentGame, so the game sets them first.
    bool init();
    const char* className() const override { return "HiveDefenceResult"; }
};
