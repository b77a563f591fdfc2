// TextureCache: the GPU copies of the pictures, by the engine's texture id. A picture is loaded
// (SDL_image) the first time a frame draws it and released once no frame has drawn it for a
// while. A missing or unreadable picture is drawn as a magenta checker square. With SDL's
// software renderer an opaque picture is kept in the output's own pixel format (its copy is a
// plain memory copy) and pictures are also kept at the sizes they are drawn at (ScaledPictures).
#pragma once

#include "engine/sdl/PictureDecoder.h"
#include "engine/sdl/QuadTrim.h"
#include "engine/sdl/ScaledPictures.h"
#include "engine/sdl/TurnedPictures.h"

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {
class Engine;
struct PictureInfo;
}

namespace engine::sdl {

class TextureCache {
public:
    /// The pictures of this engine's assets, on this renderer.
    TextureCache(SDL_Renderer* renderer, Engine& engine);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The texture for an Assets texture id, marked as used in `frame`; the placeholder when the
    /// picture is missing or broken; nullptr for an id the engine does not know.
    SDL_Texture* get(int id, uint64_t frame);
    /// Without waiting for the file: true when the picture has its texture (or the placeholder).
    /// Otherwise it is decoded on the worker, ahead of the pictures decoded ahead, and with
    /// `mayMake` its texture is made here once it is decoded. Where nothing is decoded ahead
    /// (no threads) this is get().
    bool getWithoutWaiting(int id, uint64_t frame, bool mayMake);
    /// True when the picture with this id has no translucent pixel (it may be drawn without blending).
    bool isOpaque(int id) const {
        return id >= 0 && static_cast<size_t>(id) < entries_.size() && entries_[static_cast<size_t>(id)].opaque;
    }
    /// Where the picture with this id has visible pixels (nothing known for an id not loaded).
    const VisibleArea& visibleArea(int id) const {
        static const VisibleArea whole;
        return id >= 0 && static_cast<size_t>(id) < entries_.size() ? entries_[static_cast<size_t>(id)].visible : whole;
    }
    /// Software renderer only: the part `src` of the picture at w x h pixels, mirrored by `flip`,
    /// for a 1:1 copy (see ScaledPictures); a fill for a one-colour picture.
    ScaledCopy scaled(int id, const SDL_Rect& src, int w, int h, SDL_RendererFlip flip, uint64_t frame);
    bool servesScaled(int w, int h) const { return software_ && scaled_.serves(w, h); }
    /// Software renderer only: true when scaled() has this copy without scaling anything.
    bool keepsScaled(int id, const SDL_Rect& src, int w, int h, SDL_RendererFlip flip) const;
    /// Software renderer only: makes the copy scaled() will give, now (ScaledPictures::makeAhead).
    void scaleAhead(int id, const SDL_Rect& src, int w, int h, SDL_RendererFlip flip, uint64_t frame);
    /// Software renderer only: the texels of a turned quad of the picture (`texture` is its
    /// texture), kept while it is drawn (see TurnedPictures); nullptr when not served.
    const TurnedRaster* turned(int id, SDL_Texture* texture, const SDL_Vertex* quad, const std::vector<SDL_Vertex>& triangles,
                               uint64_t frame);
    /// Turned copies held.
    size_t turnedCount() const { return turned_.keptCount(); }
    /// The output's size in pixels (scaled copies far larger than it are left to SDL).
    void setOutputSize(int w, int h) { scaled_.setOutputSize(w, h); }
    /// Scaled copies held.
    size_t scaledCount() const { return scaled_.keptCount(); }
    /// Before a frame: starts decoding the engine's upcoming pictures on the worker when their
    /// list changed, and makes textures of those decoded meanwhile, for up to `budgetSeconds`
    /// (at least one; none when it is 0).
    /// Upcoming pictures are kept until the list changes.
    void prefetch(double budgetSeconds);
    /// Releases every texture not drawn since `frame - maxAge` (upcoming pictures stay).
    void releaseUnused(uint64_t frame, uint64_t maxAge);
    /// True when the picture with this id has its texture (or the placeholder) now.
    bool loaded(int id) const {
        return id >= 0 && static_cast<size_t>(id) < entries_.size() && entries_[static_cast<size_t>(id)].texture != nullptr;
    }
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
        std::optional<SDL_Color> colour; // the one colour of a one-pixel picture
        std::vector<RowSpan> spans;      // software renderer: where each row has pixels to blend
        bool upcoming = false;           // on the engine's upcoming list: kept
        uint64_t lastUse = 0;
    };
    SDL_Texture* upload(SDL_Surface* argb, bool opaque);
    // Takes what the worker decoded so far into ready_; the picture's place there, or its end.
    std::vector<DecodedPicture>::iterator findDecoded(int id);
    // The picture is drawn as the placeholder: marked so, no file, failed once or too large.
    bool showsPlaceholder(Entry& e, const PictureInfo& info);
    // The picture from the worker (done, or waited for); nothing when it is not there.
    std::optional<DecodedPicture> takeDecoded(int id);
    // A texture of the decoded picture in the entry; the placeholder when it failed.
    void install(Entry& e, DecodedPicture d);
    // The entry takes a texture made of the decoded picture (nullptr: it failed).
    void adopt(Entry& e, DecodedPicture& d, SDL_Texture* t);
    // Software: a large picture's texture is made in one frame and filled a band of rows a
    // frame after, so that no frame copies a whole window's worth of pixels for it.
    struct Partial {
        DecodedPicture d;
        SDL_Texture* texture = nullptr;
        int rows = 0;  // rows filled so far
    };
    bool startPartial(DecodedPicture& d);
    // Fills `rows` more rows (all that are left when negative); adopted into its entry when full.
    void fillPartial(int rows);

    SDL_Renderer* renderer_;
    Engine& engine_;
    bool software_ = false;
    Uint32 opaqueFormat_ = SDL_PIXELFORMAT_ARGB8888;  // what an opaque picture is kept in
    ScaledPictures scaled_;
    TurnedPictures turned_;
    std::vector<DecodedPicture> ready_;  // decoded, waiting for a texture
    std::optional<Partial> partial_;     // the large picture being filled
    double secondsPerPixel_ = 0.0;       // what making a texture took lately, per pixel (the slowest, fading)
    uint64_t upcomingSeen_ = 0;
    PictureDecoder decoder_;  // last: its worker stops before the rest goes
    std::vector<Entry> entries_;
    SDL_Texture* placeholder_ = nullptr;
};

}  // namespace engine::sdl
