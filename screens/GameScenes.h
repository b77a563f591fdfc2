// The game-number dispatch: one place that maps isSelectedLevel (1 bee farming … 7 maze collect)
// to a new scene of that game, for the loading screen, the pause popup's replay and the result popups.
#pragma once

#include "engine/Layer.h"

#include <memory>

/// A new scene of game n (1 to 7); nullptr (and one log line) for a number outside 1 to 7.
std::shared_ptr<engine::Scene> createGameScene(int n);
