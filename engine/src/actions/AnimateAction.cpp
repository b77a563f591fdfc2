// Frame animation: a sprite shows the animation's pictures in turn. The picture names are
// resolved to texture ids once, at the first start, so the frame loop does no name lookups.
#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "TimedAction.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

class AnimateAction : public TimedAction {
public:
    AnimateAction(const Animation& animation, double frameSeconds)
        : TimedAction(frameSeconds * static_cast<double>(animation.pictures.size())),
          frameSeconds_(frameSeconds),
          animation_(animation) {}

    void start(Node* target) override {
        TimedAction::start(target);
        sprite_ = dynamic_cast<Sprite*>(target);
        shown_ = -1;
        if (sprite_ == nullptr) {
            log("animate on a %s: only sprites show frames", target->className());
            return;
        }
        if (ids_.empty()) {
            for (const auto& name : animation_.pictures) ids_.push_back(assets().picture(name).id);
        }
        if (animation_.restoreOriginalFrame) original_ = sprite_->spriteFrame();
        shownFrom_ = nextChange_ = 0.0;
    }
    void update(float t) override { updateAt(static_cast<double>(t) * seconds_, t); }

protected:
    void updateAt(double time, float t) override {
        if (sprite_ == nullptr || ids_.empty()) return;
        if (t >= 1.0f && animation_.restoreOriginalFrame) {
            sprite_->setSpriteFrame(original_);
            shown_ = -1;
            return;
        }
        // Most frames keep the picture: no division, no lookup.
        if (time + kTimeEpsilon >= shownFrom_ && time + kTimeEpsilon < nextChange_) return;
        // Picture i shows from i x delay on; the tolerance keeps frame boundaries on whole frames.
        const double slot = frameSeconds_ > 0.0 ? std::floor((time + kTimeEpsilon) / frameSeconds_) : 0.0;
        const int last = static_cast<int>(ids_.size()) - 1;
        const int index = std::clamp(static_cast<int>(slot), 0, last);
        shownFrom_ = frameSeconds_ * index;
        nextChange_ = index < last ? frameSeconds_ * (index + 1) : std::numeric_limits<double>::infinity();
        if (index == shown_) return;
        shown_ = index;
        sprite_->showResolvedPicture(ids_[static_cast<size_t>(index)]);
    }

private:
    // Read every frame first; the rest only at start and end.
    double frameSeconds_;
    double shownFrom_ = 0.0;   // the shown picture's slot: [shownFrom_, nextChange_)
    double nextChange_ = 0.0;
    Sprite* sprite_ = nullptr;
    int shown_ = -1;
    std::vector<int> ids_;
    Animation animation_;
    SpriteFrame original_;
};

ActionPtr animate(const Animation& animation) {
    if (animation.pictures.empty()) log("animate: an animation without pictures");
    return std::make_shared<AnimateAction>(animation, durationFrom(animation.delayPerFrame, "animate"));
}

}  // namespace engine
