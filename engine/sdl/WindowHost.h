// WindowHost: the game in a resizable window. It launches the application, opens the window
// with the view's title (OpenGL renderer, software where there is none), and runs the frame
// loop: events to input, fixed 1/60 s game steps, one drawn frame per display refresh.
#pragma once

#include "engine/sdl/Desktop.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Application;
class Engine;
}  // namespace engine

namespace engine::sdl {

class WindowHost : public HostServices {
public:
    WindowHost(Engine& engine, Runtime& runtime);
    ~WindowHost() override;
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    /// Runs the application's start-up, then opens the window; false (logged) when either fails.
    bool launch(Application& app);
    /// Answers later starts on the same data folder by bringing the window to the front.
    void answerSecondStarts(OneCopy& copy);
    /// Runs frames until the window is closed or the game asks to quit. Returns the exit status.
    /// Between passes it sleeps until the next game step is due or an event arrives.
    int run();
    /// One pass of the loop, without waiting: events, the game steps due by the clock, and the
    /// frame when it differs from the one on the screen. False once the loop should end. For
    /// whoever drives the loop pass by pass (bench/idle times each one).
    bool runOnce();
    /// Sleeps until the next pass is due: the next game step, or an event when nothing moves.
    void waitForNextPass();
    /// Seconds until the next game step is due (0 when it is due now).
    double secondsToNextStep() const;
    /// Where the last pass's time went, in seconds: for bench/idle, to tell the game's own work from
    /// the display server's part (sending the changed picture to it).
    struct PassParts {
        double events = 0.0;   // input and window events, with what their handlers did
        double steps = 0.0;    // the game steps due
        double drawing = 0.0;  // building the frame and drawing it
        double present = 0.0;  // handing the picture to the display server
    };
    PassParts lastPassParts() const;
    /// Frames presented so far: a still picture presents none.
    uint64_t presentedFrames() const;
    /// True while the frame built waits for its pictures to be decoded: the window still shows
    /// the frame before it.
    bool waitingForPictures() const;
    /// Pictures with a texture now (for tests: a scene's go a few passes after the next is shown).
    size_t picturesHeld() const;
    /// Name of the SDL renderer in use ("opengl", "software"), empty before launch.
    std::string rendererName() const;

    bool headless() const override { return false; }
    bool confirmQuit() override;
    void requestQuit() override;
    bool saveFrame(const std::string& path) override;
    bool openUrl(const std::string& url) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::sdl
