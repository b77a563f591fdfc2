#include "screens/LoadingScreen.h"

#include "common/GameCatalog.h"
#include "common/Layout.h"
#include "common/Session.h"
#include "common/UpcomingPictures.h"
#include "engine/Actions.h"
#include "engine/Engine.h"

using namespace engine;

std::shared_ptr<Scene> LoadingScreen::createScene() { return createSceneWith<LoadingScreen>(); }

bool LoadingScreen::init() {
    // The game's pictures and its popups' are decoded while this screen stands; its own stay.
    std::string upcoming = std::string("Loading ") + kPopupPictures;
    if (const GameEntry* game = findGame(session().currentGame)) {
        upcoming += std::string(" ") + game->pictures + " " + game->pausedBackground;
        if (game->pausedFront != nullptr) upcoming += std::string(" ") + game->pausedFront;
    }
    expectPictures(upcoming);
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
    if (const GameEntry* game = findGame(session().currentGame)) assets().groupArrived(game->assetGroup);
    scheduleOnce("openGame", 2.0f, [this] { openGame(); });
    return true;
}

void LoadingScreen::openGame() {
    // The loading picture stays until the game has everything it draws and plays.
    if (const GameEntry* game = findGame(session().currentGame);
        game != nullptr && !assets().groupArrived(game->assetGroup)) {
        scheduleOnce("openGame", kArrivalCheckSeconds, [this] { openGame(); });
        return;
    }
    // A game may prepare its start from the menu (the maze begins at its first target).
    if (const GameEntry* game = findGame(session().currentGame); game != nullptr && game->beforeMenuStart != nullptr)
        game->beforeMenuStart();
    if (auto scene = createGameScene(session().currentGame)) replaceScene(std::move(scene));
}
