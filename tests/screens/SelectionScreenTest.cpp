// The game selection: the row's order and layout, the labels, the maze reset and where each
// button leads.
#include "common/Session.h"
#include "engine/Engine.h"
#include "games/maze_collect/MazeCollectSession.h"
#include "screens/SelectionScreen.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

// Checks the selection screen from its layout to the places its buttons lead to. Each test builds
// its own harness, so session values and tap counts start afresh; most go in through
// toSelection(), while the label test fills the session first and then creates the screen, which
// shows the values it finds. A tapped button first plays its press and acts when that ends, so the
// tests step past it before they look for the next screen. The back key has no press to wait for.
TEST(LevelScreen, RowReadsThreeFourSevenSixFiveTwoOneOnWholeUnitSteps) {
    GameHarness h;
    h.toSelection();
    auto* level = h.screen<SelectionScreen>();
    ASSERT_NE(level, nullptr);

    // Holds button numbers, sorted by where the buttons stand, so byX[slot] is the game shown at
    // that place from the left.
    std::vector<int> byX{1, 2, 3, 4, 5, 6, 7};
    std::sort(byX.begin(), byX.end(), [&](int a, int b) { return level->button(a)->position().x < level->button(b)->position().x; });
    EXPECT_EQ(byX, (std::vector<int>{3, 4, 7, 6, 5, 2, 1}));

    const engine::Size first = level->button(1)->contentSize();
    const int c = 9;  // seven games plus two
    EXPECT_EQ(level->scrollView()->innerContainerSize(), (engine::Size{c * first.width, c * 60 + c * first.height}));
    // Works out as 240 + 9 x height, with the fraction cut off: a height of 100 gives 1140.
    const float y = std::trunc(c * 60 - 300 + c * first.height);
    // The middle of the first slot, rounded down like each later step. With all widths at 200 the
    // row would start at 220 and go on to 460 and 700. The first step, from button 3 to button 4,
    // adds the width of button 1.
    float x = std::trunc(120 + first.width / 2);
    for (int slot = 0; slot < 7; ++slot) {
        const engine::Button* b = level->button(byX[slot]);
        EXPECT_EQ(b->parent(), level->scrollView()->innerContainer());
        EXPECT_FLOAT_EQ(b->position().x, x) << "slot " << slot;
        EXPECT_FLOAT_EQ(b->position().y, y) << "slot " << slot;
        EXPECT_EQ(b->tag(), byX[slot]);
        // Each step adds the width of the next button in number order, not in row order.
        x = std::trunc(x + level->button(slot + 1)->contentSize().width + 40);
    }
    EXPECT_EQ(level->button(0)->tag(), SelectionScreen::kHomeTag);
    EXPECT_FLOAT_EQ(level->button(3)->scaleX(), 0.75f);
    EXPECT_FLOAT_EQ(level->button(3)->scaleY(), 1.0f);
}

TEST(LevelScreen, ShowsTheHoneyTotalAndEachBestScoreAndResetsTheMaze) {
    GameHarness h;
    h.toMainScreen();
    session().totalHoney = 321;
    // Every game gets a different score, 11 to 77, so a label hung on the wrong button would show.
    for (int n = 1; n <= 7; ++n) session().bestScores[n] = n * 11;
    mazeCollectSession().nectar = 4;
    mazeCollectSession().bees = 2;
    mazeCollectSession().playArea = 5;
    mazeCollectSession().target = 20;
    // Created after the session is filled, so the labels have these values to show.
    engine::director().replaceScene(SelectionScreen::createScene());
    h.step(1);
    auto* level = h.screen<SelectionScreen>();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->honeyTotal()->string(), "321");
    EXPECT_EQ(level->honeyTotal()->parent()->picture(), "ZQ_CM_HoneyPanal.png");
    for (int n = 1; n <= 7; ++n) {
        EXPECT_EQ(level->bestScore(n)->string(), std::to_string(n * 11));
        EXPECT_EQ(level->bestScore(n)->parent(), level->button(n));
        // Measured from the button's own corner, since the label is its child; it moves along when
        // the row scrolls.
        EXPECT_EQ(level->bestScore(n)->position(), (engine::Vec2{290, 25}));
    }
    EXPECT_EQ(mazeCollectSession().nectar, 0);
    EXPECT_EQ(mazeCollectSession().bees, 0);
    EXPECT_EQ(mazeCollectSession().playArea, 0);
    EXPECT_EQ(mazeCollectSession().target, 20);  // the target is the loading screen's business
}

TEST(LevelScreen, FreshInstallShowsZeroEverywhere) {
    GameHarness h;
    h.toSelection();
    auto* level = h.screen<SelectionScreen>();
    EXPECT_EQ(level->honeyTotal()->string(), "0");
    for (int n = 1; n <= 7; ++n) EXPECT_EQ(level->bestScore(n)->string(), "0");
}

TEST(LevelScreen, GameButtonStoresTheGameAndOpensLoadingAtOnceAfterItsPress) {
    GameHarness h;
    h.toSelection();
    const int taps = h.tapSounds();
    // Set to another game first, so the 5 below can come from the tap alone.
    session().currentGame = 2;
    h.tapGameButton(5);
    EXPECT_EQ(session().currentGame, 5);
    EXPECT_EQ(h.tapSounds(), taps + 1);
    EXPECT_TRUE(engine::director().events().isEnabled());  // input stays on during the press
    EXPECT_TRUE(h.logged("Button clicked ENDED"));
    // The press lasts twelve frames: after eleven the selection is still up, and the twelfth
    // brings the loading screen.
    h.step(11);
    EXPECT_EQ(h.runningScreen(), "SelectionScreen");
    h.step(1);
    EXPECT_EQ(h.runningScreen(), "LoadingScreen");
    EXPECT_FALSE(engine::director().isFading());
}

TEST(LevelScreen, TheRightEndIsBeeFarmingReachedByScrolling) {
    GameHarness h;
    h.toSelection();
    auto* level = h.screen<SelectionScreen>();
    // Far beyond the row's length, so the scroll view has to stop at its own limit. Button 1
    // stands last in the row and is brought into reach this way.
    level->scrollView()->setScrollX(-1e6f);  // as far right as it goes
    h.step(1);
    h.tapNode(level->button(1));
    EXPECT_EQ(session().currentGame, 1);
}

TEST(LevelScreen, HomeAndBackLeadToTheMainScreenUnderAFade) {
    for (bool useBack : {false, true}) {
        SCOPED_TRACE(useBack ? "back key" : "home button");
        // Built anew for each way out, which keeps the tap count of the home case at exactly two.
        GameHarness h;
        h.toSelection();
        h.advance(1.0);  // back key live too
        auto* level = h.screen<SelectionScreen>();
        if (useBack) {
            h.back();
        } else {
            h.tapNode(level->button(0));
            EXPECT_EQ(h.tapSounds(), 2);  // play, then home
            h.advance(0.4);               // the home button's press
        }
        // Input is already off while the selection is still the running screen; the main screen
        // takes over in the next frame.
        EXPECT_FALSE(engine::director().events().isEnabled());
        h.step(1);
        EXPECT_EQ(h.runningScreen(), "MainScreen");
        EXPECT_TRUE(engine::director().isFading());
        // Leaving by either way picks no game, so the number stays as it was.
        EXPECT_EQ(session().currentGame, 1);
    }
}
