// Actions that move a ProgressBar's percentage.
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/ProgressBar.h"
#include "TimedAction.h"

namespace engine {

namespace {

// On a node that is no progress bar it logs once per start and changes nothing, yet keeps its
// duration, so a sequence around it keeps its timing.
class ProgressAction : public TimedAction {
public:
    // fromStart: begin at the bar's percentage when the action starts, else at `from`.
    ProgressAction(double seconds, bool fromStart, float from, float to)
        : TimedAction(seconds), fromStart_(fromStart), from_(from), to_(to) {}
    void start(Node* target) override {
        TimedAction::start(target);
        // Looked up at each start, and bar_ turns null again if the target is of another type.
        bar_ = dynamic_cast<ProgressBar*>(target);
        if (bar_ == nullptr) {
            log("progress action on a %s: only progress bars have a percentage", target->className());
            return;
        }
        begin_ = fromStart_ ? bar_->percentage() : from_;
    }
    void update(float t) override {
        // From 20 to 80, t = 0.5 sets 50; t = 1 sets the end value itself, free of rounding.
        if (bar_ != nullptr) bar_->setPercentage(t == 1.0f ? to_ : begin_ + (to_ - begin_) * t);
    }

private:
    ProgressBar* bar_ = nullptr;
    bool fromStart_;
    float from_, to_, begin_ = 0.0f;
};

}  // namespace

ActionPtr progressTo(float duration, float percent) {
    // The 0 is only a filler: with fromStart true, the bar's own percentage is used.
    return std::make_shared<ProgressAction>(durationFrom(duration, "progressTo"), true, 0.0f, percent);
}

ActionPtr progressFromTo(float duration, float from, float to) {
    return std::make_shared<ProgressAction>(durationFrom(duration, "progressFromTo"), false, from, to);
}

}  // namespace engine
