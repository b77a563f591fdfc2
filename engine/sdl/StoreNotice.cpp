#include "engine/sdl/StoreNotice.h"

#include "engine/SettingsStore.h"
#include "engine/sdl/Notice.h"

namespace engine::sdl {

bool showStoreNotice(const SettingsStore& store, SDL_Window* window, FontCache& fonts, const std::string& font) {
    if (store.problem().empty()) return false;
    const Notice notice{"Progress will not be saved", "Progress will not be saved\n\n" + store.problem(), {"OK"}, 0, 0, font};
    return showNoticeOver(window, fonts, notice) != kNoticeNotShown;
}

}  // namespace engine::sdl
