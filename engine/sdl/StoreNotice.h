// The one gentle notice a player sees while this run's progress does not reach the file (another
// copy holds the data folder, the disk is full, the file is locked or cannot be written): a strip
// along the top of the game with the store's sentence, drawn into the frame like everything else,
// so it never stops the game and goes by itself once saving works again. The terminal has the
// store's log line as well.
#pragma once

#include <string>

namespace engine {
class DrawList;
class SettingsStore;
class TextMeasurer;
struct Rect;
}  // namespace engine

namespace engine::sdl {

/// Adds the notice along the top of `shown` (the part of the design space the window shows) when
/// the store has a problem; true when added.
bool addStoreNotice(DrawList& list, const SettingsStore& store, TextMeasurer& measurer, const std::string& font, Rect shown);

}  // namespace engine::sdl
