// Drawing textured triangles with SDL's software renderer (headless screenshots, and windows on
// machines without OpenGL) around two faults of SDL 2.26's software triangle path: large
// triangles of large pictures read outside the picture (a crash drawing the main screen's sky),
// and an upright rectangle holding a quarter-turned picture shows one colour. Upright sprites go
// through SDL's plain picture copy instead, everything else as triangles small enough to be exact.
#pragma once

#include <SDL.h>

#include <vector>

namespace engine::sdl {

/// Largest side in pixels of a triangle handed to SDL's software rasterizer.
constexpr float kSoftwareTriangleSide = 64.0f;

/// Draws the triangles (a multiple of 3 vertices) with the texture and blending. `scratch` is
/// working memory kept between calls. Returns the number of SDL draw calls made. With `cutCopies`
/// nothing is drawn: the pixel rectangles of the picture copies that SDL would draw differently
/// when a clip cuts them (scaled or mirrored ones) are added to it instead.
int drawSoftwareTriangles(SDL_Renderer* renderer, SDL_Texture* texture, SDL_BlendMode blend,
                          const std::vector<SDL_Vertex>& vertices, std::vector<SDL_Vertex>& scratch,
                          std::vector<SDL_Rect>* cutCopies = nullptr);

}  // namespace engine::sdl
