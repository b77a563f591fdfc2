// Pictures the renderer cannot hold as one texture are refused before their pixels are decoded.
#pragma once

struct SDL_Renderer;

namespace engine {
struct PictureInfo;
}

namespace engine::sdl {

/// True when the picture's size (from its header) fits the renderer's texture limit; else logs one line.
bool fitsRenderer(SDL_Renderer* renderer, const PictureInfo& info);

}  // namespace engine::sdl
