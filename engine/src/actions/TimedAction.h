// The base of the engine's own actions: a duration kept in double seconds, and the step that
// turns elapsed time into progress. Instant actions are timed actions of length 0.
#pragma once

#include "engine/Action.h"
#include "Seconds.h"

namespace engine {

class TimedAction : public Action {
public:
    /// An action lasting `seconds` (0 = instant, infinity = endless).
    explicit TimedAction(double seconds) : Action(static_cast<float>(seconds)), seconds_(seconds) {}
    /// Duration in double seconds.
    double seconds() const { return seconds_; }
    double step(double dt) override;
    /// The child a composite is stepping now, or nullptr: the action manager prefetches it.
    Action* active() const { return active_; }

protected:
    /// Applies progress t reached at `time` seconds into the action; by default update(t).
    virtual void updateAt(double time, float t) {
        (void)time;
        update(t);
    }
    double seconds_;
    Action* active_ = nullptr;
};

/// An action that acts once, at once.
class InstantAction : public TimedAction {
public:
    InstantAction() : TimedAction(0.0) {}
    void update(float t) override {
        (void)t;
        act();
    }

protected:
    virtual void act() = 0;
};

/// Duration of any action in double seconds (engine actions exactly, others from their float).
double secondsOf(const Action& action);

/// A duration from the game: negative or not-a-number counts as 0 (and is logged).
double durationFrom(float seconds, const char* what);

}  // namespace engine
