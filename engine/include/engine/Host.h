// The contract between a backend and the program's host bridge: the services a running host
// offers (exit dialog, ending the program, saving the frame, web links), how the program installs
// its bridge on them, and the program's own members of the scripted `state` line. No device here:
// every backend implements it (engine/BACKEND.md).
#pragma once

#include <functional>
#include <string>

namespace engine {

/// What a backend offers the program's host bridge: the exit dialog, ending the program, saving
/// the frame as a picture and opening web links. The desktop window, the page
/// and the scripted mode each provide it; the scripted mode shows no dialog.
class HostServices {
public:
    virtual ~HostServices() = default;
    /// True without a window (the scripted mode): nothing is ever shown to a player.
    virtual bool headless() const = 0;
    /// Asks the player the options' quit question with its two answers. True when the quit answer
    /// was chosen before it returned; a host that asks without stopping the game (the window, the
    /// browser) returns false at once and ends the program itself on the quit answer. Headless:
    /// false, nothing shown.
    virtual bool confirmQuit() = 0;
    /// Ends the program cleanly after the current frame.
    virtual void requestQuit() = 0;
    /// Saves the current frame as the window shows it, as a PNG file; false (logged) on failure.
    virtual bool saveFrame(const std::string& path) = 0;
    /// Opens a link in the system's browser when engine::isWebLink allows it; anything else is refused with a log line.
    virtual bool openUrl(const std::string& url) = 0;
};

/// Extra members of the scripted `state` line, as the text of one JSON object ("{}" for none).
using StateExtras = std::function<std::string()>;

/// Called with the running host's services just before the application starts, and with nullptr
/// once the run is over: the program installs its host bridge on them and takes it down again.
using HostBridge = std::function<void(HostServices*)>;

}  // namespace engine
