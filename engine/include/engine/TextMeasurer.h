// Measures laid-out text. Headless runs use an estimate; the desktop backend installs one that
// asks the real font, so label boxes match what is drawn.
#pragma once

#include "engine/Math.h"

#include <string>

namespace engine {

/// Horizontal alignment of label lines.
enum class TextAlign { Left, Center, Right };

/// Everything that decides how a text looks.
struct TextStyle {
    std::string font;        ///< font file name as the game asks for it
    float size = 20.0f;      ///< font size in design units
    Color3B color;
    TextAlign align = TextAlign::Left;
    float wrapWidth = 0.0f;  ///< lines wrap at this width in design units; 0 = no wrapping
    bool operator==(const TextStyle&) const = default;
};

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    /// Size in design units of the text laid out in the style (UTF-8 text, '\n' breaks lines).
    virtual Size measure(const std::string& text, const TextStyle& style) = 0;
};

/// The headless estimate: 0.55 x size per character, 1.25 x size per line, greedy word wrap.
class EstimatingTextMeasurer : public TextMeasurer {
public:
    Size measure(const std::string& text, const TextStyle& style) override;
};

}  // namespace engine
