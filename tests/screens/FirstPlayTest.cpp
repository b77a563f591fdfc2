// The first-play instructions through the real games: every start of a game shows them, at that
// game's own delay after its build, until they have been closed once for that game; the games'
// check only reads the key.
#include "common/GameCatalog.h"
#include "common/SaveKeys.h"
#include "common/Session.h"
#include "engine/Engine.h"
#include "screens/InstructionPopup.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

namespace {

struct Game {
    int n;
    const char* screen;  ///< the game layer's class
    double checkAfter;   ///< seconds from the build to the first-play check
};
// Nectar hunt and fly hunt check sooner: their own first-play overlay follows the instructions.
constexpr Game kGames[] = {
    {1, "BeeFarming", 0.5}, {2, "NectarHunt", 0.2}, {3, "HiveRepair", 0.5},   {4, "HiveDefence", 0.5},
    {5, "FlyHunt", 0.2},    {6, "BuzzyBee", 0.5},   {7, "MazeCollect", 0.5},
};

bool keyExists(int n) {
    for (const auto& e : engine::settings().entries())
        if (e.key == savekeys::levelFirstTime(n)) return true;
    return false;
}

// Starts the game afresh, as the loading screen or a replay does: nothing covers it until 0.1 s
// before its check; returns 0.1 s after the check.
void startGame(GameHarness& h, const Game& g) {
    session().currentGame = g.n;
    engine::director().replaceScene(createGameScene(g.n));
    h.step(1);  // the new game takes over at the end of this frame
    h.advance(g.checkAfter - 0.1);
    EXPECT_EQ(h.runningScreen(), g.screen) << "covered before its check";
    h.advance(0.2);
}

}  // namespace

TEST(FirstPlay, InstructionsComeBackOnEveryStartUntilClosedOncePerGame) {
    GameHarness h;
    h.toSelection();

    // From the menu, the first time.
    h.tapGameButton(kGames[0].n);
    h.advance(0.2 + 2.0 + 1.5);
    EXPECT_EQ(h.runningScreen(), "InstructionPopup");
    EXPECT_EQ(h.screen<InstructionPopup>()->textLabel()->string(), InstructionPopup::textFor(kGames[0].n));
    EXPECT_FALSE(keyExists(kGames[0].n));

    for (const Game& g : kGames) {
        SCOPED_TRACE(g.screen);
        for (int start = 0; start < 2; ++start) {  // not closed yet: shown on every start
            startGame(h, g);
            EXPECT_EQ(h.runningScreen(), "InstructionPopup");
            EXPECT_FALSE(keyExists(g.n));
        }
        h.advance(1.0);
        h.tapNode(h.screen<InstructionPopup>()->closeButton());
        h.step(1);
        EXPECT_TRUE(engine::settings().getBool(savekeys::levelFirstTime(g.n)));
        startGame(h, g);
        EXPECT_EQ(h.runningScreen(), g.screen);
        // Closing one game's instructions leaves every other game's to show.
        for (const Game& later : kGames) {
            if (later.n > g.n) {
                EXPECT_FALSE(keyExists(later.n)) << later.n;
            }
        }
    }
}
