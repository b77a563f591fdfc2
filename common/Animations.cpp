/*
 * Builds endless actions by wrapping one finite round, an animation or a sequence, in
 * repeatForever.
 */
#include "common/Animations.h"

#include "engine/Animation.h"

using namespace engine;

namespace {
constexpr float kBeatWait = 1.0f;
constexpr float kBeatScale = 0.9f;
constexpr float kBeatHalfSeconds = 0.5f;
constexpr float kBeatRest = 2.0f;
}  // namespace

ActionPtr wingFlap(const std::string& first, const std::string& second, float frameSeconds) {
    return repeatForever(animate(Animation::of({first, second}, frameSeconds)));
}

ActionPtr livesIconBeat(Vec2 rest) {
    // One round lasts 1 + 0.5 + 0.5 + 2 = 4 s. The scales are absolute, hence the product with
    // `rest`: 0.5 shrinks to 0.45, then returns to 0.5.
    return repeatForever(sequence({delayTime(kBeatWait), scaleTo(kBeatHalfSeconds, rest.x * kBeatScale, rest.y * kBeatScale),
                                   scaleTo(kBeatHalfSeconds, rest.x, rest.y), delayTime(kBeatRest)}));
}
