// HiveRepairResult: the result popup of hive repair (game 3): the score, the best score and the time
// of the run, with menu, replay (same hive shape) and next (the next hive shape) buttons.
#pragma once

#include "results/ResultPopup.h"

class HiveRepairResult : public ResultPopup {
public:
    /// A new popup layer for the game to add to its own layer at z-order 100; nullptr when the build fails.
    static std::shared_ptr<HiveRepairResult> create();
    /// A scene holding one popup layer (no screen uses it).
    static std::shared_ptr<engine::Scene> createScene();
    /// Builds the popup; reads honeyLife, repairTime and currentGame, so the game sets them first.
    bool init();
    const char* className() const override { return "HiveRepairResult"; }

    /// Menu button: the game selection screen.
    void menuPressed(engine::MenuItem* sender);
    /// Replay button: hive repair again with the same hiveShape.
    void replayPressed(engine::MenuItem* sender);
    /// Next button: hiveShape + 1 (4 wraps to 0), then hive repair.
    void nextPressed(engine::MenuItem* sender);
};
