#include "engine/sdl/StoreNotice.h"

#include "engine/SettingsStore.h"

namespace engine::sdl {

std::optional<GameNoticeText> storeNotice(const SettingsStore& store, const std::string& okPicture) {
    if (store.problem().empty()) return std::nullopt;
    return GameNoticeText{"Progress will not be saved\n\n" + store.problem(), {{"OK", okPicture}}, 0, 0};
}

}  // namespace engine::sdl
