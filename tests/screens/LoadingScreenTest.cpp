// The loading screen: 2 s of animation, then the chosen game at once; no input of its own.
#include "common/GameCatalog.h"
#include "common/Session.h"
#include "engine/Engine.h"
#include "games/maze_collect/MazeCollectSession.h"
#include "screens/LoadingScreen.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Runs a new loading screen for game n; returns with it just built.
LoadingScreen* openLoading(GameHarness& h, int n) {
    h.toMainScreen();
    session().currentGame = n;
    engine::director().replaceScene(LoadingScreen::createScene());
    h.step(1);
    return h.screen<LoadingScreen>();
}

}  // namespace

TEST(LoadingScreen, OpensTheChosenGameAfterExactlyTwoSecondsWithoutAFade) {
    const char* const games[] = {"BeeFarming", "NectarHunt", "HiveRepair", "HiveDefence",
                                 "FlyHunt",    "BuzzyBee",   "MazeCollect"};
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        GameHarness h;
        ASSERT_NE(openLoading(h, n), nullptr);
        h.step(119);
        EXPECT_EQ(h.runningScreen(), "LoadingScreen");
        h.step(1);
        EXPECT_EQ(h.runningScreen(), games[n - 1]);
        EXPECT_FALSE(engine::director().isFading());
        EXPECT_EQ(engine::director().sceneStack().size(), 1u);
    }
}

TEST(LoadingScreen, StaysUpForANumberWithNoGame) {
    // The numbers just outside 1 to 7 and a negative one; 5 s is well past the moment a game would
    // have opened.
    for (int n : {0, 8, -3}) {
        GameHarness h;
        ASSERT_NE(openLoading(h, n), nullptr);
        h.advance(5.0);
        EXPECT_EQ(h.runningScreen(), "LoadingScreen") << n;
    }
}

TEST(LoadingScreen, MazeGameAlwaysStartsFromTheMenuAtTargetTen) {
    GameHarness h;
    ASSERT_NE(openLoading(h, 7), nullptr);
    mazeCollectSession().target = 25;  // what a few level-ups leave behind
    h.advance(1.9);
    EXPECT_EQ(mazeCollectSession().target, 25);
    h.advance(0.1);
    EXPECT_EQ(mazeCollectSession().target, 10);
}

TEST(LoadingScreen, TakesNoInputAndAnimatesItsThreePictures) {
    GameHarness h;
    // Number 0 has no game, so the screen stays up for the whole picture check.
    LoadingScreen* loading = openLoading(h, 0);
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(loading->touchListeners().empty());
    const int taps = h.tapSounds();
    const auto* picture = h.findByPicture("Loading_1.png");
    ASSERT_NE(picture, nullptr);
    // Mid-way through each 0.3 s picture, twice round.
    const char* cycle[] = {"Loading_1.png", "Loading_2.png", "Loading_3.png", "Loading_1.png", "Loading_2.png", "Loading_3.png"};
    // Each picture lasts 18 frames. Starting at frame 9 and moving on by 18 samples frames 9, 27,
    // 45 and so on, far from the changes at 18 and 36.
    h.step(9);
    for (const char* expected : cycle) {
        EXPECT_EQ(picture->picture(), expected);
        h.tap(512, 384);
        h.back();
        h.step(18);
    }
    EXPECT_EQ(h.tapSounds(), taps);
    EXPECT_EQ(h.runningScreen(), "LoadingScreen");
}

// In the browser a game's files come in a package of their own: the loading screen asks for the
// game's package at once and stays up until it is in, then opens the game at its next look.
TEST(LoadingScreen, WaitsForTheGamesFilesAndAsksForThemFirst) {
    GameHarness h;
    std::vector<std::string> asked;
    bool arrived = false;
    engine::assets().setGroupArrival([&](const std::string& group) {
        asked.push_back(group);
        return arrived;
    });
    ASSERT_NE(openLoading(h, 6), nullptr);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.front(), "buzzy_bee");
    h.advance(2.0);
    EXPECT_EQ(h.runningScreen(), "LoadingScreen");
    h.advance(3.0);  // a slow network: still the loading picture, never a game without its pictures
    EXPECT_EQ(h.runningScreen(), "LoadingScreen");
    arrived = true;
    h.advance(LoadingScreen::kArrivalCheckSeconds);
    EXPECT_EQ(h.runningScreen(), "BuzzyBee");
    engine::assets().setGroupArrival(nullptr);
}

TEST(LoadingScreen, EveryGamesFilesAreNamedAfterItsFolder) {
    for (const GameEntry& game : gameCatalog()) {
        SCOPED_TRACE(game.name);
        EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(QUORRIN_SOURCE_DIR) / "games" / game.assetGroup));
    }
}
