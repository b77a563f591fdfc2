// Label: a node showing text in a TrueType font. Its content size is the measured text.
#pragma once

#include "engine/Node.h"
#include "engine/TextMeasurer.h"

namespace engine {

class Label : public Node {
public:
    /// A label of text in the font file at the size (design units); anchored at its centre.
    static std::shared_ptr<Label> createWithTTF(const std::string& text, const std::string& font, float size);
    Label();
    const char* className() const override { return "Label"; }

    /// Replaces the text (UTF-8) and re-measures; the same text again changes nothing.
    void setString(const std::string& text);
    const std::string& string() const { return text_; }
    const std::string* text() const override { return &text_; }
    /// Colour of the glyphs.
    void setTextColor(Color3B c);
    /// Alignment of the lines within the label's width.
    void setAlignment(TextAlign align);
    /// Wrap width in design units (0 = one line per '\n').
    void setWrapWidth(float width);
    const TextStyle& style() const { return style_; }

    void draw(DrawList& list, const AffineTransform& world) override;

private:
    void remeasure();
    std::string text_;
    TextStyle style_;
    bool measured_ = false;
};

}  // namespace engine
