// WindowState: the window as the player left it (full screen or not, the size of the window when
// not full screen), kept in a small text file of its own between runs. The program names the file.
#pragma once

#include <optional>
#include <string>

namespace engine::sdl {

struct WindowState {
    bool fullscreen = false;
    int width = 1024;   ///< window width in screen points when not full screen
    int height = 768;   ///< window height in screen points when not full screen
};

/// The state saved in `path`; nothing when there is no file (or no path). A file that cannot be
/// read whole logs one line and gives nothing; a size out of 64..16384 is dropped the same way.
std::optional<WindowState> loadWindowState(const std::string& path);
/// Writes the state to `path` (its folder is made when missing); false, logged, when it fails.
bool saveWindowState(const std::string& path, const WindowState& state);

}  // namespace engine::sdl
