#include "screens/LoadingScreen.h"

#include "common/GameCatalog.h"
#include "common/Layout.h"
#include "common/Session.h"
#include "common/UpcomingPictures.h"
#include "engine/Actions.h"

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

    scheduleOnce("openGame", 2.0f, [this] { openGame(); });
    return true;
}

void LoadingScreen::openGame() {
    // A game may prepare its start from the menu (the maze begins at its first target).
    if (const GameEntry* game = findGame(session().currentGame); game != nullptr && game->beforeMenuStart != nullptr)
        game->beforeMenuStart();
    if (auto scene = createGameScene(session().currentGame)) replaceScene(std::move(scene));
}
