#include "engine/ScrollView.h"

#include "engine/Button.h"
#include "engine/DrawList.h"
#include "engine/EventListener.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A drag further than this (design units, along the scroll) scrolls and takes the touch from the button.
constexpr float kScrollThreshold = 10.0f;
// Past an end the container follows the finger at half speed, at most a fifth of the view.
constexpr float kRubber = 0.5f;
constexpr float kMaxOvershootShare = 0.2f;
// Each frame after release the overshoot shrinks by this share; below half a unit it snaps home.
constexpr float kSpringShare = 0.3f;
constexpr float kSnap = 0.5f;
}  // namespace

std::shared_ptr<ScrollView> ScrollView::create() { return std::make_shared<ScrollView>(); }

ScrollView::ScrollView() {
    inner_ = Node::create();
    addChild(inner_);
    // Drags that start on the view itself, not on a button in it.
    TouchListener* listener = addTouchListener();
    listener->setSwallowTouches(true);
    listener->onBegan = [this](const Touch& touch) {
        if (!touchEnabled_ || !isVisibleInTree() || !worldBoundingBox().containsPoint(touch.location)) return false;
        handleChildTouch(nullptr, TouchPhase::Began, touch);
        return true;
    };
    listener->onMoved = [this](const Touch& touch) { handleChildTouch(nullptr, TouchPhase::Moved, touch); };
    listener->onEnded = [this](const Touch& touch) { handleChildTouch(nullptr, TouchPhase::Ended, touch); };
    listener->onCancelled = [this](const Touch& touch) { handleChildTouch(nullptr, TouchPhase::Cancelled, touch); };
    // The wheel or a touchpad over the view moves the row as far as a drag of that length, up to its ends.
    listener->onScroll = [this](Vec2 location, Vec2 distance) {
        if (!touchEnabled_ || dragging_ || !isVisibleInTree() || !worldBoundingBox().containsPoint(location)) return false;
        const float dx = convertToNodeSpace(Vec2{location.x + distance.x, location.y + distance.y}).x - convertToNodeSpace(location).x;
        setScrollX(scrollX() + dx);
        return true;
    };
}

void ScrollView::setContentSize(Size s) {
    Node::setContentSize(s);
    if (inner_) setInnerContainerSize(inner_->contentSize());
}

void ScrollView::setInnerContainerSize(Size s) {
    const Size view = contentSize();
    const Size size{std::max(s.width, view.width), std::max(s.height, view.height)};
    inner_->setContentSize(size);
    // Left edge at the view's left edge, top edge at the view's top edge.
    inner_->setPosition(std::clamp(inner_->position().x, view.width - size.width, 0.0f), view.height - size.height);
}

Size ScrollView::innerContainerSize() const { return inner_->contentSize(); }

void ScrollView::addScrolledChild(std::shared_ptr<Node> child, int z) { inner_->addChild(std::move(child), z); }

float ScrollView::scrollX() const { return inner_->position().x; }

void ScrollView::setScrollX(float x) {
    const float leftmost = std::min(0.0f, contentSize().width - inner_->contentSize().width);
    inner_->setPositionX(std::clamp(x, leftmost, 0.0f));
}

void ScrollView::handleChildTouch(Button* button, TouchPhase phase, const Touch& touch) {
    if (!touchEnabled_) return;
    const float x = convertToNodeSpace(touch.location).x;
    switch (phase) {
        case TouchPhase::Began:
            dragging_ = true;
            scrolling_ = false;
            dragStart_ = {x, 0.0f};
            dragStartX_ = scrollX();
            velocity_ = 0.0f;
            return;
        case TouchPhase::Moved: {
            if (!dragging_) return;
            const float dx = x - dragStart_.x;
            if (!scrolling_ && std::fabs(dx) > kScrollThreshold) {
                scrolling_ = true;
                if (button != nullptr) button->cancelTouch();
            }
            if (!scrolling_) return;
            const float leftmost = std::min(0.0f, contentSize().width - inner_->contentSize().width);
            float to = dragStartX_ + dx;
            if (to > 0.0f || to < leftmost) {
                const float end = to > 0.0f ? 0.0f : leftmost;
                const float limit = bounce_ ? contentSize().width * kMaxOvershootShare : 0.0f;
                to = end + std::clamp((to - end) * kRubber, -limit, limit);
            }
            inner_->setPositionX(to);
            return;
        }
        case TouchPhase::Ended:
        case TouchPhase::Cancelled:
            dragging_ = false;
            scrolling_ = false;
            return;
    }
}

void ScrollView::onEnter() {
    Node::onEnter();
    scheduleEveryFrame("ScrollView_spring", [this](float dt) { step(dt); });
}

void ScrollView::step(float dt) {
    (void)dt;  // the spring moves by frames, so it replays the same at any speed of the host
    if (dragging_) return;
    const float x = scrollX();
    const float leftmost = std::min(0.0f, contentSize().width - inner_->contentSize().width);
    const float home = std::clamp(x, leftmost, 0.0f);
    if (x == home) return;
    velocity_ = (home - x) * kSpringShare;
    const float next = x + velocity_;
    inner_->setPositionX(std::fabs(home - next) < kSnap ? home : next);
}

void ScrollView::visit(DrawList& list, const AffineTransform& parentWorld) {
    if (!isVisible()) return;
    const AffineTransform world = parentWorld.after(nodeToParentTransform());
    const Size view = contentSize();
    list.pushClip(world.applyToRect(Rect{0, 0, view.width, view.height}));
    Node::visit(list, parentWorld);
    const float inner = inner_->contentSize().width;
    if (scrollBarEnabled_ && scrollBarOpacity_ > 0 && inner > view.width) {
        // A thin bar along the bottom edge showing which part of the row is in view.
        const float barWidth = view.width * view.width / inner;
        const float share = std::clamp(-scrollX() / (inner - view.width), 0.0f, 1.0f);
        const Rect bar{share * (view.width - barWidth), 2.0f, barWidth, 4.0f};
        list.addFill(world.applyToRect(bar), Color4B{80, 80, 80, scrollBarOpacity_});
    }
    list.popClip();
}

}  // namespace engine
