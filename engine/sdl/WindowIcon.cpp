/*
 * Decodes a picture file with SDL_image and hands it to the window; a null window or an empty path
 * returns before anything is loaded.
 */
#include "engine/sdl/WindowIcon.h"

#include "engine/Log.h"

#include <SDL_image.h>

namespace engine::sdl {

void setWindowIcon(SDL_Window* window, const std::string& path) {
    if (window == nullptr || path.empty()) return;
    SDL_Surface* icon = IMG_Load(path.c_str());
    if (icon == nullptr) {
        engine::log("no window icon: %s", IMG_GetError());
        return;
    }
    SDL_SetWindowIcon(window, icon);
    // SDL keeps its own copy of the pixels, so the surface is freed here.
    SDL_FreeSurface(icon);
}

}  // namespace engine::sdl
