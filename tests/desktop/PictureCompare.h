// Pictures the tests compare with the references kept in the repository: a PNG read as plain
// pixels, and the share of pixels that differ beyond a per-channel tolerance.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace desktop_test {

struct Picture {
    SDL_Surface* surface = nullptr;
    explicit Picture(const std::string& path) {
        if (SDL_Surface* raw = IMG_Load(path.c_str())) {
            surface = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(raw);
        }
    }
    ~Picture() { SDL_FreeSurface(surface); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    Uint32 at(int x, int y) const {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch)[x] & 0xFFFFFFU;
    }
};

/// The largest difference of one colour channel between two RGB pixels.
inline int channelDistance(Uint32 a, Uint32 b) {
    int worst = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 0xFFU) - static_cast<int>((b >> shift) & 0xFFU)));
    }
    return worst;
}

/// The share of pixels (0..1) whose channels differ by more than `tolerance`; 1 when the sizes differ.
inline double differingFraction(const Picture& got, const Picture& want, int tolerance) {
    if (got.surface == nullptr || want.surface == nullptr || got.surface->w != want.surface->w ||
        got.surface->h != want.surface->h)
        return 1.0;
    long differing = 0;
    for (int y = 0; y < got.surface->h; ++y) {
        for (int x = 0; x < got.surface->w; ++x) differing += channelDistance(got.at(x, y), want.at(x, y)) > tolerance ? 1 : 0;
    }
    return static_cast<double>(differing) / (static_cast<double>(got.surface->w) * got.surface->h);
}

}  // namespace desktop_test
