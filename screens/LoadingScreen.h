// LoadingScreen: stands between the game selection and the chosen game. Shows the loading
// animation for 2 s, then opens the game whose number is in currentGame. It takes no input
// and locks nothing: the game's own build locks input again.
#pragma once

#include "engine/Sprite.h"
#include "screens/ScreenLayer.h"

class LoadingScreen : public ScreenLayer {
public:
    /// A scene holding a newly built loading screen.
    static std::shared_ptr<engine::Scene> createScene();
    /// Builds the background and the animation and schedules openGame after 2 s.
    bool init();
    const char* className() const override { return "LoadingScreen"; }

    /// Replaces the running scene with the chosen game at once, after the step its catalog row asks
    /// for before a start from the menu (game 7 starts at a target of 10);
    /// a number with no game leaves the loading screen up.
    void openGame();

private:
    engine::Sprite* background_ = nullptr;
    engine::Sprite* loading_ = nullptr;
};
