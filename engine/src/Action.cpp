/*
 * Advances an action by elapsed time and hands its progress to the update hooks. A step returns -1
 * while the action is running, otherwise the seconds it did not use.
 */
#include "engine/Action.h"

#include "actions/TimedAction.h"
#include "engine/Log.h"
#include "Seconds.h"

#include <algorithm>

namespace engine {

void Action::start(Node* target) {
    target_ = target;
    elapsed_ = 0.0;
    done_ = false;
    stopped_ = false;
    firstStep_ = true;
}

// The step of actions made outside the engine; the engine's own use TimedAction::step.
double Action::step(double dt) {
    if (isDone()) return dt;
    const double total = exactSeconds(duration());
    elapsed_ += dt;
    firstStep_ = false;
    // A zero duration ends here on its first step, so the division below never sees a zero total.
    if (elapsed_ >= total - kTimeEpsilon) {
        update(1.0f);
        // The update may stop the action itself, and a stopped one is not marked done.
        if (!stopped_) done_ = true;
        return std::max(0.0, elapsed_ - total);
    }
    update(static_cast<float>(elapsed_ / total));
    return -1.0;
}

double TimedAction::step(double dt) {
    if (isDone()) return dt;
    elapsed_ += dt;
    firstStep_ = false;
    if (elapsed_ >= seconds_ - kTimeEpsilon) {
        updateAt(seconds_, 1.0f);
        if (!stopped_) done_ = true;
        // With 0.5 s in all, 0.4 s elapsed and a 0.25 s step, 0.15 s is left over.
        return std::max(0.0, elapsed_ - seconds_);
    }
    updateAt(elapsed_, static_cast<float>(elapsed_ / seconds_));
    return -1.0;
}

double secondsOf(const Action& action) {
    if (const auto* timed = dynamic_cast<const TimedAction*>(&action)) return timed->seconds();
    return exactSeconds(action.duration());
}

double durationFrom(float seconds, const char* what) {
    if (std::isfinite(seconds) && seconds >= 0.0f) return exactSeconds(seconds);
    log("%s: bad duration %f, using 0", what, static_cast<double>(seconds));
    return 0.0;
}

}  // namespace engine
