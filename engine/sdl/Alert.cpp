#include "engine/sdl/Desktop.h"
#include "engine/sdl/StopSignal.h"

#include <SDL.h>

namespace engine::sdl {

bool showErrorBox(const std::string& title, const std::string& text) {
    catchStopSignals();
    const BlockingBox open(false);  // shown before the game has anything to save
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

}  // namespace engine::sdl
