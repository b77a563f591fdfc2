// On a phone held sideways (844 x 390 CSS pixels) every button answers a touch anywhere in the
// 48 x 48 pixels around its middle, beyond its drawing where it is smaller, and the pause row's
// neighbours (menu and replay) each keep their own: the pause popup is drawn bigger there.
#include "common/GameCatalog.h"
#include "common/Session.h"
#include "common/SaveKeys.h"
#include "common/TouchTargets.h"
#include "engine/Engine.h"
#include "engine/Menu.h"
#include "engine/TouchTarget.h"
#include "screens/GameLayer.h"
#include "screens/MainScreen.h"
#include "screens/PausePopup.h"
#include "support/GameHarness.h"
#include "StubGame.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr engine::Size kPhone{844, 390};

class TouchTargets : public testing::Test {
protected:
    void SetUp() override {
        h.toMainScreen();
        engine::director().view()->setFrameSize(kPhone);
    }
    // Points over the kMinTouchPoints square around the middle of a box (world space), just inside its edges.
    static std::vector<engine::Vec2> squareAround(const engine::Rect& box) {
        const engine::Size least = engine::minimumTouchArea();
        std::vector<engine::Vec2> points;
        for (float fx : {-0.49f, -0.25f, 0.0f, 0.25f, 0.49f})
            for (float fy : {-0.49f, -0.25f, 0.0f, 0.25f, 0.49f})
                points.push_back({box.midX() + fx * least.width, box.midY() + fy * least.height});
        return points;
    }
    GameHarness h;
};

}  // namespace

TEST_F(TouchTargets, TheLeastAnsweringSizeIsFortyEightCssPixels) {
    const engine::Vec2 per = engine::director().view()->pixelsPerUnit();
    EXPECT_FLOAT_EQ(engine::minimumTouchArea().width * per.x, engine::kMinTouchPoints);
    EXPECT_FLOAT_EQ(engine::minimumTouchArea().height * per.y, engine::kMinTouchPoints);
}

TEST_F(TouchTargets, TheMainScreensButtonsAnswerOverTheirWholeSquare) {
    engine::director().replaceScene(MainScreen::createScene());
    h.step(1);
    h.advance(3.5);  // the switches fly in
    auto* main = h.screen<MainScreen>();
    ASSERT_NE(main, nullptr);
    const std::vector<const engine::Node*> buttons{main->playButton(), main->musicButton(), main->soundButton()};
    for (size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(i);
        for (const engine::Vec2 p : squareAround(buttons[i]->boundingBox()))
            EXPECT_EQ(answeringButton({buttons[0], buttons[1], buttons[2]}, p), static_cast<int>(i)) << p.x << "," << p.y;
    }
}

TEST_F(TouchTargets, TheGamesPauseButtonAnswersAtTheCornersOfItsSquare) {
    session().currentGame = 3;
    engine::settings().setBool(savekeys::levelFirstTime(3), true);  // no instructions first
    const engine::Size least = engine::minimumTouchArea();
    for (float side : {-0.45f, 0.45f}) {
        SCOPED_TRACE(side);
        engine::director().replaceScene(findGame(3)->createScene());
        h.step(1);
        h.advance(1.5);  // the game's input lock
        auto* game = h.screen<GameLayer>();
        ASSERT_NE(game, nullptr);
        const engine::Rect drawn = game->pauseButton()->boundingBox();
        const engine::Vec2 corner{drawn.midX() + side * least.width, drawn.midY() + side * least.height};
        ASSERT_FALSE(drawn.containsPoint(corner));  // beyond the drawing
        h.tap(corner.x, corner.y);
        h.step(2);
        EXPECT_EQ(h.runningScreen(), "PausePopup");
    }
}

TEST_F(TouchTargets, EachButtonOfThePausePopupKeepsItsWholeSquare) {
    session().currentGame = 1;
    StubGame::runNew();
    h.step(1);
    engine::director().pushScene(PausePopup::createScene());
    h.step(1);
    auto* pause = h.screen<PausePopup>();
    ASSERT_NE(pause, nullptr);
    const auto* menu = dynamic_cast<const engine::Menu*>(pause->menuButton()->parent());
    ASSERT_NE(menu, nullptr);
    for (engine::MenuItem* item : {pause->resumeButton(), pause->menuButton(), pause->replayButton(), pause->musicToggle(),
                                   pause->soundToggle(), pause->hintButton()}) {
        SCOPED_TRACE(item->picture());
        for (const engine::Vec2 p : squareAround(item->worldBoundingBox())) EXPECT_EQ(menu->itemAt(p), item) << p.x << "," << p.y;
    }
    // Drawn bigger, the popup still fits the screen.
    const engine::Rect shown = engine::director().shownArea();
    for (engine::MenuItem* item : {pause->menuButton(), pause->hintButton(), pause->resumeButton()}) {
        const engine::Rect box = item->worldBoundingBox();
        EXPECT_GE(box.minY(), shown.minY());
        EXPECT_LE(box.maxY(), shown.maxY());
    }
}
