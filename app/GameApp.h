// GameApp: the application object the engine calls at start-up and when the app goes to the
// background or comes back. Start-up seeds the store on the first launch, loads the saved
// progress into the session, fixes the 1024 x 768 design area and how it fills the screen,
// starts the music and runs the splash screen.
#pragma once

#include "engine/Application.h"
#include "engine/View.h"

class GameApp : public engine::Application {
public:
    /// `fit`: KeepShape (every picture as drawn, the default) or ExactFit (each axis stretched on
    /// its own to the window, the layout asked for with --fit stretch).
    explicit GameApp(engine::ResolutionPolicy fit = engine::ResolutionPolicy::KeepShape) : fit_(fit) {}
    /// Asks for RGBA 8/8/8/8 with a 24-bit depth and an 8-bit stencil buffer.
    void initSurfaceAttributes(engine::SurfaceAttributes& attributes) override;
    /// The start-up sequence, ending with the splash as the first scene; always true.
    bool applicationDidFinishLaunching() override;
    /// Stops the frame loop and pauses the music and every sound effect.
    void applicationDidEnterBackground() override;
    /// Restarts the frame loop and resumes the music (even when switched off: it plays at 0) and the effects.
    void applicationWillEnterForeground() override;

private:
    engine::ResolutionPolicy fit_;
    static void seedFirstLaunch();
    static void loadSavedProgress();
};
