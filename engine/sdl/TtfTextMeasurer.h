// Label text metrics from the real font (SDL_ttf), so label boxes match what the renderer draws.
#pragma once

#include "engine/sdl/FontCache.h"
#include "engine/TextMeasurer.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::sdl {

/// A text broken into lines at its design size.
struct TextBlock {
    std::vector<std::string> lines;
    std::vector<float> widths;  ///< width of each line, design units
    float width = 0;            ///< widest line, design units
    float lineHeight = 0;       ///< distance between baselines, design units
    float height() const { return lineHeight * static_cast<float>(lines.size()); }
};

/// Lays the text out in the style; nothing when no font can be found.
std::optional<TextBlock> layoutText(FontCache& fonts, const std::string& text, const TextStyle& style);

class TtfTextMeasurer : public TextMeasurer {
public:
    /// Most measured texts remembered; beyond that the memory starts afresh.
    static constexpr size_t kMaxRemembered = 1024;

    explicit TtfTextMeasurer(std::shared_ptr<FontCache> fonts) : fonts_(std::move(fonts)) {}
    /// The laid-out size; the headless estimate when no font exists. A text measured before in
    /// the same font, size, alignment and wrap width is answered from memory.
    Size measure(const std::string& text, const TextStyle& style) override;

private:
    std::shared_ptr<FontCache> fonts_;
    EstimatingTextMeasurer fallback_;
    std::unordered_map<std::string, Size> remembered_;
};

}  // namespace engine::sdl
