// Nectar hunt inside the app: reached from the selection screen, the first-play instructions and
// two-page overlay, the pause button, the back key and the replay from the result popup.
#include "NectarHuntFixture.h"

#include "common/GameCatalog.h"
#include "engine/MenuItem.h"
#include "screens/InstructionPopup.h"
#include "screens/PausePopup.h"
#include "screens/SelectionScreen.h"
#include "common/Session.h"

#include <algorithm>

using engine::Vec2;

TEST_F(NectarHuntTest, FirstPlayShowsTheInstructionsThenTheOverlayWhoseSecondNextStartsTheGame) {
    startGame(false);
    EXPECT_EQ(game->countdownSprite()->numberOfRunningActions(), 0);
    EXPECT_FALSE(game->isScheduled("openFlowerAnimation"));
    // The instructions open 0.2 s after the build, which is frame 12 at 60 frames a second. Frame
    // 11 pins the lower edge, so an earlier popup fails here too.
    stepTo(11);
    EXPECT_EQ(h.runningScreen(), "NectarHunt");
    EXPECT_FALSE(game->overlayBack()->isVisible());
    stepTo(12);
    ASSERT_EQ(h.runningScreen(), "InstructionPopup");
    // The overlay is already up beneath the popup, so closing the instructions uncovers page 1
    // with no frame of bare garden between.
    for (engine::Sprite* sprite : {game->overlayBack(), game->overlayPicture(), game->nextButton()}) {
        EXPECT_TRUE(sprite->isVisible());
    }
    EXPECT_EQ(game->overlayPicture()->picture(), "NH_Instruction_1.png");

    h.advance(1.1);
    h.screen<InstructionPopup>()->closePressed();
    h.step();
    ASSERT_EQ(h.runningScreen(), "NectarHunt");
    h.advance(1.0);  // the game's own first second, which waited under the popup
    // Guards the checks below: with input still off, the touches would be ignored for that reason
    // and the overlay's own blocking would go untested.
    ASSERT_TRUE(engine::director().events().isEnabled());

    // While the overlay is up, the bee and the pause button do nothing.
    h.touchDown(bee().x, bee().y);
    EXPECT_FALSE(game->isDragging());
    h.touchUp(bee().x, bee().y);
    const Vec2 pause = centre(game->pauseButton());
    h.tap(pause.x, pause.y);
    // A popup takes over only in the frame after the tap, so without this step the check would
    // pass even if the pause button had worked.
    h.step();
    EXPECT_EQ(h.runningScreen(), "NectarHunt");

    const int taps = h.tapSounds();
    const Vec2 next = centre(game->nextButton());
    h.tap(next.x, next.y);
    EXPECT_EQ(h.tapSounds(), taps + 1);
    EXPECT_EQ(game->overlayPicture()->picture(), "NH_Instruction_2.png");
    EXPECT_EQ(game->overlayBack()->tag(), 2);
    EXPECT_TRUE(game->overlayBack()->isVisible());
    // The first tap only turns the page; the countdown has to wait for the second.
    EXPECT_EQ(game->countdownSprite()->numberOfRunningActions(), 0);

    h.tap(next.x, next.y);
    EXPECT_EQ(h.tapSounds(), taps + 2);
    for (engine::Sprite* sprite : {game->overlayBack(), game->overlayPicture(), game->nextButton()}) {
        EXPECT_FALSE(sprite->isVisible());
    }
    // No frame is stepped after the tap, so the countdown and both schedules must start within the
    // tap itself.
    EXPECT_EQ(game->countdownSprite()->numberOfRunningActions(), 1);
    EXPECT_TRUE(game->isScheduled("openFlowerAnimation"));
    EXPECT_TRUE(game->isScheduled("sendBird"));
    // The countdown's 168 frames run from the second tap here, not from the build, so
    // kCountdownEnd with stepTo would not fit.
    h.advance(2.8);
    h.touchDown(bee().x, bee().y);
    EXPECT_TRUE(game->isDragging());
}

TEST_F(NectarHuntTest, PlayedBeforeTheCountdownStartsAtOnceWithoutInstructions) {
    startGame(true);
    EXPECT_EQ(game->countdownSprite()->numberOfRunningActions(), 1);
    EXPECT_TRUE(game->isScheduled("openFlowerAnimation"));
    EXPECT_TRUE(game->isScheduled("sendBird"));
    EXPECT_FALSE(game->isScheduled("openInstructions"));
    // Well past frame 12, where a first play would have opened the instructions.
    h.advance(1.0);
    EXPECT_EQ(h.runningScreen(), "NectarHunt");
    EXPECT_FALSE(game->overlayBack()->isVisible());
    EXPECT_EQ(session().honeyScore, 0);
    EXPECT_EQ(game->livesLabel()->string(), "3");
    EXPECT_EQ(game->honeyLabel()->string(), "0");
}

TEST_F(NectarHuntTest, ThePauseButtonFreezesTheGameUnderThePausePopup) {
    startPlaying();
    const Vec2 pause = centre(game->pauseButton());
    const int taps = h.tapSounds();
    h.tap(pause.x, pause.y);
    // Input goes off with the tap itself, one frame before the popup is the running screen.
    EXPECT_FALSE(engine::director().events().isEnabled());
    EXPECT_EQ(h.tapSounds(), taps + 1);
    h.step();
    ASSERT_EQ(h.runningScreen(), "PausePopup");
    const float percentage = game->timerBar()->percentage();
    // The bar empties over 90 s, so 5 s of unfrozen time would take about 5.6 points off it.
    h.advance(5);
    EXPECT_EQ(game->timerBar()->percentage(), percentage);

    h.screen<PausePopup>()->resumePressed();
    h.step();
    ASSERT_EQ(h.runningScreen(), "NectarHunt");
    // The step before brings the game back; this one gives the timer a frame in which to move.
    h.step();
    EXPECT_LT(game->timerBar()->percentage(), percentage);
}

TEST_F(NectarHuntTest, TheBackKeyLeadsToTheSelectionScreen) {
    startGame();
    // Frame 120: input has been live since frame 60 and the countdown still runs until 168, so the
    // key is tested before play begins.
    h.advance(2.0);
    h.back();
    EXPECT_FALSE(engine::director().events().isEnabled());
    h.advance(0.6);
    EXPECT_EQ(h.runningScreen(), "SelectionScreen");
}

// Uses its own harness instead of the fixture, because the fixture builds the game directly and
// would bypass the selection and loading screens.
TEST(NectarHuntShell, FromTheSelectionScreenToTheGameAndAgainFromItsResult) {
    GameHarness h;
    h.toSelection();
    h.tapGameButton(2);
    EXPECT_EQ(session().currentGame, 2);
    h.advance(0.2 + 2.0);  // press, then the loading screen's 2 s
    ASSERT_EQ(h.runningScreen(), "NectarHunt");
    auto* game = h.screen<NectarHunt>();
    ASSERT_NE(game, nullptr);
    h.advance(0.3);
    EXPECT_EQ(h.runningScreen(), "InstructionPopup") << "a first play shows the instructions";

    // Skip the lesson: the result of a run that ends with the timer, then replay.
    engine::settings().setBool(savekeys::levelFirstTime(2), true);
    auto scene = createGameScene(2);
    ASSERT_NE(scene, nullptr);
    engine::director().replaceScene(scene);
    h.step();
    game = h.screen<NectarHunt>();
    ASSERT_NE(game, nullptr);
    // 2.8 s of countdown, 90 s of timer and 12 more frames: 168 + 5400 + 12 = 5580 frames, or 93
    // s.
    h.advance(93.0);
    ASSERT_TRUE(game->isGameOver());
    auto* popup = h.find<HoneyScoreResult>();
    ASSERT_NE(popup, nullptr);
    // Touches count again only after the popup's first second, so an earlier tap on replay would
    // be lost.
    h.advance(1.0);
    auto items = h.findAll<engine::MenuItem>();
    const auto replay = std::find_if(items.begin(), items.end(),
                                     [](engine::MenuItem* item) { return item->picture() == "LC_NBF_replay.png"; });
    ASSERT_NE(replay, items.end());
    h.tapNode(*replay);
    h.advance(0.6);
    ASSERT_EQ(h.runningScreen(), "NectarHunt");
    // A different object shows that replay builds a new game and does not reset the finished one.
    EXPECT_NE(h.screen<NectarHunt>(), game);
    EXPECT_FALSE(h.logged("NectarHunt"));
}
