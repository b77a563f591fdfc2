// The true-shape fit (the default): one scale for both axes, the design area in the middle of the
// screen and the scenery around it. The popups stay in the middle with their text at its own
// shape, their background as the game shows it, and their dimming over the whole screen; the
// selection row runs from edge to edge with its buttons where the stretched layout puts them.
#include "common/Session.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "screens/InstructionPopup.h"
#include "screens/SelectionScreen.h"
#include "screens/PausePopup.h"
#include "support/GameHarness.h"
#include "StubGame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

struct Shape {
    const char* name;  ///< 4:3, 16:9 and a phone's 19.5:9
    float width, height;
};
const Shape kShapes[] = {{"FourThree", 1024, 768}, {"SixteenNine", 1920, 1080}, {"PhoneNineteenAndAHalfNine", 2340, 1080}};

class TrueShape : public testing::TestWithParam<Shape> {
protected:
    void SetUp() override {
        h.toMainScreen();
        engine::director().view()->setFrameSize({GetParam().width, GetParam().height});
    }
    engine::Rect shown() const { return engine::director().shownArea(); }
    GameHarness h;
};

// Horizontal and vertical scale of a node as drawn, in design units.
engine::Vec2 worldScale(const engine::Node& node) {
    const engine::AffineTransform t = node.nodeToWorldTransform();
    return {std::hypot(t.a, t.b), std::hypot(t.c, t.d)};
}

}  // namespace

TEST_P(TrueShape, TheShownAreaHoldsTheDesignAreaInItsMiddleAtOneScale) {
    const engine::Rect area = shown();
    EXPECT_FLOAT_EQ(area.size.height, 768);
    EXPECT_NEAR(area.size.width / area.size.height, GetParam().width / GetParam().height, 1e-4);
    EXPECT_NEAR(area.midX(), 512, 1e-3);
    const engine::Vec2 per = engine::director().view()->pixelsPerUnit();
    EXPECT_FLOAT_EQ(per.x, per.y);
}

TEST_P(TrueShape, PopupsStayInTheMiddleWithTextAtItsOwnShapeOverTheWholeScreen) {
    session().currentGame = 6;  // buzzy bee: a background and a front picture over it
    StubGame::runNew();
    h.step(1);
    for (bool pause : {true, false}) {
        SCOPED_TRACE(pause ? "pause" : "instructions");
        if (pause) {
            engine::director().pushScene(PausePopup::createScene());
        } else {
            engine::director().pushScene(InstructionPopup::createScene());
        }
        h.step(1);
        auto* popup = h.screen<engine::Layer>();
        ASSERT_NE(popup, nullptr);
        EXPECT_FLOAT_EQ(popup->position().x, 0.0f);
        EXPECT_FLOAT_EQ(popup->scaleX(), 0.75f);
        for (const char* screenWide : {"QV_BB_BG.png", "QV_BB_Front_BG.png"}) {
            const engine::Node* picture = h.findByPicture(screenWide);
            ASSERT_NE(picture, nullptr) << screenWide;
            EXPECT_FLOAT_EQ(worldScale(*picture).x, 1.0f) << screenWide;
            EXPECT_FLOAT_EQ(worldScale(*picture).y, 1.0f) << screenWide;
        }
        const engine::Node* dim = h.findByPicture("blackBg.png");
        ASSERT_NE(dim, nullptr);
        const engine::Rect covered = dim->worldBoundingBox();
        EXPECT_LE(covered.minX(), shown().minX());
        EXPECT_GE(covered.maxX(), shown().maxX());
        EXPECT_LE(covered.minY(), shown().minY());
        EXPECT_GE(covered.maxY(), shown().maxY());
        if (!pause) {
            const engine::Label* text = static_cast<InstructionPopup*>(popup)->textLabel();
            EXPECT_FLOAT_EQ(worldScale(*text).x, worldScale(*text).y);
            // The text keeps the width it had on the narrowed layer: 750 x 0.75 from its left edge.
            EXPECT_FLOAT_EQ(text->style().wrapWidth, 750 * 0.75f);
            EXPECT_FLOAT_EQ(text->worldBoundingBox().minX(), 512 + (152 - 512) * 0.75f);
            EXPECT_LE(text->worldBoundingBox().maxX(), 512 + (152 + 750 - 512) * 0.75f + 1);
        }
        engine::director().popScene();
        h.step(1);
    }
}

TEST_P(TrueShape, TheSelectionRowRunsFromEdgeToEdgeWithItsButtonsInPlace) {
    engine::director().replaceScene(SelectionScreen::createScene());
    h.step(1);
    auto* level = h.screen<SelectionScreen>();
    ASSERT_NE(level, nullptr);
    const engine::Rect row = level->scrollView()->worldBoundingBox();
    EXPECT_NEAR(row.minX(), shown().minX(), 1e-3);
    EXPECT_NEAR(row.maxX(), shown().maxX(), 1e-3);
    // Hive repair comes first, where the stretched row puts it: at 120 plus half the first button's width.
    ASSERT_NE(level->button(3), nullptr);
    ASSERT_NE(level->button(1), nullptr);
    EXPECT_FLOAT_EQ(level->button(3)->worldBoundingBox().midX(),
                    static_cast<float>(static_cast<int>(120 + level->button(1)->contentSize().width / 2)));
}

INSTANTIATE_TEST_SUITE_P(Shapes, TrueShape, testing::ValuesIn(kShapes),
                         [](const testing::TestParamInfo<Shape>& shape) { return std::string(shape.param.name); });
