// Measuring with SDL_ttf: the font is opened at the style's size in whole pixels and the result
// scaled back to the exact (possibly fractional) size.
#include "engine/sdl/TtfTextMeasurer.h"

#include "engine/sdl/TextLayout.h"

#include <algorithm>
#include <cmath>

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
    const auto block = layoutText(*fonts_, text, style);
    if (!block) return fallback_.measure(text, style);
    return {block->width, block->height()};
}

}  // namespace engine::sdl
