// Hive defence in the shell: its build, the dispatch from the loading screen, dragging the queen,
// the pause button, the back key and the first-play instructions.
#include "HiveDefenceFixture.h"

#include "common/GameCatalog.h"
#include "common/Session.h"
#include "engine/Engine.h"
#include "engine/ProgressBar.h"
#include "engine/Sprite.h"
#include "screens/PausePopup.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace hive_defence;
using namespace defence_test;

// The session is filled with a stale score and flag first, so the zero and the false below can
// only come from startGame. Everything after that is read before the first step, so it is the
// layout as built.
TEST_F(DefenceTest, TheBuildLaysOutTheHiveTheQueenAndTheHudAndResetsTheScore) {
    session().honeyLife = 99;
    session().wellDone = true;
    startGame();
    EXPECT_EQ(session().honeyLife, 0);
    EXPECT_FALSE(session().wellDone);

    struct Placed {
        const Node* node;
        const char* picture;
        Vec2 at;
        float scaleX;
        int z;
    };
    // The positions are written out as numbers while the z orders use the game's own constants:
    // moving an item breaks this table, renumbering a layer does not. The pointers are read after
    // startGame, so they belong to the new game.
    const Placed placed[] = {
        {game->background(), "ZQ_DH_BG.png", {512, 384}, 1, kGroundZ},
        {game->pauseButton(), "ZQ_SC_Pause.png", {977, 724}, 0.75f, kPauseZ},
        {game->lifePanel(), "ZQ_DH_life_back.png", {63, 736}, 0.75f, kLifePanelZ},
        {game->bigSpiderBarFrame(), "ZQ_NH_TimerProgress_Back.png", {-100, 475}, 0.75f, kGroundZ},
        {game->hive(), "ZQ_DH_HoneyCrack_1.png", {512, 384}, 1, kGroundZ},
        {game->queen(), "ZQ_DH_bee_1.png", {522, 166}, 0.75f, kActorZ},
        {game->bigSpider(), "ZQ_DH_Spider_2.png", {580, 900}, 0.75f, kActorZ},
    };
    for (const Placed& p : placed) {
        SCOPED_TRACE(p.picture);
        EXPECT_EQ(p.node->picture(), p.picture);
        EXPECT_EQ(p.node->parent(), game);
        EXPECT_EQ(p.node->position(), p.at);
        EXPECT_EQ(p.node->scaleX(), p.scaleX);
        // The 0.75 in the table squeezes the width only; the height stays at full scale for every
        // row.
        EXPECT_EQ(p.node->scaleY(), 1.0f);
        EXPECT_EQ(p.node->localZOrder(), p.z);
    }
    EXPECT_EQ(hiveTag(), kHiveFirstTag);
    // At y 900 she would be above the 768 high screen anyway; the zero opacity is checked as well
    // because her position alone would not show it.
    EXPECT_EQ(game->bigSpider()->opacity(), 0);
    EXPECT_EQ(game->bigSpiderThread()->parent(), game->bigSpider());
    EXPECT_EQ(game->bigSpiderThread()->localZOrder(), kThreadZ);
    // Anchored at the middle of its lower edge, the thread reaches upwards from the point where it
    // is attached.
    EXPECT_EQ(game->bigSpiderThread()->anchorPoint(), (Vec2{0.5f, 0}));

    // The life bar fills from the left, the big spider's from the bottom; both full.
    const ProgressBar* life = game->lifeBar();
    EXPECT_EQ(life->parent(), game->lifePanel());
    EXPECT_EQ(life->picture(), "ZQ_DH_life_Progress.png");
    EXPECT_EQ(life->position(), kLifeBarInPanel);
    EXPECT_EQ(life->type(), ProgressBar::Type::Bar);
    // Only x is checked, since a bar that changes along x alone is not affected by the midpoint's
    // y. The big spider's bar below is the same with the axes swapped.
    EXPECT_EQ(life->midpoint().x, 0);
    EXPECT_EQ(life->barChangeRate(), (Vec2{1, 0}));
    EXPECT_EQ(life->percentage(), 100);
    const ProgressBar* big = game->bigSpiderBar();
    EXPECT_EQ(big->parent(), game->bigSpiderBarFrame());
    EXPECT_EQ(big->picture(), "ZQ_NH_TimerProgress_Yellow.png");
    EXPECT_EQ(big->position(), kBigBarInFrame);
    EXPECT_EQ(big->midpoint().y, 0);
    EXPECT_EQ(big->barChangeRate(), (Vec2{0, 1}));
    EXPECT_EQ(big->percentage(), 100);

    // The queen beats her wings, two pictures of 0.1 s each.
    h.step();
    // A step is a sixtieth of a second, so 0.1 s is six steps. The second picture is up after the
    // first step already, and every six steps from there swap the two.
    EXPECT_EQ(game->queen()->picture(), "ZQ_DH_bee_2.png");
    h.step(6);
    EXPECT_EQ(game->queen()->picture(), "ZQ_DH_bee_1.png");
    h.step(6);
    EXPECT_EQ(game->queen()->picture(), "ZQ_DH_bee_2.png");
}

// The scene is only a container here; the game is its first child, so the class name of that child
// tells which game the number 4 made.
TEST_F(DefenceTest, TheLoadingScreensDispatchMakesGameFour) {
    auto scene = createGameScene(4);
    ASSERT_NE(scene, nullptr);
    ASSERT_FALSE(scene->children().empty());
    EXPECT_STREQ(scene->children().front()->className(), "HiveDefence");
}

TEST_F(DefenceTest, TheQueenSlidesSidewaysWithTheFingerWithin50To950AtHeight166) {
    // A drag in the first second does nothing: input is still off.
    dragQueenTo(300);
    EXPECT_EQ(game->queen()->position(), kQueenStart);
    toTouchesLive();

    struct Drag {
        float toX, toY, queenX;
    };
    // The rows run in order, each drag starting where the last one left her. Finger x -400 stops
    // her at 50 and 2000 stops her at 950, while finger heights from 20 to 766 leave her at 166.
    const Drag drags[] = {{300, 166, 300}, {700, 500, 700}, {-400, 166, 50}, {50, 300, 50},
                          {2000, 20, 950}, {950, 166, 950}, {600, 766, 600}};
    for (const Drag& d : drags) {
        SCOPED_TRACE(d.toX);
        dragQueenTo(d.toX, d.toY);
        EXPECT_EQ(game->queen()->position(), (Vec2{d.queenX, kQueenY}));
        EXPECT_FALSE(game->isQueenHeld());
    }

    // Held over many small moves she follows the finger's sideways movement only.
    const Vec2 at = game->queen()->position();
    // The last drag left her at x 600. Ten moves of 10 to the left bring her to 500, and the 70
    // the finger climbs meanwhile must not show in her height.
    h.touchDown(at.x, at.y);
    EXPECT_TRUE(game->isQueenHeld());
    for (int i = 1; i <= 10; ++i) {
        h.touchMove(at.x - 10.0f * i, at.y + 7.0f * i);
        h.step();
    }
    EXPECT_EQ(game->queen()->position(), (Vec2{at.x - 100, kQueenY}));
    h.touchUp(at.x - 100, at.y);

    // A finger that comes down beside her moves nothing.
    const Vec2 beside{at.x - 100 + game->queen()->boundingBox().size.width, kQueenY};
    // The touch lands a full queen's width to the side and 200 above her, then moves down to her
    // height. Had the touch taken hold of her, the 200 sideways would have shifted her.
    h.touchDown(beside.x, beside.y + 200);
    h.touchMove(beside.x + 200, beside.y);
    h.touchUp(beside.x + 200, beside.y);
    EXPECT_EQ(game->queen()->position(), (Vec2{at.x - 100, kQueenY}));
}

TEST_F(DefenceTest, ThePauseButtonPushesThePausePopupAndTheGameStandsStill) {
    h.advance(2.0);
    ASSERT_TRUE(game->isBackKeyEnabled());
    const int taps = effectsPlayed("tap button.mp3");
    const Vec2 pause = game->pauseButton()->position();
    h.tap(pause.x, pause.y);
    // Input and the back key go off within the tap itself, before any frame has run; the popup
    // becomes the running screen only with the next step.
    EXPECT_FALSE(engine::director().events().isEnabled());
    EXPECT_FALSE(game->isBackKeyEnabled());
    EXPECT_EQ(effectsPlayed("tap button.mp3") - taps, 1);
    h.step();
    ASSERT_EQ(h.runningScreen(), "PausePopup");

    // The slot counters serve as a sign of life: they move on as spiders and shots are sent out,
    // so standing still for five seconds means the game is not being updated.
    const int spiders = game->nextSpiderSlot();
    const int shots = game->nextShotSlot();
    h.advance(5.0);
    EXPECT_EQ(game->nextSpiderSlot(), spiders);
    EXPECT_EQ(game->nextShotSlot(), shots);

    // Resumed, it goes on, its back key as the pause button found it.
    h.screen<PausePopup>()->resumePressed();
    h.step();
    ASSERT_EQ(h.runningScreen(), "HiveDefence");
    EXPECT_TRUE(game->isBackKeyEnabled());
    h.advance(1.0);
    // The shot slot wraps round to the start of its table, so a later value may be the smaller one
    // and only a difference can be expected.
    EXPECT_NE(game->nextShotSlot(), shots);
    h.back();
    h.advance(1.0);
    EXPECT_EQ(h.runningScreen(), "SelectionScreen");
}

// The early press at 1.9 s must be dropped, not remembered. The extra step and the 0.1 s then
// bring the game just past two seconds, where a press turns input off at once and the change of
// screen follows.
TEST_F(DefenceTest, TheBackKeyLeadsToTheSelectionScreenFromTwoSecondsOn) {
    h.advance(1.9);
    h.back();
    h.step();
    EXPECT_EQ(h.runningScreen(), "HiveDefence");
    h.advance(0.1);
    h.back();
    EXPECT_FALSE(engine::director().events().isEnabled());
    h.advance(0.6);
    EXPECT_EQ(h.runningScreen(), "SelectionScreen");
}

TEST_F(DefenceTest, TheInstructionsOpenHalfASecondInUntilTheyHaveBeenClosedOnce) {
    for (const bool seen : {false, true}) {
        SCOPED_TRACE(seen);
        startGame(seen);
        // Twenty-nine steps end one frame short of half a second and the thirtieth reaches it,
        // which pins the opening to a single frame. With the instructions already seen, that same
        // frame must leave the game running.
        h.step(29);
        EXPECT_EQ(h.runningScreen(), "HiveDefence");
        h.step();
        EXPECT_EQ(h.runningScreen(), seen ? "HiveDefence" : "InstructionPopup");
    }
}
