// Maze collect's gesture hand: a finger swipes from the bee across the field, up or down (towards
// the roomier side), round after round, until the child's first swipe turns the bee.
#include "games/maze_collect/MazeCollect.h"

#include "common/Layout.h"
#include "engine/Sprite.h"

using namespace engine;

namespace {

/// Touches come alive 1 s after the build.
constexpr float kHandAfter = 1.0f;
/// Length of the shown swipe: well over the 20 units a swipe needs.
constexpr float kStroke = 150.0f;
/// Above this the stroke goes down.
constexpr float kFieldMiddleY = 385.0f;

}  // namespace

void MazeCollect::showGestureHand() {
    startGestureHand(
        [this]() -> std::optional<GestureHand::Gesture> {
            if (isGameOver()) return std::nullopt;
            GestureHand::Gesture g;
            g.kind = GestureHand::Kind::Swipe;
            g.from = head_->position();
            const float stroke = g.from.y > kFieldMiddleY * designScaleY() ? -kStroke : kStroke;
            g.to = {g.from.x, g.from.y + stroke * designScaleY()};
            return g;
        },
        kHandAfter);
}
