// Maze collect inside the app: a first play from the selection screen, the first touch on the
// pause button, the pause popup's replay, and the back key.
#include "MazeCollectFixture.h"

#include "games/maze_collect/MazeCollectSession.h"
#include "screens/InstructionPopup.h"
#include "screens/PausePopup.h"
#include "support/GameHarness.h"

using engine::Vec2;

// Uses the plain harness, because the fixture starts the game itself and sets the first-time key
// beforehand.
TEST(MazeCollectShell, FirstPlayFromTheMenuStartsAtTargetTenWithTheInstructions) {
    GameHarness h;
    h.toSelection();
    mazeCollectSession().target = 40;  // left over from an earlier run
    h.tapGameButton(7);
    h.advance(0.2 + 2.0);  // press, then the loading screen's 2 s
    ASSERT_EQ(h.runningScreen(), "MazeCollect");
    EXPECT_EQ(mazeCollectSession().target, 10);
    EXPECT_EQ(mazeCollectSession().playArea, 0);
    // Kept to show later that closing the popup returns to this very layer and not to a new game.
    auto* game = h.screen<MazeCollect>();

    h.advance(0.5);
    ASSERT_EQ(h.runningScreen(), "InstructionPopup");
    EXPECT_EQ(h.screen<InstructionPopup>()->textLabel()->string(), InstructionPopup::textFor(7));
    h.advance(1.0);
    h.tapNode(h.screen<InstructionPopup>()->closeButton());
    h.step();
    ASSERT_EQ(h.runningScreen(), "MazeCollect");
    EXPECT_EQ(h.screen<MazeCollect>(), game);
    // The tap that closed the instructions must not count as the first touch.
    EXPECT_EQ(game->head()->tag(), 1) << "the bee still waits";
    EXPECT_FALSE(h.logged("MazeCollect"));
}

// One tap does two things here: it launches the bee and presses the button. The session starts
// with nonzero values so that the replay's resets can be seen.
TEST_F(MazeCollectTest, TheFirstTouchOnThePauseButtonStartsTheBeeAndPausesTheGame) {
    startGame({.area = 4, .target = 30, .honey = 5, .bees = 6});
    const engine::Rect pause = game->pauseButton()->boundingBox();
    h.tap(pause.midX(), pause.midY());
    EXPECT_EQ(game->head()->tag(), 2);
    EXPECT_EQ(effectsPlayed("tap button.mp3"), 1);
    h.step();  // one frame of flight before the push takes effect
    auto* popup = dynamic_cast<PausePopup*>(h.runningScene()->children().front().get());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(headAt(), (Vec2{815, 355}));
    // At 4 units a frame, 1.5 s of flight would have carried the bee far past the right edge.
    h.advance(1.5);
    EXPECT_EQ(headAt(), (Vec2{815, 355})) << "the paused game stands still";

    // Replay from the pause popup: area 0 and empty counters, the target kept.
    engine::MenuItem* replay = popup->replayButton();
    const engine::Rect box = replay->worldBoundingBox();
    h.tap(box.midX(), box.midY());
    h.step();
    // Looked up afresh, since `game` still points to the layer from before the replay.
    MazeCollect* again = runningGame();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(mazeCollectSession().playArea, 0);
    EXPECT_EQ(mazeCollectSession().nectar, 0);
    EXPECT_EQ(mazeCollectSession().bees, 0);
    EXPECT_EQ(mazeCollectSession().target, 30);
    EXPECT_EQ(again->honeyLabel()->string(), "0");
    // Area 4 shows the trap and area 0 does not, so the field was really rebuilt.
    EXPECT_FALSE(again->trap()->isVisible());
}

TEST_F(MazeCollectTest, ResumeLetsTheBeeFlyOn) {
    startGame();
    const engine::Rect pause = game->pauseButton()->boundingBox();
    h.tap(pause.midX(), pause.midY());
    h.step();
    auto* popup = dynamic_cast<PausePopup*>(h.runningScene()->children().front().get());
    ASSERT_NE(popup, nullptr);
    h.advance(1.0);
    popup->resumePressed();
    h.step();
    ASSERT_EQ(runningGame(), game);
    // One frame before the pause and five after it: 811 + 4 + 20 = 835. The frame that brings the
    // game back adds no movement.
    h.step(5);
    EXPECT_EQ(headAt(), (Vec2{835, 355}));
}

TEST_F(MazeCollectTest, BackKeyLeadsToTheSelectionScreenFromTwoSecondsOn) {
    startGame();
    // The fixture has used up the first second only, so this press comes too early; the next one,
    // a second later, counts.
    h.back();
    h.step();
    EXPECT_EQ(runningGame(), game) << "the back key waits 2 s";
    h.advance(1.0);
    h.back();
    // Input is switched off as soon as the key is accepted, before the selection screen is there.
    EXPECT_FALSE(h.director().events().isEnabled());
    h.advance(0.5);
    EXPECT_STREQ(h.runningScene()->children().front()->className(), "SelectionScreen");
}
