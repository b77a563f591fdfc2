// Picture textures on demand, released by age.
#include "engine/sdl/TextureCache.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/sdl/PictureLimit.h"

#include <SDL_image.h>

namespace engine::sdl {

namespace {

// Backgrounds without a single translucent pixel draw without blending: on a software GPU that
// saves reading back the whole window for every full-screen layer.
bool fullyOpaque(SDL_Surface* argb) {
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            if ((row[x] >> 24U) != 0xFFU) return false;
        }
    }
    return true;
}

// A picture of one colour throughout (a dimming backdrop) needs one pixel, stretched: the same
// picture at a millionth of the memory.
bool oneColour(SDL_Surface* argb) {
    const Uint32 first = *static_cast<const Uint32*>(argb->pixels);
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            if (row[x] != first) return false;
        }
    }
    return true;
}

// The pixel format of what the renderer draws on, when it is one a picture can be kept in.
Uint32 outputFormat(SDL_Renderer* renderer) {
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    // Without a window the software renderer draws on a picture of the screenshot's format.
    const Uint32 format = window != nullptr ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_XRGB8888};
    const bool plain = format == SDL_PIXELFORMAT_XRGB8888 || format == SDL_PIXELFORMAT_XBGR8888;
    return plain ? format : Uint32{SDL_PIXELFORMAT_ARGB8888};
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, Engine& engine) : renderer_(renderer), engine_(engine), scaled_(renderer) {
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (software_) opaqueFormat_ = outputFormat(renderer);
}

TextureCache::~TextureCache() {
    for (Entry& e : entries_) {
        if (e.texture != nullptr && !e.isPlaceholder) {
            scaled_.forget(e.texture);
            SDL_DestroyTexture(e.texture);
        }
    }
    if (placeholder_ != nullptr) SDL_DestroyTexture(placeholder_);
}

SDL_Texture* TextureCache::placeholder() {
    if (placeholder_ != nullptr) return placeholder_;
    constexpr int kSize = 64, kCell = 8;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
    if (s == nullptr) return nullptr;
    const Uint32 magenta = SDL_MapRGBA(s->format, 255, 0, 255, 255);
    const Uint32 dark = SDL_MapRGBA(s->format, 40, 40, 40, 255);
    for (int y = 0; y < kSize; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < kSize; ++x) row[x] = ((x / kCell + y / kCell) % 2 == 0) ? magenta : dark;
    }
    placeholder_ = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (placeholder_ != nullptr) SDL_SetTextureBlendMode(placeholder_, SDL_BLENDMODE_BLEND);
    return placeholder_;
}

SDL_Texture* TextureCache::get(int id, uint64_t frame) {
    if (id < 0) return nullptr;
    if (static_cast<size_t>(id) >= entries_.size()) entries_.resize(static_cast<size_t>(id) + 1);
    Entry& e = entries_[static_cast<size_t>(id)];
    e.lastUse = frame;
    if (e.texture != nullptr) return e.texture;
    // The engine outlives the renderers; past its end there is nothing left to draw.
    if (!Engine::exists() || &Engine::get() != &engine_) return nullptr;
    const PictureInfo& info = engine_.assets().pictureById(id);
    if (info.id != id) return nullptr;
    if (!e.failed && !info.placeholder && !fitsRenderer(renderer_, info)) e.failed = true;
    if (info.placeholder || info.path.empty() || e.failed) {
        e.texture = placeholder();
        e.isPlaceholder = true;
        return e.texture;
    }
    // Every picture becomes 32-bit ARGB first: SDL's software renderer crashes drawing some
    // other formats (a 24-bit RGB PNG stretched over the window), and OpenGL takes this one as is.
    SDL_Texture* t = nullptr;
    if (SDL_Surface* loaded = IMG_Load(info.path.c_str())) {
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);  // before the texture is made: one picture less in memory at a time
        if (argb != nullptr) {
            e.opaque = fullyOpaque(argb);
            e.visible = e.opaque ? VisibleArea{} : findVisibleArea(argb);
            if (argb->w * argb->h > 1 && oneColour(argb)) {
                SDL_Surface* pixel = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
                if (pixel != nullptr) {
                    *static_cast<Uint32*>(pixel->pixels) = *static_cast<const Uint32*>(argb->pixels);
                    SDL_FreeSurface(argb);
                    argb = pixel;
                }
            }
            if (argb->w == 1 && argb->h == 1) {
                SDL_Color c{};
                SDL_GetRGBA(*static_cast<const Uint32*>(argb->pixels), argb->format, &c.r, &c.g, &c.b, &c.a);
                e.colour = c;
            }
            t = upload(argb, e.opaque);
            SDL_FreeSurface(argb);
        }
    }
    if (t == nullptr) {
        engine::log("picture \"%s\" could not be loaded (%s); showing a placeholder", info.name.c_str(), IMG_GetError());
        e.failed = true;
        e.texture = placeholder();
        e.isPlaceholder = true;
        return e.texture;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    e.texture = t;
    e.isPlaceholder = false;
    return t;
}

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

ScaledCopy TextureCache::scaled(int id, const SDL_Rect& src, int w, int h, SDL_RendererFlip flip, uint64_t frame) {
    if (!software_ || id < 0 || static_cast<size_t>(id) >= entries_.size()) return {};
    const Entry& e = entries_[static_cast<size_t>(id)];
    if (e.texture == nullptr) return {};
    if (e.colour) return {nullptr, {}, e.colour};
    if (e.isPlaceholder) return {};
    return scaled_.get(e.texture, src, w, h, flip, frame);
}

void TextureCache::releaseUnused(uint64_t frame, uint64_t maxAge) {
    scaled_.releaseUnused(frame, maxAge);
    for (Entry& e : entries_) {
        if (e.texture == nullptr || frame - e.lastUse <= maxAge || e.lastUse > frame) continue;
        if (!e.isPlaceholder) {
            scaled_.forget(e.texture);
            SDL_DestroyTexture(e.texture);
        }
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
