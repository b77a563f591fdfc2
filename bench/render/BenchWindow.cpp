/*
 * Opens an SDL window with a renderer for timing, and turns measured seconds into millisecond
 * statistics. A failed constructor leaves renderer_ null, which ok() reports, so callers check it
 * before drawing. A timed frame reads now(), draws, calls presentAndFinish() and reads now()
 * again; summarize() reduces the collected differences.
 */
#include "BenchWindow.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace bench {

BenchWindow::BenchWindow() {
    // SDL reads the render hints when it creates the renderer, so they must be set before that.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    window_ = SDL_CreateWindow("Quorrin render bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1024, 768,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    if (window_ == nullptr) {
        std::fprintf(stderr, "no window: %s\n", SDL_GetError());
        return;
    }
    // No vsync: the frame time is the work, not the display's refresh.
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (renderer_ == nullptr) {
        std::fprintf(stderr, "no OpenGL renderer: %s\n", SDL_GetError());
        return;
    }
    // Looked up after the renderer exists, since the lookup needs its OpenGL context.
    glFinish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
}

BenchWindow::~BenchWindow() {
    // The renderer goes before the window it draws into.
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
}

std::string BenchWindow::rendererName() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    return info.name != nullptr ? info.name : "?";
}

void BenchWindow::presentAndFinish() {
    SDL_RenderPresent(renderer_);
    if (glFinish_ != nullptr) {
        glFinish_();
    } else {
        // Without glFinish a one-pixel read-back waits for the GPU as well.
        Uint32 pixel = 0;
        SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    }
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
    }
}

double now() { return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency()); }

FrameTimes summarize(std::vector<double> t) {
    FrameTimes out;
    if (t.empty()) return out;
    std::sort(t.begin(), t.end());
    // An even count takes the upper middle sample: index 300 of 600.
    out.median = t[t.size() / 2] * 1000.0;
    // 600 samples give index 594; 30 give 29, the slowest.
    out.p99 = t[std::min(t.size() - 1, static_cast<size_t>(static_cast<double>(t.size()) * 0.99))] * 1000.0;
    out.mean = std::accumulate(t.begin(), t.end(), 0.0) / static_cast<double>(t.size()) * 1000.0;
    return out;
}

}  // namespace bench
