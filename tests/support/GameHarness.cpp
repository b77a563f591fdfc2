#include "support/GameHarness.h"

#include "bridge/Host.h"
#include "common/Session.h"
#include "engine/Engine.h"
#include "screens/MainScreen.h"
#include "screens/SelectionScreen.h"

#include <gtest/gtest.h>

bool GameHarness::launch() {
    resetSession();
    loggingHost().resetCounts();  // a launch is a new process: nothing asked of the host yet
    app_ = std::make_unique<GameApp>();
    return engine::Engine::get().launch(*app_);
}

bool GameHarness::relaunch() {
    restart();
    return launch();
}

void GameHarness::toMainScreen() {
    launch();
    advance(2.0);  // the splash gives way to the main screen
    advance(1.0);  // whose build locks input for a second
    EXPECT_EQ(runningScreen(), "MainScreen");
}

void GameHarness::toSelection() {
    toMainScreen();
    auto* main = screen<MainScreen>();
    if (main == nullptr) return;
    tapNode(main->playButton());
    advance(0.4 + 0.5 + 1.0);  // press, fade, the selection screen's own lock
    EXPECT_EQ(runningScreen(), "SelectionScreen");
}

void GameHarness::tapGameButton(int n) {
    auto* level = screen<SelectionScreen>();
    ASSERT_NE(level, nullptr);
    ASSERT_NE(level->button(n), nullptr);
    engine::ScrollView* row = level->scrollView();
    // The view is 1024 wide: put the button's centre at its middle, as a player's swipe would.
    row->setScrollX(512.0f - level->button(n)->position().x);
    tapNode(level->button(n));
}

void GameHarness::tapNode(const engine::Node* node) {
    ASSERT_NE(node, nullptr);
    const engine::Rect box = node->worldBoundingBox();
    tap(box.midX(), box.midY());
}

std::string GameHarness::runningScreen() {
    engine::Scene* scene = runningScene();
    if (scene == nullptr || scene->children().empty()) return "";
    return scene->children().front()->className();
}

int GameHarness::tapSounds() {
    int n = 0;
    for (const auto& play : engine::audio().effectHistory()) n += play.name == "tap button.mp3";
    return n;
}
