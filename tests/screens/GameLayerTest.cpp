// What the seven games share through GameLayer, game by game: the pause button (input off, which
// also takes the game's back key away until resume, except in maze collect; the game's own tap
// sound; the pause popup at once) and the back key to the selection screen.
#include "common/GameCatalog.h"
#include "common/SaveKeys.h"
#include "common/Session.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "screens/GameLayer.h"
#include "screens/PausePopup.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Game {
    int n;
    const char* screen;
    const char* tapSound;  ///< what the pause button plays
    bool pauseLocksInput;  ///< the pause button switches input (and the game's back key) off first
};
constexpr Game kGames[] = {
    {1, "BeeFarming", "tap button.mp3", true},   {2, "NectarHunt", "tap button.mp3", true},
    {3, "HiveRepair", "PickHoneyDie.mp3", true}, {4, "HiveDefence", "tap button.mp3", true},
    {5, "FlyHunt", "tap button.mp3", true},      {6, "BuzzyBee", "tap button.mp3", true},
    {7, "MazeCollect", "tap button.mp3", false},
};

// Game g started as the loading screen starts it, instructions already seen, its back key live.
GameLayer* startGame(GameHarness& h, const Game& g) {
    h.toMainScreen();
    session().currentGame = g.n;
    engine::settings().setBool(savekeys::levelFirstTime(g.n), true);
    engine::director().replaceScene(createGameScene(g.n));
    h.step(1);
    h.advance(2.0);
    return h.screen<GameLayer>();
}

int plays(const std::string& name) {
    int n = 0;
    for (const auto& play : engine::audio().effectHistory()) n += play.name == name ? 1 : 0;
    return n;
}

}  // namespace

TEST(GameLayer, ThePauseButtonOfEachGamePlaysItsTapAndPushesThePausePopup) {
    for (const Game& g : kGames) {
        SCOPED_TRACE(g.screen);
        GameHarness h;
        GameLayer* game = startGame(h, g);
        ASSERT_NE(game, nullptr);
        ASSERT_EQ(h.runningScreen(), g.screen);
        ASSERT_TRUE(game->isBackKeyEnabled());
        const int before = plays(g.tapSound);

        h.tapNode(game->pauseButton());
        EXPECT_EQ(plays(g.tapSound), before + 1);
        EXPECT_FALSE(engine::director().events().isEnabled()) << "the popup's build locks input in any case";
        EXPECT_EQ(game->isBackKeyEnabled(), !g.pauseLocksInput);
        EXPECT_GT(game->pauseButton()->numberOfRunningActions(), 0) << "the press";
        h.step(1);
        EXPECT_EQ(h.runningScreen(), "PausePopup");
    }
}

TEST(GameLayer, ResumedFromThePausePopupEachGameLeavesWithTheBackKeyAgain) {
    // The pause button found the back key on: resume gives it back (left off, the child could never
    // leave the game with it again; the every-screen tour on the real clock stuck in a game so).
    for (const Game& g : kGames) {
        SCOPED_TRACE(g.screen);
        GameHarness h;
        GameLayer* game = startGame(h, g);
        ASSERT_NE(game, nullptr);
        h.tapNode(game->pauseButton());
        h.step(1);
        h.advance(1.5);  // the popup's buttons live
        h.screen<PausePopup>()->resumePressed();
        h.step(1);
        ASSERT_EQ(h.runningScreen(), g.screen);
        EXPECT_TRUE(game->isBackKeyEnabled());
        h.back();
        h.advance(1.0);
        EXPECT_EQ(h.runningScreen(), "SelectionScreen");
    }
}

TEST(GameLayer, APausePressedBeforeTheBackKeysUnlockLeavesItToTheUnlock) {
    // Before the build's two seconds the back key is still off: resume leaves it off, and the
    // unlock (which stood still under the popup) turns it on when its time comes.
    GameHarness h;
    h.toMainScreen();
    session().currentGame = 4;
    engine::settings().setBool(savekeys::levelFirstTime(4), true);
    engine::director().replaceScene(createGameScene(4));
    h.step(1);
    h.advance(1.2);
    GameLayer* game = h.screen<GameLayer>();
    ASSERT_NE(game, nullptr);
    ASSERT_FALSE(game->isBackKeyEnabled());
    h.tapNode(game->pauseButton());
    h.step(1);
    h.advance(1.5);
    h.screen<PausePopup>()->resumePressed();
    h.step(1);
    EXPECT_FALSE(game->isBackKeyEnabled());
    h.advance(1.0);
    EXPECT_TRUE(game->isBackKeyEnabled());
}

TEST(GameLayer, TheBackKeyOfEachGameLeadsToTheSelectionScreenUnderAFade) {
    for (const Game& g : kGames) {
        SCOPED_TRACE(g.screen);
        GameHarness h;
        ASSERT_NE(startGame(h, g), nullptr);
        h.back();
        EXPECT_FALSE(engine::director().events().isEnabled());
        h.step(1);
        EXPECT_TRUE(engine::director().isFading());
        h.advance(0.5);
        EXPECT_EQ(h.runningScreen(), "SelectionScreen");
    }
}
