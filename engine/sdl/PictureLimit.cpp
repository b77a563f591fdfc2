/*
 * Checks a picture's stated size against the largest texture the renderer reports, one side at a
 * time.
 */
#include "engine/sdl/PictureLimit.h"

#include "engine/Assets.h"
#include "engine/Log.h"

#include <SDL.h>

namespace engine::sdl {

bool fitsRenderer(SDL_Renderer* renderer, const PictureInfo& info) {
    SDL_RendererInfo limits{};
    // When the limits cannot be read the picture is let through, so a failed query blocks nothing.
    if (renderer == nullptr || SDL_GetRendererInfo(renderer, &limits) != 0) return true;
    // 0 means the renderer names no limit (the software renderer); the asset loader's own cap holds then.
    const bool wide = limits.max_texture_width > 0 && info.size.width > static_cast<float>(limits.max_texture_width);
    // A side equal to the limit still fits: with 4096, a height of 4096 passes and 4097 does not.
    const bool tall = limits.max_texture_height > 0 && info.size.height > static_cast<float>(limits.max_texture_height);
    if (!wide && !tall) return true;
    engine::log("picture \"%s\" is %d x %d, larger than the renderer's %d x %d textures; showing a placeholder",
                info.name.c_str(), static_cast<int>(info.size.width), static_cast<int>(info.size.height),
                limits.max_texture_width, limits.max_texture_height);
    return false;
}

}  // namespace engine::sdl
