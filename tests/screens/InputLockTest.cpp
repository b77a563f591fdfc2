// The build lock every screen shares: no touch in its first second, no back key in its first two.
#include "engine/Engine.h"
#include "platform/Host.h"
#include "screens/Instruction_Screren.h"
#include "screens/Level_Screen.h"
#include "screens/Main_Screen.h"
#include "screens/PauseScreen_SnakeHive.h"
#include "support/GameHarness.h"
#include "StubGame.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

struct LockCase {
    const char* screen;
    /// Brings the screen up; returns with it just built.
    std::function<void(GameHarness&)> open;
    /// The button whose press would show (every one plays the tap sound).
    std::function<engine::Node*(GameHarness&)> button;
};

void pushOverStubGame(GameHarness& h, std::shared_ptr<engine::Scene> (*makePopup)()) {
    h.toMainScreen();
    StubGame::runNew();
    h.advance(2.5);
    engine::director().pushScene(makePopup());
    h.step(1);
}

const LockCase kLockCases[] = {
    {"Main_Screen",
     [](GameHarness& h) {
         h.launch();
         h.advance(2.0);
     },
     [](GameHarness& h) -> engine::Node* { return h.screen<Main_Screen>()->playButton(); }},
    {"Level_Screen",
     [](GameHarness& h) {
         h.toMainScreen();
         h.tapNode(h.screen<Main_Screen>()->playButton());
         h.advance(0.4);  // the press, then the selection screen is built as the fade starts
     },
     [](GameHarness& h) -> engine::Node* { return h.screen<Level_Screen>()->button(3); }},
    {"PauseScreen_SnakeHive",
     [](GameHarness& h) { pushOverStubGame(h, &PauseScreen_SnakeHive::createScene); },
     [](GameHarness& h) -> engine::Node* { return h.screen<PauseScreen_SnakeHive>()->resumeButton(); }},
    {"Instruction_Screren",
     [](GameHarness& h) { pushOverStubGame(h, &Instruction_Screren::createScene); },
     [](GameHarness& h) -> engine::Node* { return h.screen<Instruction_Screren>()->closeButton(); }},
};

class InputLock : public testing::TestWithParam<LockCase> {};

}  // namespace

TEST_P(InputLock, TouchesInTheFirstSecondDoNothing) {
    const LockCase& c = GetParam();
    GameHarness h;
    c.open(h);
    ASSERT_EQ(h.runningScreen(), c.screen);
    const int taps = h.tapSounds();
    const size_t stack = engine::director().sceneStack().size();

    h.advance(0.6);
    h.tapNode(c.button(h));
    h.advance(0.3);  // still inside the first second
    h.tapNode(c.button(h));
    h.advance(0.5);
    EXPECT_EQ(h.tapSounds(), taps);
    EXPECT_EQ(h.runningScreen(), c.screen);
    EXPECT_EQ(engine::director().sceneStack().size(), stack);

    h.tapNode(c.button(h));  // after the first second the same press counts
    EXPECT_EQ(h.tapSounds(), taps + 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, InputLock, testing::ValuesIn(kLockCases),
                         [](const testing::TestParamInfo<LockCase>& p) { return std::string(p.param.screen); });

TEST(InputLock, BackKeyInTheFirstTwoSecondsDoesNothingOnTheMainScreen) {
    GameHarness h;
    h.launch();
    h.advance(2.0);
    ASSERT_EQ(h.runningScreen(), "Main_Screen");
    for (double t : {0.5, 1.0}) {  // locked, then touches live but not the back key yet
        h.advance(t);
        h.back();
        EXPECT_EQ(loggingHost().requestCount("exitpopup"), 0);
    }
    h.advance(0.6);
    h.back();
    EXPECT_EQ(loggingHost().requestCount("exitpopup"), 1);
}

TEST(InputLock, BackKeyInTheFirstTwoSecondsDoesNothingOnTheSelectionScreen) {
    GameHarness h;
    h.toMainScreen();
    h.tapNode(h.screen<Main_Screen>()->playButton());
    h.advance(0.4);
    ASSERT_EQ(h.runningScreen(), "Level_Screen");
    for (double t : {0.7, 1.0}) {
        h.advance(t);
        h.back();
        h.step(1);
        EXPECT_EQ(h.runningScreen(), "Level_Screen");
        EXPECT_FALSE(engine::director().isFading());
    }
    h.advance(0.4);
    h.back();
    h.step(1);
    EXPECT_EQ(h.runningScreen(), "Main_Screen");
    EXPECT_TRUE(engine::director().isFading());
}
