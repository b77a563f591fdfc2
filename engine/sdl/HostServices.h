// What the desktop program offers the game's host bridge: the exit dialog, ending the program,
// saving the frame as a picture and opening web links. The window and the scripted mode each
// provide it; the scripted mode shows no dialog.
#pragma once

#include <string>

namespace engine::sdl {

class HostServices {
public:
    virtual ~HostServices() = default;
    /// True without a window (the scripted mode): nothing is ever shown to a player.
    virtual bool headless() const = 0;
    /// Asks the player "Quit Quorrin?" with Quit and Stay; true when Quit was chosen. Headless: false, nothing shown.
    virtual bool confirmQuit() = 0;
    /// Ends the program cleanly after the current frame.
    virtual void requestQuit() = 0;
    /// Saves the current frame as the window shows it, as a PNG file; false (logged) on failure.
    virtual bool saveFrame(const std::string& path) = 0;
    /// Opens a link in the system's browser when engine::isWebLink allows it; anything else is refused with a log line.
    virtual bool openUrl(const std::string& url) = 0;
};

}  // namespace engine::sdl
