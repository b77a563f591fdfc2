// The one notice a player sees when this run's progress will not be saved (another copy holds
// the data folder, the file is locked or cannot be written). The terminal already has the
// store's log line; the window gets the same sentence once, after start-up, drawn in the window.
#pragma once

#include <string>

struct SDL_Window;

namespace engine {
class SettingsStore;
}

namespace engine::sdl {

class FontCache;

/// Shows the store's problem over the window, if it has one, until it is answered. Returns true when shown.
bool showStoreNotice(const SettingsStore& store, SDL_Window* window, FontCache& fonts, const std::string& font);

}  // namespace engine::sdl
