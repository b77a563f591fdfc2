// Opening the SDL window a host draws in, the same way for the desktop's window and the page's
// canvas: the view's title, OpenGL with the colour depths the game asked for, and, when that
// surface is refused, OpenGL with whatever surface the driver offers.
#pragma once

#include <SDL.h>

#include <string>

namespace engine {
class Engine;
struct SurfaceAttributes;
}  // namespace engine

namespace engine::sdl {

/// The title of the running view, or `fallback` while there is none.
std::string surfaceTitle(Engine& engine, const std::string& fallback);

/// An OpenGL window of w x h at (x, y) with `flags` (SDL_WINDOW_OPENGL is added), asked first with
/// the engine's surface attributes and then with SDL's defaults; nullptr when neither opens.
SDL_Window* openGlWindow(Engine& engine, const std::string& title, int x, int y, int w, int h, Uint32 flags);
/// The same, asked first with `attributes` in place of the engine's.
SDL_Window* openGlWindow(const SurfaceAttributes& attributes, const std::string& title, int x, int y, int w, int h,
                         Uint32 flags);

}  // namespace engine::sdl
