// Bee farming reached the way a child reaches it: from the selection screen through the loading
// screen, on a first play (instructions, then the tutorial hand), to its result popup.
#include "common/Session.h"
#include "engine/Engine.h"
#include "games/bee_farming/BeeFarming.h"
#include "games/bee_farming/BeeFarmingSession.h"
#include "games/bee_farming/TutorialHand.h"
#include "results/HoneyScoreResult.h"
#include "screens/InstructionPopup.h"
#include "screens/SelectionScreen.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

TEST(BeeFarmingShell, FirstPlayFromTheSelectionScreenToTheResult) {
    GameHarness h;
    h.toSelection();
    auto* selection = h.screen<SelectionScreen>();
    ASSERT_NE(selection, nullptr);
    // Bee farming sits at the far end of the row: swipe until its button is on screen.
    auto onScreen = [&] {
        const engine::Rect box = selection->button(1)->worldBoundingBox();
        return box.midX() > 50 && box.midX() < 974;
    };
    for (int swipe = 0; swipe < 6 && !onScreen(); ++swipe) {
        h.drag(900, 400, 100, 400, 10, 1);
        h.advance(1.5);
    }
    ASSERT_TRUE(onScreen());
    h.tapNode(selection->button(1));
    h.advance(0.2 + 2.0);  // press, then the loading screen's 2 s
    ASSERT_EQ(h.runningScreen(), "BeeFarming");
    auto* game = h.screen<BeeFarming>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(beeFarmingSession().tutorialHand, game->hand());
    EXPECT_GT(game->hand()->handSprite()->numberOfRunningActions(), 0) << "the tutorial hand runs on a first play";

    h.advance(0.6);
    ASSERT_EQ(h.runningScreen(), "InstructionPopup");
    h.advance(1.1);
    h.screen<InstructionPopup>()->closePressed();
    h.step();
    ASSERT_EQ(h.runningScreen(), "BeeFarming");

    // Nobody plays: the bees run out of time one after another and the result popup comes.
    for (int frame = 0; frame < 60 * 90 && !game->isGameOver(); ++frame) h.step();
    EXPECT_TRUE(game->isGameOver());
    EXPECT_NE(h.find<HoneyScoreResult>(), nullptr);
    EXPECT_FALSE(h.logged("BeeFarming"));
}
