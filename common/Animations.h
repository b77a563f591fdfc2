// Small actions several screens and games run the same way: the wings' beat and the lives icon's.
#pragma once

#include "engine/Actions.h"
#include "engine/Math.h"

#include <string>

/// Wings beating for ever: `first`, then `second`, each shown for `frameSeconds`, round and round.
engine::ActionPtr wingFlap(const std::string& first, const std::string& second, float frameSeconds);
/// The lives icon's beat for ever: 1 s still, down to 0.9 of `rest` in 0.5 s and back in 0.5 s, 2 s still.
engine::ActionPtr livesIconBeat(engine::Vec2 rest);
