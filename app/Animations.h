// Small actions several screens and games run the same way.
#pragma once

#include "engine/Actions.h"

#include <string>

/// Wings beating for ever: `first`, then `second`, each shown for `frameSeconds`, round and round.
engine::ActionPtr wingFlap(const std::string& first, const std::string& second, float frameSeconds);
