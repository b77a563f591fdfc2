/*
 * Keeps the tree of nodes and does the work that runs through it: placing, entering and leaving,
 * and drawing. Parents own their children through shared pointers, while the way back up is a
 * plain pointer that must be cleared when the two part. Transforms and draw order are cached and
 * worked out again when first asked for after a change. Entering, leaving, cleanup and drawing run
 * from a node down to its children, and the first two allow for callbacks that change the tree.
 * Actions and timed callbacks are handed to the engine's services, which need a node held by a
 * shared pointer.
 */
#include "engine/Node.h"

#include "ActionManager.h"
#include "engine/Action.h"
#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/EventListener.h"
#include "engine/Log.h"
#include "Scheduler.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The node as a shared pointer, for the engine services that keep it alive while they hold it.
// Nodes not held by a shared pointer, or made without an engine, cannot run actions or callbacks.
std::shared_ptr<Node> lockForEngine(Node* node, const char* what) {
    if (!Engine::exists()) {
        log("%s on a %s: no engine is running", what, node->className());
        return nullptr;
    }
    // Gives null instead of throwing when nothing owns the node, as for one on the stack or still
    // in its constructor.
    auto self = node->weak_from_this().lock();
    if (!self) log("%s on a %s that is not held by a shared pointer", what, node->className());
    return self;
}

constexpr size_t kVisitLookAhead = 6;

// outer(inner(p)), written out so the frame loop needs no call per node.
inline AffineTransform compose(const AffineTransform& outer, const AffineTransform& inner) {
    return AffineTransform{outer.a * inner.a + outer.c * inner.b,   outer.b * inner.a + outer.d * inner.b,
                           outer.a * inner.c + outer.c * inner.d,   outer.b * inner.c + outer.d * inner.d,
                           outer.a * inner.tx + outer.c * inner.ty + outer.tx, outer.b * inner.tx + outer.d * inner.ty + outer.ty};
}

// Sine and cosine of a clockwise turn; quarter turns are exact so boxes of turned nodes stay clean.
void turn(float degrees, float& cosine, float& sine) {
    const float quarter = degrees / 90.0f;
    if (quarter == std::floor(quarter)) {
        static constexpr float kCos[4] = {1, 0, -1, 0};
        static constexpr float kSin[4] = {0, 1, 0, -1};
        // C++ remainders keep the sign, so 4 is added before the second remainder: -90 degrees is
        // quarter -1, giving -1, then 3, so cosine 0 and sine -1. 450 degrees is quarter 5, giving
        // 1, the same as 90.
        const int q = ((static_cast<int>(quarter) % 4) + 4) % 4;
        cosine = kCos[q];
        sine = kSin[q];
        return;
    }
    const double radians = static_cast<double>(degrees) * 3.14159265358979323846 / 180.0;
    cosine = static_cast<float>(std::cos(radians));
    sine = static_cast<float>(std::sin(radians));
}

}  // namespace

std::shared_ptr<Node> Node::create() { return std::make_shared<Node>(); }

Node::Node() = default;

Node::~Node() {
    // A child that someone else still holds outlives this node, and must not point back to it.
    for (auto& child : children_) child->parent_ = nullptr;
}

// --- tree ---------------------------------------------------------------------------------------

void Node::addChild(std::shared_ptr<Node> child) { addChild(std::move(child), 0); }

void Node::addChild(std::shared_ptr<Node> child, int z) {
    if (!child) {
        log("addChild: no child given");
        return;
    }
    if (child->parent_ != nullptr) {
        log("addChild: the %s already has a parent", child->className());
        return;
    }
    // Climbs from this node to the root, this node included. Adding one of these as a child would
    // close a loop in which the nodes own each other, and walks up or down the tree would not end.
    for (const Node* n = this; n != nullptr; n = n->parent_) {
        if (n == child.get()) {
            log("addChild: a %s cannot be its own descendant", child->className());
            return;
        }
    }
    insertChild(std::move(child), z);
}

void Node::addChild(std::shared_ptr<Node> child, int z, int tag) {
    // Set before the child goes in, so its onEnter already sees the tag. A child that has a parent
    // is about to be refused and keeps its old tag.
    if (child && child->parent_ == nullptr) child->setTag(tag);
    addChild(std::move(child), z);
}

// The child is fully linked in before onEnter runs, so that callback can use its parent and
// siblings. If this node has not entered yet, the child waits for this node's own onEnter to reach
// it.
void Node::insertChild(std::shared_ptr<Node> child, int z) {
    std::shared_ptr<Node> keep = child;  // onEnter may remove it again
    child->z_ = z;
    child->orderOfArrival_ = ++nextArrival_;
    child->parent_ = this;
    children_.push_back(std::move(child));
    drawOrderDirty_ = true;
    if (entered_) {
        // A node joining a covered (paused) scene is covered with it.
        if (paused_) keep->setPausedRecursive(true);
        keep->onEnter();
    }
}

// Leaves in a fixed order: onExit and cleanup run while the child still has its parent, then it is
// unlisted and its parent pointer cleared. A pointer that is not among the children, null
// included, changes nothing.
void Node::removeChild(Node* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [child](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return;
    std::shared_ptr<Node> keep = *it;  // alive until it has left the tree completely
    if (keep->entered_) keep->onExit();
    keep->cleanup();
    it = std::find(children_.begin(), children_.end(), keep);  // onExit may have changed the list
    if (it != children_.end()) children_.erase(it);
    keep->parent_ = nullptr;
    drawOrderDirty_ = true;
}

void Node::removeFromParent() {
    if (parent_ != nullptr) parent_->removeChild(this);
}

void Node::removeAllChildren() {
    std::vector<std::shared_ptr<Node>> old;
    // The list is emptied before any callback runs, so an onExit that adds or removes children
    // cannot upset the loop. Children added meanwhile land in the new list and stay.
    old.swap(children_);
    drawOrderDirty_ = true;
    for (auto& child : old) {
        if (child->entered_) child->onExit();
        child->cleanup();
        child->parent_ = nullptr;
    }
}

Node* Node::getChildByTag(int tag) const {
    for (const auto& c : children_) {
        if (c->tag_ == tag) return c.get();
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (const auto& c : children_) {
        if (c->name_ == name) return c.get();
    }
    return nullptr;
}

void Node::reorderChild(Node* child, int z) {
    if (child == nullptr || child->parent_ != this) return;
    child->z_ = z;
    // A fresh arrival number puts the child in front of its siblings with the same z, even when z
    // itself did not change.
    child->orderOfArrival_ = ++nextArrival_;
    drawOrderDirty_ = true;
}

void Node::setLocalZOrder(int z) {
    if (parent_ != nullptr) {
        parent_->reorderChild(this, z);
    } else {
        z_ = z;
    }
}

// Rebuilds the cached order when the list or a z has changed. Ties in z go by arrival, which
// std::sort would not keep by itself: children with (z, arrival) of (0, 1), (-1, 2) and (0, 3)
// come out as arrivals 2, 1, 3.
void Node::sortChildrenIfNeeded() const {
    if (!drawOrderDirty_) return;
    drawOrder_.clear();
    for (const auto& c : children_) drawOrder_.push_back(c.get());
    std::sort(drawOrder_.begin(), drawOrder_.end(), [](const Node* a, const Node* b) {
        return a->z_ != b->z_ ? a->z_ < b->z_ : a->orderOfArrival_ < b->orderOfArrival_;
    });
    drawOrderDirty_ = false;
}

std::vector<Node*> Node::childrenInDrawOrder() const {
    sortChildrenIfNeeded();
    // A copy of the list, so the caller's loop survives a new sort; the nodes in it are not kept
    // alive.
    return drawOrder_;
}

// --- transform ----------------------------------------------------------------------------------

AffineTransform Node::nodeToParentTransform() const {
    knowPlacement();
    return toParent_;
}

// Worked out once after each change of position, anchor, size, scale or turn: collision checks
// ask for the same boxes many times a frame, and the frame's drawing asks for every transform.
void Node::knowPlacement() const {
    // Code that changes any of the values read below must clear this flag, or the old transform
    // and box stay in use.
    if (placementKnown_) return;
    const float ax = anchor_.x * contentSize_.width;
    const float ay = anchor_.y * contentSize_.height;
    float a = scaleX_, b = 0.0f, c = 0.0f, d = scaleY_;
    if (rotation_ != 0.0f) {
        float cosine = 1.0f, sine = 0.0f;
        turn(rotation_, cosine, sine);
        // Clockwise in a y-up space: x' = x cos + y sin, y' = -x sin + y cos (after scaling).
        a = cosine * scaleX_;
        b = -sine * scaleX_;
        c = sine * scaleY_;
        d = cosine * scaleY_;
    }
    float px = position_.x;
    float py = position_.y;
    if (ignoreAnchorForPosition_) {
        // The position places the unscaled bottom-left corner; scale and turn still act about the anchor.
        px += ax;
        py += ay;
    }
    // The offset is chosen so that the anchor lands on (px, py). Size 40 by 20, anchor 0.5 and
    // position (100, 50) put the corner at (80, 40). With ignoreAnchorForPosition_ the corner is
    // at (100, 50), but at scale 2 it moves to (80, 40), as growth is about the anchor.
    toParent_ = AffineTransform{a, b, c, d, px - (a * ax + c * ay), py - (b * ax + d * ay)};
    box_ = toParent_.applyToRect(Rect{0, 0, contentSize_.width, contentSize_.height});
    placementKnown_ = true;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    for (const Node* p = parent_; p != nullptr; p = p->parent_) t = compose(p->nodeToParentTransform(), t);
    return t;
}

Vec2 Node::convertToNodeSpace(Vec2 world) const { return nodeToWorldTransform().inverse().apply(world); }

Vec2 Node::convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }

Rect Node::boundingBox() const {
    knowPlacement();
    return box_;
}

Rect Node::worldBoundingBox() const {
    // The local rectangle goes through the whole transform in one step. Taking boundingBox() up
    // through the parents would box a box: a 10 by 10 node turned 45 degrees in a parent turned 45
    // more would grow to about 20 instead of staying 10.
    return nodeToWorldTransform().applyToRect(Rect{0, 0, contentSize_.width, contentSize_.height});
}

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n != nullptr; n = n->parent_) {
        if (!n->visible_) return false;
    }
    return true;
}

// --- actions ------------------------------------------------------------------------------------

Action* Node::runAction(std::shared_ptr<Action> action) {
    if (!action) {
        log("runAction on a %s: no action given", className());
        return nullptr;
    }
    // Taken before the move below, which leaves action empty.
    Action* raw = action.get();
    if (auto self = lockForEngine(this, "runAction")) director().actions().add(std::move(self), std::move(action));
    return raw;
}

void Node::stopAllActions() {
    for (Action* a : actions_) a->stop();
}

void Node::stopAction(Action* action) {
    if (action == nullptr) return;
    // The pointer is looked up before it is used, so one that is not in this node's list is never
    // read.
    if (std::find(actions_.begin(), actions_.end(), action) != actions_.end()) action->stop();
}

void Node::stopActionByTag(int tag) {
    for (Action* a : actions_) {
        // Finished actions can still be listed, so they are passed over to reach a running one
        // with the same tag. One action is stopped per call.
        if (a->tag() == tag && !a->isDone()) {
            a->stop();
            return;
        }
    }
}

int Node::numberOfRunningActions() const {
    return static_cast<int>(std::count_if(actions_.begin(), actions_.end(), [](const Action* a) { return !a->isDone(); }));
}

// --- scheduled callbacks ------------------------------------------------------------------------

void Node::scheduleEveryFrame(const std::string& key, std::function<void(float dt)> fn) {
    if (auto self = lockForEngine(this, "scheduleEveryFrame")) director().scheduler().scheduleEveryFrame(std::move(self), key, std::move(fn));
}

void Node::schedule(const std::string& key, float interval, std::function<void(float dt)> fn) {
    if (auto self = lockForEngine(this, "schedule")) director().scheduler().schedule(std::move(self), key, interval, std::move(fn));
}

void Node::scheduleOnce(const std::string& key, float delay, std::function<void()> fn) {
    if (auto self = lockForEngine(this, "scheduleOnce")) director().scheduler().scheduleOnce(std::move(self), key, delay, std::move(fn));
}

void Node::unschedule(const std::string& key) {
    if (Engine::exists()) director().scheduler().unschedule(this, key);
}

// Only moves the number on: the scheduler is not called, so unlike unschedule this needs no check
// for an engine.
void Node::unscheduleAll() { ++scheduleEpoch_; }

bool Node::isScheduled(const std::string& key) const {
    return Engine::exists() && director().scheduler().isScheduled(this, key);
}

// --- input --------------------------------------------------------------------------------------

TouchListener* Node::addTouchListener() {
    // The node owns the listener. Each sits in its own allocation, so pointers handed out earlier
    // stay good when the vector grows.
    touchListeners_.push_back(std::make_unique<TouchListener>(this));
    return touchListeners_.back().get();
}

KeyListener* Node::addKeyListener() {
    keyListeners_.push_back(std::make_unique<KeyListener>(this));
    return keyListeners_.back().get();
}

// --- lifecycle ----------------------------------------------------------------------------------

void Node::setPausedRecursive(bool paused) {
    paused_ = paused;
    for (const auto& c : children_) c->setPausedRecursive(paused);
}

// An override has to call this one, as Menu does, or the node never counts as entered and its
// children are not reached. entered_ is set first, so a child added during the walk is entered by
// insertChild; the test in the loop then keeps it from entering twice.
void Node::onEnter() {
    entered_ = true;
    // A child's onEnter may add or remove siblings: walk a copy.
    const std::vector<std::shared_ptr<Node>> children = children_;
    for (const auto& c : children) {
        if (c->parent_ == this && !c->entered_) c->onEnter();
    }
}

void Node::onExit() {
    // Cleared before the children leave, so a child added by one of their callbacks is not entered
    // into a tree that is going away.
    entered_ = false;
    const std::vector<std::shared_ptr<Node>> children = children_;
    for (const auto& c : children) {
        if (c->entered_) c->onExit();
    }
}

// Separate from onExit, which leaves actions and callbacks alone; the removal methods call both.
void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    for (const auto& c : children_) c->cleanup();
}

// --- drawing ------------------------------------------------------------------------------------

void Node::draw(DrawList& list, const AffineTransform& world) {
    (void)list;
    (void)world;
}

void Node::visit(DrawList& list, const AffineTransform& parentWorld) {
    if (!visible_) return;
    // The parent's world transform is passed down, so each node costs one multiplication instead
    // of a climb to the root.
    const AffineTransform world = compose(parentWorld, nodeToParentTransform());
    sortChildrenIfNeeded();
    const size_t n = drawOrder_.size();
    size_t i = 0;
    // Children with negative z go behind the node's own drawing: with z of -1, 0 and 2, the first
    // is visited, then this node draws, then the other two. The list holds plain pointers, so no
    // child may be destroyed during the walk.
    for (; i < n && drawOrder_[i]->z_ < 0; ++i) drawOrder_[i]->visit(list, world);
    draw(list, world);
    for (; i < n; ++i) {
        if (i + kVisitLookAhead < n) {
            // Wide layers are bound by memory latency: fetch a later child's transform, flags and
            // (for sprites and other kinds) its own fields, which follow the node's.
            const char* ahead = reinterpret_cast<const char*>(drawOrder_[i + kVisitLookAhead]);
            // Prefetches are hints: they change no result, and an address past the end of a plain
            // Node does not fault.
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + 64);
            __builtin_prefetch(ahead + sizeof(Node));
        }
        drawOrder_[i]->visit(list, world);
    }
}

}  // namespace engine
