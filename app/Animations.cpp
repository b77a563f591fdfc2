/*
 * Builds one endless action from a two-picture animation, for callers to run on sprites.
 */
#include "app/Animations.h"

#include "engine/Animation.h"

using namespace engine;

ActionPtr wingFlap(const std::string& first, const std::string& second, float frameSeconds) {
    return repeatForever(animate(Animation::of({first, second}, frameSeconds)));
}
