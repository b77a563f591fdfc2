// TextureCache: the GPU copies of the pictures, by the engine's texture id. A picture is loaded
// (SDL_image) the first time a frame draws it and released once no frame has drawn it for a
// while. A missing or unreadable picture is drawn as a magenta checker square.
#pragma once

#include "engine/sdl/QuadTrim.h"

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {
class Engine;
}

namespace engine::sdl {

class TextureCache {
public:
    /// The pictures of this engine's assets, on this renderer.
    TextureCache(SDL_Renderer* renderer, Engine& engine) : renderer_(renderer), engine_(engine) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The texture for an Assets texture id, marked as used in `frame`; the placeholder when the
    /// picture is missing or broken; nullptr for an id the engine does not know.
    SDL_Texture* get(int id, uint64_t frame);
    /// True when the picture with this id has no translucent pixel (it may be drawn without blending).
    bool isOpaque(int id) const {
        return id >= 0 && static_cast<size_t>(id) < entries_.size() && entries_[static_cast<size_t>(id)].opaque;
    }
    /// Where the picture with this id has visible pixels (nothing known for an id not loaded).
    const VisibleArea& visibleArea(int id) const {
        static const VisibleArea whole;
        return id >= 0 && static_cast<size_t>(id) < entries_.size() ? entries_[static_cast<size_t>(id)].visible : whole;
    }
    /// Releases every texture not drawn since `frame - maxAge`.
    void releaseUnused(uint64_t frame, uint64_t maxAge);
    /// Number of picture textures held (the placeholder not counted).
    size_t loadedCount() const;
    /// The shared placeholder: a 64 x 64 checker of magenta and dark grey squares.
    SDL_Texture* placeholder();

private:
    struct Entry {
        SDL_Texture* texture = nullptr;  // nullptr = not loaded
        bool isPlaceholder = false;
        bool failed = false;             // loading failed once: stay on the placeholder
        bool opaque = false;             // every pixel has full alpha
        VisibleArea visible;             // the part of the picture worth drawing
        uint64_t lastUse = 0;
    };
    SDL_Renderer* renderer_;
    Engine& engine_;
    std::vector<Entry> entries_;
    SDL_Texture* placeholder_ = nullptr;
};

}  // namespace engine::sdl
