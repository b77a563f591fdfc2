// The window's icon, from a picture file the program names.
#pragma once

#include <SDL.h>

#include <string>

namespace engine::sdl {

/// Sets the window's icon from the PNG at `path`; an empty path does nothing, a picture that
/// cannot be read logs one line and leaves the window without an icon.
void setWindowIcon(SDL_Window* window, const std::string& path);

}  // namespace engine::sdl
