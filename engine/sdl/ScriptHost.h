// ScriptHost: the scripted mode. The real game runs without a window, as fast as it can, on the
// virtual 1/60 s clock, driven one command a line (see Script.h). `state` and `tree` print one
// JSON line each on the output, flushed at once, so another program can drive the game as it
// goes. Exit status: 0 when the script ran to its end or `quit`, 1 when an `expect` failed or the
// game did not start, 2 for a bad line (or a screenshot that could not be written).
#pragma once

#include "engine/host/Script.h"
#include "engine/sdl/Desktop.h"

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

namespace engine {
class Application;
class Engine;
}  // namespace engine

namespace engine::sdl {

class ScriptHost : public HostServices {
public:
    /// `extras` adds the game's members to `state`; answers go to `out`, errors to `err`.
    ScriptHost(Engine& engine, Runtime& runtime, StateExtras extras, std::ostream& out, std::ostream& err);
    ~ScriptHost() override;
    ScriptHost(const ScriptHost&) = delete;
    ScriptHost& operator=(const ScriptHost&) = delete;

    /// Runs the application's start-up; false when it fails.
    bool launch(Application& app);
    /// Runs a script file, every line checked before the first runs; "-" reads standard input
    /// line by line instead, as they arrive. Returns the exit status: a line too long or a read
    /// that fails is a bad line (2), never the end of the script.
    int runFile(const std::string& path);
    /// Runs one command; returns -1 to go on, or the exit status to stop with.
    int execute(const ScriptCommand& command, const std::string& where);
    /// Called after every game step the script runs (to look at each frame); empty for none.
    void setStepObserver(std::function<void()> observer);

    bool headless() const override { return true; }
    bool confirmQuit() override { return false; }
    void requestQuit() override;
    bool saveFrame(const std::string& path) override;
    bool openUrl(const std::string& url) override;

private:
    int refuse(const std::string& where, const std::string& message);
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::sdl
