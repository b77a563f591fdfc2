#include "screens/LoadingScreen.h"

#include "app/GameCatalog.h"
#include "app/Globals.h"
#include "app/Layout.h"
#include "engine/Actions.h"
#include "engine/Engine.h"

using namespace engine;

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

    // Where the game's pictures and sounds are still on their way, they come next.
    if (const GameEntry* game = findGame(isSelectedLevel)) assets().groupArrived(game->assetGroup);
    scheduleOnce("ChangeLvl", 2.0f, [this] { ChangeLvl(); });
    return true;
}

void LoadingScreen::ChangeLvl() {
    // The loading picture stays until the game has everything it draws and plays.
    if (const GameEntry* game = findGame(isSelectedLevel); game != nullptr && !assets().groupArrived(game->assetGroup)) {
        scheduleOnce("ChangeLvl", kArrivalCheckSeconds, [this] { ChangeLvl(); });
        return;
    }
    // A game may prepare its start from the menu (the maze begins at its first target).
    if (const GameEntry* game = findGame(isSelectedLevel); game != nullptr && game->beforeMenuStart != nullptr)
        game->beforeMenuStart();
    if (auto scene = createGameScene(isSelectedLevel)) replaceScene(std::move(scene));
}
