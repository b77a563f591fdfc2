// The selection screen's scrolling row: placement, dragging, bounce, clipping, and the button
// under the finger cancelled by a drag.
#include "SceneFixture.h"

#include "engine/Button.h"
#include "engine/ScrollView.h"

#include <cmath>
#include <vector>

using namespace engine;

namespace {

class ScrollViewTest : public SceneFixture {
protected:
    ScrollViewTest() {
        view = ScrollView::create();
        view->setContentSize({1024, 600});
        view->setPosition(0, 150);
        view->setInnerContainerSize({3000, 1000});  // taller than the view: hangs down from the top
        scene->addChild(view);
        button = Button::create("scroll_button.png", "scroll_button.png");
        button->setPosition(300, 700);  // container space: on screen at (300, 450)
        view->addScrolledChild(button);
        button->addTouchEventListener([this](Button*, ButtonEvent e) { events.push_back(e); });
    }
    std::shared_ptr<ScrollView> view;
    std::shared_ptr<Button> button;
    std::vector<ButtonEvent> events;
};

}  // namespace

TEST_F(ScrollViewTest, ContainerStartsAtTheLeftAndTopEdges) {
    EXPECT_EQ(view->innerContainer()->position(), (Vec2{0, 600 - 1000}));
    const Rect box = button->worldBoundingBox();
    EXPECT_EQ((Vec2{box.midX(), box.midY()}), (Vec2{300, 150 + 600 - 1000 + 700}));
    view->setInnerContainerSize({100, 100});  // never smaller than the view
    EXPECT_EQ(view->innerContainerSize(), (Size{1024, 600}));
    EXPECT_EQ(view->innerContainer()->position(), (Vec2{0, 0}));
}

TEST_F(ScrollViewTest, TapOnAButtonIsAClickAndADragCancelsIt) {
    h.tap(300, 450);
    EXPECT_EQ(events, (std::vector<ButtonEvent>{ButtonEvent::Began, ButtonEvent::Ended}));
    EXPECT_EQ(view->scrollX(), 0.0f);

    events.clear();
    h.touchDown(300, 450);
    h.touchMove(295, 452);  // a wobble of a few units is still a press
    EXPECT_EQ(view->scrollX(), 0.0f);
    h.touchMove(250, 450);
    h.touchMove(100, 450);
    h.touchUp(100, 450);
    EXPECT_EQ(events, (std::vector<ButtonEvent>{ButtonEvent::Began, ButtonEvent::Moved, ButtonEvent::Cancelled}));
    EXPECT_EQ(view->scrollX(), -200.0f);
    EXPECT_FALSE(button->isHighlighted());
}

TEST_F(ScrollViewTest, DragsClampToTheEndsAndBounceBack) {
    view->setBounceEnabled(true);  // as the selection screen sets it
    h.drag(900, 300, 100, 300);  // on the view itself, away from the button
    EXPECT_EQ(view->scrollX(), -800.0f);
    for (float target : {-1976.0f, 0.0f}) {
        SCOPED_TRACE(target);
        const float far = target < 0 ? -3000.0f : 3000.0f;
        h.touchDown(512, 300);
        h.touchMove(512 + far, 300);
        const float overshoot = view->scrollX() - target;
        EXPECT_NE(overshoot, 0.0f);  // bounce lets the row go past its end while held
        EXPECT_LE(std::fabs(overshoot), 1024 * 0.2f + 1e-3f);
        h.touchUp(512 + far, 300);
        h.step(30);  // springs home within half a second
        EXPECT_EQ(view->scrollX(), target);
    }
    view->setBounceEnabled(false);
    h.drag(512, 300, 3512, 300);
    EXPECT_EQ(view->scrollX(), 0.0f);
}

TEST_F(ScrollViewTest, ContentIsClippedToTheView) {
    DrawList list;
    h.director().render(list);
    std::vector<DrawCommand::Kind> kinds;
    for (const auto& c : list.commands()) kinds.push_back(c.kind);
    ASSERT_EQ(kinds, (std::vector<DrawCommand::Kind>{DrawCommand::Kind::PushClip, DrawCommand::Kind::Triangles,
                                                      DrawCommand::Kind::FillRect, DrawCommand::Kind::PopClip}));
    EXPECT_EQ(list.commands().front().rect, (Rect{0, 150, 1024, 600}));
    view->setScrollBarOpacity(0);  // the selection screen's setting: never visible
    h.director().render(list);
    EXPECT_EQ(list.commands().size(), 3u);
}

TEST_F(ScrollViewTest, AWheelOrTouchpadScrollMovesTheRowAsADragOfTheSameLength) {
    // the same distance by drag and by scroll, from the same place, lands on the same offset
    h.drag(900, 300, 650, 300);
    const float dragged = view->scrollX();
    ASSERT_EQ(dragged, -250.0f);
    view->setScrollX(0);
    Director& d = h.director();
    const float y = 768 - 300;  // window pixels: y down
    d.scrollAtPixel({900, y}, {-100, 0});
    d.scrollAtPixel({900, y}, {-150, 0});
    EXPECT_EQ(view->scrollX(), dragged);
    // over a button it scrolls too, and the button hears nothing
    d.scrollAtPixel({300, 768 - 450}, {250, 0});
    EXPECT_EQ(view->scrollX(), 0.0f);
    EXPECT_TRUE(events.empty());
    // it stops at the ends (no overshoot to spring back from)
    d.scrollAtPixel({900, y}, {-5000, 0});
    EXPECT_EQ(view->scrollX(), -1976.0f);
    d.scrollAtPixel({900, y}, {9000, 0});
    EXPECT_EQ(view->scrollX(), 0.0f);
}

TEST_F(ScrollViewTest, AScrollIsIgnoredOutsideTheViewWhileInputIsOffAndDuringADrag) {
    Director& d = h.director();
    d.scrollAtPixel({500, 768 - 100}, {-200, 0});  // below the view
    EXPECT_EQ(view->scrollX(), 0.0f);
    d.events().setEnabled(false);  // a screen's first second
    d.scrollAtPixel({500, 768 - 300}, {-200, 0});
    EXPECT_EQ(view->scrollX(), 0.0f);
    d.events().setEnabled(true);
    h.touchDown(900, 300);
    d.scrollAtPixel({500, 768 - 300}, {-200, 0});
    EXPECT_EQ(view->scrollX(), 0.0f);
    h.touchUp(900, 300);
    d.scrollAtPixel({500, 768 - 300}, {-200, 0});
    EXPECT_EQ(view->scrollX(), -200.0f);
}
