// LC_Defence_New: the result popup of hive defence (game 4), shown when the hive breaks: the
// spiders shot down, the score and the best score, with menu and replay buttons.
#pragma once

#include "results/ResultPopup.h"

class LC_Defence_New : public ResultPopup {
public:
    /// A new popup layer for the game to add to its own layer at z-order 100; nullptr when the build fails.
    static std::shared_ptr<LC_Defence_New> create();
    /// A scene holding one popup layer (no screen uses it).
    static std::shared_ptr<engine::Scene> createScene();
    /// Builds the popup; reads isDefenceHoneyLife and isSelectedLevel, so the game sets them first.
    bool init();
    const char* className() const override { return "LC_Defence_New"; }

    /// Menu button: the game selection screen.
    void LevelAction(engine::MenuItem* sender);
    /// Replay button: a new hive defence.
    void ReplyAction(engine::MenuItem* sender);
};
