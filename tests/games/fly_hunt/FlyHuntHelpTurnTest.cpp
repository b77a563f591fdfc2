// The first-play help turns its pages by itself for a child who never finds the small next
// button: each page stays 8 s of game time (the time under the instructions does not count), and
// the next button still turns at once and starts the wait for the following page afresh.
#include "games/fly_hunt/FlyHunt.h"
#include "screens/InstructionPopup.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

using namespace fly_hunt;

namespace {

/// From the selection screen to fly hunt's help page 1, the instructions closed after `underInstructions` s.
FlyHunt* toHelp(GameHarness& h, double underInstructions) {
    h.toSelection();
    h.tapGameButton(5);
    h.advance(0.2 + 2.0 + 0.3);
    if (h.runningScreen() != "InstructionPopup") return nullptr;
    h.advance(underInstructions);
    h.screen<InstructionPopup>()->closePressed();
    h.step();
    return h.screen<FlyHunt>();
}

}  // namespace

TEST(FlyHuntHelpTurn, EachPageTurnsAfterItsTimeWithoutATapAndThenPlayStarts) {
    GameHarness h;
    FlyHunt* game = toHelp(h, 20);
    ASSERT_NE(game, nullptr);
    const int taps = h.tapSounds();
    h.advance(kHelpPageSeconds - 0.1);
    EXPECT_EQ(game->helpDim()->tag(), 1);
    h.advance(0.2);
    EXPECT_EQ(game->helpDim()->tag(), 2);
    EXPECT_EQ(game->helpPanel()->picture(), "FH_HP_Popup_2.png");
    EXPECT_EQ(game->beeSlot(0), nullptr);
    h.advance(kHelpPageSeconds);
    EXPECT_FALSE(game->helpDim()->isVisible());
    EXPECT_NE(game->beeSlot(0), nullptr) << "play started";
    EXPECT_EQ(h.tapSounds(), taps);  // turned by itself: no tap sound
}

TEST(FlyHuntHelpTurn, TheNextButtonTurnsAtOnceAndPage2GetsItsFullTime) {
    GameHarness h;
    FlyHunt* game = toHelp(h, 1.1);
    ASSERT_NE(game, nullptr);
    h.advance(kHelpPageSeconds - 1.0);
    h.tapNode(game->helpNext());
    EXPECT_EQ(game->helpDim()->tag(), 2);
    h.advance(kHelpPageSeconds - 0.1);
    EXPECT_TRUE(game->helpDim()->isVisible()) << "page 1's wait does not carry over";
    h.advance(0.2);
    EXPECT_FALSE(game->helpDim()->isVisible());
}
