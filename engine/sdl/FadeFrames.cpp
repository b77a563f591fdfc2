#include "engine/sdl/FadeFrames.h"

#include "engine/Log.h"

namespace engine::sdl {

namespace {

// A plain copy between two surfaces of one format, whatever clip the renderer left on them.
bool copyPart(SDL_Surface* from, SDL_Surface* to, const SDL_Rect* part) {
    SDL_Rect fromClip{}, toClip{};
    SDL_GetClipRect(from, &fromClip);
    SDL_GetClipRect(to, &toClip);
    SDL_SetClipRect(from, nullptr);
    SDL_SetClipRect(to, nullptr);
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetSurfaceBlendMode(from, &mode);
    SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
    SDL_Rect at = part != nullptr ? *part : SDL_Rect{0, 0, from->w, from->h};
    const bool ok = SDL_BlitSurface(from, part, to, &at) == 0;
    SDL_SetSurfaceBlendMode(from, mode);
    SDL_SetClipRect(from, &fromClip);
    SDL_SetClipRect(to, &toClip);
    return ok;
}

}  // namespace

FadeFrames::~FadeFrames() { SDL_FreeSurface(clean_); }

bool FadeFrames::begin(SDL_Window* window) {
    active_ = false;
    SDL_Surface* shown = SDL_GetWindowSurface(window);
    if (shown == nullptr) return false;
    if (clean_ == nullptr || clean_->w != shown->w || clean_->h != shown->h || clean_->format->format != shown->format->format) {
        SDL_FreeSurface(clean_);
        clean_ = SDL_CreateRGBSurfaceWithFormat(0, shown->w, shown->h, shown->format->BitsPerPixel, shown->format->format);
        if (clean_ == nullptr) {
            log("no copy of the window for a fade (%s); the fade is drawn frame by frame", SDL_GetError());
            return false;
        }
        SDL_SetSurfaceBlendMode(clean_, SDL_BLENDMODE_NONE);
    }
    active_ = copyPart(shown, clean_, nullptr);
    return active_;
}

void FadeFrames::keep(SDL_Window* window, const std::vector<SDL_Rect>& parts) {
    SDL_Surface* shown = SDL_GetWindowSurface(window);
    if (!active_ || shown == nullptr) return;
    if (parts.empty()) {
        copyPart(shown, clean_, nullptr);
        return;
    }
    for (const SDL_Rect& part : parts) copyPart(shown, clean_, &part);
}

bool FadeFrames::darken(SDL_Window* window, uint8_t black) {
    SDL_Surface* shown = SDL_GetWindowSurface(window);
    if (!active_ || shown == nullptr || shown->w != clean_->w || shown->h != clean_->h) return false;
    // Darkening by k of 255 is what the black fill at opacity k gives: each channel times (255 - k) / 255.
    const Uint8 left = static_cast<Uint8>(255 - black);
    SDL_SetSurfaceColorMod(clean_, left, left, left);
    const bool ok = copyPart(clean_, shown, nullptr);
    SDL_SetSurfaceColorMod(clean_, 255, 255, 255);
    return ok;
}

bool FadeFrames::restore(SDL_Window* window) {
    const bool ok = darken(window, 0);
    active_ = false;
    return ok;
}

}  // namespace engine::sdl
