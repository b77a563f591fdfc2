// Blending and copying 32-bit pixels the way SDL's software blitter does, faster.
#include "engine/sdl/DirectCopy.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::sdl {

namespace {

constexpr Uint32 kAlphaMask = 0xFF000000u;

Uint32 blendOne(Uint32 s, Uint32 d) {
    const Uint32 a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    const Uint32 na = 255 - a;
    Uint32 out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const Uint32 sc = (s >> shift) & 0xFF, dc = (d >> shift) & 0xFF;
        out |= (((sc * a) >> 8) + ((dc * na) >> 8)) << shift;
    }
    // The fourth byte as SDL's MMX blend makes it: its alpha factor for that byte is 255.
    const Uint32 da = d >> 24;
    const Uint32 top = ((a * 255) >> 8) + ((da * na) >> 8);
    return out | (top << 24);
}

void blendRow(const Uint32* s, Uint32* d, int w) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi32(255);
    const __m128i lane255 = _mm_set1_epi16(0xFF);
    const __m128i alphaLane = _mm_set_epi16(0xFF, 0, 0, 0, 0xFF, 0, 0, 0);  // the fourth byte of each pixel
    for (; x + 4 <= w; x += 4) {
        const __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
        const __m128i a = _mm_srli_epi32(src, 24);
        const __m128i clear = _mm_cmpeq_epi32(a, zero);
        const __m128i solid = _mm_cmpeq_epi32(a, full);
        const int clearBits = _mm_movemask_epi8(clear), solidBits = _mm_movemask_epi8(solid);
        if (clearBits == 0xFFFF) continue;
        if (solidBits == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), src);
            continue;
        }
        const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
        const __m128i a16 = _mm_or_si128(a, _mm_slli_epi32(a, 16));  // a in both 16-bit halves
        const __m128i aLo = _mm_unpacklo_epi32(a16, a16), aHi = _mm_unpackhi_epi32(a16, a16);
        auto half = [&](__m128i s16, __m128i d16, __m128i a4) {
            const __m128i sf = _mm_or_si128(a4, alphaLane);
            const __m128i df = _mm_xor_si128(a4, lane255);
            return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s16, sf), 8), _mm_srli_epi16(_mm_mullo_epi16(d16, df), 8));
        };
        const __m128i lo = half(_mm_unpacklo_epi8(src, zero), _mm_unpacklo_epi8(dst, zero), aLo);
        const __m128i hi = half(_mm_unpackhi_epi8(src, zero), _mm_unpackhi_epi8(dst, zero), aHi);
        __m128i out = _mm_packus_epi16(lo, hi);
        out = _mm_or_si128(_mm_and_si128(solid, src), _mm_andnot_si128(solid, out));
        out = _mm_or_si128(_mm_and_si128(clear, dst), _mm_andnot_si128(clear, out));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), out);
    }
#endif
    for (; x < w; ++x) d[x] = blendOne(s[x], d[x]);
}

}  // namespace

void blendPixels(const Uint8* src, int srcPitch, Uint8* dst, int dstPitch, int w, int h) {
    for (int y = 0; y < h; ++y) {
        blendRow(reinterpret_cast<const Uint32*>(src + static_cast<ptrdiff_t>(y) * srcPitch),
                 reinterpret_cast<Uint32*>(dst + static_cast<ptrdiff_t>(y) * dstPitch), w);
    }
}

void copyPixels(const Uint8* src, int srcPitch, Uint8* dst, int dstPitch, int w, int h) {
    const size_t bytes = static_cast<size_t>(w) * 4;
    for (int y = 0; y < h; ++y) {
        std::memcpy(dst + static_cast<ptrdiff_t>(y) * dstPitch, src + static_cast<ptrdiff_t>(y) * srcPitch, bytes);
    }
}

SDL_Surface* DirectCopies::output() const {
    if (target_ != nullptr) return target_;
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    return window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
}

bool DirectCopies::copy(SDL_Texture* texture, const SDL_Rect& part, const SDL_Rect& at, SDL_BlendMode blend, SDL_Color mod) {
    if (!enabled_ || texture == nullptr || part.w != at.w || part.h != at.h || part.w <= 0 || part.h <= 0) return false;
    if (mod.r != 255 || mod.g != 255 || mod.b != 255 || mod.a != 255) return false;
    if (blend != SDL_BLENDMODE_NONE && blend != SDL_BLENDMODE_BLEND) return false;
    if (SDL_GetRenderTarget(renderer_) != nullptr) return false;
    SDL_Surface* out = output();
    if (out == nullptr || out->format->BytesPerPixel != 4 || out->pixels == nullptr) return false;
    Uint32 format = 0;
    int access = 0, tw = 0, th = 0;
    if (SDL_QueryTexture(texture, &format, &access, &tw, &th) != 0 || access != SDL_TEXTUREACCESS_STREAMING) return false;
    if (part.x < 0 || part.y < 0 || part.x + part.w > tw || part.y + part.h > th) return false;
    if (blend == SDL_BLENDMODE_NONE && format != out->format->format) return false;
    if (blend == SDL_BLENDMODE_BLEND &&
        (format != SDL_PIXELFORMAT_ARGB8888 || out->format->Rmask != 0x00FF0000u || out->format->Gmask != 0x0000FF00u ||
         out->format->Bmask != 0x000000FFu || (out->format->Amask != 0 && out->format->Amask != kAlphaMask)))
        return false;
    // Where SDL would put it: no viewport offset, no scale, inside the clip and the surface.
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer_, &viewport);
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    if (viewport.x != 0 || viewport.y != 0 || viewport.w != out->w || viewport.h != out->h || sx != 1.0f || sy != 1.0f) return false;
    SDL_Rect area{0, 0, out->w, out->h};
    if (SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE) {
        SDL_Rect clip{};
        SDL_RenderGetClipRect(renderer_, &clip);
        const SDL_Rect whole = area;
        if (!SDL_IntersectRect(&whole, &clip, &area)) return true;  // all of it clipped away
    }
    SDL_Rect shown{};
    if (!SDL_IntersectRect(&area, &at, &shown)) return true;
    SDL_RenderFlush(renderer_);  // what SDL has queued draws first
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
    const bool locked = SDL_MUSTLOCK(out);
    if (locked && SDL_LockSurface(out) != 0) {
        SDL_UnlockTexture(texture);
        return false;
    }
    const Uint8* from = static_cast<const Uint8*>(pixels) + static_cast<ptrdiff_t>(part.y + shown.y - at.y) * pitch +
                        static_cast<ptrdiff_t>(part.x + shown.x - at.x) * 4;
    Uint8* to = static_cast<Uint8*>(out->pixels) + static_cast<ptrdiff_t>(shown.y) * out->pitch + static_cast<ptrdiff_t>(shown.x) * 4;
    if (blend == SDL_BLENDMODE_NONE) {
        copyPixels(from, pitch, to, out->pitch, shown.w, shown.h);
    } else {
        blendPixels(from, pitch, to, out->pitch, shown.w, shown.h);
    }
    if (locked) SDL_UnlockSurface(out);
    SDL_UnlockTexture(texture);
    ++drawn_;
    return true;
}

}  // namespace engine::sdl
