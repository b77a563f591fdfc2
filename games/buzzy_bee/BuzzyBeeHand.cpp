// Buzzy bee's gesture hand: a finger taps the bee, round after round, until the child taps.
#include "games/buzzy_bee/BuzzyBee.h"

#include "engine/Sprite.h"

using namespace engine;
using namespace buzzy_bee;

namespace {

/// Touches come alive 1 s after the build.
constexpr float kHandAfter = 1.0f;

}  // namespace

void BuzzyBee::showGestureHand() {
    startGestureHand(
        [this]() -> std::optional<GestureHand::Gesture> {
            if (beeBody_->tag() == kFallen || isGameOver()) return std::nullopt;
            GestureHand::Gesture g;
            g.kind = GestureHand::Kind::Tap;
            g.from = beeBody_->position();
            return g;
        },
        kHandAfter);
}
