// Button widgets: the four events, the pressed picture and swallowing.
#include "SceneFixture.h"

#include "engine/Button.h"
#include "engine/EventListener.h"

#include <vector>

using namespace engine;

// Presses at the button's centre, then moves and releases at the case's point. Where the finger
// lifts decides between Ended and Cancelled.
TEST(ButtonTest, ReportsItsTouchAndShowsThePressedPictureWhileHeld) {
    struct Case {
        const char* name;
        Vec2 up;
        std::vector<ButtonEvent> events;
    };
    const Case cases[] = {
        {"released inside", {210, 200}, {ButtonEvent::Began, ButtonEvent::Moved, ButtonEvent::Ended}},
        {"released outside", {400, 200}, {ButtonEvent::Began, ButtonEvent::Moved, ButtonEvent::Cancelled}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        auto scene = Scene::create();
        h.director().runWithScene(scene);
        int below = 0;
        // Sits on the scene beneath the button and counts each touch that gets through to it.
        scene->addTouchListener()->onBegan = [&](const Touch&) { return ++below, true; };
        auto button = Button::create("button_normal.png", "button_pressed.png");
        button->setPosition(200, 200);
        scene->addChild(button);
        std::vector<ButtonEvent> events;
        button->addTouchEventListener([&](Button*, ButtonEvent e) { events.push_back(e); });
        h.touchDown(200, 200);
        EXPECT_TRUE(button->isHighlighted());
        EXPECT_EQ(button->picture(), "button_pressed.png");
        h.touchMove(c.up.x, c.up.y);
        h.touchUp(c.up.x, c.up.y);
        EXPECT_FALSE(button->isHighlighted());
        EXPECT_EQ(button->picture(), "button_normal.png");
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(below, 0);  // swallowed
        // A disabled button no longer swallows, so the same tap now reaches the scene.
        button->setEnabled(false);
        h.tap(200, 200);
        EXPECT_EQ(below, 1);
    }
}

// The second button is added last and so lies on top. Distance has to decide in the overlap, or it
// would win the tap at 519 too.
TEST(ButtonTest, ASmallButtonAnswersBeyondItsDrawingAndTheNearerOfTwoNeighboursAnswers) {
    Harness h;  // no view: a design unit is a window point
    auto scene = Scene::create();
    h.director().runWithScene(scene);
    std::vector<int> pressed;
    for (int i = 0; i < 2; ++i) {
        auto b = Button::create("none.png", "none.png");  // a 64 x 64 placeholder
        b->setScale(0.5f);                               // drawn 32 x 32
        // Each 48-point area reaches 24 to either side: 476 to 524 and 516 to 564, overlapping
        // from 516 to 524.
        b->setPosition(500 + 40.0f * i, 300);            // 40 apart: their 48-point areas meet
        b->addTouchEventListener([&pressed, i](Button*, ButtonEvent e) {
            if (e == ButtonEvent::Ended) pressed.push_back(i);
        });
        scene->addChild(b);
    }
    // 22 away on both axes: more than the drawn half of 16, less than the touchable half of 24.
    h.tap(500 - 22, 300 + 22);  // outside the first one's drawing, inside its 48 x 48
    // 19 from the first centre and 21 from the second, inside both areas. The tap at 521 mirrors
    // this.
    h.tap(519, 300);            // nearer the first
    h.tap(521, 300);            // nearer the second
    h.tap(540 + 30, 300);       // beyond both
    EXPECT_EQ(pressed, (std::vector<int>{0, 0, 1}));
}
