// The action vocabulary of the games. Each function makes a new action; run it with
// node->runAction(...). Durations are in seconds, positions in the parent's design units,
// angles in degrees (positive clockwise). An action object runs on one node at a time.
#pragma once

#include "engine/Action.h"
#include "engine/Animation.h"
#include "engine/Math.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace engine {

using ActionPtr = std::shared_ptr<Action>;

/// Moves to an absolute position.
ActionPtr moveTo(float duration, Vec2 position);
/// Moves by an offset from where the node is when the action starts.
ActionPtr moveBy(float duration, Vec2 offset);
/// Scales both axes to s.
ActionPtr scaleTo(float duration, float s);
/// Scales to (sx, sy).
ActionPtr scaleTo(float duration, float sx, float sy);
/// Turns by an angle from the rotation at start.
ActionPtr rotateBy(float duration, float degrees);
/// Turns to an absolute angle.
ActionPtr rotateTo(float duration, float degrees);
/// Jumps to a position: at fraction f of each jump y rises by an extra height x 4 x f x (1 - f).
ActionPtr jumpTo(float duration, Vec2 position, float height, int jumps);
/// Jumps by an offset, with the same arc as jumpTo.
ActionPtr jumpBy(float duration, Vec2 offset, float height, int jumps);
/// Fades opacity to 255.
ActionPtr fadeIn(float duration);
/// Fades opacity to 0.
ActionPtr fadeOut(float duration);
/// Fades opacity to a value 0..255.
ActionPtr fadeTo(float duration, uint8_t opacity);
/// Moves a ProgressBar's percentage from its value at start to `percent`.
ActionPtr progressTo(float duration, float percent);
/// Moves a ProgressBar's percentage from `from` to `to`.
ActionPtr progressFromTo(float duration, float from, float to);
/// Shows the animation's pictures in turn on a Sprite.
ActionPtr animate(const Animation& animation);
/// Waits.
ActionPtr delayTime(float duration);
/// Makes the node visible.
ActionPtr show();
/// Makes the node invisible.
ActionPtr hide();
/// Puts the node at a position at once.
ActionPtr place(Vec2 position);
/// Sets a Sprite's horizontal flip.
ActionPtr flipX(bool flipped);
/// Sets a Sprite's vertical flip.
ActionPtr flipY(bool flipped);
/// Removes the node from its parent (its other actions stop with it).
ActionPtr removeSelf();
/// Calls fn; fn may stop every action of the node and start new ones.
ActionPtr callFunc(std::function<void()> fn);
/// Runs actions one after another; time left over by one passes to the next.
ActionPtr sequence(std::vector<ActionPtr> actions);
/// Runs actions together; ends with the longest.
ActionPtr spawn(std::vector<ActionPtr> actions);
/// Runs an action `times` times; times = 4294967295 (2^32 - 1) means for as long as the node lives.
ActionPtr repeat(ActionPtr action, unsigned times);
/// Runs an action again and again for as long as the node lives.
ActionPtr repeatForever(ActionPtr action);
/// Eases an action with a small overshoot at its end (back-out).
ActionPtr easeBackOut(ActionPtr action);
/// Eases an action with bounces at its end (bounce-out).
ActionPtr easeBounceOut(ActionPtr action);

/// The easing curves, t in 0..1 (exposed for tests and custom actions).
float backOut(float t);
float bounceOut(float t);

}  // namespace engine
