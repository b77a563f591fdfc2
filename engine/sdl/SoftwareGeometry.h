// Drawing textured triangles with SDL's software renderer (headless screenshots, and windows on
// machines without OpenGL) around two faults of SDL 2.26's software triangle path: large
// triangles of large pictures read outside the picture (a crash drawing the main screen's sky),
// and an upright rectangle holding a quarter-turned picture shows one colour. Upright sprites go
// through SDL's plain picture copy instead, everything else as triangles small enough to be exact.
#pragma once

#include "engine/sdl/DirectCopy.h"

#include <SDL.h>

#include <optional>
#include <vector>

namespace engine::sdl {

/// Largest side in pixels of a triangle handed to SDL's software rasterizer.
constexpr float kSoftwareTriangleSide = 64.0f;

/// A picture copy as drawn at its pixel size: a part of a texture copied 1:1, or one colour.
struct ScaledCopy {
    SDL_Texture* texture = nullptr;  ///< nullptr: SDL scales the copy itself
    SDL_Rect part{};                 ///< the part of `texture` to copy
    std::optional<SDL_Color> fill;   ///< a one-colour picture: a filled rectangle of this colour instead
    const RowSpan* spans = nullptr;  ///< when known, the row spans of all of `texture` (rowSpans)
};

/// Gives picture copies at the size they are drawn (ScaledPictures, for the pictures of a frame).
class CopyScaler {
public:
    virtual ~CopyScaler() = default;
    /// False when a copy of this many pixels is left to SDL (a clip cutting it changes its pixels).
    virtual bool serves(int w, int h) const = 0;
    /// The part `src` of the texture at w x h pixels, mirrored by `flip`.
    virtual ScaledCopy scaled(SDL_Texture* texture, const SDL_Rect& src, int w, int h, SDL_RendererFlip flip) = 0;
    /// In a run that draws nothing (`cutCopies` given): a copy that a frame of these triangles
    /// takes from scaled(), met here so that the scaler may make it ahead.
    virtual void ahead(const SDL_Rect& /*src*/, int /*w*/, int /*h*/, SDL_RendererFlip /*flip*/) {}
    /// Draws the copy's part of its texture 1:1 at `at` itself, exactly as SDL would
    /// (DirectCopies); false when SDL is to draw it.
    virtual bool drawCopy(const ScaledCopy& /*copy*/, const SDL_Rect& /*at*/, SDL_BlendMode /*blend*/, SDL_Color /*mod*/) {
        return false;
    }
    /// Draws a turned quad of `texture` (six vertices of one colour, whole-pixel corners) whose
    /// pieces for SDL are `triangles`, exactly as SDL would draw them (TurnedPictures); false when
    /// SDL is to draw them.
    virtual bool drawTurned(SDL_Texture* /*texture*/, const SDL_Vertex* /*quad*/, const std::vector<SDL_Vertex>& /*triangles*/,
                            SDL_BlendMode /*blend*/) {
        return false;
    }
};

/// Appends the triangle as pieces small enough for SDL's software rasterizer to draw exactly.
void splitForSoftware(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, std::vector<SDL_Vertex>& out);

/// Draws the triangles (a multiple of 3 vertices) with the texture and blending. `scratch` is
/// working memory kept between calls. Returns the number of SDL draw calls made. With `scaler`,
/// upright copies are drawn 1:1 from the copies it gives. With `cutCopies` nothing is drawn: the
/// pixel rectangles of the picture copies that SDL would draw differently when a clip cuts them
/// (scaled or mirrored ones the scaler does not serve) are added to it instead.
int drawSoftwareTriangles(SDL_Renderer* renderer, SDL_Texture* texture, SDL_BlendMode blend,
                          const std::vector<SDL_Vertex>& vertices, std::vector<SDL_Vertex>& scratch,
                          CopyScaler* scaler = nullptr, std::vector<SDL_Rect>* cutCopies = nullptr);

}  // namespace engine::sdl
