// Fly hunt reached the way a child reaches it: from the selection screen through the loading
// screen, on a first play (the instructions, then the two help pages), to its result popup and a
// replay that no longer shows the help.
#include "engine/Engine.h"
#include "engine/MenuItem.h"
#include "games/fly_hunt/FlyHunt.h"
#include "games/fly_hunt/FlyHuntResult.h"
#include "screens/InstructionPopup.h"
#include "support/GameFixture.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

using namespace fly_hunt;

TEST(FlyHuntShell, FirstPlayShowsTheInstructionsAndTwoHelpPagesThenPlaysToTheResult) {
    GameHarness h;
    h.toSelection();
    h.tapGameButton(5);
    h.advance(0.2 + 2.0);  // press, then the loading screen's 2 s
    ASSERT_EQ(h.runningScreen(), "FlyHunt");
    auto* game = h.screen<FlyHunt>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->beeSlot(0), nullptr) << "play waits for the help";

    h.advance(0.3);
    ASSERT_EQ(h.runningScreen(), "InstructionPopup");
    EXPECT_EQ(h.screen<InstructionPopup>()->textLabel()->string(), InstructionPopup::textFor(5));
    EXPECT_TRUE(game->helpDim()->isVisible());
    h.advance(1.1);
    h.screen<InstructionPopup>()->closePressed();
    h.step();
    ASSERT_EQ(h.runningScreen(), "FlyHunt");

    // Page 1; a touch anywhere but on the next button does nothing.
    EXPECT_EQ(game->helpDim()->picture(), "FH_HP_Black_1.png");
    EXPECT_EQ(game->helpDim()->tag(), 1);
    EXPECT_EQ(game->helpPanel()->position(), kHelpPanelPos1);
    const int taps = h.tapSounds();
    h.tap(900, 150);
    EXPECT_EQ(h.tapSounds(), taps);
    EXPECT_EQ(game->helpDim()->tag(), 1);

    h.tapNode(game->helpNext());
    EXPECT_EQ(h.tapSounds(), taps + 1);
    EXPECT_EQ(game->helpDim()->tag(), 2);
    EXPECT_EQ(game->helpDim()->picture(), "FH_HP_Black_2.png");
    EXPECT_EQ(game->helpPanel()->picture(), "FH_HP_Popup_2.png");
    EXPECT_EQ(game->helpPanel()->position(), kHelpPanelPos2);
    EXPECT_EQ(game->helpNext()->position(), kHelpNextPos2);
    EXPECT_TRUE(game->helpDim()->isVisible());
    EXPECT_EQ(game->beeSlot(0), nullptr);

    h.tapNode(game->helpNext());
    EXPECT_FALSE(game->helpDim()->isVisible());
    EXPECT_FALSE(game->helpPanel()->isVisible());
    EXPECT_FALSE(game->helpNext()->isVisible());
    EXPECT_NE(game->beeSlot(0), nullptr) << "the first bee comes as play starts";
    EXPECT_TRUE(game->isScheduled("moveBees"));

    // Nobody smashes: the fifth fly at the jar brings the result popup.
    for (int frame = 0; frame < 60 * 40 && !game->isGameOver(); ++frame) h.step();
    ASSERT_TRUE(game->isGameOver());
    auto* popup = h.find<FlyHuntResult>();
    ASSERT_NE(popup, nullptr);
    h.advance(1.0);
    engine::MenuItem* replay = findMenuItem(popup, "replayPressed");
    ASSERT_NE(replay, nullptr);
    h.tapNode(replay);
    h.advance(0.6);
    ASSERT_EQ(h.runningScreen(), "FlyHunt");
    auto* again = h.screen<FlyHunt>();
    EXPECT_FALSE(again->helpDim()->isVisible());
    EXPECT_NE(again->beeSlot(0), nullptr) << "seen once, the help does not come back";
    h.advance(1.0);
    EXPECT_EQ(h.runningScreen(), "FlyHunt");
    EXPECT_FALSE(h.logged("FlyHunt"));
}
