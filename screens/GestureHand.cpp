/*
 * Shows a gesture in a loop that renews itself: start schedules a round, the round asks the
 * planner for positions, play queues the actions, and the hand's last action schedules the next
 * round. Waiting uses one timer key, so at most one round is pending. The three sprites are made
 * once and reused; between rounds they are transparent and parked, not removed.
 */
#include "screens/GestureHand.h"

#include "common/GameConstants.h"
#include "common/Layout.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"

using namespace engine;

namespace {

// Bee farming's tutorial hand, as the children already know it.
constexpr float kHandRotation = -30.0f;
constexpr float kHandSize = 0.8f;
constexpr float kFadeOutSeconds = 0.5f;

constexpr float kDragSeconds = 1.0f;
constexpr float kSwipeSeconds = 0.45f;
constexpr float kSwaySeconds = 0.8f;
constexpr float kPressSeconds = 0.15f;
constexpr float kPressDepth = 0.85f;  // the hand's size at the bottom of a press
constexpr int kPresses = 2;
constexpr float kPressRest = 0.3f;    // up between two presses; the ring spreads meanwhile
constexpr float kRingSeconds = kPressSeconds + kPressRest;
constexpr float kRingStart = 0.3f;
constexpr float kRingEnd = 0.8f;
constexpr uint8_t kCarriedOpacity = 170;

const char* const kRoundKey = "GestureRound";

ActionPtr hidden() { return sequence({fadeTo(0, 0), engine::place(kParked)}); }

}  // namespace

std::shared_ptr<GestureHand> GestureHand::create() {
    auto layer = std::make_shared<GestureHand>();
    if (!layer->init()) return nullptr;
    return layer;
}

bool GestureHand::init() {
    // Drawn in this order: the carried copy under the finger, the ring, the hand on top.
    auto carried = Sprite::create("Hand_Indication.png");
    carried_ = carried.get();
    addChild(carried);
    auto ring = Sprite::create("round_indication.png");
    ring_ = ring.get();
    addChild(ring);
    auto hand = Sprite::create("Hand_Indication.png");
    hand->setAnchorPoint({0.3f, 1.0f});
    hand->setRotation(kHandRotation);
    hand->setScale(designScale() * kHandSize);
    hand_ = hand.get();
    addChild(hand);
    hideAll();
    return true;
}

void GestureHand::hideAll() {
    for (Sprite* s : {hand_, carried_, ring_}) {
        // Stopped first: a running fade or glide would overwrite the values set below, and the
        // hand's closing callback could still schedule a round.
        s->stopAllActions();
        s->setOpacity(0);
        s->setPosition(kParked);
    }
}

void GestureHand::start(Planner plan, float delay) {
    plan_ = std::move(plan);
    active_ = true;
    hideAll();
    nextRoundIn(delay);
}

// The next round can come from the pending timer or from the hand's closing callback; unschedule
// ends the first, hideAll the second.
void GestureHand::stop() {
    active_ = false;
    unschedule(kRoundKey);
    hideAll();
}

// Ignored once stopped, so a late touch cannot restart the rounds. A round still waiting gets the
// 0.6 s rest as its new time, even if a longer start delay was running.
void GestureHand::hideRound() {
    if (!active_) return;
    hideAll();
    nextRoundIn(kRestSeconds);
}

void GestureHand::nextRoundIn(float seconds) {
    // A pending round keeps its time when asked for again: the new request replaces it.
    unschedule(kRoundKey);
    scheduleOnce(kRoundKey, seconds, [this] { round(); });
}

void GestureHand::round() {
    if (!active_) return;
    // Calling an empty std::function would throw, so a missing planner counts as nothing to show.
    const std::optional<Gesture> g = plan_ ? plan_() : std::nullopt;
    if (!g) {
        nextRoundIn(kRestSeconds);
        return;
    }
    play(*g);
}

void GestureHand::play(const Gesture& g) {
    shown_ = g;
    hideAll();
    // A tap cut short by hideAll can leave the hand smaller than its resting size.
    hand_->setScale(designScale() * kHandSize);
    std::vector<ActionPtr> steps{engine::place(g.from), fadeTo(0, 255)};
    switch (g.kind) {
        case Kind::Drag:
        case Kind::Swipe: {
            const float glide = g.kind == Kind::Drag ? kDragSeconds : kSwipeSeconds;
            steps.push_back(moveTo(glide, g.to));
            if (g.kind == Kind::Drag && !g.carried.empty()) {
                carried_->setPicture(g.carried);
                carried_->setRotation(g.carriedRotation);
                carried_->setScale(g.carriedScale.x, g.carriedScale.y);
                // Runs beside the hand's sequence with the same glide and fade times, so the copy
                // stays under the finger until both are gone.
                carried_->runAction(sequence({engine::place(g.from), fadeTo(0, kCarriedOpacity), moveTo(glide, g.to),
                                              fadeTo(kFadeOutSeconds, 0), hidden()}));
            }
            break;
        }
        case Kind::Sway:
            steps.push_back(moveTo(kSwaySeconds, g.to));
            steps.push_back(moveTo(kSwaySeconds, g.from));
            break;
        // Hand and ring run in parallel and must last equally long per press: 0.15 down + 0.15 up
        // + 0.3 rest = 0.6 s, against 0.15 wait + 0.45 spread = 0.6 s.
        case Kind::Tap: {
            const float rest = designScale() * kHandSize;
            std::vector<ActionPtr> presses;
            std::vector<ActionPtr> rings;
            // Each press: down, and as the finger comes up a ring spreads from the fingertip.
            for (int i = 0; i < kPresses; ++i) {
                presses.push_back(scaleTo(kPressSeconds, rest * kPressDepth));
                presses.push_back(scaleTo(kPressSeconds, rest));
                presses.push_back(delayTime(kPressRest));
                rings.push_back(delayTime(kPressSeconds));
                rings.push_back(engine::place(g.from));
                rings.push_back(scaleTo(0, designScale() * kRingStart));
                rings.push_back(fadeTo(0, 255));
                rings.push_back(spawn({scaleTo(kRingSeconds, designScale() * kRingEnd), fadeTo(kRingSeconds, 0)}));
            }
            steps.push_back(sequence(std::move(presses)));
            rings.push_back(hidden());
            ring_->runAction(sequence(std::move(rings)));
            break;
        }
    }
    steps.push_back(fadeTo(kFadeOutSeconds, 0));
    steps.push_back(hidden());
    // Only the hand's sequence continues the loop. A drag starts again after 1 + 0.5 + 0.6 = 2.1
    // s, a tap round after 1.2 + 0.5 + 0.6 = 2.3 s.
    steps.push_back(callFunc([this] {
        if (active_) nextRoundIn(kRestSeconds);
    }));
    hand_->runAction(sequence(std::move(steps)));
}
