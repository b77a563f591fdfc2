// MenuItem: a picture button inside a Menu. Shows its selected picture while pressed and calls
// back on a release inside it. An item without a callback still takes and swallows its touches;
// an invisible item takes none.
#pragma once

#include "engine/Sprite.h"

#include <functional>

namespace engine {

class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem* sender)>;
    /// An item with a normal and a selected picture and an optional callback (nullptr = none).
    static std::shared_ptr<MenuItem> create(const std::string& normal, const std::string& selected, Callback callback = nullptr);
    MenuItem();
    const char* className() const override { return "MenuItem"; }

    /// Replaces the picture shown when not pressed; the content size follows the new picture.
    void setNormalImage(std::shared_ptr<Sprite> sprite);
    /// Replaces the picture shown while pressed.
    void setSelectedImage(std::shared_ptr<Sprite> sprite);
    Sprite* normalImage() const { return normal_.get(); }
    Sprite* selectedImage() const { return selected_.get(); }
    void setCallback(Callback callback) { callback_ = std::move(callback); }
    bool hasCallback() const { return static_cast<bool>(callback_); }
    /// A disabled item takes no touch.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    /// Shows the selected picture (pressed) or the normal one.
    void setSelected(bool selected);
    bool isSelected() const { return selectedState_; }
    /// Runs the callback, if any.
    void activate();
    std::string picture() const override;
    /// Draws the selected picture while pressed, else the normal one, with this item's opacity and colour.
    void draw(DrawList& list, const AffineTransform& world) override;

private:
    void showCurrentImage();
    std::shared_ptr<Sprite> normal_;
    std::shared_ptr<Sprite> selected_;
    Callback callback_;
    bool enabled_ = true;
    bool selectedState_ = false;
};

}  // namespace engine
