// The scenes the result popups lead to, and the move every result popup's menu button makes.
#pragma once

#include "common/GameCatalog.h"
#include "results/ResultPopup.h"

#include <memory>

namespace engine {
class Scene;
}

/// A new game selection screen.
std::shared_ptr<engine::Scene> selectionScene();
/// A new scene of game n; the selection screen while that game is not built.
std::shared_ptr<engine::Scene> gameSceneOrSelection(int n);
/// The catalog row of the current game (currentGame) when the shared result popup `popup`
/// is the one that replays it; nullptr otherwise.
const GameEntry* replayedBy(SharedResult popup);

/// menuPressed of every result popup: no state change, the game selection screen.
inline constexpr ResultMove kLevelMove{"menuPressed", nullptr, false, &selectionScene};
