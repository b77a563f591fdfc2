// FrameRenderer: draws the engine's DrawList with an SDL renderer (OpenGL in the window, software
// for headless screenshots). The part of the design space the view shows is mapped over the
// whole output; consecutive triangles with the same picture and blending go to the GPU in
// one SDL_RenderGeometry call.
#pragma once

#include "engine/DrawList.h"
#include "engine/sdl/DirectCopy.h"
#include "engine/sdl/FontCache.h"
#include "engine/sdl/TextCache.h"
#include "engine/sdl/TextureCache.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Engine;
}

namespace engine::sdl {

/// The scaled copies a new scene's first frame will blend, made in the passes before it, within a
/// budget of time (SDL's performance counter).
struct CopiesAhead {
    Uint64 start = 0, budget = 0;
    double ticksPerPixel = 0;  // what a copy took lately, per pixel made: one that would not fit waits
    bool made = false;         // at least one copy was made
    bool complete = true;      // none was left for want of time
};

class FrameRenderer {
public:
    /// Frames a picture or label may go undrawn before its texture is released (3 s at 60 Hz).
    static constexpr uint64_t kKeepFrames = 180;
    /// Time a frame may spend making textures of pictures decoded ahead.
    static constexpr double kPrefetchSeconds = 0.003;

    FrameRenderer(SDL_Renderer* renderer, Engine& engine, std::shared_ptr<FontCache> fonts);
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    /// Clears the output to black and draws the list; `shown` is the part of the design space
    /// that covers the whole output (View::shownArea).
    void draw(const DrawList& list, Rect shown);
    /// The same with the design area at the origin stretched over the output.
    void draw(const DrawList& list, Size design) { draw(list, Rect{0, 0, design.width, design.height}); }
    /// Draws only the parts of the list inside `regions` (design units) over the picture already
    /// on the output: each part is cleared to black and drawn clipped, exactly as a whole frame
    /// would draw it. The output must still hold the frame drawn before (a render target, or the
    /// software renderer's surface). Returns the pixel rectangles redrawn.
    std::vector<SDL_Rect> drawRegions(const DrawList& list, Rect shown, const std::vector<Rect>& regions);
    std::vector<SDL_Rect> drawRegions(const DrawList& list, Size design, const std::vector<Rect>& regions) {
        return drawRegions(list, Rect{0, 0, design.width, design.height}, regions);
    }

    /// Makes textures of the list's pictures that have none yet, until `budgetSeconds` is spent
    /// (at least one); true when every picture already had one, so that the list draws at once.
    /// The browser draws a frame of new pictures in the frame after the one that made them: two
    /// shorter tasks of the page rather than one long one.
    bool loadPictures(const DrawList& list, double budgetSeconds);

    /// The desktop's way: true when every picture of the list has its texture. The missing ones
    /// are decoded on the worker first, and those decoded get their texture until `budgetSeconds`
    /// is spent (at least one), so that no frame reads or decodes a file; until then the window
    /// keeps the picture it shows. False too in the call that made the last of them: the frame
    /// is drawn in a pass of its own. With `labelsAt` (a new scene's first frame, shown over that
    /// design area) its labels are rendered ahead the same way, and then (software renderer) the
    /// scaled copies of its pictures are made: that frame blends the whole window as it is.
    bool picturesReady(const DrawList& list, double budgetSeconds, const Rect* labelsAt = nullptr);

    /// Off: draw() and drawRegions() make no textures ahead; the owner calls makeAhead when the
    /// frame is out, with what the pass has left (the window's loop).
    void setMakesAheadInDraw(bool on) { makesAheadInDraw_ = on; }
    /// Starts decoding the engine's upcoming pictures and makes textures of those decoded, for
    /// up to `budgetSeconds` (TextureCache::prefetch).
    void makeAhead(double budgetSeconds) { textures_.prefetch(budgetSeconds); }

    /// Cutting quads down to the visible part of their pictures (on by default; off for comparisons).
    void setTrimming(bool on) { trimming_ = on; }
    /// Software renderer: the surface it draws on, when it was made for one (a window's surface
    /// is found through the window), so that 1:1 copies are written there directly (DirectCopies).
    void setSoftwareTarget(SDL_Surface* surface) { direct_ = DirectCopies(renderer_, surface); }
    /// Leaves every copy to SDL's own blitter (off: for comparisons).
    void setDirectCopies(bool on) { direct_.setEnabled(on); }

    /// Counts of the last frame: runs of one picture and blending (one GPU call each with OpenGL),
    /// SDL draw calls, triangles drawn and triangles skipped as fully transparent, and the
    /// software renderer's copies written directly (DirectCopies).
    struct Stats {
        int batches = 0;
        int geometryCalls = 0;
        int skippedTransparent = 0;
        int trimmedQuads = 0;
        int invisibleQuads = 0;
        int triangles = 0;
        int directCopies = 0;
    };
    const Stats& stats() const { return stats_; }
    /// Releases the pictures and labels the last drawn frame did not use (after a scene change).
    void releaseUnusedNow() {
        textures_.releaseUnused(frame_, 0);
        texts_.releaseUnused(frame_, 0);
    }
    TextureCache& textures() { return textures_; }
    TextCache& texts() { return texts_; }
    SDL_Renderer* renderer() const { return renderer_; }

private:
    // Draws the list inside `area` (pixels), or over the whole output when it is nullptr.
    void drawWithin(const DrawList& list, const SDL_Rect* area);
    bool setScale(Rect shown);
    // Grows `area` until no picture copy of the software renderer is cut by its edge: SDL scales
    // a cut copy from a rounded part of the picture, which would not match the whole frame.
    void growOverCutCopies(const std::vector<SDL_Rect>& copies, SDL_Rect& area) const;
    // False when the command draws nowhere inside the area being redrawn (or `area`).
    bool touchesArea(const DrawList& list, const DrawCommand& c) const;
    bool touchesArea(const DrawList& list, const DrawCommand& c, const SDL_Rect* area) const;
    // True when the first thing the list draws in `area` is an opaque picture copied over all of
    // it (software renderer): clearing it to black first would be wasted.
    bool coveredByFirstPicture(const DrawList& list, const SDL_Rect& area);
    void flush();
    void addVertices(const Vertex* v, uint32_t count);
    void addTrimmed(const Vertex* v, uint32_t count, const UvRect& visible);
    void drawText(const DrawList& list, const DrawCommand& c);
    void pushClip(const Rect& r);
    void popClip();
    void applyClip();
    SDL_Rect toPixels(const Rect& r) const;

    SDL_Renderer* renderer_;
    bool trimming_ = true;
    bool makesAheadInDraw_ = true;
    bool software_ = false;  // SDL's software renderer: textured triangles go through SoftwareGeometry
    TextureCache textures_;
    TextCache texts_;
    DirectCopies direct_;
    std::vector<SDL_Vertex> batch_;
    std::vector<SDL_Vertex> scratch_;
    SDL_Texture* batchTexture_ = nullptr;
    int batchPicture_ = -1;  // the picture id of the batch; -1 for a label
    SDL_BlendMode batchBlend_ = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Rect> clips_;
    const SDL_Rect* area_ = nullptr;         // the part being redrawn, or nullptr for the whole output
    std::vector<SDL_Rect>* copies_ = nullptr;  // when set, the software copies are listed, not drawn
    CopiesAhead* ahead_ = nullptr;             // ... and, when set too, the scaled ones made ahead
    double scaleTicksPerPixel_ = 0;            // what making a scaled copy took lately (CopiesAhead)
    float sx_ = 1, sy_ = 1, outH_ = 768;
    float ox_ = 0, oy_ = 0;  // the design point at the output's bottom-left corner
    int outW_ = 1024;
    uint64_t frame_ = 0;
    Stats stats_;
};

}  // namespace engine::sdl
