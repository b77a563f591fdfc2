/*
 * Picks a window title and opens an OpenGL window in at most two tries. The overload taking an
 * Engine only fetches its surface attributes and passes them to the other, which does the work.
 * SDL keeps GL attributes as global state read at window creation, so they are set first.
 */
#include "engine/sdl/Surface.h"

#include "engine/Engine.h"

namespace engine::sdl {

std::string surfaceTitle(Engine& engine, const std::string& fallback) {
    if (const View* v = engine.director().view()) return v->title();
    return fallback;
}

SDL_Window* openGlWindow(Engine& engine, const std::string& title, int x, int y, int w, int h, Uint32 flags) {
    return openGlWindow(engine.surfaceAttributes(), title, x, y, w, h, flags);
}

SDL_Window* openGlWindow(const SurfaceAttributes& a, const std::string& title, int x, int y, int w, int h, Uint32 flags) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, a.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, a.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, a.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, a.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, a.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, a.stencil);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), x, y, w, h, flags | SDL_WINDOW_OPENGL);
    if (window != nullptr) return window;
    // This resets every GL attribute, including ones set elsewhere before the call, not just the
    // six above.
    SDL_GL_ResetAttributes();
    return SDL_CreateWindow(title.c_str(), x, y, w, h, flags | SDL_WINDOW_OPENGL);
}

}  // namespace engine::sdl
