// The first-play overlay turns its pages by itself for a child who never finds the small next
// button: each page stays 8 s of game time (the time under the instructions does not count), and
// the next button still turns at once and starts the wait for the following page afresh.
#include "NectarHuntFixture.h"

#include "screens/InstructionPopup.h"

namespace {
constexpr float kPage = nectar_hunt::kOverlayPageSeconds;
}

class NectarHuntPageTurn : public NectarHuntTest {
protected:
    /// First play, the instructions closed after `underInstructions` s: the overlay's page 1 is up.
    void toOverlay(double underInstructions) {
        startGame(false);
        h.advance(0.3);
        ASSERT_EQ(h.runningScreen(), "InstructionPopup");
        h.advance(underInstructions);
        h.screen<InstructionPopup>()->closePressed();
        h.step();
        ASSERT_EQ(h.runningScreen(), "NectarHunt");
    }
};

TEST_F(NectarHuntPageTurn, EachPageTurnsAfterItsTimeWithoutATapAndThenTheGameStarts) {
    toOverlay(20);  // a long look at the instructions takes nothing from page 1's time
    const int taps = h.tapSounds();
    h.advance(kPage - 0.1);
    EXPECT_EQ(game->overlayPicture()->picture(), "NH_Instruction_1.png");
    h.advance(0.2);
    EXPECT_EQ(game->overlayPicture()->picture(), "NH_Instruction_2.png");
    EXPECT_TRUE(game->overlayBack()->isVisible());
    EXPECT_EQ(game->countdownSprite()->numberOfRunningActions(), 0);
    h.advance(kPage);
    EXPECT_FALSE(game->overlayBack()->isVisible());
    EXPECT_FALSE(game->nextButton()->isVisible());
    EXPECT_EQ(game->countdownSprite()->numberOfRunningActions(), 1);
    EXPECT_EQ(h.tapSounds(), taps);  // turned by itself: no tap sound
}

TEST_F(NectarHuntPageTurn, TheNextButtonTurnsAtOnceAndPage2GetsItsFullTime) {
    toOverlay(1.1);
    h.advance(1.0);  // the game's own first second
    h.advance(kPage - 2.0);
    const engine::Vec2 next = centre(game->nextButton());
    h.tap(next.x, next.y);
    EXPECT_EQ(game->overlayPicture()->picture(), "NH_Instruction_2.png");
    h.advance(kPage - 0.1);
    EXPECT_TRUE(game->overlayBack()->isVisible()) << "page 1's wait does not carry over";
    h.advance(0.2);
    EXPECT_FALSE(game->overlayBack()->isVisible());
}
