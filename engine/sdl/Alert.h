// A message for the player when the program cannot go on, in a box on the screen. This header
// includes no SDL, so the program's entry point can use it.
#pragma once

#include <string>

namespace engine::sdl {

/// Shows `text` in an error box titled `title` and waits until it is closed; false when no box
/// could be shown (no display). Works before and after SDL has started.
bool showErrorBox(const std::string& title, const std::string& text);

}  // namespace engine::sdl
