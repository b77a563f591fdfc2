// The cycles around the trails: the build's pending calls, bees that run out of time, the end of
// the game, the pause button's honey and the first-play helpers.
#include "BeeFarmingFixture.h"

#include "games/bee_farming/BeeFarmingSession.h"
#include "games/bee_farming/TutorialHand.h"
#include "results/HoneyScoreResult.h"
#include "screens/InstructionPopup.h"
#include "screens/PausePopup.h"
#include "common/Session.h"

#include <vector>

using engine::Vec2;

namespace {

// Turns seconds into frames: h.step counts frames and h.advance takes seconds, so a check that
// must hit an exact frame goes through step.
constexpr int kFps = 60;

// Looks only at the game's direct children and goes by their type. It returns a list, not the
// first hit, so a test can tell one popup from two. The pointers are borrowed from the game's
// children.
std::vector<HoneyScoreResult*> popupsOn(const BeeFarming& game) {
    std::vector<HoneyScoreResult*> out;
    for (const auto& child : game.children()) {
        if (auto* popup = dynamic_cast<HoneyScoreResult*>(child.get())) out.push_back(popup);
    }
    return out;
}

}  // namespace

TEST_F(BeeFarmingTest, BuildSpawnsOneBeeAndTheTwoSecondRequestLeavesTheFiveSecondOne) {
    startGame();
    h.step();
    EXPECT_EQ(visibleBees(), 1);
    EXPECT_EQ(game->flowerSprite(game->tutorialFlower())->tag(), 2);
    const int first = game->tutorialBee();
    // With the step above this makes 1 + 298 = 299 frames, one short of 5 s. The single step
    // further down is frame 300, so a spawn one frame early or late fails.
    h.step(5 * kFps - 2);
    EXPECT_EQ(visibleBees(), 1) << "no spawn at 2 s";
    EXPECT_EQ(game->tutorialBee(), first);
    h.step();
    // tutorialBee() moves on to the newly spawned bee, so a test that follows one bee has to keep
    // its number in a variable.
    EXPECT_NE(game->tutorialBee(), first) << "the spawn due at 5 s";
    EXPECT_EQ(visibleBees(), 2);
}

TEST_F(BeeFarmingTest, FirstPlayShowsInstructionsAfterHalfASecondAndTheHand) {
    startGame(false, false);
    ASSERT_NE(game->hand(), nullptr);
    EXPECT_EQ(beeFarmingSession().tutorialHand, game->hand());
    // The hand glides from the first bee to the first flower.
    EXPECT_EQ(game->hand()->handSprite()->position(), game->beeSprite(game->tutorialBee())->position());
    EXPECT_GT(game->hand()->handSprite()->numberOfRunningActions(), 0);

    // 29 frames leave the game on top; the 30th, at 0.5 s, brings the popup's scene.
    h.step(kFps / 2 - 1);
    EXPECT_EQ(h.runningScene()->children().front().get(), game);
    h.step();
    ASSERT_NE(h.runningScene(), nullptr);
    EXPECT_STREQ(h.runningScene()->children().front()->className(), "InstructionPopup");
}

TEST_F(BeeFarmingTest, BeeWithNectarAwayFromTheHiveFallsWhenItsTimerEnds) {
    startGame();
    h.advance(1.6);
    const int k = game->tutorialBee();
    // collectFirstNectar asks for tutorialBee() again. It is the same bee as k because 1.6 s is
    // well before the spawn at 5 s.
    ASSERT_GE(collectFirstNectar(), 0);
    // The timer refills for 2 s and then runs 20 s; the bee idles on a short trail away from any hive.
    const Vec2 at = game->beeSprite(k)->position();
    drawTrail(k, {at + Vec2{0, 60}});
    // 2 s + 20 s is 1320 frames: after 1319 the bee still has its nectar, and the next one makes
    // it fall.
    h.step(22 * kFps - 1);
    EXPECT_EQ(game->beeLoad(k), 1);
    EXPECT_EQ(game->beeSprite(k)->opacity(), 255);
    // Read one frame before the fall, so that the checks below measure that frame alone.
    const int lives = game->livesLeft();
    const int falls = effectsPlayed("newStar1.mp3");
    h.step();
    EXPECT_EQ(game->beeSprite(k)->opacity(), 250);
    EXPECT_EQ(game->beeLoad(k), 0);
    EXPECT_FALSE(game->beeTimerBack(k)->isVisible());
    EXPECT_EQ(game->livesLeft(), lives - 1);
    EXPECT_EQ(effectsPlayed("newStar1.mp3"), falls + 1);
    // Taken after the fall's first frame, when the opacity has dropped by 5 but the drop of 800 is
    // still measured from here.
    const Vec2 top = game->beeSprite(k)->position();
    h.step(kFps + 1);
    EXPECT_EQ(game->beeSprite(k)->position(), (top + Vec2{0, -800}));
    EXPECT_EQ(game->beeSprite(k)->opacity(), 0);
    // The bee is hidden by opacity alone, so visibleBees() still counts it.
    EXPECT_TRUE(game->beeSprite(k)->isVisible()) << "a fallen bee keeps its slot";
}

TEST_F(BeeFarmingTest, ThreeLostBeesOpenOneResultPopupWithTheScore) {
    startGame();
    h.advance(1.6);
    const int k = game->tutorialBee();
    ASSERT_GE(collectFirstNectar(), 0);
    h.advance(1.6);  // out of the flower's reach before flying home
    ASSERT_GE(deliver(k), 0);

    ASSERT_GE(stepUntil([&] { return game->isGameOver(); }, kFps * 60), 0);
    EXPECT_EQ(game->livesLeft(), 0);
    EXPECT_EQ(session().honeyScore, 1);
    ASSERT_EQ(popupsOn(*game).size(), 1u);
    EXPECT_TRUE(holdsText(*popupsOn(*game).front(), "1"));
    EXPECT_FALSE(game->isScheduled("sendRandomBee"));

    // Bees still out fall later: the lives stay at 0 and no second popup comes.
    const int falls = effectsPlayed("newStar1.mp3");
    // Longer than the 22 s a bee gets after taking nectar.
    h.advance(25);
    EXPECT_GT(effectsPlayed("newStar1.mp3"), falls);
    EXPECT_EQ(game->livesLeft(), 0);
    EXPECT_EQ(game->livesLabel()->string(), "0");
    EXPECT_EQ(popupsOn(*game).size(), 1u);
}

TEST_F(BeeFarmingTest, EveryPauseAddsTheHoneyToTheTotal) {
    startGame();
    // As start-up leaves them: the global holds the stored total.
    session().totalHoney = 10;
    engine::settings().setInt(savekeys::kTotalHoneyBees, 10);
    h.advance(1.6);
    const int k = game->tutorialBee();
    ASSERT_GE(collectFirstNectar(), 0);
    h.advance(1.6);
    ASSERT_GE(deliver(k), 0);

    // The game holds one honey throughout and each press adds it again: 10, then 11, then 12.
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE(press);
        const Vec2 pause = centre(game->pauseButton());
        h.tap(pause.x, pause.y);
        // Checked before the step: the tap itself adds the honey, and the popup's scene is looked
        // up a frame later.
        EXPECT_EQ(session().totalHoney, 10 + press);
        h.step();
        auto* popup = dynamic_cast<PausePopup*>(h.runningScene()->children().front().get());
        ASSERT_NE(popup, nullptr);
        h.advance(1.1);
        popup->resumePressed();
        h.step();
        ASSERT_EQ(h.runningScene()->children().front().get(), game);
    }
    // Reading after a restart shows that the total reached the store and not just the session.
    h.restart();
    EXPECT_EQ(engine::settings().getInt(savekeys::kTotalHoneyBees), 12);
}

TEST_F(BeeFarmingTest, BackKeyLeadsToTheSelectionScreen) {
    startGame();
    h.advance(2.0);
    h.back();
    // Checked with no frame in between: the key itself turns events off, before the new screen
    // arrives.
    EXPECT_FALSE(engine::director().events().isEnabled());
    h.advance(0.6);
    EXPECT_STREQ(h.runningScene()->children().front()->className(), "SelectionScreen");
}
