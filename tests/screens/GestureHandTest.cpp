// The gesture hand of the four games without picture help, through the real games: on a first
// play it comes once the instructions are closed, shows the game's gesture on the real scene,
// round after round, and goes for good when the child does that gesture; a game whose
// instructions were seen shows none until the pause popup's hint asks for it.
#include "common/GameCatalog.h"
#include "common/Session.h"
#include "common/SaveKeys.h"
#include "games/hive_repair/HiveRepairSession.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "screens/GameLayer.h"
#include "screens/InstructionPopup.h"
#include "screens/PausePopup.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

namespace {

using Kind = GestureHand::Kind;

struct HandGame {
    int n;
    Kind kind;
};
constexpr HandGame kHandGames[] = {{3, Kind::Drag}, {4, Kind::Sway}, {6, Kind::Tap}, {7, Kind::Swipe}};

GameLayer* gameLayer(GameHarness& h) { return h.screen<GameLayer>(); }

bool handShowing(const GameLayer& game) {
    const GestureHand* hand = game.gestureHand();
    return hand != nullptr && hand->handSprite()->opacity() > 0 && hand->handSprite()->position().x < 5000;
}

/// Starts game n as the loading screen does, closing the first-play instructions when they come.
GameLayer* start(GameHarness& h, int n) {
    session().currentGame = n;
    engine::director().replaceScene(createGameScene(n));
    h.step(1);
    GameLayer* game = gameLayer(h);
    h.advance(1.6);
    if (h.runningScreen() == "InstructionPopup") {
        h.screen<InstructionPopup>()->closePressed();
        h.step(1);
    }
    return game;
}

/// Steps until a round of the hand starts (at most 10 s); false when none came.
bool untilRound(GameHarness& h, const GameLayer& game) {
    for (int frame = 0; frame < 600; ++frame) {
        if (handShowing(game)) return true;
        h.step();
    }
    return false;
}

/// The child does what the hand showed.
void doGesture(GameHarness& h, const GestureHand::Gesture& g) {
    if (g.kind == Kind::Tap) {
        h.tap(g.from.x, g.from.y);
    } else {
        h.drag(g.from.x, g.from.y, g.to.x, g.to.y, 10, 1);
    }
}

}  // namespace

TEST(GestureHandGames, OnFirstPlayTheHandShowsTheGameGestureUntilTheChildDoesIt) {
    GameHarness h;
    h.toSelection();
    for (const HandGame& g : kHandGames) {
        SCOPED_TRACE(g.n);
        GameLayer* game = start(h, g.n);
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(untilRound(h, *game));
        const GestureHand* hand = game->gestureHand();
        ASSERT_TRUE(hand->shown().has_value());
        const GestureHand::Gesture shown = *hand->shown();
        EXPECT_EQ(shown.kind, g.kind);
        // Bee farming's hand: held by the fingertip, turned and sized the same.
        EXPECT_EQ(hand->handSprite()->picture(), "Hand_Indication.png");
        EXPECT_FLOAT_EQ(hand->handSprite()->rotation(), -30.0f);
        EXPECT_LT(hand->handSprite()->position().distance(shown.from), 12.0f);  // one frame into its glide

        // It keeps coming back while nobody does anything...
        h.advance(4.0);
        EXPECT_TRUE(hand->isActive());
        ASSERT_TRUE(untilRound(h, *game));
        // ...and the gesture it shows plays the game: then it goes.
        doGesture(h, *hand->shown());
        h.advance(5.0);
        EXPECT_FALSE(hand->isActive());
        EXPECT_FALSE(handShowing(*game));
        writeFlushed(savekeys::levelFirstTime(g.n), true);
    }
    EXPECT_FALSE(h.logged("gesture hand"));
}

TEST(GestureHandGames, HiveRepairsHandPutsABlockWhereItFits) {
    GameHarness h;
    h.toSelection();
    hiveRepairSession().shape = 0;
    GameLayer* game = start(h, 3);
    ASSERT_TRUE(untilRound(h, *game));
    const GestureHand::Gesture shown = *game->gestureHand()->shown();
    EXPECT_FALSE(shown.carried.empty());  // a faint copy of the block rides under the finger
    int before = 0;
    for (const auto& play : engine::audio().effectHistory()) before += play.name == "PutHoneyDie.mp3";
    doGesture(h, shown);
    int after = 0;
    for (const auto& play : engine::audio().effectHistory()) after += play.name == "PutHoneyDie.mp3";
    EXPECT_EQ(after, before) << "no misfit";
    EXPECT_FALSE(game->gestureHand()->isActive());
}

TEST(GestureHandGames, SeenInstructionsShowNoHandUntilTheHintAsksForIt) {
    GameHarness h;
    h.toSelection();
    for (const HandGame& g : kHandGames) {
        SCOPED_TRACE(g.n);
        writeFlushed(savekeys::levelFirstTime(g.n), true);
        GameLayer* game = start(h, g.n);
        h.advance(6.0);
        EXPECT_EQ(game->gestureHand(), nullptr);

        // Pushed as the pause button does, without the tap that also starts buzzy bee's and the maze's bee.
        engine::director().pushScene(PausePopup::createScene());
        h.advance(1.2);
        ASSERT_EQ(h.runningScreen(), "PausePopup");
        h.screen<PausePopup>()->hintPressed();
        h.step(2);
        ASSERT_EQ(h.runningScreen(), "InstructionPopup");
        h.screen<InstructionPopup>()->closePressed();
        h.step(2);
        h.screen<PausePopup>()->resumePressed();
        h.step(2);
        ASSERT_NE(game->gestureHand(), nullptr);
        EXPECT_TRUE(untilRound(h, *game));
    }
}
