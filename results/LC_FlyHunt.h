// LC_FlyHunt: the result popup of fly hunt (game 5): jars filled, the score (5 per jar) and the
// best score, with menu and replay buttons.
#pragma once

#include "results/ResultPopup.h"

class LC_FlyHunt : public ResultPopup {
public:
    /// A new popup layer for the game to add to its own layer at z-order 100; nullptr when the build fails.
    static std::shared_ptr<LC_FlyHunt> create();
    /// A scene holding one popup layer (no screen uses it).
    static std::shared_ptr<engine::Scene> createScene();
    /// Builds the popup; reads JarFillCNT and isSelectedLevel, so the game sets them first.
    bool init();
    const char* className() const override { return "LC_FlyHunt"; }

    /// Menu button: the game selection screen.
    void LevelAction(engine::MenuItem* sender);
    /// Replay button: a new fly hunt.
    void ReplyAction(engine::MenuItem* sender);
};
