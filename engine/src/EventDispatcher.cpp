#include "engine/EventDispatcher.h"

#include "engine/EventListener.h"
#include "engine/Node.h"

#include <algorithm>

namespace engine {

namespace {

// Visits the subtree top-first: the reverse of drawing order (children drawn above their parent,
// latest first, then the node itself, then the children drawn beneath it). Visibility is ignored:
// widgets decide for themselves.
template <class Visit>
void topFirst(Node* node, const Visit& visit) {
    const std::vector<Node*> order = node->childrenInDrawOrder();
    const auto above = std::find_if(order.begin(), order.end(), [](const Node* c) { return c->localZOrder() >= 0; });
    const size_t split = static_cast<size_t>(above - order.begin());
    for (size_t i = order.size(); i-- > split;) topFirst(order[i], visit);
    visit(node);
    for (size_t i = split; i-- > 0;) topFirst(order[i], visit);
}

}  // namespace

std::vector<EventDispatcher::Claim> EventDispatcher::touchListenersTopFirst(Node* root) {
    std::vector<Claim> candidates;
    topFirst(root, [&candidates](Node* n) {
        if (n->touchListeners().empty()) return;
        std::weak_ptr<Node> owner = n->weak_from_this();
        for (const auto& l : n->touchListeners()) candidates.push_back(Claim{owner, l.get()});
    });
    return candidates;
}

void EventDispatcher::dispatchTouch(Node* root, TouchPhase phase, Vec2 world, Vec2 inView) {
    if (phase == TouchPhase::Began) {
        // One finger: a new touch ends whatever the last one claimed.
        claims_.clear();
        touchRoot_.reset();
        touch_ = Touch{world, world, world, inView};
        touchDown_ = true;
        if (!enabled_ || root == nullptr) return;
        touchRoot_ = root->weak_from_this();

        const std::vector<Claim> candidates = touchListenersTopFirst(root);
        for (const Claim& c : candidates) {
            if (!enabled_) break;  // a handler switched all input off: nobody below hears it
            // Held for the call: a handler may remove its own node.
            const std::shared_ptr<Node> owner = c.owner.lock();
            if (!owner || !owner->isRunning() || !c.listener->isEnabled() || !c.listener->onBegan) continue;
            if (!c.listener->onBegan(touch_)) continue;
            claims_.push_back(c);
            if (c.listener->swallowsTouches()) break;
        }
        return;
    }

    touch_.previousLocation = touch_.location;
    touch_.location = world;
    touch_.locationInView = inView;
    const bool last = phase != TouchPhase::Moved;
    if (last) touchDown_ = false;

    // Claims made in another scene (the scene changed under the finger) are dropped unheard.
    std::vector<Claim> targets;
    if (root != nullptr && touchRoot_.lock().get() == root) targets = claims_;
    if (last) claims_.clear();
    if (!enabled_) return;

    for (const Claim& c : targets) {
        if (!enabled_) break;
        // Moved: a claim released or cancelled meanwhile (a scroll view took the touch over) is skipped.
        if (!last && std::none_of(claims_.begin(), claims_.end(), [&c](const Claim& k) { return k.listener == c.listener; })) continue;
        const std::shared_ptr<Node> owner = c.owner.lock();
        if (!owner || !owner->isRunning() || !c.listener->isEnabled()) continue;
        const auto& handler = phase == TouchPhase::Moved   ? c.listener->onMoved
                              : phase == TouchPhase::Ended ? c.listener->onEnded
                                                           : c.listener->onCancelled;
        if (handler) handler(touch_);
    }
}

void EventDispatcher::dispatchScroll(Node* root, Vec2 world, Vec2 distance) {
    if (!enabled_ || root == nullptr || touchDown_) return;
    for (const Claim& c : touchListenersTopFirst(root)) {
        const std::shared_ptr<Node> owner = c.owner.lock();
        if (!owner || !owner->isRunning() || !c.listener->isEnabled() || !c.listener->onScroll) continue;
        if (c.listener->onScroll(world, distance)) return;
    }
}

void EventDispatcher::dispatchKeyReleased(Node* root, int keyCode) {
    if (!enabled_ || root == nullptr) return;
    struct Hearer {
        std::weak_ptr<Node> owner;
        KeyListener* listener;
    };
    std::vector<Hearer> hearers;
    topFirst(root, [&hearers](Node* n) {
        if (n->keyListeners().empty()) return;
        std::weak_ptr<Node> owner = n->weak_from_this();
        for (const auto& l : n->keyListeners()) hearers.push_back(Hearer{owner, l.get()});
    });
    for (const Hearer& h : hearers) {
        if (!enabled_) break;
        const std::shared_ptr<Node> owner = h.owner.lock();
        if (!owner || !owner->isRunning() || !h.listener->isEnabled() || !h.listener->onReleased) continue;
        h.listener->onReleased(keyCode);
    }
}

void EventDispatcher::cancelCurrentTouch() {
    std::vector<Claim> targets;
    targets.swap(claims_);
    for (const Claim& c : targets) {
        const std::shared_ptr<Node> owner = c.owner.lock();
        if (!owner || !owner->isRunning() || !c.listener->isEnabled() || !c.listener->onCancelled) continue;
        c.listener->onCancelled(touch_);
    }
}

void EventDispatcher::releaseClaim(TouchListener* listener) {
    claims_.erase(std::remove_if(claims_.begin(), claims_.end(), [listener](const Claim& c) { return c.listener == listener; }),
                  claims_.end());
}

}  // namespace engine
