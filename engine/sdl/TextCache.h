// TextCache: label pictures rendered with SDL_ttf, kept until their text or style changes (or
// no frame has drawn them for a while). Glyphs are rendered white and tinted when drawn, so a
// colour change costs nothing.
#pragma once

#include "engine/sdl/FontCache.h"
#include "engine/TextMeasurer.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine::sdl {

class TextCache {
public:
    TextCache(SDL_Renderer* renderer, std::shared_ptr<FontCache> fonts) : renderer_(renderer), fonts_(std::move(fonts)) {}
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    /// The picture of the text in the style at `pixelsPerUnit` screen pixels per design unit,
    /// marked as used in `frame`; nullptr when there is nothing to draw (empty text, no font).
    SDL_Texture* get(const std::string& text, const TextStyle& style, float pixelsPerUnit, uint64_t frame);
    /// True when get() would render nothing new: the picture is kept (or cannot be made).
    bool has(const std::string& text, const TextStyle& style, float pixelsPerUnit) const;
    /// Releases every picture not drawn since `frame - maxAge`.
    void releaseUnused(uint64_t frame, uint64_t maxAge);
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        uint64_t lastUse = 0;
    };
    SDL_Texture* render(const std::string& text, const TextStyle& style, float pixelsPerUnit);

    SDL_Renderer* renderer_;
    std::shared_ptr<FontCache> fonts_;
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace engine::sdl
