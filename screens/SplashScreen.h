// SplashScreen: the splash. Shows the splash picture for 2 s with all input off, then replaces
// itself with the main screen at once (whose build turns input back on).
#pragma once

#include "engine/Sprite.h"
#include "screens/ScreenLayer.h"

class SplashScreen : public ScreenLayer {
public:
    /// A scene holding a newly built splash.
    static std::shared_ptr<engine::Scene> createScene();
    /// Builds the two splash sprites, schedules the main screen and switches input off.
    bool init();
    const char* className() const override { return "SplashScreen"; }

    /// Replaces the running scene with the main screen, without a transition.
    void openMainScreen();
    /// The splash only ever switches the dispatcher, never the back key.
    void enableTouch() override;
    void disableTouch() override;

private:
    engine::Sprite* splash_ = nullptr;
    engine::Sprite* splashNarrow_ = nullptr;
};
