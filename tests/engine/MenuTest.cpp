// Menus of picture items: what they take, what they swallow, when they call back.
#include "SceneFixture.h"

#include "engine/EventListener.h"
#include "engine/Menu.h"

using namespace engine;

namespace {

class MenuTest : public SceneFixture {
protected:
    // The listener returns true to claim the touch; the comma operator counts it first. A touch
    // the menu swallows never reaches this counter, so layerTouches tells the two outcomes apart.
    MenuTest() {
        // The screen's own listener, beneath the menu, counting what gets through.
        TouchListener* l = scene->addTouchListener();
        l->onBegan = [this](const Touch&) { return ++layerTouches, true; };
        menu = Menu::create();
        // A new menu sits at the window centre. Moving it to the origin makes item positions equal
        // to screen positions, which the taps below rely on.
        menu->setPosition(0, 0);
        scene->addChild(menu);
    }
    /// A 64 x 64 item (the placeholder picture) centred at (x, y).
    std::shared_ptr<MenuItem> item(float x, float y, MenuItem::Callback callback) {
        auto i = MenuItem::create("menu_normal.png", "menu_selected.png", std::move(callback));
        i->setPosition(x, y);
        menu->addItem(i);
        return i;
    }
    std::shared_ptr<Menu> menu;
    int layerTouches = 0;
};

}  // namespace

TEST_F(MenuTest, ItemTakesTouchesOnItsBoxShowsSelectedAndCallsBackOnReleaseInside) {
    int calls = 0;
    auto play = item(100, 100, [&](MenuItem*) { ++calls; });
    struct Case {
        const char* name;
        Vec2 down, up;
        int calls, layerTouches;
    };
    // The item spans 68..132 on both axes (100 - 32 to 100 + 32). A touch at exactly 68 or 132
    // still hits, while 133 is just past the right edge.
    const Case cases[] = {
        {"tap in the middle", {100, 100}, {100, 100}, 1, 0},
        {"tap on the corner: edges count", {68, 132}, {68, 132}, 1, 0},
        {"pressed, released outside: no call, still swallowed", {100, 100}, {300, 300}, 0, 0},
        {"outside the item: the layer gets it", {133, 100}, {133, 100}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One item serves all the cases, so both counters start again from zero for each.
        calls = layerTouches = 0;
        h.touchDown(c.down.x, c.down.y);
        // The selected picture is checked between press and release, and only where the item took
        // the press.
        if (c.layerTouches == 0) {
            EXPECT_EQ(play->picture(), "menu_selected.png");
        }
        h.touchUp(c.up.x, c.up.y);
        // The normal picture is back after every release, also one outside the item that makes no
        // call.
        EXPECT_EQ(play->picture(), "menu_normal.png");
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(layerTouches, c.layerTouches);
    }
}

TEST_F(MenuTest, ItemWithoutCallbackStillTakesAndSwallows) {
    auto dimming = item(100, 100, nullptr);  // the pause popup's dimming overlay
    h.tap(100, 100);
    EXPECT_EQ(layerTouches, 0);
    EXPECT_FALSE(dimming->hasCallback());
}

TEST_F(MenuTest, InvisibleDisabledOrSwitchedOffItemsTakeNothing) {
    int calls = 0;
    auto hidden = item(100, 100, [&](MenuItem*) { ++calls; });
    hidden->setVisible(false);
    auto disabled = item(300, 100, [&](MenuItem*) { ++calls; });
    disabled->setEnabled(false);
    auto off = item(500, 100, [&](MenuItem*) { ++calls; });
    h.tap(100, 100);
    h.tap(300, 100);
    // Switched off only now, so that the first two taps are refused because of the items' own
    // state and the third because of the menu's.
    menu->setEnabled(false);
    h.tap(500, 100);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(layerTouches, 3);
}

// The items span 68..132 and 78..142 in x, so a tap at 105 lies on both and the one added later
// gets it. Its callback takes the menu out of the scene while the touch is still being handled;
// the fixture's own pointer keeps the menu alive for the last check.
TEST_F(MenuTest, TopmostItemWinsAndTheCallbackMayRemoveTheMenu) {
    std::string hit;
    item(100, 100, [&](MenuItem*) { hit = "below"; });
    item(110, 100, [&](MenuItem* sender) {
        hit = "above";
        sender->parent()->removeFromParent();
    });
    h.tap(105, 100);
    EXPECT_EQ(hit, "above");
    EXPECT_EQ(menu->parent(), nullptr);
}

TEST_F(MenuTest, DimmingItemDrawsAtItsOwnOpacity) {
    auto dimming = item(512, 384, nullptr);
    dimming->setOpacity(180);
    DrawList list;
    h.director().render(list);
    ASSERT_FALSE(list.vertices().empty());
    // The item's opacity reaches the draw list as the alpha of its vertices.
    EXPECT_EQ(list.vertices().front().color.a, 180);
}
