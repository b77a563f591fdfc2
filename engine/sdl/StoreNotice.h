// The one message box a player sees when this run's progress will not be saved (another copy
// holds the data folder, the file is locked or cannot be written). The terminal already has the
// store's log line; the window gets the same sentence once, after start-up.
#pragma once

struct SDL_Window;

namespace engine {
class SettingsStore;
}

namespace engine::sdl {

/// Shows the store's problem in a message box over the window, if it has one. Returns true when shown.
bool showStoreNotice(const SettingsStore& store, SDL_Window* window);

}  // namespace engine::sdl
