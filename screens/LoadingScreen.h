// LoadingScreen: stands between the game selection and the chosen game. Shows the loading
// animation for 2 s, then opens the game whose number is in currentGame. It takes no input
// and locks nothing: the game's own build locks input again. Where the game's pictures and sounds
// arrive after the start (in the browser), it stays up until they are in.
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

    /// How often the screen looks again for a game whose files are still on their way.
    static constexpr float kArrivalCheckSeconds = 0.1f;

    /// Replaces the running scene with the chosen game at once, after the step its catalog row asks
    /// for before a start from the menu (game 7 starts at a target of 10);
    /// a number with no game leaves the loading screen up. A game whose files have not arrived
    /// yet is looked for again every kArrivalCheckSeconds.
    void openGame();

private:
    engine::Sprite* background_ = nullptr;
    engine::Sprite* loading_ = nullptr;
};
