// Text labels: the content size is the text as the current measurer lays it out.
#include "engine/Label.h"

#include "engine/DrawList.h"
#include "engine/Engine.h"

namespace engine {

Label::Label() { setAnchorPoint({0.5f, 0.5f}); }

std::shared_ptr<Label> Label::createWithTTF(const std::string& text, const std::string& font, float size) {
    auto label = std::make_shared<Label>();
    label->style_.font = font;
    label->style_.size = size;
    label->setString(text);
    return label;
}

void Label::remeasure() {
    measured_ = true;
    if (Engine::exists()) {
        setContentSize(Engine::get().textMeasurer().measure(text_, style_));
    } else {
        EstimatingTextMeasurer estimate;
        setContentSize(estimate.measure(text_, style_));
    }
}

// The same text again (a clock showing the same second, a score that did not move) keeps its size.
void Label::setString(const std::string& text) {
    if (measured_ && text == text_) return;
    text_ = text;
    remeasure();
}

void Label::setTextColor(Color3B c) { style_.color = c; }

void Label::setAlignment(TextAlign align) {
    if (measured_ && style_.align == align) return;
    style_.align = align;
    remeasure();
}

void Label::setWrapWidth(float width) {
    if (measured_ && style_.wrapWidth == (width > 0.0f ? width : 0.0f)) return;
    style_.wrapWidth = width > 0.0f ? width : 0.0f;
    remeasure();
}

void Label::draw(DrawList& list, const AffineTransform& world) {
    if (text_.empty()) return;
    const Size s = contentSize();
    const Vec2 corners[4] = {world.apply({0, 0}), world.apply({s.width, 0}), world.apply({s.width, s.height}),
                             world.apply({0, s.height})};
    // The node's colour tints the glyph colour, as it tints a sprite's picture.
    TextStyle drawn = style_;
    const Color3B tint = color();
    drawn.color = {static_cast<uint8_t>(style_.color.r * tint.r / 255), static_cast<uint8_t>(style_.color.g * tint.g / 255),
                   static_cast<uint8_t>(style_.color.b * tint.b / 255)};
    list.addText(text_, drawn, opacity(), corners);
}

}  // namespace engine
