// Input on the result popups: the locked first second, the back key (only the popup's own key
// handling goes off; the game under it keeps its own), no touch ever reaching the game while the
// popup is up (the left strip the narrowed dim item leaves open included), and the pop-in of the
// buttons.
#include "ResultFixture.h"
#include "common/Session.h"

#include <cmath>
#include <vector>

namespace {

class ResultPopupInput : public ResultFixture, public testing::WithParamInterface<Popup> {};

/// The operations of a popup's buttons, in pop-in order.
std::vector<const char*> operationsOf(Popup p) {
    switch (p) {
        case Popup::RepairView: return {"menuPressed", "replayPressed", "nextPressed"};
        case Popup::LevelUp: return {"continuePressed"};
        default: return {"menuPressed", "replayPressed"};
    }
}

TEST_P(ResultPopupInput, NothingReactsInTheFirstSecondThenButtonsDo) {
    session().currentGame = levelOf(GetParam());
    ResultPopup* popup = open(GetParam());
    h.advance(0.95);  // every pop-in is over, input still locked
    for (const char* op : operationsOf(GetParam())) tapOn(findMenuItem(popup, op));
    h.tap(50, 384);
    h.back();
    h.step(1);
    EXPECT_EQ(tapSounds(), 0);
    EXPECT_EQ(game->touches, 0);
    EXPECT_EQ(game->backKeys, 0);
    EXPECT_EQ(runningScreen(), "StandInGame");
    EXPECT_FALSE(engine::director().isFading());

    h.advance(0.1);
    tapOn(findMenuItem(popup, operationsOf(GetParam()).front()));
    EXPECT_EQ(tapSounds(), 1);
    h.step(1);
    EXPECT_TRUE(engine::director().isFading());
    EXPECT_NE(h.runningScene(), gameScene);
}

TEST_P(ResultPopupInput, BackKeyOnlySwitchesThePopupsOwnKeyHandlingOff) {
    session().currentGame = levelOf(GetParam());
    ResultPopup* popup = open(GetParam());
    h.advance(2.1);
    ASSERT_TRUE(popup->isBackKeyEnabled());
    h.back();
    EXPECT_FALSE(popup->isBackKeyEnabled());
    EXPECT_EQ(game->backKeys, 1);  // the game's own back-key handling is untouched
    h.back();
    EXPECT_EQ(game->backKeys, 2);
    h.step(1);
    EXPECT_EQ(runningScreen(), "StandInGame");
    EXPECT_EQ(tapSounds(), 0);
}

TEST_P(ResultPopupInput, NoTouchReachesTheGameAnywhereOnTheWindow) {
    session().currentGame = levelOf(GetParam());
    h.tap(50, 384);
    ASSERT_EQ(game->touches, 1);  // the stand-in game hears the window's left edge on its own

    ResultPopup* popup = open(GetParam());
    h.advance(1.1);
    // The picture keeps its compact layout: moved right by 113 and narrowed to 0.75. A dim
    // picture as wide as the window then leaves its left 241 units (and the right 15) uncovered;
    // the dim item is held at that width here, whatever width the art has.
    EXPECT_FLOAT_EQ(popup->position().x, 113.0f);
    EXPECT_FLOAT_EQ(popup->scaleX(), 0.75f);
    engine::Node* dim = h.findByPicture("blackBg.png");
    ASSERT_NE(dim, nullptr);
    dim->setScaleX(1024.0f / dim->contentSize().width);
    EXPECT_NEAR(dim->worldBoundingBox().minX(), 241.0f, 0.01f);
    const engine::Vec2 points[] = {{50, 384}, {5, 5}, {1020, 700}, {512, 740}};
    for (engine::Vec2 p : points) {
        h.tap(p.x, p.y);
        h.drag(p.x, p.y, p.x + 100, p.y);
    }
    EXPECT_EQ(game->touches, 1);
    EXPECT_EQ(runningScreen(), "StandInGame");
    EXPECT_EQ(tapSounds(), 0);
}

INSTANTIATE_TEST_SUITE_P(Popups, ResultPopupInput, testing::ValuesIn(kAllPopups),
                         [](const auto& p) { return std::string(popupName(p.param)); });

/// Button pop-in: scale 0 until its delay, then (0.9, 1.1), (1.1, 0.9) and (1, 1) 0.2 s apart.
TEST_P(ResultPopupInput, ButtonsPopInOneAfterTheOther) {
    if (GetParam() == Popup::LevelUp) {
        ResultPopup* popup = open(Popup::LevelUp);
        engine::MenuItem* go = findMenuItem(popup, "continuePressed");
        for (int frame = 0; frame < 60; ++frame) {
            EXPECT_EQ(go->scaleX(), 1.0f);
            EXPECT_EQ(go->scaleY(), 1.0f);
            h.step(1);
        }
        return;
    }
    session().currentGame = levelOf(GetParam());
    ResultPopup* popup = open(GetParam());
    const auto ops = operationsOf(GetParam());
    struct Mark {
        int frame;  // frames after the popup was added
        float sx, sy;
    };
    for (int frame = 0; frame <= 60; ++frame) {
        for (size_t i = 0; i < ops.size(); ++i) {
            SCOPED_TRACE(std::string(ops[i]) + " at frame " + std::to_string(frame));
            const int d = 6 * static_cast<int>(i + 1);  // 0.1 s, 0.2 s, 0.3 s
            engine::MenuItem* item = findMenuItem(popup, ops[i]);
            const Mark marks[] = {{d - 1, 0.0f, 0.0f}, {d + 12, 0.9f, 1.1f}, {d + 24, 1.1f, 0.9f}, {d + 36, 1.0f, 1.0f}, {60, 1.0f, 1.0f}};
            for (const Mark& m : marks) {
                if (m.frame != frame) continue;
                EXPECT_NEAR(item->scaleX(), m.sx, 1e-4);
                EXPECT_NEAR(item->scaleY(), m.sy, 1e-4);
            }
        }
        h.step(1);
    }
}

class ResultPopupRays : public ResultFixture {};

TEST_F(ResultPopupRays, LevelUpRaysTurnTwiceEveryTenSeconds) {
    open(Popup::LevelUp);
    engine::Node* rays = h.findByPicture("LU_SC_rays.png");
    ASSERT_NE(rays, nullptr);
    h.advance(2.5);
    EXPECT_NEAR(rays->rotation(), 180.0f, 0.01f);
    h.advance(10.0);
    EXPECT_NEAR(std::fmod(rays->rotation(), 360.0f), 180.0f, 0.01f);  // still turning
}

}  // namespace
