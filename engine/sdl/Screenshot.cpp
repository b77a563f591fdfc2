// Software rendering into a surface, and PNG files with SDL_image.
#include "engine/sdl/Screenshot.h"

#include "engine/Log.h"
#include "engine/host/SafeFile.h"

#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace engine::sdl {

// Draws lists with SDL's software renderer into a surface in memory, and turns surfaces into PNG
// files and a renderer's output into a surface. The constructor builds surface, renderer and frame
// renderer in that order, each resting on the one before, and the destructor takes them down in
// reverse. If a step fails the canvas stays without a renderer, ok() is false and the draw calls
// do nothing.
OffscreenCanvas::OffscreenCanvas(int width, int height, Engine& engine, std::shared_ptr<FontCache> fonts) {
    width = std::clamp(width, 1, 16384);
    height = std::clamp(height, 1, 16384);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888);
    if (surface_ != nullptr) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (renderer_ == nullptr) {
        engine::log("offscreen canvas of %d x %d could not be made: %s", width, height, SDL_GetError());
        return;
    }
    frame_ = std::make_unique<FrameRenderer>(renderer_, engine, std::move(fonts));
    frame_->setSoftwareTarget(surface_);
}

OffscreenCanvas::~OffscreenCanvas() {
    frame_.reset();  // its textures belong to the renderer
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
}

void OffscreenCanvas::draw(const DrawList& list, Rect shown) {
    if (!ok()) return;
    frame_->draw(list, shown);
    // SDL may queue draw commands; without the flush the surface could still lack the last of them
    // when it is read.
    SDL_RenderFlush(renderer_);
}

void OffscreenCanvas::drawRegions(const DrawList& list, Rect shown, const std::vector<Rect>& regions) {
    if (!ok()) return;
    frame_->drawRegions(list, shown, regions);
    SDL_RenderFlush(renderer_);
}

bool savePng(SDL_Surface* surface, const std::string& path) {
    if (surface == nullptr) return false;
    // Through a file made anew and renamed over the target: a link at either name is never followed.
    return replaceFile(path, [surface, &path](int fd) {
        // The stream gets a duplicate of the descriptor, so closing the stream leaves `fd` open
        // for replaceFile().
        const int own = ::dup(fd);
        FILE* file = own >= 0 ? ::fdopen(own, "wb") : nullptr;
        if (file == nullptr) {
            if (own >= 0) ::close(own);
            return false;
        }
        SDL_RWops* rw = SDL_RWFromFP(file, SDL_TRUE);  // closes the FILE with it
        // The final 1 makes SDL_image close `rw`, and the FILE with it, on success and on failure.
        // Only when `rw` was never made is the FILE closed by hand.
        if (rw == nullptr || IMG_SavePNG_RW(surface, rw, 1) != 0) {
            engine::log("could not save %s: %s", path.c_str(), IMG_GetError());
            if (rw == nullptr) std::fclose(file);
            return false;
        }
        return true;
    });
}

// The caller owns the returned surface and frees it with SDL_FreeSurface.
SDL_Surface* readOutput(SDL_Renderer* renderer) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_XRGB8888);
    if (s == nullptr) return nullptr;
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_XRGB8888, s->pixels, s->pitch) != 0) {
        engine::log("could not read the frame: %s", SDL_GetError());
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

}  // namespace engine::sdl
