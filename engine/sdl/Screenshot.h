// Frames as pictures: an offscreen canvas (SDL's software renderer drawing into a surface, no
// window or display needed) for the scripted mode, and PNG saving for both modes.
#pragma once

#include "engine/DrawList.h"
#include "engine/sdl/FontCache.h"
#include "engine/sdl/FrameRenderer.h"

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace engine::sdl {

class OffscreenCanvas {
public:
    /// A canvas of the window's size in pixels (clamped to 1..16384).
    OffscreenCanvas(int width, int height, Engine& engine, std::shared_ptr<FontCache> fonts);
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    /// False when the canvas could not be made (logged).
    bool ok() const { return renderer_ != nullptr; }
    /// Draws the list onto the canvas, `shown` covering it (finished when this returns).
    void draw(const DrawList& list, Rect shown);
    void draw(const DrawList& list, Size design) { draw(list, Rect{0, 0, design.width, design.height}); }
    /// Redraws only `regions` (design units) over the picture drawn before (finished when this returns).
    void drawRegions(const DrawList& list, Rect shown, const std::vector<Rect>& regions);
    void drawRegions(const DrawList& list, Size design, const std::vector<Rect>& regions) {
        drawRegions(list, Rect{0, 0, design.width, design.height}, regions);
    }
    /// The pixels drawn last.
    SDL_Surface* surface() const { return surface_; }
    FrameRenderer* frameRenderer() const { return frame_.get(); }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<FrameRenderer> frame_;
};

/// Saves the surface as a PNG file; false with one log line when it cannot be written.
bool savePng(SDL_Surface* surface, const std::string& path);
/// Copies what the renderer has drawn so far (its whole output) into a new surface; nullptr on failure.
SDL_Surface* readOutput(SDL_Renderer* renderer);

}  // namespace engine::sdl
