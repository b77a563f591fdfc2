// DirectCopy: the software renderer's 1:1 picture copies written straight into the surface it
// draws on. SDL 2.26 blends a picture with per-pixel alpha one pixel at a time (MMX) and copies an
// opaque one with its own memcpy (MMX, or non-temporal stores that push the rows just written
// out of the cache); most of a frame's time goes there. Here four pixels are blended at a time
// (SSE2), runs of fully transparent or fully opaque pixels cost a test, and opaque rows are the C
// library's memcpy. The pixels come out exactly as SDL's blit makes them.
#pragma once

#include <SDL.h>

#include <vector>

namespace engine::sdl {

/// The columns [begin, end) of one row of a picture that hold any pixel with alpha; a row with
/// none is empty (begin == end). Blending reads nothing outside them.
struct RowSpan {
    Uint16 begin = 0, end = 0;
};
/// The spans of every row of w x h ARGB8888 pixels (`pitch` bytes a row); empty for pictures
/// wider than a span can hold.
std::vector<RowSpan> rowSpans(const Uint8* pixels, int pitch, int w, int h);

/// Blends w x h pixels of `src` (ARGB8888) over `dst` (32 bits a pixel, red, green and blue where
/// ARGB8888 has them) as SDL 2's per-pixel-alpha blit does, to the bit: alpha 0 leaves the pixel,
/// alpha 255 copies it, otherwise each channel is (s x a >> 8) + (d x (255 - a) >> 8), and the
/// fourth byte (s_a x 255 >> 8) + (d_a x (255 - a) >> 8). Pitches in bytes.
/// With `spans`, the spans of the h rows copied, in columns of a row starting `spanOffset`
/// columns before the first pixel copied: only those parts of each row are read.
void blendPixels(const Uint8* src, int srcPitch, Uint8* dst, int dstPitch, int w, int h, const RowSpan* spans = nullptr,
                 int spanOffset = 0);
/// Copies w x h pixels of 32 bits, row by row.
void copyPixels(const Uint8* src, int srcPitch, Uint8* dst, int dstPitch, int w, int h);
/// Blends w x h texels (ARGB8888; 0 where nothing is drawn) over `dst` as SDL 2's software
/// triangles blend, tinted by `mod`: each channel of the texel times its tint / 255, times its
/// alpha / 255 (for alpha under 255), plus the pixel times (255 - alpha) / 255. The fourth byte
/// becomes the blended alpha when `dstAlpha`, else 0, as SDL writes it. Pitches in bytes.
void blendTexels(const Uint8* src, int srcPitch, Uint8* dst, int dstPitch, int w, int h, SDL_Color mod, bool dstAlpha,
                 const RowSpan* spans = nullptr, int spanOffset = 0);

/// Copies w x h pixels of 32 bits whose colour bytes are the lower three, each colour byte times
/// `left` / 255 (cut down), as SDL 2's colour-modulated copy without blending makes them: the
/// fourth byte is kept when `keepFourth` (the format has alpha there), else 0. Pitches in bytes.
void darkenPixels(const Uint8* src, int srcPitch, Uint8* dst, int dstPitch, int w, int h, Uint8 left, bool keepFourth);

struct TurnedRaster;

/// Copies of streaming textures at their own size onto what a software renderer draws on: its
/// window's surface, or the surface it was made for (given here).
class DirectCopies {
public:
    DirectCopies(SDL_Renderer* renderer, SDL_Surface* target) : renderer_(renderer), target_(target) {}

    /// Draws `part` of `texture` at `at` (the same size), inside the renderer's clip, with no
    /// blending (`blend` none, `mod` plain white: the texture must have the output's pixel
    /// format) or with alpha blending (an ARGB8888 texture), tinted by `mod`; SDL's queued
    /// drawing is done first. False, with nothing drawn, whenever that does not hold (another
    /// format, a static texture, a render target, a viewport or scale): SDL draws it.
    /// `spans`, when known, are the row spans of the whole texture (rowSpans), for blending.
    bool copy(SDL_Texture* texture, const SDL_Rect& part, const SDL_Rect& at, SDL_BlendMode blend, SDL_Color mod,
              const RowSpan* spans = nullptr);

    /// Blends the texels of a turned quad (TurnedPictures) at their place, inside the renderer's
    /// clip, tinted by `mod`, exactly as SDL draws the quad's triangles with alpha blending;
    /// false, with nothing drawn, when the output is not one this can draw on.
    bool blendTurned(const TurnedRaster& raster, SDL_Color mod);
    /// False when nothing could be drawn here at all (no surface known, a render target...).
    bool available() const { return prepare() != nullptr; }

    /// Off: every copy is left to SDL (for comparisons).
    void setEnabled(bool on) { enabled_ = on; }
    /// Copies drawn here so far.
    long drawn() const { return drawn_; }

private:
    SDL_Surface* output() const;
    // The surface to draw on when this can (no render target, viewport or scale), with the part
    // of it drawn on (the clip) in `area`; nullptr otherwise.
    SDL_Surface* prepare(SDL_Rect* area = nullptr) const;

    SDL_Renderer* renderer_;
    SDL_Surface* target_;  // nullptr: the renderer's window's surface
    bool enabled_ = true;
    long drawn_ = 0;
};

}  // namespace engine::sdl
