#include "engine/sdl/FadeFrames.h"

#include "engine/Log.h"
#include "engine/sdl/DirectCopy.h"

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

// SDL copies a colour-modulated surface one pixel at a time (2.7 ms a frame for a 1024 x 768
// window here); the same pixels four at a time where the format allows (DirectCopy.h).
bool darkenDirectly(SDL_Surface* from, SDL_Surface* to, Uint8 left) {
    const SDL_PixelFormat* f = to->format;
    const Uint32 colour = f->Rmask | f->Gmask | f->Bmask;
    if (from->format->format != f->format || f->BytesPerPixel != 4 || (colour & 0xFF000000u) != 0 ||
        __builtin_popcount(colour) != 24 || SDL_MUSTLOCK(from) || SDL_MUSTLOCK(to) || from->pixels == nullptr || to->pixels == nullptr) {
        return false;
    }
    darkenPixels(static_cast<const Uint8*>(from->pixels), from->pitch, static_cast<Uint8*>(to->pixels), to->pitch, to->w, to->h,
                 left, f->Amask != 0);
    return true;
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
    if (black != 0 && darkenDirectly(clean_, shown, static_cast<Uint8>(255 - black))) return true;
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
