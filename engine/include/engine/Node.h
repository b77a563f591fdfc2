// Node: the element of the scene graph. Holds a transform, visibility, opacity, colour, tag and
// name, owns its children, and is the owner of the actions, scheduled callbacks and listeners
// that run on it.
//
// Coordinates: a child's position is measured from its parent's bottom-left content corner,
// whatever the parent's anchor. Rotation is in degrees, positive turns clockwise.
// Ownership: nodes are shared (std::shared_ptr). A parent owns its children; a running action or
// a scheduled callback keeps its node alive until it ends or the node is removed.
#pragma once

#include "engine/Math.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Action;
class DrawList;
class TouchListener;
class KeyListener;
struct Touch;

class Node : public std::enable_shared_from_this<Node> {
public:
    /// An empty node with no content size.
    static std::shared_ptr<Node> create();
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    /// The engine class name shown by introspection ("Node", "Sprite", …); screens override it with their own class name.
    virtual const char* className() const { return "Node"; }

    // --- tree -------------------------------------------------------------------------------
    /// Adds a child at z-order 0. A child already with a parent is an error (logged, ignored).
    void addChild(std::shared_ptr<Node> child);
    /// Adds a child at the given z-order.
    void addChild(std::shared_ptr<Node> child, int z);
    /// Adds a child at the given z-order and sets its tag.
    void addChild(std::shared_ptr<Node> child, int z, int tag);
    /// Removes a child; its actions and callbacks stop. Safe from inside any callback.
    void removeChild(Node* child);
    /// Removes this node from its parent (no-op without parent).
    void removeFromParent();
    /// Removes every child.
    void removeAllChildren();
    /// The first child with this tag, or nullptr.
    Node* getChildByTag(int tag) const;
    /// The first child with this name, or nullptr.
    Node* getChildByName(const std::string& name) const;
    /// Children in the order they were added (drawing order is by z, then by this order).
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    /// The parent, or nullptr.
    Node* parent() const { return parent_; }
    /// Changes a child's z-order; it then draws after the siblings of equal z.
    void reorderChild(Node* child, int z);
    /// Sets this node's z-order among its siblings.
    void setLocalZOrder(int z);
    int localZOrder() const { return z_; }

    // --- transform ---------------------------------------------------------------------------
    void setPosition(Vec2 p) { position_ = p; moved(); }
    void setPosition(float x, float y) { position_ = {x, y}; moved(); }
    Vec2 position() const { return position_; }
    void setPositionX(float x) { position_.x = x; moved(); }
    void setPositionY(float y) { position_.y = y; moved(); }
    /// Anchor in 0..1 of the content size; the point placed at position() and the centre of scale and rotation.
    void setAnchorPoint(Vec2 a) { anchor_ = a; moved(); }
    Vec2 anchorPoint() const { return anchor_; }
    /// When true (layers, scenes, menus) position() places the bottom-left corner while scale and rotation still act about the anchor.
    void setIgnoreAnchorForPosition(bool ignore) { ignoreAnchorForPosition_ = ignore; moved(); }
    bool ignoresAnchorForPosition() const { return ignoreAnchorForPosition_; }
    /// Unscaled size of the node's own content in design units.
    virtual void setContentSize(Size s) { contentSize_ = s; moved(); }
    Size contentSize() const { return contentSize_; }
    /// Sets both scale factors.
    void setScale(float s) { scaleX_ = scaleY_ = s; moved(); }
    void setScale(float sx, float sy) { scaleX_ = sx; scaleY_ = sy; moved(); }
    void setScaleX(float s) { scaleX_ = s; moved(); }
    void setScaleY(float s) { scaleY_ = s; moved(); }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    /// Scale when both axes agree, else the x scale.
    float scale() const { return scaleX_; }
    /// Rotation in degrees, positive clockwise.
    void setRotation(float degrees) { rotation_ = degrees; moved(); }
    float rotation() const { return rotation_; }

    /// Transform from this node's space to its parent's space.
    AffineTransform nodeToParentTransform() const;
    /// Transform from this node's space to world (scene, design units) space.
    AffineTransform nodeToWorldTransform() const;
    /// World point to this node's space.
    Vec2 convertToNodeSpace(Vec2 world) const;
    /// Point in this node's space to world space.
    Vec2 convertToWorldSpace(Vec2 local) const;
    /// Axis-aligned box of this node's own content (never its children) in the parent's space.
    Rect boundingBox() const;
    /// Axis-aligned box of this node's own content in world space.
    Rect worldBoundingBox() const;

    // --- appearance --------------------------------------------------------------------------
    /// A hidden node hides its children; hit tests by bounding box ignore visibility.
    void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    /// True when this node and all its ancestors are visible.
    bool isVisibleInTree() const;
    /// Opacity 0..255 of this node's own picture; not inherited by children.
    void setOpacity(uint8_t o) { opacity_ = o; }
    uint8_t opacity() const { return opacity_; }
    /// Tint multiplied with the picture (white = unchanged).
    void setColor(Color3B c) { color_ = c; }
    Color3B color() const { return color_; }
    void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& name() const { return name_; }

    // --- actions -----------------------------------------------------------------------------
    /// Starts an action on this node; it takes its first step in the next frame. Returns the action.
    Action* runAction(std::shared_ptr<Action> action);
    /// Stops every action of this node.
    void stopAllActions();
    /// Stops one action (no-op when it is not running).
    void stopAction(Action* action);
    /// Stops the first running action with this tag.
    void stopActionByTag(int tag);
    /// Number of actions still running on this node.
    int numberOfRunningActions() const;

    // --- scheduled callbacks (keyed by name, one per key and node) ----------------------------
    /// Calls fn every frame with the frame time in seconds.
    void scheduleEveryFrame(const std::string& key, std::function<void(float dt)> fn);
    /// Calls fn every interval seconds, first interval seconds from now; asking again for a scheduled key changes only its interval.
    void schedule(const std::string& key, float interval, std::function<void(float dt)> fn);
    /// Calls fn once after delay seconds. Asking again while it is still pending keeps the pending time;
    /// it stops being pending when it starts to run, so asking from inside its own run schedules it anew.
    void scheduleOnce(const std::string& key, float delay, std::function<void()> fn);
    /// Cancels a callback; safe from inside any callback, its own included.
    void unschedule(const std::string& key);
    /// Cancels every callback of this node.
    void unscheduleAll();
    /// True while the key is scheduled (a one-shot until it starts to run).
    bool isScheduled(const std::string& key) const;

    // --- input -------------------------------------------------------------------------------
    /// Adds a single-touch listener owned by this node, heard in scene-graph order (the node drawn on top first).
    TouchListener* addTouchListener();
    /// Adds a key listener owned by this node; it hears key releases while enabled and running.
    KeyListener* addKeyListener();
    /// Listeners this node owns.
    const std::vector<std::unique_ptr<TouchListener>>& touchListeners() const { return touchListeners_; }
    const std::vector<std::unique_ptr<KeyListener>>& keyListeners() const { return keyListeners_; }

    // --- lifecycle ---------------------------------------------------------------------------
    /// True while the node is in the running scene graph and not paused.
    bool isRunning() const { return entered_ && !paused_; }
    /// True between entering and leaving a running scene graph.
    bool hasEntered() const { return entered_; }
    /// Freezes this node's actions and callbacks (children untouched).
    void pause() { paused_ = true; }
    /// Lets this node's actions and callbacks run again.
    void resume() { paused_ = false; }
    /// Pauses or resumes this node and its whole subtree (the director does this for a covered scene).
    void setPausedRecursive(bool paused);
    /// Called when the node joins a running scene graph; overrides must call the base.
    virtual void onEnter();
    /// Called when the node leaves a running scene graph; overrides must call the base.
    virtual void onExit();
    /// Stops actions and callbacks of this node and its subtree (done on removal and scene release).
    void cleanup();

    // --- drawing and introspection --------------------------------------------------------------
    /// Appends this node's own content (not its children) to the draw list; `world` maps its space to design units.
    virtual void draw(DrawList& list, const AffineTransform& world);
    /// Visits the subtree in drawing order: negative-z children, self, the rest.
    virtual void visit(DrawList& list, const AffineTransform& parentWorld);
    /// Name of the picture file the node shows, or empty.
    virtual std::string picture() const { return {}; }
    /// A label's text, or nullptr.
    virtual const std::string* text() const { return nullptr; }
    /// Children sorted in drawing order (by z, then by adding order).
    std::vector<Node*> childrenInDrawOrder() const;

private:
    friend class ActionManager;
    friend class Scheduler;

    void insertChild(std::shared_ptr<Node> child, int z);
    // The transform and box below are kept until the node's own placement changes.
    void moved() { placementKnown_ = false; }
    void knowPlacement() const;
    void sortChildrenIfNeeded() const;

    // What every frame reads comes first, so a node costs the frame loop few cache lines.
    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    float rotation_ = 0.0f;
    int z_ = 0;
    uint8_t opacity_ = 255;
    Color3B color_;
    bool ignoreAnchorForPosition_ = false;
    bool visible_ = true;
    bool entered_ = false;
    bool paused_ = false;
    mutable bool drawOrderDirty_ = false;
    mutable bool placementKnown_ = false;
    mutable AffineTransform toParent_;
    mutable Rect box_;
    // Children by z, then arrival; rebuilt when the children or their order change.
    mutable std::vector<Node*> drawOrder_;
    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    int tag_ = -1;
    // Bumped by unscheduleAll: callbacks scheduled under an older epoch are dead.
    uint32_t scheduleEpoch_ = 0;
    uint64_t orderOfArrival_ = 0;
    // Order of arrival handed to the next child added or reordered.
    uint64_t nextArrival_ = 0;
    std::string name_;
    std::vector<std::unique_ptr<TouchListener>> touchListeners_;
    std::vector<std::unique_ptr<KeyListener>> keyListeners_;
    // Actions started on this node that the action manager has not collected yet (it owns them).
    std::vector<Action*> actions_;
};

}  // namespace engine
