// Label pictures: the lines come from the design-size layout (the same the measurer used), each
// drawn at the screen's pixel size and placed by the label's alignment.
#include "engine/sdl/TextCache.h"

#include "engine/Log.h"
#include "engine/sdl/TtfTextMeasurer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::sdl {

namespace {

// Larger label pictures than this are not drawn (and said so once).
constexpr int kMaxTextureSide = 8192;

// Everything that changes the picture goes into the key. The scale enters only as the rounded
// pixel size, so size 16 at 1.5 and at 1.51 both give 24 and share a picture. The design size
// stays in because line breaks depend on it.
std::string keyOf(const std::string& text, const TextStyle& s, int pixelSize) {
    std::string key;
    key.reserve(text.size() + s.font.size() + 32);
    key.append(text).push_back('\x1f');
    key.append(s.font).push_back('\x1f');
    char buf[64];
    std::snprintf(buf, sizeof buf, "%d|%.3f|%.3f|%d", pixelSize, static_cast<double>(s.size),
                  static_cast<double>(s.wrapWidth), static_cast<int>(s.align));
    key.append(buf);
    return key;
}

int pixelSizeOf(const TextStyle& s, float pixelsPerUnit) {
    // At least one pixel, so tiny labels still open a font: size 16 at a scale of 0.01 is 0.16,
    // rounds to 0 and becomes 1.
    return std::clamp(static_cast<int>(std::lround(s.size * pixelsPerUnit)), 1, 1000);
}

}  // namespace

TextCache::~TextCache() {
    for (auto& [key, e] : entries_) SDL_DestroyTexture(e.texture);
}

SDL_Texture* TextCache::get(const std::string& text, const TextStyle& style, float pixelsPerUnit, uint64_t frame) {
    // Written as !(size > 0) so that a NaN size is turned away too.
    if (text.empty() || !(style.size > 0.0f) || !std::isfinite(pixelsPerUnit) || pixelsPerUnit <= 0.0f) return nullptr;
    const std::string key = keyOf(text, style, pixelSizeOf(style, pixelsPerUnit));
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        // A failed render is remembered too (as nullptr) so it is not retried every frame.
        it = entries_.emplace(key, Entry{render(text, style, pixelsPerUnit), frame}).first;
    }
    it->second.lastUse = frame;
    return it->second.texture;
}

bool TextCache::has(const std::string& text, const TextStyle& style, float pixelsPerUnit) const {
    // The same test as in get(), which returns nullptr for these without rendering; hence nothing
    // is outstanding.
    if (text.empty() || !(style.size > 0.0f) || !std::isfinite(pixelsPerUnit) || pixelsPerUnit <= 0.0f) return true;
    return entries_.count(keyOf(text, style, pixelSizeOf(style, pixelsPerUnit))) != 0;
}

// Lines are broken at the design size and only drawn at the pixel size, so a label keeps its line
// breaks at every scale.
SDL_Texture* TextCache::render(const std::string& text, const TextStyle& style, float pixelsPerUnit) {
    const auto block = layoutText(*fonts_, text, style);
    if (!block || block->lines.empty()) return nullptr;
    TTF_Font* font = fonts_->get(style.font, pixelSizeOf(style, pixelsPerUnit));
    if (font == nullptr) return nullptr;

    const int lineSkip = TTF_FontLineSkip(font);
    std::vector<SDL_Surface*> lines;
    int width = 1;
    for (const std::string& line : block->lines) {
        // An empty line keeps its place as nullptr, so the index of each later line still gives
        // its row.
        SDL_Surface* s = line.empty() ? nullptr : TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
        if (s != nullptr) width = std::max(width, s->w);
        lines.push_back(s);
    }
    const int height = std::max(1, lineSkip * static_cast<int>(lines.size()));
    SDL_Texture* texture = nullptr;
    if (width > kMaxTextureSide || height > kMaxTextureSide) {
        engine::log("label text of %d x %d pixels is too large to draw; skipped", width, height);
    } else if (SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)) {
        // Clear but white: linear filtering mixes neighbouring texels, and black ones would leave
        // dark fringes around the glyphs.
        SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 255, 255, 255, 0));
        for (size_t i = 0; i < lines.size(); ++i) {
            SDL_Surface* s = lines[i];
            if (s == nullptr) continue;
            int x = 0;
            // In a canvas 200 wide, a line of 120 starts at 40 when centred and at 80 when
            // right-aligned.
            if (style.align == TextAlign::Center) x = (width - s->w) / 2;
            if (style.align == TextAlign::Right) x = width - s->w;
            SDL_Rect dst{x, static_cast<int>(i) * lineSkip, s->w, s->h};
            // Copy, not blend: lines do not overlap, and blending onto the clear canvas would darken the edges.
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(s, nullptr, canvas, &dst);
        }
        texture = SDL_CreateTextureFromSurface(renderer_, canvas);
        SDL_FreeSurface(canvas);
        if (texture != nullptr) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        }
    }
    // Reached on every path once lines were rendered, also when the label was too large or the
    // canvas failed.
    for (SDL_Surface* s : lines) SDL_FreeSurface(s);
    return texture;
}

void TextCache::releaseUnused(uint64_t frame, uint64_t maxAge) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // The ages are unsigned. At frame 100 with maxAge 59, a last use at 40 gives 60 and is
        // released; a last use at 101 wraps to a huge age, and the second test keeps it.
        if (frame - it->second.lastUse > maxAge && it->second.lastUse <= frame) {
            SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::sdl
