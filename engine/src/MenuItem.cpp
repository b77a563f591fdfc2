/*
 * A button made of one or two sprites and a callback. The sprites are not children: draw() picks
 * one by the selected state, hands it the item's opacity and colour, and draws it with the item's
 * own transform.
 */
#include "engine/MenuItem.h"

namespace engine {

std::shared_ptr<MenuItem> MenuItem::create(const std::string& normal, const std::string& selected, Callback callback) {
    auto item = std::make_shared<MenuItem>();
    item->setNormalImage(Sprite::create(normal));
    // Without a second picture the normal one also serves while pressed.
    if (!selected.empty()) item->setSelectedImage(Sprite::create(selected));
    item->setCallback(std::move(callback));
    return item;
}

MenuItem::MenuItem() { setAnchorPoint({0.5f, 0.5f}); }

void MenuItem::setNormalImage(std::shared_ptr<Sprite> sprite) {
    normal_ = std::move(sprite);
    showCurrentImage();
}

void MenuItem::setSelectedImage(std::shared_ptr<Sprite> sprite) {
    selected_ = std::move(sprite);
    showCurrentImage();
}

void MenuItem::setSelected(bool selected) {
    selectedState_ = selected;
    showCurrentImage();
}

void MenuItem::showCurrentImage() {
    // The item is as big as its normal picture, pressed or not.
    if (normal_) setContentSize(normal_->contentSize());
}

void MenuItem::activate() {
    if (!callback_) return;
    const Callback callback = callback_;  // the callback may replace itself
    callback(this);
}

// Makes the same choice as draw(), and gives an empty string when there is no picture.
std::string MenuItem::picture() const {
    if (selectedState_ && selected_) return selected_->picture();
    return normal_ ? normal_->picture() : std::string{};
}

void MenuItem::draw(DrawList& list, const AffineTransform& world) {
    Sprite* shown = selectedState_ && selected_ ? selected_.get() : normal_.get();
    if (shown == nullptr) return;
    // Set on every draw, since the sprite is outside the tree and would otherwise miss changes to
    // the item.
    shown->setOpacity(opacity());
    shown->setColor(color());
    shown->draw(list, world);
}

}  // namespace engine
