// Hive defence's gesture hand: a finger on the queen sways her to one side and back, round after
// round, until the child has moved her a little way.
#include "games/hive_defence/HiveDefence.h"

#include "common/Layout.h"
#include "engine/Sprite.h"

#include <cmath>

using namespace engine;

namespace {

/// The first spider is on its way; the queen is there from the build.
constexpr float kHandAfter = 1.0f;
/// How far the hand sways her, towards the wider side.
constexpr float kSway = 220.0f;
/// A drag this long counts as the child's own.
constexpr float kDoneAfterMoving = 50.0f;

}  // namespace

void HiveDefence::showGestureHand() {
    startGestureHand(
        [this]() -> std::optional<GestureHand::Gesture> {
            if (queenHeld_ || isGameOver()) return std::nullopt;
            GestureHand::Gesture g;
            g.kind = GestureHand::Kind::Sway;
            g.from = queen_->position();
            const float side = g.from.x > 512.0f * designScaleX() ? -kSway : kSway;
            g.to = {g.from.x + side * designScaleX(), g.from.y};
            return g;
        },
        kHandAfter);
}

void HiveDefence::queenMovedBy(float dx) {
    queenDrag_ += std::abs(dx);
    if (queenDrag_ >= kDoneAfterMoving * designScaleX()) gestureDone();
}
