// Whether the OpenGL renderer just made draws on the processor (Mesa's llvmpipe or softpipe,
// SwiftShader, ...). There SDL's own software drawing is the lighter path: it keeps the window's
// picture between frames, so a changed frame costs only its changed rectangles, while OpenGL has to
// copy the whole kept picture to the window on every changed frame.
#pragma once

struct SDL_Renderer;

namespace engine::sdl {

/// True when `renderer` is an OpenGL renderer whose driver names a processor rasteriser.
bool drawsOnProcessor(SDL_Renderer* renderer);

/// True when the player or a benchmark chose the renderer (SDL_RENDER_DRIVER is set).
bool rendererChosenByEnvironment();

}  // namespace engine::sdl
