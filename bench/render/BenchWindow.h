// The benchmark's window: 1024 x 768, SDL's OpenGL renderer without vsync, and a way to wait
// until the GPU has really finished a frame (glFinish) so that frame times are honest.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

namespace bench {

class BenchWindow {
public:
    BenchWindow();
    ~BenchWindow();
    BenchWindow(const BenchWindow&) = delete;
    BenchWindow& operator=(const BenchWindow&) = delete;
    bool ok() const { return renderer_ != nullptr; }
    SDL_Renderer* renderer() const { return renderer_; }
    std::string rendererName() const;
    /// Presents and waits for the GPU to finish everything drawn.
    void presentAndFinish();

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    void (*glFinish_)() = nullptr;
};

/// Seconds on the high-resolution clock.
double now();

/// Median and 99th percentile of frame times, in milliseconds.
struct FrameTimes {
    double median = 0, p99 = 0, mean = 0;
};
FrameTimes summarize(std::vector<double> secondsPerFrame);

}  // namespace bench
