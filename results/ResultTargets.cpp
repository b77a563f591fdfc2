/*
 * Picks the scene a result button leads to, with the selection screen as the way out when a game
 * scene cannot be had.
 */
#include "results/ResultTargets.h"

#include "common/Session.h"
#include "engine/Layer.h"
#include "screens/SelectionScreen.h"

std::shared_ptr<engine::Scene> selectionScene() { return SelectionScreen::createScene(); }

std::shared_ptr<engine::Scene> gameSceneOrSelection(int n) {
    // The catalog has already logged a number with no game.
    if (auto scene = createGameScene(n)) return scene;
    return selectionScene();
}

// Gives nullptr both for a number without a catalog row and for a known game that another popup
// replays.
const GameEntry* replayedBy(SharedResult popup) {
    const GameEntry* game = findGame(session().currentGame);
    return game != nullptr && game->replayedBy == popup ? game : nullptr;
}
