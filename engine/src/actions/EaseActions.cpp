// Easing: an action whose progress runs through a curve. Both curves end exactly at 1.
#include "engine/Actions.h"
#include "engine/Log.h"
#include "TimedAction.h"

namespace engine {

// Runs past the target and comes back: t = 0.5 gives about 1.088. Actions under this curve
// therefore see progress above 1.
float backOut(float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    constexpr float kOvershoot = 1.70158f;
    const float u = t - 1.0f;
    return u * u * ((kOvershoot + 1.0f) * u + kOvershoot) + 1.0f;
}

// Four parabolas of the same steepness, touching 1 where they meet. The later ones dip to 0.75,
// 0.9375 and 0.984375, so each bounce is smaller than the last.
float bounceOut(float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        // Moves t to the middle of this arc, where the value is lowest; at its left edge, t =
        // 1/2.75, the result is 0.25 + 0.75 = 1.
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

namespace {

// Lasts as long as the inner action and passes it curved progress through update(), which is why
// composites need an update() that can catch up on steps or rounds.
class Ease : public TimedAction {
public:
    Ease(ActionPtr inner, float (*curve)(float)) : TimedAction(secondsOf(*inner)), inner_(std::move(inner)), curve_(curve) {
        active_ = inner_.get();
    }
    void start(Node* target) override {
        TimedAction::start(target);
        inner_->start(target);
    }
    void update(float t) override { inner_->update(curve_(t)); }
    void stop() override {
        TimedAction::stop();
        inner_->stop();
    }

private:
    ActionPtr inner_;
    float (*curve_)(float);
};

ActionPtr ease(ActionPtr action, float (*curve)(float), const char* what) {
    if (!action) {
        log("%s: no action given", what);
        // A pause of 0 s stands in, so Ease can read a length.
        action = delayTime(0.0f);
    }
    return std::make_shared<Ease>(std::move(action), curve);
}

}  // namespace

ActionPtr easeBackOut(ActionPtr action) { return ease(std::move(action), backOut, "easeBackOut"); }
ActionPtr easeBounceOut(ActionPtr action) { return ease(std::move(action), bounceOut, "easeBounceOut"); }

}  // namespace engine
