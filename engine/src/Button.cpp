/*
 * Turns touches on a node into Began, Moved, Ended and Cancelled events for one handler, and draws
 * a normal or a pressed picture to match. The constructor hangs the callbacks on a touch listener;
 * they share tracking_, set while a touch is followed, and highlighted_, set while that touch is
 * over the button. An enclosing scroll view hears each phase before the handler does. If
 * cancelTouch runs during that call, tracking_ is cleared and the rest of a move or release is
 * skipped.
 */
#include "engine/Button.h"

#include "engine/EventListener.h"
#include "engine/ScrollView.h"
#include "engine/TouchTarget.h"

#include <vector>

namespace engine {

namespace {

// With nested scroll views the innermost one is returned.
ScrollView* scrollViewAbove(const Node* node) {
    for (Node* p = node->parent(); p != nullptr; p = p->parent()) {
        if (auto* view = dynamic_cast<ScrollView*>(p)) return view;
    }
    return nullptr;
}

// A node's bounding box is in its parent's space, so the parent's transform takes it to the world;
// without a parent it is used as it is.
Rect worldBox(const Node& button) {
    const Node* parent = button.parent();
    return parent ? parent->nodeToWorldTransform().applyToRect(button.boundingBox()) : button.boundingBox();
}

// Hit test on the bounding box taken to world space, edges included, grown to the least answering
// size where the button is smaller, the nearer of two neighbouring buttons answering where their
// areas meet; inside a scroll view only the part the view shows counts.
bool hits(const Node& button, Vec2 world) {
    // This button's box must stay at index 0, because the answer of touchTarget is compared with 0
    // below. Only visible, enabled buttons under the same parent compete with it.
    std::vector<Rect> boxes{worldBox(button)};
    if (const Node* parent = button.parent()) {
        for (const auto& sibling : parent->children()) {
            const auto* other = dynamic_cast<const Button*>(sibling.get());
            if (other == nullptr || other == &button || !other->isVisibleInTree() || !other->isEnabled()) continue;
            boxes.push_back(worldBox(*other));
        }
    }
    if (touchTarget(boxes, world) != 0) return false;
    const ScrollView* view = scrollViewAbove(&button);
    return view == nullptr || view->worldBoundingBox().containsPoint(world);
}

void tell(Button* button, const Button::Handler& handler, ButtonEvent event) {
    if (!handler) return;
    const Button::Handler copy = handler;  // the handler may replace itself
    copy(button, event);
}

}  // namespace

std::shared_ptr<Button> Button::create(const std::string& normal, const std::string& pressed) {
    auto button = std::make_shared<Button>();
    button->normal_ = Sprite::create(normal);
    if (!pressed.empty()) button->pressed_ = Sprite::create(pressed);
    // The normal picture alone sets the size. With an empty pressed name pressed_ stays null, and
    // the normal picture is shown during a touch too.
    button->setContentSize(button->normal_->contentSize());
    return button;
}

Button::Button() {
    setAnchorPoint({0.5f, 0.5f});
    listener_ = addTouchListener();
    listener_->setSwallowTouches(true);
    // Inside a scroll view every event goes to the view first, so a drag can take the touch over.
    listener_->onBegan = [this](const Touch& touch) {
        // Returning false claims nothing, so the dispatcher offers the touch to the listeners
        // below.
        if (!enabled_ || !isVisibleInTree() || !hits(*this, touch.location)) return false;
        tracking_ = true;
        highlighted_ = true;
        if (ScrollView* view = scrollViewAbove(this)) view->handleChildTouch(this, TouchPhase::Began, touch);
        tell(this, handler_, ButtonEvent::Began);
        return true;
    };
    listener_->onMoved = [this](const Touch& touch) {
        if (ScrollView* view = scrollViewAbove(this)) view->handleChildTouch(this, TouchPhase::Moved, touch);
        // Tested after the view was told, since the view's handling may have cancelled this touch.
        if (!tracking_) return;
        // Sliding off the button only drops the highlight; the touch stays tracked, and sliding
        // back restores it.
        highlighted_ = hits(*this, touch.location);
        tell(this, handler_, ButtonEvent::Moved);
    };
    listener_->onEnded = [this](const Touch& touch) {
        if (ScrollView* view = scrollViewAbove(this)) view->handleChildTouch(this, TouchPhase::Ended, touch);
        if (!tracking_) return;
        // Both flags are cleared before the handler runs, so a cancelTouch from inside it does
        // nothing and picture() already names the normal picture.
        tracking_ = false;
        highlighted_ = false;
        // A release outside the button is reported as Cancelled, so Ended always means a press
        // completed on it.
        tell(this, handler_, hits(*this, touch.location) ? ButtonEvent::Ended : ButtonEvent::Cancelled);
    };
    listener_->onCancelled = [this](const Touch& touch) {
        if (ScrollView* view = scrollViewAbove(this)) view->handleChildTouch(this, TouchPhase::Cancelled, touch);
        cancelTouch();
    };
}

std::string Button::picture() const {
    if (highlighted_ && pressed_) return pressed_->picture();
    return normal_ ? normal_->picture() : std::string{};
}

void Button::draw(DrawList& list, const AffineTransform& world) {
    Sprite* shown = highlighted_ && pressed_ ? pressed_.get() : normal_.get();
    if (shown == nullptr) return;
    // The sprites take on the button's opacity and colour at each draw, so values set on them
    // directly do not last.
    shown->setOpacity(opacity());
    shown->setColor(color());
    shown->draw(list, world);
}

void Button::onEnter() {
    Node::onEnter();
    // A touch left over from an earlier stay in a scene is forgotten silently: the handler hears
    // no Cancelled for it.
    tracking_ = false;
    highlighted_ = false;
}

void Button::cancelTouch() {
    // Makes a repeated call harmless: the handler hears Cancelled only while a touch is tracked.
    if (!tracking_) return;
    tracking_ = false;
    highlighted_ = false;
    tell(this, handler_, ButtonEvent::Cancelled);
}

}  // namespace engine
