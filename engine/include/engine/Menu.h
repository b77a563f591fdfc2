// Menu: a full-window layer holding menu items. It swallows the touches that land on one of its
// visible, enabled items (hit test by the item's bounding box, edges included, grown to the least
// answering size of TouchTarget.h where the item is smaller, the nearer item answering where two meet).
#pragma once

#include "engine/MenuItem.h"

#include <initializer_list>

namespace engine {

class Menu : public Node {
public:
    /// A menu holding the items (possibly none); placed at the window centre by default, like every layer its children sit relative to its bottom-left corner.
    static std::shared_ptr<Menu> create(std::initializer_list<std::shared_ptr<MenuItem>> items = {});
    Menu();
    const char* className() const override { return "Menu"; }
    /// Adds an item.
    void addItem(std::shared_ptr<MenuItem> item) { addChild(std::move(item)); }
    /// Switches the menu's touch handling on or off.
    void setEnabled(bool enabled);
    bool isEnabled() const;
    void onEnter() override;
    /// The visible, enabled item that answers a touch at the world point, or nullptr.
    MenuItem* itemAt(Vec2 world) const;

private:
    // True when a touch at the world point belongs to the item (its own box or its answering area).
    bool answers(const MenuItem& item, Vec2 world) const;
    TouchListener* listener_ = nullptr;
    std::weak_ptr<MenuItem> pressed_;
};

}  // namespace engine
