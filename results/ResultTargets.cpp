#include "results/ResultTargets.h"

#include "engine/Layer.h"
#include "screens/GameScenes.h"
#include "screens/Level_Screen.h"

std::shared_ptr<engine::Scene> selectionScene() { return Level_Screen::createScene(); }

std::shared_ptr<engine::Scene> gameSceneOrSelection(int n) {
    // The dispatch has already logged a number with no game.
    if (auto scene = createGameScene(n)) return scene;
    return selectionScene();
}
