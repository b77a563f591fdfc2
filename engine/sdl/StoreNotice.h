// The one notice a player sees when this run's progress will not be saved (another copy holds
// the data folder, the file is locked or cannot be written). The terminal already has the
// store's log line; the window gets the same sentence once, after start-up, over the game.
#pragma once

#include "engine/sdl/GameNotice.h"

#include <optional>
#include <string>

namespace engine {
class SettingsStore;
}

namespace engine::sdl {

/// The notice for the store's problem, answered with `okPicture`; nothing when the store has none.
std::optional<GameNoticeText> storeNotice(const SettingsStore& store, const std::string& okPicture);

}  // namespace engine::sdl
