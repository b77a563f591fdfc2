// The scenes the result popups lead to, and the move every result popup's menu button makes.
#pragma once

#include "results/ResultPopup.h"

#include <memory>

namespace engine {
class Scene;
}

/// A new game selection screen.
std::shared_ptr<engine::Scene> selectionScene();
/// A new scene of game n (1 to 7); the selection screen while that game is not built.
std::shared_ptr<engine::Scene> gameSceneOrSelection(int n);

/// LevelAction of every result popup: no state change, the game selection screen.
inline constexpr ResultMove kLevelMove{"LevelAction", nullptr, false, &selectionScene};
