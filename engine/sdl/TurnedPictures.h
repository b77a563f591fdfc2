// TurnedPictures: for SDL's software renderer, turned pictures (a quad that is not an upright
// rectangle: a sprite at an angle) kept as SDL's triangle drawing samples them. SDL works out the
// texel of every pixel of a triangle anew each frame (two 64-bit divisions a pixel); a sprite that
// keeps its angle and size while it moves by whole pixels samples the same texels each frame.
// Here those texels are worked out once, exactly as SDL 2.26's triangle rasterizer does (whole
// pixel corners, the top-left rule, the same integer texture coordinates), into a picture of the
// quad's bounding box that DirectCopies blends as SDL's triangle blending would.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine::sdl {

/// The texels a turned quad shows, in its bounding box at `x`, `y` of the output; 0 (nothing)
/// outside the quad.
struct TurnedRaster {
    int x = 0, y = 0, w = 0, h = 0;
    std::vector<Uint32> pixels;  ///< w x h, row by row
};

/// Rasterizes triangles of `texture` pixels (ARGB8888, `pitch` bytes a row) as SDL 2.26's
/// software renderer does for SDL_RenderGeometry at scale 1 with no viewport, writing each
/// covered pixel's texel into `out` (whose x, y, w and h must be set and cover them).
void rasterizeTriangles(const Uint8* texture, int pitch, int texW, int texH, const std::vector<SDL_Vertex>& triangles,
                        TurnedRaster& out);

class TurnedPictures {
public:
    /// Turned copies kept per picture at most, and in all (bytes); the one unused longest goes first.
    static constexpr size_t kPerPicture = 16;
    static constexpr size_t kMostBytes = 12u << 20;

    /// The raster of the quad (six vertices as the draw list writes it: bottom-left,
    /// bottom-right, top-right, bottom-left, top-right, top-left; whole-pixel corners) of
    /// `texture`, a streaming ARGB8888 texture of the software renderer; `triangles` are the
    /// pieces SDL would be given for it. Made on first use, then kept for the same quad anywhere
    /// whole pixels away (over the output's left or top edge: made for this once, valid until the
    /// next call). nullptr when it cannot be made.
    const TurnedRaster* get(SDL_Texture* texture, const SDL_Vertex* quad, const std::vector<SDL_Vertex>& triangles, uint64_t frame);
    /// Lets go of the rasters of a picture about to be destroyed.
    void forget(SDL_Texture* texture);
    /// Lets go of the rasters not used since `frame - maxAge`.
    void releaseUnused(uint64_t frame, uint64_t maxAge);
    /// Rasters held.
    size_t keptCount() const;

private:
    struct Key {
        int corners[8];  // relative to the bounding box's corner
        float uv[8];
        bool operator==(const Key& o) const;
    };
    struct Kept {
        Key key;
        TurnedRaster raster;
        uint64_t lastUse = 0;
    };
    void dropOldest();

    std::unordered_map<SDL_Texture*, std::vector<Kept>> kept_;
    size_t bytes_ = 0;
    TurnedRaster once_;  // a quad over the left or top edge: made for one drawing
};

}  // namespace engine::sdl
