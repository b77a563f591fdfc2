// Bee farming reached the way a child reaches it: from the selection screen through the loading
// screen, on a first play (instructions, then the tutorial hand), to its result popup.
#include "app/Globals.h"
#include "engine/Engine.h"
#include "games/bee_farming/Bee_Farming.h"
#include "games/bee_farming/Hand_Indication.h"
#include "results/LC_Neture_BeeFarming.h"
#include "screens/Instruction_Screren.h"
#include "screens/Level_Screen.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

TEST(BeeFarmingShell, FirstPlayFromTheSelectionScreenToTheResult) {
    GameHarness h;
    h.toSelection();
    auto* selection = h.screen<Level_Screen>();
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
    ASSERT_EQ(h.runningScreen(), "Bee_Farming");
    auto* game = h.screen<Bee_Farming>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(hnd_BF, game->hand());
    EXPECT_GT(game->hand()->handSprite()->numberOfRunningActions(), 0) << "the tutorial hand runs on a first play";

    h.advance(0.6);
    ASSERT_EQ(h.runningScreen(), "Instruction_Screren");
    h.advance(1.1);
    h.screen<Instruction_Screren>()->CloseAction();
    h.step();
    ASSERT_EQ(h.runningScreen(), "Bee_Farming");

    // Nobody plays: the bees run out of time one after another and the result popup comes.
    for (int frame = 0; frame < 60 * 90 && !game->isGameOver(); ++frame) h.step();
    EXPECT_TRUE(game->isGameOver());
    EXPECT_NE(h.find<LC_Neture_BeeFarming>(), nullptr);
    EXPECT_FALSE(h.logged("Bee_Farming"));
}
