// Actions made of actions: one after another, together, or again and again.
// A call-back inside may stop the whole tree (its node's stopAllActions): every composite checks
// isStopped() after each child and stops at once, and stop() reaches all children.
#include "engine/Actions.h"
#include "engine/Log.h"
#include "TimedAction.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr double kEndless = std::numeric_limits<double>::infinity();
// The largest 32-bit unsigned value serves as the marker, so passing this count to repeat() also
// means endless.
constexpr unsigned kRepeatForever = 4294967295u;

// The composites dereference their children without a check, so nulls must be gone before one is
// built. The result may be empty, which Sequence and Spawn both handle.
std::vector<ActionPtr> withoutNulls(std::vector<ActionPtr> actions, const char* what) {
    const auto nulls = std::count(actions.begin(), actions.end(), nullptr);
    if (nulls > 0) {
        log("%s: %d missing action(s) left out", what, static_cast<int>(nulls));
        actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
    }
    return actions;
}

double totalSeconds(const std::vector<ActionPtr>& steps) {
    double sum = 0.0;
    for (const auto& s : steps) sum += secondsOf(*s);
    return sum;
}

double longestSeconds(const std::vector<ActionPtr>& parts) {
    double longest = 0.0;
    for (const auto& p : parts) longest = std::max(longest, secondsOf(*p));
    return longest;
}

// Runs its steps in order and can be driven two ways: step() feeds elapsed time to the current
// step, while update() places the steps from an overall progress. Both move index_ forward and
// start a step only when its turn comes, so a relative step begins from where the one before it
// left the node.
class Sequence : public TimedAction {
public:
    // The base is initialised before steps_, so the total is taken before the vector is moved
    // away.
    explicit Sequence(std::vector<ActionPtr> steps) : TimedAction(totalSeconds(steps)), steps_(std::move(steps)) {
        double begin = 0.0;
        for (const auto& s : steps_) {
            // Steps of 1, 0 and 2 s begin at 0, 1 and 1 s.
            begins_.push_back(begin);
            begin += secondsOf(*s);
        }
    }
    void start(Node* target) override {
        TimedAction::start(target);
        index_ = 0;
        active_ = steps_.empty() ? nullptr : steps_[0].get();
        if (active_ != nullptr) active_->start(target);
    }
    // Time left over by one step passes to the next, so zero-length steps act at once.
    double step(double dt) override {
        if (isDone()) return dt;
        while (active_ != nullptr) {
            // A negative result means the step is still running; otherwise it is the time left
            // over. With dt 0.5 and 0.2 s remaining in this step, the next one gets 0.3 in the
            // same frame.
            const double left = active_->step(dt);
            // Checked before the next step is started, since a stopped tree must not begin new
            // work.
            if (stopped_ || left < 0.0) return -1.0;
            dt = left;
            active_ = ++index_ < steps_.size() ? steps_[index_].get() : nullptr;
            if (active_ != nullptr) active_->start(target_);
        }
        done_ = true;
        return dt;
    }
    // Progress from an ease: finish the steps the time has passed, then place the current one.
    void update(float t) override {
        if (index_ >= steps_.size()) return;  // empty, or already run to its end by step()
        const double time = static_cast<double>(t) * seconds_;
        // The last step is never finished in this loop; it is placed below, so progress beyond 1
        // still reaches it as overshoot. The tolerance keeps a rounding error from delaying a step
        // that is due.
        while (index_ + 1 < steps_.size() && time >= begins_[index_ + 1] - kTimeEpsilon) {
            steps_[index_]->update(1.0f);
            if (stopped_) return;
            active_ = steps_[++index_].get();
            active_->start(target_);
        }
        const double length = secondsOf(*steps_[index_]);
        // Steps of 1 and 3 s at t = 0.5 give time 2: the first step has been finished and the
        // second gets (2 - 1) / 3. A step without length gets 1, which avoids dividing by zero.
        steps_[index_]->update(length > 0.0 ? static_cast<float>((time - begins_[index_]) / length) : 1.0f);
    }
    void stop() override {
        TimedAction::stop();
        for (auto& s : steps_) s->stop();
    }

private:
    std::vector<ActionPtr> steps_;
    std::vector<double> begins_;
    size_t index_ = 0;  // active_ is steps_[index_], or nullptr once all are done
};

class Spawn : public TimedAction {
public:
    explicit Spawn(std::vector<ActionPtr> parts) : TimedAction(longestSeconds(parts)), parts_(std::move(parts)) {
        // Reads parts_, because the parameter is already moved from here.
        if (!parts_.empty()) active_ = parts_.front().get();
    }
    void start(Node* target) override {
        TimedAction::start(target);
        // Cleared at every start, so a spawn inside a repeat runs all its parts again.
        finished_.assign(parts_.size(), 0);
        for (auto& p : parts_) p->start(target);
    }
    // Ends with the longest part; what it leaves over is the spawn's leftover.
    double step(double dt) override {
        if (isDone()) return dt;
        bool all = true;
        double leftover = kEndless;
        for (size_t i = 0; i < parts_.size(); ++i) {
            // A part that ended in an earlier frame is not stepped again and adds nothing to the
            // leftover.
            if (finished_[i]) continue;
            const double left = parts_[i]->step(dt);
            if (stopped_) return -1.0;
            if (left < 0.0) {
                all = false;
            } else {
                finished_[i] = 1;
                // The smallest leftover belongs to the part that ended last. With dt 1, parts
                // having 0.2 and 0.7 s to go leave 0.8 and 0.3, and the spawn returns 0.3.
                leftover = std::min(leftover, left);
            }
        }
        if (!all) return -1.0;
        done_ = true;
        // Still endless only when there are no parts; then no time was used and dt goes back
        // whole.
        return leftover == kEndless ? dt : leftover;
    }
    void update(float t) override {
        for (auto& p : parts_) {
            const double length = secondsOf(*p);
            float local = 1.0f;
            if (length >= seconds_) {
                local = t;  // the longest part follows the eased progress, overshoot included
            } else if (length > 0.0) {
                // Shorter parts run on their own clock and wait at 1. Beside a 2 s part, a 1 s
                // part is at 0.5 when t = 0.25 and at 1 from t = 0.5 on.
                local = static_cast<float>(std::min(1.0, static_cast<double>(t) * seconds_ / length));
            }
            p->update(local);
            if (stopped_) return;
        }
    }
    void stop() override {
        TimedAction::stop();
        for (auto& p : parts_) p->stop();
    }

private:
    std::vector<ActionPtr> parts_;
    std::vector<char> finished_;
};

class Repeat : public TimedAction {
public:
    // The base reads inner before it is moved, and instant_ reads the member afterwards. That
    // relies on inner_ being declared ahead of instant_.
    Repeat(ActionPtr inner, unsigned times)
        : TimedAction(times == kRepeatForever ? kEndless : secondsOf(*inner) * times),
          inner_(std::move(inner)),
          times_(times),
          forever_(times == kRepeatForever),
          instant_(secondsOf(*inner_) <= 0.0) {
        active_ = inner_.get();
    }
    void start(Node* target) override {
        TimedAction::start(target);
        count_ = 0;
        inner_->start(target);
    }
    double step(double dt) override {
        if (isDone()) return dt;
        if (times_ == 0) {
            done_ = true;
            return dt;
        }
        for (;;) {
            const double left = inner_->step(dt);
            if (stopped_ || left < 0.0) return -1.0;
            if (!forever_ && ++count_ >= times_) {
                done_ = true;
                return left;
            }
            // Restarted before the return below, so the next frame finds the inner action ready to
            // run.
            inner_->start(target_);
            // An endless repeat of something instant acts once per frame instead of spinning.
            if (forever_ && instant_) return -1.0;
            // What one round leaves over goes into the next, so rounds do not drift with the frame
            // length: a 0.3 s action given 0.7 s completes two rounds and enters the third with
            // about 0.1 s.
            dt = left;
        }
    }
    void update(float t) override {
        // An endless repeat has no overall length that a progress could be a fraction of.
        if (forever_ || times_ == 0) return;
        const double position = static_cast<double>(t) * times_;
        // The cap keeps t = 1 in the last round: with 3 times, position 3 gives cycle 2 and inner
        // progress 1, not the start of a fourth. The lower bound keeps a negative position out of
        // the unsigned cast.
        const unsigned cycle = std::min(times_ - 1, static_cast<unsigned>(std::max(0.0, std::floor(position))));
        while (count_ < cycle) {
            // Each passed round is finished and restarted, even when several pass in one call, so
            // relative actions add up their full offsets.
            inner_->update(1.0f);
            if (stopped_) return;
            inner_->start(target_);
            ++count_;
        }
        inner_->update(static_cast<float>(position - cycle));
    }
    void stop() override {
        TimedAction::stop();
        inner_->stop();
    }

private:
    ActionPtr inner_;
    unsigned times_;
    unsigned count_ = 0;
    bool forever_;
    bool instant_;
};

}  // namespace

ActionPtr sequence(std::vector<ActionPtr> actions) {
    return std::make_shared<Sequence>(withoutNulls(std::move(actions), "sequence"));
}

ActionPtr spawn(std::vector<ActionPtr> actions) { return std::make_shared<Spawn>(withoutNulls(std::move(actions), "spawn")); }

ActionPtr repeat(ActionPtr action, unsigned times) {
    if (!action) {
        log("repeat: no action given, repeating a pause of 0 s");
        // Repeat reads the action's length in its constructor and needs a real object.
        action = delayTime(0.0f);
    }
    return std::make_shared<Repeat>(std::move(action), times);
}

ActionPtr repeatForever(ActionPtr action) { return repeat(std::move(action), kRepeatForever); }

}  // namespace engine
