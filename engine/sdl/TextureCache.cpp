// Picture textures on demand, released by age.
#include "engine/sdl/TextureCache.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/sdl/PictureLimit.h"

#include <algorithm>

namespace engine::sdl {

namespace {

// The pixel format of what the renderer draws on, when it is one a picture can be kept in.
Uint32 outputFormat(SDL_Renderer* renderer) {
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    // Without a window the software renderer draws on a picture of the screenshot's format.
    const Uint32 format = window != nullptr ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_XRGB8888};
    // Only these two 32-bit formats without alpha are taken over; a window in another one, such as
    // RGB565, gets ARGB8888 pictures.
    const bool plain = format == SDL_PIXELFORMAT_XRGB8888 || format == SDL_PIXELFORMAT_XBGR8888;
    return plain ? format : Uint32{SDL_PIXELFORMAT_ARGB8888};
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, Engine& engine) : renderer_(renderer), engine_(engine), scaled_(renderer) {
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (software_) {
        opaqueFormat_ = outputFormat(renderer);
        // The decoder is given the same format that startPartial() and upload() compare opaque
        // pictures with.
        decoder_.setOpaqueFormat(opaqueFormat_);
    }
}

// Surfaces still waiting in ready_ or partial_ belong to this class and are freed here. Entries
// showing the placeholder share one texture, so they are skipped and it is destroyed once at the
// end.
TextureCache::~TextureCache() {
    for (DecodedPicture& d : ready_) SDL_FreeSurface(d.pixels);
    if (partial_) {
        SDL_FreeSurface(partial_->d.pixels);
        SDL_DestroyTexture(partial_->texture);
    }
    for (Entry& e : entries_) {
        if (e.texture != nullptr && !e.isPlaceholder) {
            scaled_.forget(e.texture);
            turned_.forget(e.texture);
            SDL_DestroyTexture(e.texture);
        }
    }
    if (placeholder_ != nullptr) SDL_DestroyTexture(placeholder_);
}

// Made on first use and shared by all entries that need it, which is why isPlaceholder guards each
// destroy. If making it fails, nullptr is returned and the next call tries again.
SDL_Texture* TextureCache::placeholder() {
    if (placeholder_ != nullptr) return placeholder_;
    constexpr int kSize = 64, kCell = 8;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
    if (s == nullptr) return nullptr;
    const Uint32 magenta = SDL_MapRGBA(s->format, 255, 0, 255, 255);
    const Uint32 dark = SDL_MapRGBA(s->format, 40, 40, 40, 255);
    for (int y = 0; y < kSize; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        // Cells of 8 pixels alternate: (0,0) is magenta, (8,0) has cell sum 1 and is dark, (8,8)
        // has sum 2 and is magenta again.
        for (int x = 0; x < kSize; ++x) row[x] = ((x / kCell + y / kCell) % 2 == 0) ? magenta : dark;
    }
    placeholder_ = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (placeholder_ != nullptr) SDL_SetTextureBlendMode(placeholder_, SDL_BLENDMODE_BLEND);
    return placeholder_;
}

// Gives the texture in this very call, whatever it takes: it finishes a partly filled picture,
// takes a decoded one, waits for the worker, or as a last resort decodes the file here.
SDL_Texture* TextureCache::get(int id, uint64_t frame) {
    if (id < 0) return nullptr;
    // Ids index entries_ directly. Growing it may move the entries, so the reference is taken only
    // afterwards.
    if (static_cast<size_t>(id) >= entries_.size()) entries_.resize(static_cast<size_t>(id) + 1);
    Entry& e = entries_[static_cast<size_t>(id)];
    e.lastUse = frame;
    if (e.texture != nullptr) return e.texture;
    // The engine outlives the renderers; past its end there is nothing left to draw.
    if (!Engine::exists() || &Engine::get() != &engine_) return nullptr;
    const PictureInfo& info = engine_.assets().pictureById(id);
    if (info.id != id) return nullptr;
    if (showsPlaceholder(e, info)) {
        e.texture = placeholder();
        e.isPlaceholder = true;
        return e.texture;
    }
    if (partial_ && partial_->d.id == id) {
        // Finishing goes through adopt() into this same entry. The id already has its place, so
        // entries_ does not grow and e stays valid.
        fillPartial(-1);  // needed now: the rest of its rows at once
        if (e.texture != nullptr) return e.texture;
    }
    std::optional<DecodedPicture> ahead = takeDecoded(id);
    install(e, ahead ? std::move(*ahead) : decodePicture(id, info.path));
    return e.texture;
}

// False means "not yet, ask again in a later frame". A picture already loaded returns at once
// without its last use being marked; only get() does that.
bool TextureCache::getWithoutWaiting(int id, uint64_t frame, bool mayMake) {
    if (id < 0 || loaded(id)) return true;
    if (!PictureDecoder::available() || !Engine::exists() || &Engine::get() != &engine_) {
        get(id, frame);
        return true;
    }
    const PictureInfo& info = engine_.assets().pictureById(id);
    if (info.id != id) return true;  // no such picture: drawn as nothing
    if (static_cast<size_t>(id) >= entries_.size()) entries_.resize(static_cast<size_t>(id) + 1);
    const bool placeholder = showsPlaceholder(entries_[static_cast<size_t>(id)], info);
    const bool decoded = (partial_ && partial_->d.id == id) || findDecoded(id) != ready_.end();
    if (placeholder || decoded) {
        // The placeholder needs no decoding or upload of its own, so it is given even when mayMake
        // is false.
        if (!mayMake && !placeholder) return false;
        get(id, frame);
        return true;
    }
    decoder_.request(id, info.path, true);
    return false;
}

// The returned iterator holds only until ready_ changes again, and a further call may add to it.
std::vector<DecodedPicture>::iterator TextureCache::findDecoded(int id) {
    for (DecodedPicture& d : decoder_.take()) ready_.push_back(std::move(d));
    return std::find_if(ready_.begin(), ready_.end(), [id](const DecodedPicture& d) { return d.id == id; });
}

bool TextureCache::showsPlaceholder(Entry& e, const PictureInfo& info) {
    // Too large is found once (and logged once): it stays failed.
    if (!e.failed && !info.placeholder && !fitsRenderer(renderer_, info)) e.failed = true;
    return info.placeholder || info.path.empty() || e.failed;
}

// Hands over the pixels along with the picture: it leaves ready_, and the caller must free or
// install it. A picture the worker still has is waited for rather than decoded a second time.
std::optional<DecodedPicture> TextureCache::takeDecoded(int id) {
    auto found = findDecoded(id);
    if (found != ready_.end()) {
        DecodedPicture d = std::move(*found);
        ready_.erase(found);
        return d;
    }
    return decoder_.has(id) ? decoder_.waitFor(id) : std::nullopt;
}

void TextureCache::install(Entry& e, DecodedPicture d) {
    SDL_Texture* t = d.pixels != nullptr ? upload(d.pixels, d.opaque) : nullptr;
    // Read right after the upload, before another SDL call can replace the message; adopt() logs
    // it.
    if (d.pixels != nullptr && t == nullptr) d.error = SDL_GetError();
    adopt(e, d, t);
}

// On true, d has been moved into partial_, which then owns its pixels; on false, d is untouched
// and the caller installs it whole. There is one such slot, so prefetch() calls this only when it
// is empty.
bool TextureCache::startPartial(DecodedPicture& d) {
    // Pictures of about a quarter of a window and more; in the format their texture keeps.
    constexpr long kLargePixels = 256L * 1024;
    // The limit is 262144 pixels: 512 x 512 just reaches it, 511 x 512 is made whole. One-colour
    // pictures are drawn as fills and gain nothing from bands.
    if (!software_ || d.pixels == nullptr || d.colour || static_cast<long>(d.pixels->w) * d.pixels->h < kLargePixels) return false;
    const Uint32 format = d.pixels->format->format;
    // Bands are copied as they are, without conversion, so the pixels must already be in the
    // format upload() would choose.
    if (d.opaque ? format != opaqueFormat_ : format != SDL_PIXELFORMAT_ARGB8888) return false;
    SDL_Texture* t = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, d.pixels->w, d.pixels->h);
    if (t == nullptr) return false;
    partial_ = Partial{std::move(d), t, 0};
    return true;
}

void TextureCache::fillPartial(int rows) {
    if (!partial_) return;
    Partial& p = *partial_;
    const SDL_Surface* s = p.d.pixels;
    // Never past the last row: with 1000 rows, 990 filled and 16 asked for, n is 10.
    const int n = rows < 0 ? s->h - p.rows : std::min(rows, s->h - p.rows);
    const SDL_Rect band{0, p.rows, s->w, n};
    if (n > 0 && SDL_UpdateTexture(p.texture, &band, static_cast<const Uint8*>(s->pixels) + static_cast<size_t>(p.rows) * s->pitch,
                                   s->pitch) != 0) {
        // Made whole instead, the ordinary way.
        SDL_DestroyTexture(p.texture);
        p.texture = nullptr;
        // Counts as full, so the code below goes on to the end, where the missing texture sends
        // the picture to install().
        p.rows = s->h;
    }
    p.rows += n;
    if (p.rows < s->h) return;
    // Moved out and the slot cleared first, so partial_ no longer refers to pixels that are freed
    // below.
    Partial done = std::move(p);
    partial_.reset();
    if (static_cast<size_t>(done.d.id) >= entries_.size()) entries_.resize(static_cast<size_t>(done.d.id) + 1);
    Entry& e = entries_[static_cast<size_t>(done.d.id)];
    // A texture the entry already has stays, since it may be in use; the new one and the pixels
    // are dropped.
    if (e.texture != nullptr) {
        SDL_DestroyTexture(done.texture);
        SDL_FreeSurface(done.d.pixels);
        return;
    }
    if (done.texture == nullptr) {
        install(e, std::move(done.d));
        return;
    }
    adopt(e, done.d, done.texture);
}

// Takes over both the texture and the pixels. The row spans are read from the pixels, so they must
// be gathered before the surface is freed.
void TextureCache::adopt(Entry& e, DecodedPicture& d, SDL_Texture* t) {
    e.spans.clear();
    if (t != nullptr && software_ && !d.opaque && d.pixels->format->format == SDL_PIXELFORMAT_ARGB8888) {
        e.spans = rowSpans(static_cast<const Uint8*>(d.pixels->pixels), d.pixels->pitch, d.pixels->w, d.pixels->h);
    }
    SDL_FreeSurface(d.pixels);
    d.pixels = nullptr;
    if (t == nullptr) {
        const PictureInfo& info = engine_.assets().pictureById(d.id);
        engine::log("picture \"%s\" could not be loaded (%s); showing a placeholder", info.name.c_str(), d.error.c_str());
        // Lasts beyond releaseUnused(), so a broken file is neither decoded nor logged again.
        e.failed = true;
        e.texture = placeholder();
        e.isPlaceholder = true;
        return;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    e.texture = t;
    e.isPlaceholder = false;
    e.opaque = d.opaque;
    e.visible = d.visible;
    e.colour = d.colour;
}

// Works in two stages: a changed upcoming list replaces the queued requests, then decoded pictures
// become textures within the budget. At most one large picture is being filled at a time, and it
// is finished before the next one is begun.
void TextureCache::prefetch(double budgetSeconds) {
    if (!Engine::exists() || &Engine::get() != &engine_) return;
    Assets& assets = engine_.assets();
    if (assets.upcomingVersion() != upcomingSeen_) {
        upcomingSeen_ = assets.upcomingVersion();
        decoder_.cancelQueued();
        // Pictures that left the list lose their protection and age like the others; those still
        // on it are marked again below.
        for (Entry& e : entries_) e.upcoming = false;
        for (const int id : assets.upcoming()) {
            if (id < 0) continue;
            if (static_cast<size_t>(id) >= entries_.size()) entries_.resize(static_cast<size_t>(id) + 1);
            Entry& e = entries_[static_cast<size_t>(id)];
            e.upcoming = true;
            const PictureInfo& info = assets.pictureById(id);
            if (e.texture != nullptr || e.failed || info.id != id || info.placeholder || info.path.empty()) continue;
            if (!fitsRenderer(renderer_, info) || decoder_.has(id) || (partial_ && partial_->d.id == id)) continue;
            if (std::any_of(ready_.begin(), ready_.end(), [id](const DecodedPicture& d) { return d.id == id; })) continue;
            decoder_.request(id, info.path);
        }
    }
    // Textures of what the worker decoded, a few milliseconds' worth a frame.
    for (DecodedPicture& d : decoder_.take()) ready_.push_back(std::move(d));
    // Decoded pictures have been collected by now, so with no budget they wait in ready_ for get()
    // or a later frame.
    if (budgetSeconds <= 0) return;
    const Uint64 start = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const auto spent = [&] { return static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency; };
    // What a frame spends here is measured as it goes, per pixel (the slowest lately, fading).
    const auto measured = [this](double took, double pixels) {
        // A slow upload counts at once, a faster one only gradually: after 8 ns per pixel, a
        // measurement of 2 gives 6, the next 4.5.
        if (pixels > 0) secondsPerPixel_ = std::max(secondsPerPixel_ * 0.75, took / pixels);
    };
    bool made = false;
    while (partial_ || !ready_.empty()) {
        if (partial_) {
            // A band of the large picture being filled, as many rows as the budget leaves.
            const int width = partial_->d.pixels->w;
            const double left = budgetSeconds - spent();
            if (made && left <= 0) break;
            constexpr int kLeastRows = 16;
            const double perRow = secondsPerPixel_ * width;
            // At 10 ns per pixel a row of 1000 takes 10 microseconds, so 2 ms left allow about 200
            // rows. At least 16 are filled, so the picture always advances, also before anything
            // was measured.
            const int rows = perRow > 0 ? std::max(kLeastRows, static_cast<int>(left / perRow)) : kLeastRows;
            const double before = spent();
            fillPartial(rows);
            measured(spent() - before, static_cast<double>(rows) * width);
            made = true;
            continue;
        }
        // One large picture can take the whole budget: after the first of a frame, none is
        // started that would go past it by what such pictures took so far.
        const SDL_Surface* next = ready_.front().pixels;
        const double pixels = next != nullptr ? static_cast<double>(next->w) * next->h : 0.0;
        // With a budget of 4 ms, 3 ms spent and 2 ms expected, the picture waits for the next
        // frame. The first of a frame skips this test, or a picture dearer than the whole budget
        // would never be made.
        if (made && spent() + pixels * secondsPerPixel_ > budgetSeconds) break;
        DecodedPicture d = std::move(ready_.front());
        ready_.erase(ready_.begin());
        Entry& e = entries_[static_cast<size_t>(d.id)];
        // Already has a texture or the placeholder, so only the pixels need freeing; this does not
        // count as the frame's first.
        if (e.texture != nullptr) {
            SDL_FreeSurface(d.pixels);
            continue;
        }
        made = true;
        if (startPartial(d)) continue;
        const double before = spent();
        install(e, std::move(d));
        measured(spent() - before, pixels);
    }
}

// Leaves argb to the caller; only the converted copy is freed here. If the conversion fails, the
// picture is uploaded in the format it has.
SDL_Texture* TextureCache::upload(SDL_Surface* argb, bool opaque) {
    if (!software_) return SDL_CreateTextureFromSurface(renderer_, argb);
    // Software: a texture whose pixels ScaledPictures may read, opaque ones in the output's format.
    SDL_Surface* converted = nullptr;
    if (opaque && opaqueFormat_ != argb->format->format) converted = SDL_ConvertSurfaceFormat(argb, opaqueFormat_, 0);
    SDL_Surface* s = converted != nullptr ? converted : argb;
    SDL_Texture* t = SDL_CreateTexture(renderer_, s->format->format, SDL_TEXTUREACCESS_STREAMING, s->w, s->h);
    if (t != nullptr && SDL_UpdateTexture(t, nullptr, s->pixels, s->pitch) != 0) {
        SDL_DestroyTexture(t);
        t = nullptr;
    }
    SDL_FreeSurface(converted);
    return t;
}

// An empty result means there is no copy to draw from here. One-colour pictures return just their
// colour, before any scaling.
ScaledCopy TextureCache::scaled(int id, const SDL_Rect& src, int w, int h, SDL_RendererFlip flip, uint64_t frame) {
    if (!software_ || id < 0 || static_cast<size_t>(id) >= entries_.size()) return {};
    const Entry& e = entries_[static_cast<size_t>(id)];
    if (e.texture == nullptr) return {};
    if (e.colour) return {nullptr, {}, e.colour};
    if (e.isPlaceholder) return {};
    ScaledCopy copy = scaled_.get(e.texture, src, w, h, flip, frame);
    // The spans describe rows of the unscaled picture, so they go only with that texture. They
    // point into the entry and hold until it is adopted anew or entries_ grows.
    if (copy.texture == e.texture && !e.spans.empty()) copy.spans = e.spans.data();  // the picture itself, 1:1
    return copy;
}

// True also where scaled() would have nothing to scale: no texture, one colour, or the
// placeholder.
bool TextureCache::keepsScaled(int id, const SDL_Rect& src, int w, int h, SDL_RendererFlip flip) const {
    if (!software_ || id < 0 || static_cast<size_t>(id) >= entries_.size()) return true;
    const Entry& e = entries_[static_cast<size_t>(id)];
    return e.texture == nullptr || e.colour || e.isPlaceholder || scaled_.kept(e.texture, src, w, h, flip);
}

void TextureCache::scaleAhead(int id, const SDL_Rect& src, int w, int h, SDL_RendererFlip flip, uint64_t frame) {
    if (!software_ || id < 0 || static_cast<size_t>(id) >= entries_.size()) return;
    const Entry& e = entries_[static_cast<size_t>(id)];
    if (e.texture != nullptr && !e.colour && !e.isPlaceholder) scaled_.makeAhead(e.texture, src, w, h, flip, frame);
}

const TurnedRaster* TextureCache::turned(int id, SDL_Texture* texture, const SDL_Vertex* quad,
                                        const std::vector<SDL_Vertex>& triangles, uint64_t frame) {
    if (!software_ || id < 0 || static_cast<size_t>(id) >= entries_.size()) return nullptr;
    const Entry& e = entries_[static_cast<size_t>(id)];
    // The texture must be the one the entry holds now; a pointer from before a release or reload
    // gets nothing.
    if (e.texture == nullptr || e.texture != texture || e.isPlaceholder) return nullptr;
    return turned_.get(texture, quad, triangles, frame);
}

// Scaled and turned copies age by their own use first. A texture that goes takes its remaining
// copies along, before its address can be given to a new one.
void TextureCache::releaseUnused(uint64_t frame, uint64_t maxAge) {
    scaled_.releaseUnused(frame, maxAge);
    turned_.releaseUnused(frame, maxAge);
    for (Entry& e : entries_) {
        // The pictures the screens may show next stay, drawn or not.
        if (e.texture == nullptr || e.upcoming || frame - e.lastUse <= maxAge || e.lastUse > frame) continue;
        if (!e.isPlaceholder) {
            scaled_.forget(e.texture);
            turned_.forget(e.texture);
            SDL_DestroyTexture(e.texture);
        }
        // The entry itself stays, as ids are positions in entries_. A later get() loads the
        // picture again, unless it is marked as failed.
        e.texture = nullptr;
        e.isPlaceholder = false;
        e.opaque = false;
        e.visible = {};
        e.colour.reset();
    }
}

size_t TextureCache::loadedCount() const {
    size_t n = 0;
    for (const Entry& e : entries_) n += (e.texture != nullptr && !e.isPlaceholder) ? 1 : 0;
    return n;
}

}  // namespace engine::sdl
