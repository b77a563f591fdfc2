// Measuring with SDL_ttf: the font is opened at the style's size in whole pixels and the result
// scaled back to the exact (possibly fractional) size.
#include "engine/sdl/TtfTextMeasurer.h"

#include "engine/host/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine::sdl {

std::optional<TextBlock> layoutText(FontCache& fonts, const std::string& text, const TextStyle& style) {
    if (!(style.size > 0.0f) || !std::isfinite(style.size)) return std::nullopt;
    const int px = std::max(1, static_cast<int>(std::lround(style.size)));
    TTF_Font* font = fonts.get(style.font, px);
    if (font == nullptr) return std::nullopt;
    const float factor = style.size / static_cast<float>(px);
    auto width = [font, factor](std::string_view line) {
        if (line.empty()) return 0.0f;
        int w = 0, h = 0;
        const std::string s(line);
        if (TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0.0f;
        return static_cast<float>(w) * factor;
    };
    TextBlock block;
    block.lines = breakLines(text, std::max(0.0f, style.wrapWidth), width);
    block.lineHeight = static_cast<float>(TTF_FontLineSkip(font)) * factor;
    for (const std::string& line : block.lines) {
        block.widths.push_back(width(line));
        block.width = std::max(block.width, block.widths.back());
    }
    return block;
}

Size TtfTextMeasurer::measure(const std::string& text, const TextStyle& style) {
    if (text.empty() || !(style.size > 0.0f)) return {};
    // The colour does not change the size; everything else does.
    std::string key = text;
    char styleKey[96];
    std::snprintf(styleKey, sizeof styleKey, "\x1f%.4f|%.4f|%d\x1f", static_cast<double>(style.size), static_cast<double>(style.wrapWidth),
                  static_cast<int>(style.align));
    key.append(styleKey).append(style.font);
    if (const auto it = remembered_.find(key); it != remembered_.end()) return it->second;
    const auto block = layoutText(*fonts_, text, style);
    if (!block) return fallback_.measure(text, style);  // not remembered: a font may turn up later
    if (remembered_.size() >= kMaxRemembered) remembered_.clear();
    const Size size{block->width, block->height()};
    remembered_.emplace(std::move(key), size);
    return size;
}

}  // namespace engine::sdl
