/*
 * Turns a touch into one press of a menu item. The listener set up in the constructor claims a
 * touch that begins on a visible, enabled item and remembers that item in pressed_. Moves then
 * select or deselect it as the touch crosses its box, and lifting inside the box activates it. A
 * touch that begins elsewhere is declined. setEnabled switches the listener, not the items.
 */
#include "engine/Menu.h"

#include "engine/Engine.h"
#include "engine/EventListener.h"

namespace engine {

namespace {
Size windowSize() { return Engine::exists() ? director().visibleSize() : kDefaultDesignSize; }

// Hit test on the item's bounding box taken to world space; edges count as inside.
bool hits(const MenuItem& item, Vec2 world) {
    const Node* parent = item.parent();
    // An item's box is in its parent's space, so the parent's transform, not the item's own, takes
    // it to world space.
    const Rect box = parent ? parent->nodeToWorldTransform().applyToRect(item.boundingBox()) : item.boundingBox();
    return box.containsPoint(world);
}
}  // namespace

std::shared_ptr<Menu> Menu::create(std::initializer_list<std::shared_ptr<MenuItem>> items) {
    auto menu = std::make_shared<Menu>();
    for (const auto& item : items) {
        if (item) menu->addItem(item);
    }
    return menu;
}

Menu::Menu() {
    // Like a layer: covers the window, placed by its bottom-left corner, by default at the window centre.
    const Size window = windowSize();
    setContentSize(window);
    setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorForPosition(true);
    setPosition(window.width / 2, window.height / 2);

    listener_ = addTouchListener();
    listener_->setSwallowTouches(true);
    listener_->onBegan = [this](const Touch& touch) {
        if (!isVisibleInTree()) return false;
        MenuItem* item = itemAt(touch.location);
        if (item == nullptr) return false;
        // pressed_ does not own the item: if the item is destroyed during the touch, lock() gives
        // null and the later handlers do nothing.
        pressed_ = std::static_pointer_cast<MenuItem>(item->shared_from_this());
        item->setSelected(true);
        return true;
    };
    listener_->onMoved = [this](const Touch& touch) {
        if (auto item = pressed_.lock()) item->setSelected(hits(*item, touch.location));
    };
    listener_->onEnded = [this](const Touch& touch) {
        // The local pointer keeps the item alive through activate(), which may remove it from the
        // menu. pressed_ is cleared first, so no old press is left whatever activate() does.
        auto item = pressed_.lock();
        pressed_.reset();
        if (!item) return;
        item->setSelected(false);
        if (item->isEnabled() && hits(*item, touch.location)) item->activate();
    };
    listener_->onCancelled = [this](const Touch&) {
        if (auto item = pressed_.lock()) item->setSelected(false);
        pressed_.reset();
    };
}

void Menu::setEnabled(bool enabled) { listener_->setEnabled(enabled); }

bool Menu::isEnabled() const { return listener_->isEnabled(); }

void Menu::onEnter() {
    Node::onEnter();
    // A press left over from an earlier stay in the tree must not carry on.
    pressed_.reset();
}

MenuItem* Menu::itemAt(Vec2 world) const {
    const std::vector<Node*> order = childrenInDrawOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {  // the item drawn on top first
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item == nullptr || !item->isVisible() || !item->isEnabled()) continue;
        if (hits(*item, world)) return item;
    }
    return nullptr;
}

}  // namespace engine
