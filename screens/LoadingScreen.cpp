#include "screens/LoadingScreen.h"

#include "app/Globals.h"
#include "app/Layout.h"
#include "engine/Actions.h"
#include "screens/GameScenes.h"

using namespace engine;

namespace {
constexpr int kMazeGame = 7;
constexpr int kMazeFirstTarget = 10;
}  // namespace

std::shared_ptr<Scene> LoadingScreen::createScene() { return createSceneWith<LoadingScreen>(); }

bool LoadingScreen::init() {
    auto background = Sprite::create("Loading_BG.png");
    background->setPosition(winCenter());
    background->setScale(designScaleX(), designScaleY());
    addChild(background);
    background_ = background.get();

    auto loading = Sprite::create("Loading_1.png");
    loading->setPosition(winCenter());
    loading->setScale(designScaleX(), designScaleY());
    loading->runAction(repeatForever(animate(Animation::of({"Loading_1.png", "Loading_2.png", "Loading_3.png"}, 0.3f))));
    addChild(loading);
    loading_ = loading.get();

    scheduleOnce("ChangeLvl", 2.0f, [this] { ChangeLvl(); });
    return true;
}

void LoadingScreen::ChangeLvl() {
    // Starting the maze game from the menu always begins at the first target, whatever a
    // level-up left behind; a replay from the pause popup bypasses this and keeps it.
    if (isSelectedLevel == kMazeGame) SnakeTarget = kMazeFirstTarget;
    if (auto scene = createGameScene(isSelectedLevel)) replaceScene(std::move(scene));
}
