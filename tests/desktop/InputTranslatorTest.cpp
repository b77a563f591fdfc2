// Window input to engine input: the mouse and the first finger make the single touch, the back
// keys make key 6 on release of a press the window saw.
#include "DesktopFixture.h"
#include "engine/EventListener.h"
#include "engine/Layer.h"
#include "engine/ScrollView.h"
#include "engine/sdl/InputTranslator.h"

#include <gtest/gtest.h>

using namespace engine;
using desktop_test::DesktopEngine;

namespace {

// One touch callback as the layer received it, with its position in design units.
struct Heard {
    char phase;  // B, M, E, C
    Vec2 at;
};

// Puts a listening layer in a running scene and records what reaches it, so the tests can feed SDL
// events in and compare what comes out. The translator is declared after the engine it is built
// on, because members are constructed in that order.
struct InputTest : ::testing::Test {
    DesktopEngine desk;
    sdl::InputTranslator input{desk.engine()};
    std::vector<Heard> touches;
    std::vector<int> keys;

    void SetUp() override {
        desk.runEmptyScene();
        auto scene = Scene::create();
        auto layer = Layer::create();
        TouchListener* t = layer->addTouchListener();
        // The comma expression records the touch and then returns true, which claims it so that
        // the later phases are delivered here too.
        t->onBegan = [this](const Touch& touch) { return touches.push_back({'B', touch.location}), true; };
        t->onMoved = [this](const Touch& touch) { touches.push_back({'M', touch.location}); };
        t->onEnded = [this](const Touch& touch) { touches.push_back({'E', touch.location}); };
        t->onCancelled = [this](const Touch& touch) { touches.push_back({'C', touch.location}); };
        KeyListener* k = layer->addKeyListener();
        k->onReleased = [this](int code) { keys.push_back(code); };
        scene->addChild(layer);
        desk.engine().director().replaceScene(scene);
        // One step after the replacement, so that each test starts with this scene running.
        desk.engine().director().step(1.0 / 60);
    }
    // SDL_Event is a union, so only the member that matches the type is filled in. The defaults
    // describe the left button of a real mouse.
    static SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = which;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = button;
            e.button.which = which;
        }
        return e;
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, with y counted from the
    // top.
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event key(Uint32 type, SDL_Keycode sym) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        return e;
    }
    // Joins the recorded phases into one word: press, move and release read "BME".
    std::string phases() const {
        std::string s;
        for (const Heard& h : touches) s += h.phase;
        return s;
    }
};

}  // namespace

TEST_F(InputTest, TheLeftMouseButtonIsTheTouchInDesignUnits) {
    input.handle(mouse(SDL_MOUSEMOTION, 10, 10));  // hovering is no touch
    input.handle(mouse(SDL_MOUSEBUTTONDOWN, 100, 668));
    input.handle(mouse(SDL_MOUSEMOTION, 200, 568));
    input.handle(mouse(SDL_MOUSEBUTTONDOWN, 300, 300, SDL_BUTTON_RIGHT));  // other buttons do nothing
    input.handle(mouse(SDL_MOUSEBUTTONUP, 300, 468));
    input.handle(mouse(SDL_MOUSEBUTTONUP, 300, 468, SDL_BUTTON_RIGHT));
    // An exact match also shows that the hover and the right button added nothing, and it
    // guarantees the three entries read below.
    ASSERT_EQ(phases(), "BME");
    // Window y counts down from the top and design y up from the bottom: 768 - 668 = 100. The x
    // stays 100, as the view is 1024 wide here.
    EXPECT_EQ(touches[0].at, Vec2(100, 100));
    EXPECT_EQ(touches[1].at, Vec2(200, 200));
    EXPECT_EQ(touches[2].at, Vec2(300, 300));
    // Mouse events SDL made up from a touch screen are not a second touch.
    input.handle(mouse(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    EXPECT_EQ(phases(), "BME");
}

// In the page SDL's window is the canvas's buffer, here twice the canvas's CSS pixels across and
// two thirds of them down: the mouse is scaled back to the view's points, a finger (a share of
// the window) lands at the same place unscaled.
TEST_F(InputTest, MousePositionsAreScaledToTheViewsPointsAndFingersAreNot) {
    input.setMouseScale({0.5f, 1.5f});
    input.handle(mouse(SDL_MOUSEBUTTONDOWN, 200, 212));
    input.handle(mouse(SDL_MOUSEBUTTONUP, 600, 312));
    input.handle(finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
    input.handle(finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
    ASSERT_EQ(phases(), "BEBE");
    EXPECT_EQ(touches[0].at, Vec2(100, 450));
    EXPECT_EQ(touches[1].at, Vec2(300, 300));
    EXPECT_EQ(touches[2].at, Vec2(512, 384));
}

// The finger id decides who owns the touch. Finger 8 moves and lifts while finger 7 is down, and
// neither may move or end the touch that finger 7 began.
TEST_F(InputTest, TheFirstFingerOwnsTheTouchUntilItLifts) {
    input.handle(finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
    input.handle(finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f));  // a second finger is ignored
    input.handle(mouse(SDL_MOUSEBUTTONDOWN, 5, 5));       // and so is the mouse meanwhile
    input.handle(finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f));
    input.handle(finger(SDL_FINGERMOTION, 7, 0.25f, 0.75f));
    input.handle(finger(SDL_FINGERUP, 8, 0.2f, 0.2f));
    input.handle(finger(SDL_FINGERUP, 7, 0.25f, 0.75f));
    ASSERT_EQ(phases(), "BME");
    EXPECT_EQ(touches[0].at, Vec2(512, 384));
    // 0.25 x 1024 = 256 across. 0.75 x 768 = 576 from the top, which is 768 - 576 = 192 from the
    // bottom.
    EXPECT_EQ(touches[1].at, Vec2(256, 192));
    input.handle(finger(SDL_FINGERDOWN, 8, 0.5f, 0.5f));  // now another finger may start one
    EXPECT_EQ(phases(), "BMEB");
}

TEST_F(InputTest, ATouchCutShortIsCancelled) {
    input.handle(mouse(SDL_MOUSEBUTTONDOWN, 100, 668));
    EXPECT_TRUE(input.touching());
    input.cancelTouch();
    // Cancelling again with no touch in progress must not send a second cancel.
    input.cancelTouch();
    EXPECT_EQ(phases(), "BC");
    EXPECT_FALSE(input.touching());
    input.handle(mouse(SDL_MOUSEBUTTONUP, 100, 668));  // its release belongs to no touch
    EXPECT_EQ(phases(), "BC");
}

TEST_F(InputTest, BackKeysAreKeySixOnRelease) {
    for (const SDL_Keycode k : {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_AC_BACK}) {
        // Counted before the press, so a code sent too early is caught for each of the three keys
        // on its own.
        const size_t before = keys.size();
        input.handle(key(SDL_KEYDOWN, k));
        EXPECT_EQ(keys.size(), before) << "sent on release, not on press";
        input.handle(key(SDL_KEYUP, k));
    }
    EXPECT_EQ(keys, (std::vector<int>{kKeyBack, kKeyBack, kKeyBack}));
    keys.clear();
    // From here on nothing may be sent: space is not a back key, and a back key counts only when
    // its press was seen and is still remembered.
    input.handle(key(SDL_KEYDOWN, SDLK_SPACE));
    input.handle(key(SDL_KEYUP, SDLK_SPACE));
    input.handle(key(SDL_KEYUP, SDLK_ESCAPE));  // a release without a press here (a dialog had it)
    input.handle(key(SDL_KEYDOWN, SDLK_ESCAPE));
    // Drops the remembered press, so the release that follows stands alone and is ignored.
    input.forgetKeys();
    input.handle(key(SDL_KEYUP, SDLK_ESCAPE));
    EXPECT_TRUE(keys.empty());
}

// One notch moves the row by 64 design units. Wheel down and sideways to the right both lower the
// offset, and a flipped event has its sign turned round first.
TEST(WheelInput, TheWheelAndTouchpadScrollTheRowAsADragOfOneNotchPerNotch) {
    DesktopEngine desk;
    desk.runEmptyScene();
    auto scene = Scene::create();
    auto row = ScrollView::create();
    row->setContentSize({1024, 400});
    row->setPosition(0, 200);
    // The content is 3000 wide in a view of 1024, which leaves 1976 units to scroll.
    row->setInnerContainerSize({3000, 400});
    scene->addChild(row);
    Director& d = desk.engine().director();
    d.replaceScene(scene);
    d.step(1.0 / 60);
    sdl::InputTranslator input{desk.engine()};
    auto wheel = [](float x, float y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.preciseX = x;
        e.wheel.preciseY = y;
        // The whole-number fields lose the fraction: 2.5 becomes 2, which would move the row 128.
        // The expected 160 is 2.5 x 64, so the precise fields must be the ones used.
        e.wheel.x = static_cast<Sint32>(x);
        e.wheel.y = static_cast<Sint32>(y);
        e.wheel.direction = direction;
        e.wheel.mouseX = 500;
        // 368 from the top is design y 400, inside the row's span from 200 to 600.
        e.wheel.mouseY = 768 - 400;  // over the row
        return e;
    };
    struct Case {
        const char* what;
        float x, y;
        Uint32 direction;
        float moved;  // container offset change, design units
    };
    const Case cases[] = {
        {"wheel down one notch: the row moves left, as a drag to the left", 0, -1, SDL_MOUSEWHEEL_NORMAL, -64},
        {"wheel up one notch: back", 0, 1, SDL_MOUSEWHEEL_NORMAL, 64},
        {"touchpad sideways to the right, in fractions", 2.5f, 0, SDL_MOUSEWHEEL_NORMAL, -160},
        {"natural scrolling reports flipped values", 0, 1, SDL_MOUSEWHEEL_FLIPPED, -64},
    };
    // Starting away from both ends keeps any case from being cut off at an edge. The offset runs
    // -500, -564, -500, -660, -724.
    row->setScrollX(-500);
    for (const Case& c : cases) {
        const float before = row->scrollX();
        // True means the wheel event was used. During the drag below the same call answers false.
        EXPECT_TRUE(input.handle(wheel(c.x, c.y, c.direction))) << c.what;
        EXPECT_FLOAT_EQ(row->scrollX() - before, c.moved) << c.what;
    }
    // while the mouse button drags, the wheel does not add to it
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 900;
    down.button.y = 768 - 400;
    input.handle(down);
    // Read after the press, so that only a change made by the wheel could fail the check. No
    // release is sent, which keeps the drag going.
    const float held = row->scrollX();
    EXPECT_FALSE(input.handle(wheel(0, -3)));
    EXPECT_EQ(row->scrollX(), held);
}
