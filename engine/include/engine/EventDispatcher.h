// The one global event dispatcher. When switched off as a whole, no touch or key reaches any
// listener of any scene. Touches go to the running scene's listeners in scene-graph order: the
// node drawn on top hears first.
#pragma once

#include "engine/Touch.h"

#include <memory>
#include <vector>

namespace engine {

class Node;
class TouchListener;

class EventDispatcher {
public:
    /// Switches all input on or off.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    /// Delivers a touch event at a world (design) point to the scene rooted at `root`.
    void dispatchTouch(Node* root, TouchPhase phase, Vec2 world, Vec2 inView);
    /// Delivers a scroll at a world point by a world distance to the topmost listener that takes
    /// it; nothing while input is off or a touch is down.
    void dispatchScroll(Node* root, Vec2 world, Vec2 distance);
    /// Delivers a key release to every enabled key listener of the scene rooted at `root`.
    void dispatchKeyReleased(Node* root, int keyCode);
    /// Tells claimers of the current touch that it was cancelled (used by the scroll view and on scene change).
    void cancelCurrentTouch();
    /// Drops the claim of one listener without telling it (a widget that handed its touch to a scroll view).
    void releaseClaim(TouchListener* listener);
    /// True while a finger is down.
    bool isTouchDown() const { return touchDown_; }

private:
    struct Claim {
        std::weak_ptr<Node> owner;
        TouchListener* listener;
    };
    /// The touch listeners of the scene rooted at `root`, the node drawn on top first.
    static std::vector<Claim> touchListenersTopFirst(Node* root);
    bool enabled_ = true;
    bool touchDown_ = false;
    Touch touch_;
    std::vector<Claim> claims_;
    std::weak_ptr<Node> touchRoot_;  // the scene the current touch began in
};

}  // namespace engine
