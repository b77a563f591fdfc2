// The game catalog, row by row: each game opens from the loading screen, pauses over its own
// background and shows its own instructions from the pause popup's hint; the rows' numbers run
// 1, 2, ... without a gap and each game has its own place in the selection row, as the selection
// screen and the saved best scores expect.
#include "common/GameCatalog.h"
#include "common/SaveKeys.h"
#include "common/Session.h"
#include "engine/Engine.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "screens/GameLayer.h"
#include "screens/InstructionPopup.h"
#include "screens/LoadingScreen.h"
#include "screens/PausePopup.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace {

// The class of the screen layer a new scene of this game holds.
std::string gameClass(const GameEntry& game) {
    auto scene = game.createScene();
    if (!scene || scene->children().empty()) return "";
    auto* layer = dynamic_cast<ScreenLayer*>(scene->children().front().get());
    return layer != nullptr ? layer->className() : "";
}

// The pictures of the sprites straight under a layer, in drawing order.
std::vector<std::string> pictures(const engine::Node& layer) {
    std::vector<std::string> out;
    for (const auto& child : layer.children()) {
        if (dynamic_cast<const engine::Sprite*>(child.get()) != nullptr) out.push_back(child->picture());
    }
    return out;
}

}  // namespace

TEST(GameCatalog, NumbersTheGamesFromOneEachWithEverythingTheShellAsks) {
    ASSERT_FALSE(gameCatalog().empty());
    std::vector<int> places;
    for (size_t i = 0; i < gameCatalog().size(); ++i) {
        const GameEntry& game = gameCatalog()[i];
        SCOPED_TRACE(game.name);
        EXPECT_EQ(game.number, static_cast<int>(i) + 1);
        EXPECT_EQ(findGame(game.number), &game);
        EXPECT_NE(game.createScene, nullptr);
        EXPECT_FALSE(std::string(game.pausedBackground).empty());
        EXPECT_FALSE(game.instructions.empty());
        EXPECT_FALSE(std::string(game.selectionButton).empty());
        places.push_back(game.selectionSlot);
    }
    std::sort(places.begin(), places.end());
    std::vector<int> everyPlace(places.size());
    std::iota(everyPlace.begin(), everyPlace.end(), 0);
    EXPECT_EQ(places, everyPlace) << "each game has its own place in the selection row";
    EXPECT_EQ(findGame(0), nullptr);
    EXPECT_EQ(findGame(static_cast<int>(gameCatalog().size()) + 1), nullptr);
}

TEST(GameCatalog, EveryGameOpensFromTheLoadingScreenPausesOverItsBackgroundAndShowsItsInstructions) {
    // A copy: every launch registers the games again.
    const std::vector<GameEntry> games = gameCatalog();
    for (const GameEntry& game : games) {
        SCOPED_TRACE(game.name);
        GameHarness h;
        h.toMainScreen();
        engine::settings().setBool(savekeys::levelFirstTime(game.number), true);
        session().currentGame = game.number;
        engine::director().replaceScene(LoadingScreen::createScene());
        h.step(1);
        ASSERT_EQ(h.runningScreen(), "LoadingScreen");
        h.advance(2.0);
        const std::string expected = gameClass(game);
        ASSERT_FALSE(expected.empty());
        ASSERT_EQ(h.runningScreen(), expected);

        h.advance(2.0);  // the game's own input lock is over
        auto* layer = h.screen<GameLayer>();
        ASSERT_NE(layer, nullptr);
        h.tapNode(layer->pauseButton());
        h.step(1);
        auto* pause = h.screen<PausePopup>();
        ASSERT_NE(pause, nullptr);
        ASSERT_NE(pause->background(), nullptr);
        EXPECT_EQ(pause->background()->picture(), game.pausedBackground);
        std::vector<std::string> behind{game.pausedBackground};
        if (game.pausedFront != nullptr) behind.push_back(game.pausedFront);
        const std::vector<std::string> drawn = pictures(*pause);
        ASSERT_GE(drawn.size(), behind.size());
        EXPECT_EQ(std::vector<std::string>(drawn.begin(), drawn.begin() + static_cast<long>(behind.size())), behind);

        h.advance(1.0);  // the popup's own input lock
        h.tapNode(pause->hintButton());
        h.step(1);
        auto* hint = h.screen<InstructionPopup>();
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->textLabel()->string(), game.instructions);
        EXPECT_EQ(hint->background()->picture(), game.pausedBackground);
    }
}

TEST(GameCatalog, EveryPictureAGameShowsIsOnTheLoadingScreensListOfUpcomingPictures) {
    // Left to itself a game plays on until its result popup; every picture it asks for meanwhile
    // must have been named ahead, or a frame of play would wait for its file.
    const std::vector<GameEntry> games = gameCatalog();
    for (const GameEntry& game : games) {
        SCOPED_TRACE(game.name);
        GameHarness h;
        h.toMainScreen();
        engine::settings().setBool(savekeys::levelFirstTime(game.number), true);
        session().currentGame = game.number;
        engine::Assets& assets = engine::assets();
        int known = 0;
        while (assets.pictureById(known).id == known) ++known;
        engine::director().replaceScene(LoadingScreen::createScene());
        h.step(1);
        const std::vector<int> upcoming = assets.upcoming();
        h.advance(150.0);
        for (int id = known; assets.pictureById(id).id == id; ++id) {
            EXPECT_TRUE(std::find(upcoming.begin(), upcoming.end(), id) != upcoming.end()) << assets.pictureById(id).name;
        }
    }
}
