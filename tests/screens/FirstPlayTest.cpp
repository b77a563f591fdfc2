// The first-play instructions through the real games: every start of a game shows them until they
// have been closed once for that game; the games' check only reads the key.
#include "app/Globals.h"
#include "app/SaveKeys.h"
#include "engine/Engine.h"
#include "screens/GameScenes.h"
#include "screens/Instruction_Screren.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// The games that exist in this tree.
std::vector<int> builtGames() {
    std::vector<int> games;
#if __has_include("games/bee_farming/Bee_Farming.h")
    games.push_back(1);
#endif
#if __has_include("games/hive_repair/Repair_Hive.h")
    games.push_back(3);
#endif
    return games;
}

bool keyExists(int n) {
    for (const auto& e : engine::settings().entries())
        if (e.key == savekeys::levelFirstTime(n)) return true;
    return false;
}

// Starts game n afresh, as the loading screen or a replay does, and lets its first-play check run.
void startGame(GameHarness& h, int n) {
    isSelectedLevel = n;
    engine::director().replaceScene(createGameScene(n));
    h.step(1);
    h.advance(1.5);
}

}  // namespace

TEST(FirstPlay, InstructionsComeBackOnEveryStartUntilClosedOncePerGame) {
    const std::vector<int> games = builtGames();
    if (games.empty()) GTEST_SKIP() << "no game built yet";
    GameHarness h;
    h.toSelection();

    // From the menu, the first time.
    h.tapGameButton(games[0]);
    h.advance(0.2 + 2.0 + 1.5);
    EXPECT_EQ(h.runningScreen(), "Instruction_Screren");
    EXPECT_EQ(h.screen<Instruction_Screren>()->textLabel()->string(), Instruction_Screren::textFor(games[0]));
    EXPECT_FALSE(keyExists(games[0]));

    for (int n : games) {
        SCOPED_TRACE(n);
        for (int start = 0; start < 2; ++start) {  // not closed yet: shown on every start
            startGame(h, n);
            EXPECT_EQ(h.runningScreen(), "Instruction_Screren");
            EXPECT_FALSE(keyExists(n));
        }
        h.advance(1.0);
        h.tapNode(h.screen<Instruction_Screren>()->closeButton());
        h.step(1);
        EXPECT_TRUE(engine::settings().getBool(savekeys::levelFirstTime(n)));
        startGame(h, n);
        EXPECT_NE(h.runningScreen(), "Instruction_Screren");
    }
    // Closing one game's instructions leaves every other game's to show.
    for (int other = 1; other <= 7; ++other) {
        if (std::find(games.begin(), games.end(), other) == games.end()) {
            EXPECT_FALSE(keyExists(other)) << other;
        }
    }
}
