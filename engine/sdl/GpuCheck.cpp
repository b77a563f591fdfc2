/*
 * Tells a host whether drawing already happens on the processor, by asking SDL for the backend and
 * then the OpenGL driver for its own name. A question that cannot be answered counts as no.
 */
#include "engine/sdl/GpuCheck.h"

#include <SDL.h>

#include <array>
#include <cstdlib>
#include <cstring>

namespace engine::sdl {

namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER
using GlGetString = const unsigned char* (*)(unsigned);

}  // namespace

bool drawsOnProcessor(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (renderer == nullptr || SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr) return false;
    // Only the first six characters are compared, so "opengles2" passes as well as "opengl".
    if (std::strncmp(info.name, "opengl", 6) != 0) return false;
    // The renderer's context is current right after it was made.
    auto getString = reinterpret_cast<GlGetString>(SDL_GL_GetProcAddress("glGetString"));
    if (getString == nullptr) return false;
    const auto* name = reinterpret_cast<const char*>(getString(kGlRenderer));
    if (name == nullptr) return false;
    constexpr std::array<const char*, 4> kProcessorRasterisers{"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"};
    for (const char* r : kProcessorRasterisers) {
        if (std::strstr(name, r) != nullptr) return true;
    }
    return false;
}

bool rendererChosenByEnvironment() {
    const char* chosen = std::getenv("SDL_RENDER_DRIVER");
    // A variable that is set but blank counts as no choice.
    return chosen != nullptr && *chosen != '\0';
}

}  // namespace engine::sdl
