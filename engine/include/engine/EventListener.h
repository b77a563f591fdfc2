// Listeners owned by a node (Node::addTouchListener / addKeyListener). They disconnect when
// their node dies, and hear nothing while their node is not running (a covered, paused scene).
#pragma once

#include "engine/Touch.h"

#include <functional>

namespace engine {

class Node;

/// The Android back key's code; desktop Escape and Backspace are translated to it.
constexpr int kKeyBack = 6;

class TouchListener {
public:
    explicit TouchListener(Node* owner) : owner_(owner) {}
    /// Began: return true to claim the touch; only claimers hear its Moved and Ended.
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;
    /// A scroll (mouse wheel, touchpad) at a world point by a world distance, as a drag of that
    /// length would move; return true to take it (nobody below hears it then).
    std::function<bool(Vec2 location, Vec2 distance)> onScroll;
    /// When true a claimed touch reaches no listener below this one.
    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool swallowsTouches() const { return swallow_; }
    /// Switches just this listener on or off.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    Node* owner() const { return owner_; }

private:
    Node* owner_;
    bool swallow_ = false;
    bool enabled_ = true;
};

class KeyListener {
public:
    explicit KeyListener(Node* owner) : owner_(owner) {}
    /// Called with the key code on every key release.
    std::function<void(int keyCode)> onReleased;
    /// Switches just this listener on or off.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    Node* owner() const { return owner_; }

private:
    Node* owner_;
    bool enabled_ = true;
};

}  // namespace engine
