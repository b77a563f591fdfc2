// GameApp: the application object the engine calls at start-up and when the app goes to the
// background or comes back. Start-up seeds the store on the first launch, loads the saved
// progress into the session, fixes the 1024 x 768 exact-fit design area, starts the music
// and runs the splash screen.
#pragma once

#include "engine/Application.h"

class GameApp : public engine::Application {
public:
    GameApp() = default;
    /// Asks for RGBA 8/8/8/8 with a 24-bit depth and an 8-bit stencil buffer.
    void initSurfaceAttributes(engine::SurfaceAttributes& attributes) override;
    /// The start-up sequence, ending with the splash as the first scene; always true.
    bool applicationDidFinishLaunching() override;
    /// Stops the frame loop and pauses the music and every sound effect.
    void applicationDidEnterBackground() override;
    /// Restarts the frame loop and resumes the music (even when switched off: it plays at 0) and the effects.
    void applicationWillEnterForeground() override;

private:
    static void seedFirstLaunch();
    static void loadSavedProgress();
};
