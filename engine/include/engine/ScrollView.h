// ScrollView: a horizontally scrolling window onto an inner container. Children added to the view
// go into the container. Content outside the view is clipped. The container starts with its left
// edge at the view's left edge and its top edge at the view's top edge (a taller container hangs
// down from the top). A drag of more than a few units scrolls and cancels the button under the finger;
// a scroll of the mouse wheel or a touchpad over the view moves it as far as a drag of that length.
#pragma once

#include "engine/Node.h"
#include "engine/Touch.h"

namespace engine {

class Button;

class ScrollView : public Node {
public:
    enum class Direction { Horizontal };
    /// An empty horizontal view; set its size with setContentSize.
    static std::shared_ptr<ScrollView> create();
    ScrollView();
    const char* className() const override { return "ScrollView"; }

    void setDirection(Direction d) { direction_ = d; }
    /// Size of the inner container; it is never smaller than the view.
    void setInnerContainerSize(Size s);
    Size innerContainerSize() const;
    /// The container that holds the scrolled children.
    Node* innerContainer() const { return inner_.get(); }
    /// Adds a child to the inner container.
    void addScrolledChild(std::shared_ptr<Node> child, int z = 0);
    /// Lets a drag past either end spring back.
    void setBounceEnabled(bool on) { bounce_ = on; }
    void setTouchEnabled(bool on) { touchEnabled_ = on; }
    void setScrollBarEnabled(bool on) { scrollBarEnabled_ = on; }
    /// Scroll bar opacity 0..255 (0 = never visible).
    void setScrollBarOpacity(uint8_t o) { scrollBarOpacity_ = o; }
    /// Horizontal scroll offset: the container's x (0 = left end, negative = scrolled right).
    float scrollX() const;
    /// Jumps to an offset, clamped to the ends.
    void setScrollX(float x);
    void setContentSize(Size s) override;
    void visit(DrawList& list, const AffineTransform& parentWorld) override;
    void onEnter() override;

    /// Called by a button inside the view with its touch events, so a drag can scroll.
    void handleChildTouch(Button* button, TouchPhase phase, const Touch& touch);

private:
    void step(float dt);
    Direction direction_ = Direction::Horizontal;
    std::shared_ptr<Node> inner_;
    bool bounce_ = false;
    bool touchEnabled_ = true;
    bool scrollBarEnabled_ = true;
    uint8_t scrollBarOpacity_ = 255;
    bool dragging_ = false;
    bool scrolling_ = false;
    float velocity_ = 0.0f;
    Vec2 dragStart_;
    float dragStartX_ = 0.0f;
};

}  // namespace engine
