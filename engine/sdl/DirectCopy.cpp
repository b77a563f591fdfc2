// Blending and copying 32-bit pixels the way SDL's software blitter does, faster.
#include "engine/sdl/DirectCopy.h"

#include "engine/sdl/TurnedPictures.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::sdl {

namespace {

// The byte that holds alpha in an ARGB8888 pixel. It serves both as the layout asked of the output
// surface and as the bits darkenPixels can carry over.
constexpr Uint32 kAlphaMask = 0xFF000000u;

// Lays pixel s over pixel d. Products are cut down with >> 8 and not divided by 255, so white over
// white at alpha 128 gives 127 + 126 = 253. The two early returns matter for that reason: by the
// formula an opaque 255 would come out as 254. The factors add up to 255, so a channel cannot
// carry into the next one.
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

// Blends w pixels, four at a time where SSE2 exists, and leaves the rest to blendOne: of 10
// pixels, 8 go through the first loop and 2 through the last. Both loops must give the same bytes,
// or a pixel's colour would depend on its place in the row.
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
        // Each mask is all ones in the pixels whose alpha is 0 (clear) or 255 (solid). They choose
        // the shortcuts for four alike pixels here, and pick out single pixels after the blend.
        const __m128i clear = _mm_cmpeq_epi32(a, zero);
        const __m128i solid = _mm_cmpeq_epi32(a, full);
        const int clearBits = _mm_movemask_epi8(clear), solidBits = _mm_movemask_epi8(solid);
        // Sixteen set bits mean that all four pixels are fully transparent, so the destination is
        // neither read nor written.
        if (clearBits == 0xFFFF) continue;
        if (solidBits == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), src);
            continue;
        }
        const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
        const __m128i a16 = _mm_or_si128(a, _mm_slli_epi32(a, 16));  // a in both 16-bit halves
        // The source bytes are widened to 16 bits below, four lanes a pixel, so alpha is needed
        // four times a pixel as well: aLo serves pixels 0 and 1, aHi pixels 2 and 3.
        const __m128i aLo = _mm_unpacklo_epi32(a16, a16), aHi = _mm_unpackhi_epi32(a16, a16);
        auto half = [&](__m128i s16, __m128i d16, __m128i a4) {
            // The OR turns the factor of the fourth lane into 255 whatever the alpha is, as
            // blendOne does for its top byte.
            const __m128i sf = _mm_or_si128(a4, alphaLane);
            // For values from 0 to 255, XOR with 255 is the same as 255 - a: 128 becomes 127.
            const __m128i df = _mm_xor_si128(a4, lane255);
            // The largest product, 255 x 255 = 65025, fits an unsigned 16-bit lane, so the low
            // half is the whole product. The shift must be the logical one, because large products
            // have the sign bit set.
            return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s16, sf), 8), _mm_srli_epi16(_mm_mullo_epi16(d16, df), 8));
        };
        const __m128i lo = half(_mm_unpacklo_epi8(src, zero), _mm_unpacklo_epi8(dst, zero), aLo);
        const __m128i hi = half(_mm_unpackhi_epi8(src, zero), _mm_unpackhi_epi8(dst, zero), aHi);
        __m128i out = _mm_packus_epi16(lo, hi);
        // Puts the untouched source back where it is opaque, and on the next line the untouched
        // destination where the source is clear. These stand for blendOne's early returns: the
        // formula alone would turn a destination channel of 200 under a clear pixel into 199.
        out = _mm_or_si128(_mm_and_si128(solid, src), _mm_andnot_si128(solid, out));
        out = _mm_or_si128(_mm_and_si128(clear, dst), _mm_andnot_si128(clear, out));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), out);
    }
#endif
    for (; x < w; ++x) d[x] = blendOne(s[x], d[x]);
}

// x / 255, exact for every x up to 65535.
inline Uint32 div255(Uint32 x) { return (x * 0x8081u) >> 23; }

// Scales the three colour channels by left / 255, rounded down: 200 with left 128 becomes 25600 /
// 255 = 100. `left` must not exceed 255, or the products outgrow 16 bits. `fourth` masks the
// source bits that pass through unscaled; 0 leaves the top byte zero.
void darkenRow(const Uint32* s, Uint32* d, int w, Uint32 left, Uint32 fourth) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i factor = _mm_set1_epi16(static_cast<short>(left));
    const __m128i one = _mm_set1_epi16(1);
    const __m128i colour = _mm_set1_epi32(0x00FFFFFF), kept = _mm_set1_epi32(static_cast<int>(fourth));
    // v / 255 cut down, for v up to 255 x 255: (v + 1 + (v >> 8)) >> 8.
    auto div = [&](__m128i v) { return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, one), _mm_srli_epi16(v, 8)), 8); };
    for (; x + 4 <= w; x += 4) {
        const __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
        const __m128i lo = div(_mm_mullo_epi16(_mm_unpacklo_epi8(src, zero), factor));
        const __m128i hi = div(_mm_mullo_epi16(_mm_unpackhi_epi8(src, zero), factor));
        // The top byte was scaled along with the colours, so it is masked away here and taken from
        // the source through `kept`.
        const __m128i out = _mm_or_si128(_mm_and_si128(_mm_packus_epi16(lo, hi), colour), _mm_and_si128(src, kept));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), out);
    }
#endif
    for (; x < w; ++x) {
        const Uint32 p = s[x];
        const Uint32 r = div255(((p >> 16) & 0xFF) * left), g = div255(((p >> 8) & 0xFF) * left), b = div255((p & 0xFF) * left);
        d[x] = (p & fourth) | (r << 16) | (g << 8) | b;
    }
}

// Tints a texel by mod, multiplies its colours by the tinted alpha, then adds what the destination
// keeps. Unlike blendRow it divides by 255, rounding down at each step, so the two give slightly
// different bytes and cannot stand in for each other. Without dstAlpha, a blended pixel gets a top
// byte of 0.
void blendTexelRow(const Uint32* s, Uint32* d, int w, SDL_Color mod, bool dstAlpha) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    // The arguments run from the highest lane to the lowest, so the lanes in memory order are b,
    // g, r, a, like the bytes of an ARGB8888 pixel on these processors.
    const __m128i tint = _mm_set_epi16(mod.a, mod.r, mod.g, mod.b, mod.a, mod.r, mod.g, mod.b);
    const __m128i lane255 = _mm_set1_epi16(0xFF);
    const __m128i alphaLane = _mm_set_epi16(0xFF, 0, 0, 0, 0xFF, 0, 0, 0);
    const __m128i magic = _mm_set1_epi16(static_cast<short>(0x8081));
    const __m128i keep = _mm_set1_epi32(dstAlpha ? -1 : 0x00FFFFFF);
    // The high half of the product is a shift by 16, and 7 more make 23: the same division as
    // div255, so the vector loop and the last loop agree.
    auto div = [&](__m128i v) { return _mm_srli_epi16(_mm_mulhi_epu16(v, magic), 7); };
    auto half = [&](__m128i s16, __m128i d16) {
        s16 = div(_mm_mullo_epi16(s16, tint));
        // Copies each pixel's tinted alpha, its lane 3, into all four of its lanes. This must
        // follow the tint, since the colours are to be multiplied by the alpha after mod.a.
        __m128i a = _mm_shufflelo_epi16(s16, _MM_SHUFFLE(3, 3, 3, 3));
        a = _mm_shufflehi_epi16(a, _MM_SHUFFLE(3, 3, 3, 3));
        s16 = div(_mm_mullo_epi16(s16, _mm_or_si128(a, alphaLane)));  // colours times alpha, alpha kept
        // No lane can pass 255: a colour is at most a after the multiplication, and the
        // destination's share is at most 255 - a.
        return _mm_add_epi16(s16, div(_mm_mullo_epi16(d16, _mm_xor_si128(a, lane255))));
    };
    for (; x + 4 <= w; x += 4) {
        const __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(src, 24), zero)) == 0xFFFF) continue;  // nothing to see
        const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
        const __m128i lo = half(_mm_unpacklo_epi8(src, zero), _mm_unpacklo_epi8(dst, zero));
        const __m128i hi = half(_mm_unpackhi_epi8(src, zero), _mm_unpackhi_epi8(dst, zero));
        const __m128i out = _mm_and_si128(_mm_packus_epi16(lo, hi), keep);
        // A texel of alpha 0 leaves the pixel's colour as it was (SDL writes the same colour).
        const __m128i clear = _mm_cmpeq_epi32(_mm_srli_epi32(src, 24), zero);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x),
                         _mm_or_si128(_mm_and_si128(clear, dst), _mm_andnot_si128(clear, out)));
    }
#endif
    for (; x < w; ++x) {
        const Uint32 t = s[x];
        if ((t >> 24) == 0) continue;
        Uint32 r = div255(((t >> 16) & 0xFF) * mod.r), g = div255(((t >> 8) & 0xFF) * mod.g), b = div255((t & 0xFF) * mod.b);
        // A texel alpha of 200 with mod.a 128 gives 100. A red of 255 then becomes 100, and over a
        // destination red of 50 the result is 100 + 155 x 50 / 255 = 100 + 30 = 130.
        const Uint32 a = div255((t >> 24) * mod.a);
        r = div255(r * a), g = div255(g * a), b = div255(b * a);
        const Uint32 p = d[x];
        const Uint32 na = 255 - a;
        const Uint32 outR = r + div255(na * ((p >> 16) & 0xFF)), outG = g + div255(na * ((p >> 8) & 0xFF));
        const Uint32 outB = b + div255(na * (p & 0xFF));
        const Uint32 outA = dstAlpha ? a + div255(na * (p >> 24)) : 0;
        d[x] = (outA << 24) | (outR << 16) | (outG << 8) | outB;
    }
}

}  // namespace

// Calls row(y, first column, columns) for the part of each row the spans leave. The source's next
// row is asked into the cache meanwhile: a picture's rows are a page apart, beyond what the
// processor's own prefetching follows.
template <class Row>
void eachRow(const Uint8* src, int srcPitch, int w, int h, const RowSpan* spans, int spanOffset, Row row) {
    // Spans count columns of the whole picture, while from and to count columns of the part drawn.
    // With a span of 10 to 50, an offset of 20 and w 40, the row is drawn from 0 to 30. A span
    // wholly outside the part leaves from >= to, which draws nothing.
    auto part = [&](int y, int& from, int& to) {
        from = 0, to = w;
        if (spans != nullptr) {
            from = std::max(0, spans[y].begin - spanOffset);
            to = std::min(w, spans[y].end - spanOffset);
        }
    };
    for (int y = 0; y < h; ++y) {
        int from = 0, to = 0;
        part(y, from, to);
        if (y + 1 < h) {
            int nextFrom = 0, nextTo = 0;
            part(y + 1, nextFrom, nextTo);
            const Uint8* next = src + static_cast<ptrdiff_t>(y + 1) * srcPitch;
            // x counts bytes here, so the columns are multiplied by 4. One request for every 64
            // bytes covers 16 pixels, a usual cache line.
            for (int x = nextFrom * 4; x < nextTo * 4; x += 64) __builtin_prefetch(next + x);
        }
        if (from < to) row(y, from, to - from);
    }
}

// Both pitches are in bytes, so rows are found on byte pointers and only then is the column added
// in pixels. spans[0] must belong to the first row drawn, not to the picture's first row; null
// draws whole rows.
void blendTexels(const Uint8* src, int srcPitch, Uint8* dst, int dstPitch, int w, int h, SDL_Color mod, bool dstAlpha,
                 const RowSpan* spans, int spanOffset) {
    eachRow(src, srcPitch, w, h, spans, spanOffset, [&](int y, int x, int n) {
        blendTexelRow(reinterpret_cast<const Uint32*>(src + static_cast<ptrdiff_t>(y) * srcPitch) + x,
                      reinterpret_cast<Uint32*>(dst + static_cast<ptrdiff_t>(y) * dstPitch) + x, n, mod, dstAlpha);
    });
}

void blendPixels(const Uint8* src, int srcPitch, Uint8* dst, int dstPitch, int w, int h, const RowSpan* spans, int spanOffset) {
    eachRow(src, srcPitch, w, h, spans, spanOffset, [&](int y, int x, int n) {
        blendRow(reinterpret_cast<const Uint32*>(src + static_cast<ptrdiff_t>(y) * srcPitch) + x,
                 reinterpret_cast<Uint32*>(dst + static_cast<ptrdiff_t>(y) * dstPitch) + x, n);
    });
}

// Finds for each row the half-open range from the first to the last pixel that is not fully
// transparent. Alphas 0, 0, 9, 0, 7, 0 give 2 to 5, the gap inside included; a wholly transparent
// row gives w to w, which is empty. Widths over 65535 yield no spans because the ends are stored
// in 16 bits. The spans hold only as long as the pixels' alpha does not change.
std::vector<RowSpan> rowSpans(const Uint8* pixels, int pitch, int w, int h) {
    std::vector<RowSpan> spans;
    if (pixels == nullptr || w <= 0 || h <= 0 || w > 65535) return spans;
    spans.resize(static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(pixels + static_cast<ptrdiff_t>(y) * pitch);
        int first = 0, last = w;
        while (first < w && (row[first] >> 24) == 0) ++first;
        while (last > first && (row[last - 1] >> 24) == 0) --last;
        spans[static_cast<size_t>(y)] = {static_cast<Uint16>(first), static_cast<Uint16>(last)};
    }
    return spans;
}

void darkenPixels(const Uint8* src, int srcPitch, Uint8* dst, int dstPitch, int w, int h, Uint8 left, bool keepFourth) {
    for (int y = 0; y < h; ++y) {
        darkenRow(reinterpret_cast<const Uint32*>(src + static_cast<ptrdiff_t>(y) * srcPitch),
                  reinterpret_cast<Uint32*>(dst + static_cast<ptrdiff_t>(y) * dstPitch), w, left, keepFourth ? kAlphaMask : 0);
    }
}

// Copies row by row because the pitches may differ, and leaves any padding alone. The bytes go
// over unconverted, so both sides must share one format, and they must not overlap, as memcpy
// requires.
void copyPixels(const Uint8* src, int srcPitch, Uint8* dst, int dstPitch, int w, int h) {
    const size_t bytes = static_cast<size_t>(w) * 4;
    for (int y = 0; y < h; ++y) {
        std::memcpy(dst + static_cast<ptrdiff_t>(y) * dstPitch, src + static_cast<ptrdiff_t>(y) * srcPitch, bytes);
    }
}

// The window's surface is asked for on every call and not kept, because SDL replaces it when the
// window is resized.
SDL_Surface* DirectCopies::output() const {
    if (target_ != nullptr) return target_;
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    return window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
}

// Returns the output surface only if pixels written straight into it land where the renderer would
// put them, else null. `area` receives the rectangle that may be written; a caller passing null
// gets the surface without the clip being looked at.
SDL_Surface* DirectCopies::prepare(SDL_Rect* area) const {
    // While a render target is set, drawing belongs in that texture and not in the output surface.
    if (!enabled_ || SDL_GetRenderTarget(renderer_) != nullptr) return nullptr;
    SDL_Surface* out = output();
    if (out == nullptr || out->format->BytesPerPixel != 4 || out->pixels == nullptr) return nullptr;
    // Where SDL would draw: no viewport offset, no scale, inside the clip and the surface.
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer_, &viewport);
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    if (viewport.x != 0 || viewport.y != 0 || viewport.w != out->w || viewport.h != out->h || sx != 1.0f || sy != 1.0f) return nullptr;
    if (area == nullptr) return out;
    *area = {0, 0, out->w, out->h};
    if (SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE) {
        SDL_Rect clip{};
        SDL_RenderGetClipRect(renderer_, &clip);
        const SDL_Rect whole = *area;
        // An empty area is still a success: the caller's own intersection then finds nothing to
        // draw and reports the job as done.
        if (!SDL_IntersectRect(&whole, &clip, area)) *area = {0, 0, 0, 0};  // all of it clipped away
    }
    return out;
}

// Draws `part` of the texture at `at` without scaling. False means no pixel was written and the
// picture still has to be drawn another way; true means it was drawn or that none of it is
// visible. All conditions are checked before the flush and the locks.
bool DirectCopies::copy(SDL_Texture* texture, const SDL_Rect& part, const SDL_Rect& at, SDL_BlendMode blend, SDL_Color mod,
                        const RowSpan* spans) {
    if (texture == nullptr || part.w != at.w || part.h != at.h || part.w <= 0 || part.h <= 0) return false;
    // A tint or a fade: SDL's blitter for it (the generated ARGB8888 one) blends as its triangles do.
    const bool tinted = mod.r != 255 || mod.g != 255 || mod.b != 255 || mod.a != 255;
    if (tinted && blend != SDL_BLENDMODE_BLEND) return false;
    if (blend != SDL_BLENDMODE_NONE && blend != SDL_BLENDMODE_BLEND) return false;
    SDL_Rect area{};
    SDL_Surface* out = prepare(&area);
    if (out == nullptr) return false;
    Uint32 format = 0;
    int access = 0, tw = 0, th = 0;
    // SDL locks only streaming textures, and the pixels are reached through a lock.
    if (SDL_QueryTexture(texture, &format, &access, &tw, &th) != 0 || access != SDL_TEXTUREACCESS_STREAMING) return false;
    // The pointers below are computed from `part` without further checks, so it must lie inside
    // the texture.
    if (part.x < 0 || part.y < 0 || part.x + part.w > tw || part.y + part.h > th) return false;
    // An unblended copy moves raw bytes and needs equal formats. Blending works on fixed channel
    // positions, so it asks for an ARGB8888 source and an output laid out the same, with or
    // without alpha.
    if (blend == SDL_BLENDMODE_NONE && format != out->format->format) return false;
    if (blend == SDL_BLENDMODE_BLEND &&
        (format != SDL_PIXELFORMAT_ARGB8888 || out->format->Rmask != 0x00FF0000u || out->format->Gmask != 0x0000FF00u ||
         out->format->Bmask != 0x000000FFu || (out->format->Amask != 0 && out->format->Amask != kAlphaMask)))
        return false;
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
    // Skips the rows and columns cut off by the clip or the surface's edge. With part.x 10, at.x
    // -5 and shown.x 0, reading starts at column 15.
    const Uint8* from = static_cast<const Uint8*>(pixels) + static_cast<ptrdiff_t>(part.y + shown.y - at.y) * pitch +
                        static_cast<ptrdiff_t>(part.x + shown.x - at.x) * 4;
    Uint8* to = static_cast<Uint8*>(out->pixels) + static_cast<ptrdiff_t>(shown.y) * out->pitch + static_cast<ptrdiff_t>(shown.x) * 4;
    // The spans start at the picture's first row, so the pointer moves on to the first visible
    // row, while `column` tells eachRow which picture column is its column 0.
    const RowSpan* rows = spans != nullptr ? spans + (part.y + shown.y - at.y) : nullptr;
    const int column = part.x + shown.x - at.x;
    if (blend == SDL_BLENDMODE_NONE) {
        copyPixels(from, pitch, to, out->pitch, shown.w, shown.h);
    } else if (tinted) {
        blendTexels(from, pitch, to, out->pitch, shown.w, shown.h, mod, out->format->Amask != 0, rows, column);
    } else {
        blendPixels(from, pitch, to, out->pitch, shown.w, shown.h, rows, column);
    }
    if (locked) SDL_UnlockSurface(out);
    SDL_UnlockTexture(texture);
    // Counts only the draws that wrote pixels; one clipped away entirely has already returned.
    ++drawn_;
    return true;
}

// Blends an already turned picture at its own position, with the same meaning of true and false as
// copy. Its rows are packed without padding, so raster.pixels must hold w x h pixels of 4 bytes in
// ARGB order.
bool DirectCopies::blendTurned(const TurnedRaster& raster, SDL_Color mod) {
    SDL_Rect area{};
    SDL_Surface* out = prepare(&area);
    if (out == nullptr || out->format->Rmask != 0x00FF0000u || out->format->Gmask != 0x0000FF00u ||
        out->format->Bmask != 0x000000FFu || (out->format->Amask != 0 && out->format->Amask != kAlphaMask))
        return false;
    const SDL_Rect at{raster.x, raster.y, raster.w, raster.h};
    SDL_Rect shown{};
    if (!SDL_IntersectRect(&area, &at, &shown)) return true;
    SDL_RenderFlush(renderer_);  // what SDL has queued draws first
    const bool locked = SDL_MUSTLOCK(out);
    if (locked && SDL_LockSurface(out) != 0) return false;
    const int pitch = raster.w * 4;
    const Uint8* from = reinterpret_cast<const Uint8*>(raster.pixels.data()) + static_cast<ptrdiff_t>(shown.y - at.y) * pitch +
                        static_cast<ptrdiff_t>(shown.x - at.x) * 4;
    Uint8* to = static_cast<Uint8*>(out->pixels) + static_cast<ptrdiff_t>(shown.y) * out->pitch + static_cast<ptrdiff_t>(shown.x) * 4;
    // An output without an alpha mask gets 0 in the top byte of blended pixels. No spans are
    // passed, so whole rows are walked and blendTexelRow skips the clear texels itself.
    blendTexels(from, pitch, to, out->pitch, shown.w, shown.h, mod, out->format->Amask != 0);
    if (locked) SDL_UnlockSurface(out);
    ++drawn_;
    return true;
}

}  // namespace engine::sdl
