// Actions that change a node's position, scale, rotation or opacity over time, and the delay.
// Each lands exactly on its end value at t = 1; eased progress beyond 0..1 overshoots as asked.
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "TimedAction.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Returns the end value itself at t = 1, since the formula could miss it by a rounding error.
// Values of t outside 0..1 extend the line in either direction.
float lerp(float from, float to, float t) { return t == 1.0f ? to : from + (to - from) * t; }

class MoveAction : public TimedAction {
public:
    MoveAction(double seconds, Vec2 value, bool relative) : TimedAction(seconds), value_(value), relative_(relative) {}
    void start(Node* target) override {
        TimedAction::start(target);
        // Read at each start, not at construction: a moveBy of 10 repeated from 0 ends at 10, then
        // 20, while a moveTo repeated from its own end stays there.
        from_ = target->position();
        to_ = relative_ ? from_ + value_ : value_;
    }
    // Computed from the start point and not from the current one, so position changes made
    // elsewhere during the move are overwritten.
    void update(float t) override { target_->setPosition(lerp(from_.x, to_.x, t), lerp(from_.y, to_.y, t)); }

private:
    Vec2 value_, from_, to_;
    bool relative_;
};

class JumpAction : public TimedAction {
public:
    JumpAction(double seconds, Vec2 value, bool relative, float height, int jumps)
        : TimedAction(seconds), value_(value), relative_(relative), height_(height), jumps_(jumps) {}
    void start(Node* target) override {
        TimedAction::start(target);
        from_ = target->position();
        to_ = relative_ ? from_ + value_ : value_;
    }
    void update(float t) override {
        // Lands on the target without going through the arc, where rounding could leave a little
        // lift.
        if (t == 1.0f) {
            target_->setPosition(to_);
            return;
        }
        // Within each jump the node rises by height x 4 x f x (1 - f) over the straight line.
        const float cycles = t * static_cast<float>(jumps_);
        // The fraction within the current jump; floor keeps it from going negative even when eased
        // progress drops below 0.
        const float f = cycles - std::floor(cycles);
        // With height 40 and 2 jumps, t = 0.25 is the middle of the first jump and lifts by 40; at
        // t = 0.5 the node is back on the line.
        const float lift = height_ * 4.0f * f * (1.0f - f);
        target_->setPosition(lerp(from_.x, to_.x, t), lerp(from_.y, to_.y, t) + lift);
    }

private:
    Vec2 value_, from_, to_;
    bool relative_;
    float height_;
    int jumps_;
};

class ScaleAction : public TimedAction {
public:
    ScaleAction(double seconds, float sx, float sy) : TimedAction(seconds), toX_(sx), toY_(sy) {}
    void start(Node* target) override {
        TimedAction::start(target);
        // The axes keep separate start values, so a node stretched unevenly still reaches both
        // targets together.
        fromX_ = target->scaleX();
        fromY_ = target->scaleY();
    }
    void update(float t) override { target_->setScale(lerp(fromX_, toX_, t), lerp(fromY_, toY_, t)); }

private:
    float toX_, toY_, fromX_ = 1, fromY_ = 1;
};

class RotateAction : public TimedAction {
public:
    RotateAction(double seconds, float degrees, bool relative) : TimedAction(seconds), value_(degrees), relative_(relative) {}
    void start(Node* target) override {
        TimedAction::start(target);
        from_ = target->rotation();
        // The angle is interpolated as a plain number and takes no shortest way round: from 350 to
        // 10 it turns back through 340 degrees.
        to_ = relative_ ? from_ + value_ : value_;
    }
    void update(float t) override { target_->setRotation(lerp(from_, to_, t)); }

private:
    float value_, from_ = 0, to_ = 0;
    bool relative_;
};

class FadeAction : public TimedAction {
public:
    FadeAction(double seconds, uint8_t to) : TimedAction(seconds), to_(to) {}
    void start(Node* target) override {
        TimedAction::start(target);
        // Starts from the present opacity, so a fadeIn on a fully opaque node changes nothing
        // visible.
        from_ = target->opacity();
    }
    void update(float t) override {
        const float value = lerp(static_cast<float>(from_), static_cast<float>(to_), t);
        // Clamped before the cast because eased progress can overshoot: 0 to 255 at progress 1.088
        // is about 277, which would wrap to 21 in eight bits.
        target_->setOpacity(static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f))));
    }

private:
    uint8_t to_, from_ = 255;
};

class Delay : public TimedAction {
public:
    using TimedAction::TimedAction;
    // Leaves the node alone; only the duration counts, as time that a sequence lets pass.
    void update(float) override {}
};

// With 0 jumps the lift would be 0 throughout and the jump would become a straight move.
int safeJumps(int jumps) {
    if (jumps >= 1) return jumps;
    log("jump: bad jump count %d, using 1", jumps);
    return 1;
}

}  // namespace

ActionPtr moveTo(float duration, Vec2 position) {
    return std::make_shared<MoveAction>(durationFrom(duration, "moveTo"), position, false);
}
ActionPtr moveBy(float duration, Vec2 offset) {
    return std::make_shared<MoveAction>(durationFrom(duration, "moveBy"), offset, true);
}
ActionPtr scaleTo(float duration, float s) { return std::make_shared<ScaleAction>(durationFrom(duration, "scaleTo"), s, s); }
ActionPtr scaleTo(float duration, float sx, float sy) {
    return std::make_shared<ScaleAction>(durationFrom(duration, "scaleTo"), sx, sy);
}
ActionPtr rotateBy(float duration, float degrees) {
    return std::make_shared<RotateAction>(durationFrom(duration, "rotateBy"), degrees, true);
}
ActionPtr rotateTo(float duration, float degrees) {
    return std::make_shared<RotateAction>(durationFrom(duration, "rotateTo"), degrees, false);
}
ActionPtr jumpTo(float duration, Vec2 position, float height, int jumps) {
    return std::make_shared<JumpAction>(durationFrom(duration, "jumpTo"), position, false, height, safeJumps(jumps));
}
ActionPtr jumpBy(float duration, Vec2 offset, float height, int jumps) {
    return std::make_shared<JumpAction>(durationFrom(duration, "jumpBy"), offset, true, height, safeJumps(jumps));
}
ActionPtr fadeIn(float duration) { return std::make_shared<FadeAction>(durationFrom(duration, "fadeIn"), 255); }
ActionPtr fadeOut(float duration) { return std::make_shared<FadeAction>(durationFrom(duration, "fadeOut"), 0); }
ActionPtr fadeTo(float duration, uint8_t opacity) {
    return std::make_shared<FadeAction>(durationFrom(duration, "fadeTo"), opacity);
}
ActionPtr delayTime(float duration) { return std::make_shared<Delay>(durationFrom(duration, "delayTime")); }

}  // namespace engine
