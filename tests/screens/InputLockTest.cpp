// The build lock every screen shares: no touch in its first second, no back key in its first two.
#include "bridge/Host.h"
#include "engine/Engine.h"
#include "screens/InstructionPopup.h"
#include "screens/MainScreen.h"
#include "screens/PausePopup.h"
#include "screens/SelectionScreen.h"
#include "StubGame.h"
#include "support/GameHarness.h"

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
    {"MainScreen",
     [](GameHarness& h) {
         h.launch();
         h.advance(2.0);
     },
     [](GameHarness& h) -> engine::Node* { return h.screen<MainScreen>()->playButton(); }},
    {"SelectionScreen",
     [](GameHarness& h) {
         h.toMainScreen();
         h.tapNode(h.screen<MainScreen>()->playButton());
         h.advance(0.4);  // the press, then the selection screen is built as the fade starts
     },
     [](GameHarness& h) -> engine::Node* { return h.screen<SelectionScreen>()->button(3); }},
    {"PausePopup",
     [](GameHarness& h) { pushOverStubGame(h, &PausePopup::createScene); },
     [](GameHarness& h) -> engine::Node* { return h.screen<PausePopup>()->resumeButton(); }},
    {"InstructionPopup",
     [](GameHarness& h) { pushOverStubGame(h, &InstructionPopup::createScene); },
     [](GameHarness& h) -> engine::Node* { return h.screen<InstructionPopup>()->closeButton(); }},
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
    ASSERT_EQ(h.runningScreen(), "MainScreen");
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
    h.tapNode(h.screen<MainScreen>()->playButton());
    h.advance(0.4);
    ASSERT_EQ(h.runningScreen(), "SelectionScreen");
    for (double t : {0.7, 1.0}) {
        h.advance(t);
        h.back();
        h.step(1);
        EXPECT_EQ(h.runningScreen(), "SelectionScreen");
        EXPECT_FALSE(engine::director().isFading());
    }
    h.advance(0.4);
    h.back();
    h.step(1);
    EXPECT_EQ(h.runningScreen(), "MainScreen");
    EXPECT_TRUE(engine::director().isFading());
}
