// Transparent margins cost nothing: a quad is cut down to the part of its picture that has any
// visible pixel before it is drawn. Backgrounds and large pictures are often half empty, and on
// a software GPU every blended pixel counts.
#pragma once

#include "engine/DrawList.h"

#include <SDL.h>

#include <optional>

namespace engine::sdl {

/// A rectangle of a picture in texture coordinates (0..1, v down).
struct UvRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

/// Where a picture has pixels that are not fully transparent.
struct VisibleArea {
    bool empty = false;           ///< no visible pixel at all
    std::optional<UvRect> trim;   ///< set when the margins are worth cutting (grown by a texel for filtering)
};

/// Scans 32-bit ARGB pixels.
VisibleArea findVisibleArea(SDL_Surface* argb);

/// What trimming did to a quad.
enum class TrimResult { Unchanged, Trimmed, Invisible };

/// Cuts a quad, six vertices in the draw list's order (bottom-left, bottom-right, top-right,
/// bottom-left, top-right, top-left) with one colour and upright texture coordinates, down to
/// the visible area; any other six vertices are left as they are.
TrimResult trimQuad(Vertex quad[6], const UvRect& visible);

}  // namespace engine::sdl
