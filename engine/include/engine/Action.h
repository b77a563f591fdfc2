// Action: something a node does over time (move, scale, fade…) or at once (show, call back).
// Make actions with the functions of Actions.h and start them with Node::runAction.
//
// Timing: an action started during a frame takes its first step, of a full frame, in the next
// frame's update. An action of duration D ends on the first frame at which its elapsed time
// reaches D (within 1e-6 s). Zero-length parts act at once. Time is kept in double precision.
#pragma once

#include <limits>

namespace engine {

class Node;

class Action {
public:
    /// Duration of actions that never end (repeatForever).
    static constexpr float kForever = std::numeric_limits<float>::infinity();

    virtual ~Action() = default;
    /// Binds the action to its node and resets it to its beginning; called by runAction and by composites on each (re)start.
    virtual void start(Node* target);
    /// Advances by dt seconds. Returns the part of dt left over once the action has finished (>= 0), or a negative value while it runs on.
    virtual double step(double dt);
    /// Applies progress t (0 at the start, 1 at the end) to the node; easing and composites call it directly.
    virtual void update(float t) = 0;
    /// Total duration in seconds: 0 for instant actions, kForever for endless ones.
    virtual float duration() const { return duration_; }
    /// Stops the action where it is; it will not be stepped again.
    virtual void stop() { stopped_ = true; }
    /// True once finished or stopped.
    bool isDone() const { return done_ || stopped_; }
    bool isStopped() const { return stopped_; }
    /// The node the action runs on (nullptr before start).
    Node* target() const { return target_; }
    /// A tag for Node::stopActionByTag.
    void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }

protected:
    explicit Action(float duration) : duration_(duration) {}
    Node* target_ = nullptr;
    float duration_ = 0.0f;
    double elapsed_ = 0.0;
    bool done_ = false;
    bool stopped_ = false;
    bool firstStep_ = true;
    int tag_ = -1;
};

}  // namespace engine
