// FadeFrames: a fade through black with SDL's software renderer, drawn as the scene kept in a
// clean copy of the window's surface plus one darkened copy of it a frame. The black over the
// whole window changes every frame of a fade: drawn as a translucent fill over the scene, it would
// make every frame redraw the whole scene under it. Here a frame draws only what changed in the
// scene (a part redrawn is drawn whole, so what the window showed under it does not matter),
// copies those parts into the clean picture and sends the clean picture to the window darkened,
// in one pass.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine::sdl {

class FadeFrames {
public:
    FadeFrames() = default;
    ~FadeFrames();
    FadeFrames(const FadeFrames&) = delete;
    FadeFrames& operator=(const FadeFrames&) = delete;

    /// True between begin and restore: the clean picture is kept, the window shows it darkened.
    bool active() const { return active_; }
    /// Takes what the window's surface holds now (a frame without black) as the clean picture.
    /// False (logged) when no copy could be made: the fade is then drawn as plain frames.
    bool begin(SDL_Window* window);
    /// Copies the parts just drawn on the window's surface (pixels) into the clean picture; all
    /// of it when `parts` is empty. Draws must be flushed first (SDL_RenderFlush).
    void keep(SDL_Window* window, const std::vector<SDL_Rect>& parts);
    /// Puts the clean picture on the window darkened by `black` (0 none, 255 all black).
    bool darken(SDL_Window* window, uint8_t black);
    /// The clean picture back on the window as it is (the fade is over); stops keeping it.
    bool restore(SDL_Window* window);
    /// Forgets the clean picture (the window was resized or lost its surface).
    void drop() { active_ = false; }

private:
    SDL_Surface* clean_ = nullptr;
    bool active_ = false;
};

}  // namespace engine::sdl
