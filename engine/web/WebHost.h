// WebHost: the game in the page's canvas. It launches the application, opens the canvas as SDL's
// window (WebGL through SDL's OpenGL ES renderer), and runs one frame per browser frame: events
// to input, fixed 1/60 s game steps, one drawn frame. A hidden tab is the background. When the
// page is opened for a script, the frames only draw: the script steps the game on its own
// virtual clock through runScript, with the commands and answers of the desktop's scripted mode.
#pragma once

#include "engine/sdl/Desktop.h"

#include <memory>
#include <string>

namespace engine {
class Application;
class Engine;
class SettingsStore;
}  // namespace engine

namespace engine::sdl {

class WebHost : public HostServices {
public:
    WebHost(Engine& engine, Runtime& runtime, StateExtras extras, bool scripted);
    ~WebHost() override;
    WebHost(const WebHost&) = delete;
    WebHost& operator=(const WebHost&) = delete;

    /// Runs the application's start-up; false (logged) when it fails.
    bool launch(Application& app);
    /// Then opens the canvas and starts the game's clock; false (logged) when it cannot.
    bool openCanvas();
    /// One browser frame.
    void frame();
    /// Runs a whole script (every line checked first) and answers with one JSON object:
    /// {"status": 0|1|2, "out": [lines], "err": [lines]}, `out` holding the `state` and `tree` lines.
    std::string runScript(const std::string& text);
    /// The browser's or phone's back button: the back key, as if pressed and released.
    void backButton();
    /// The page has put more asset files in place: a sound that was waiting for its file plays.
    void filesArrived();
    /// The saved progress this page shows (and writes once it holds the page's lock).
    SettingsStore& store();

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
