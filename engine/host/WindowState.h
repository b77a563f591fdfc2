// The window as the player left it (full screen, maximized, size), kept between runs in a small text file
// that the program names. Plain file reading and writing: any backend with a window can use it.
#pragma once

#include <optional>
#include <string>

namespace engine {

/// The window as the player left it, kept between runs in a small text file that the program names.
struct WindowState {
    bool fullscreen = false;
    int width = 1024;   ///< window width in screen points when not full screen
    int height = 768;   ///< window height in screen points when not full screen
    bool maximized = false;  ///< maximized in a window (its own size is kept for when it is not)
};
/// The state saved in `path`; nothing when there is no file (or no path). A file that cannot be
/// read whole logs one line and gives nothing; a size out of 64..16384 is dropped the same way.
/// A file without a "maximized" line (an older one) reads as not maximized.
std::optional<WindowState> loadWindowState(const std::string& path);
/// Writes the state to `path` (its folder is made when missing); false, logged, when it fails.
bool saveWindowState(const std::string& path, const WindowState& state);

}  // namespace engine
