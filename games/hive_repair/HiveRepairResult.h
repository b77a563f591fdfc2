// HiveRepairResult: the result popup of hive repair (game 3): the score, the best score and the time
// of the run, with menu, replay (same hive shape) and next (the next hive shape) buttons.
#pragma once

#include "results/ResultPopup.h"

class HiveRepairResult : public ResultPopup {
public:
    /// A new popup layer for the game to add to its own layer at z-order 100; nullptr when the build fails.
    static std::shared_ptr<HiveRepairResult> create();
    /// Builds the popup; reads honeyLife, repairTime and currentGame, so the game sets them first.
    bool init();
    const char* className() const override { return "HiveRepairResult"; }
};
