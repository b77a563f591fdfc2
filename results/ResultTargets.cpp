/*
 * Picks the scene a popup button leads to, with the selection screen as the fallback, and matches
 * the current game to its shared popup.
 */
#include "results/ResultTargets.h"

#include "app/Globals.h"
#include "engine/Layer.h"
#include "screens/Level_Screen.h"

std::shared_ptr<engine::Scene> selectionScene() { return Level_Screen::createScene(); }

std::shared_ptr<engine::Scene> gameSceneOrSelection(int n) {
    // The catalog has already logged a number with no game.
    if (auto scene = createGameScene(n)) return scene;
    return selectionScene();
}

const GameEntry* replayedBy(SharedResult popup) {
    // A number with no catalog row gives nullptr, just like a game tied to another popup.
    const GameEntry* game = findGame(isSelectedLevel);
    return game != nullptr && game->replayedBy == popup ? game : nullptr;
}
