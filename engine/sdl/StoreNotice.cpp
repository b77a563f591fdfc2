#include "engine/sdl/StoreNotice.h"

#include "engine/SettingsStore.h"
#include "engine/sdl/StopSignal.h"

#include <SDL.h>

namespace engine::sdl {

bool showStoreNotice(const SettingsStore& store, SDL_Window* window) {
    if (store.problem().empty()) return false;
    const BlockingBox open(store.unsaved());
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Progress will not be saved", store.problem().c_str(), window) == 0;
}

}  // namespace engine::sdl
