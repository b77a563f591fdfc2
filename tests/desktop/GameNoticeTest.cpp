// Notices and the exit question drawn inside the game's frame on SDL's dummy video driver: the
// game keeps stepping and drawing under them, they take the player's input while they show (keys,
// a press on an answer's button), and the quit answer ends the loop.
#include "DesktopFixture.h"
#include "engine/EventListener.h"
#include "engine/Sprite.h"
#include "engine/View.h"
#include "engine/sdl/WindowHost.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

using namespace engine;
using desktop_test::DesktopEngine;
using desktop_test::pixelAt;

namespace {


sdl::DesktopOptions noticeOptions() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    sdl::DesktopOptions o;
    o.mute = true;
    o.quitQuestion = "Are you sure you want to quit?";
    o.fallbackFont = "bahnschrift.ttf";
    o.stayPicture = "stay.png";  // the quit answer's picture is missing: a plain button stands in
    return o;
}

void pushKey(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
    e.type = SDL_KEYUP;
    SDL_PushEvent(&e);
}

void pushClick(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
    e.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&e);
}

struct GameNoticeTest : ::testing::Test {
    DesktopEngine desk{noticeOptions()};
    desktop_test::OnePictureApp app;
    sdl::WindowHost host{desk.engine(), desk.runtime()};
    desktop_test::TempDir dir;
    void SetUp() override {
        desk.writePicture("red.png", 1024, 768, SDL_Color{200, 0, 0, 255});
        desk.writePicture("stay.png", 120, 120, SDL_Color{0, 200, 0, 255});
    }
    SDL_Surface* shot(const std::string& name) {
        const std::string path = dir.file(name);
        return host.saveFrame(path) ? IMG_Load(path.c_str()) : nullptr;
    }
};

// In a 1024 x 768 window: the board's middle, and the middles of the two answers' buttons.
constexpr int kBoardX = 512, kBoardY = 180;
constexpr int kStayX = 400, kQuitX = 624, kButtonsY = 478;

}  // namespace

TEST_F(GameNoticeTest, TheExitQuestionIsDrawnOverTheGameWhichKeepsSteppingAndEscapeStays) {
    int steps = 0, stepsWhileAsked = -1;
    bool answeredAtOnce = true;
    SDL_Surface* asked = nullptr;
    SDL_Surface* after = nullptr;
    app.build = [&](Node& scene) {
        scene.scheduleEveryFrame("count", [&](float) { ++steps; });
        scene.scheduleOnce("ask", 0.2f, [&] { answeredAtOnce = host.confirmQuit(); });
        scene.scheduleOnce("look", 0.6f, [&] {
            asked = shot("asked.png");
            stepsWhileAsked = steps;
            pushKey(SDLK_ESCAPE);
        });
        scene.scheduleOnce("after", 0.9f, [&] { after = shot("after.png"); });
        scene.scheduleOnce("end", 1.0f, [&] { host.requestQuit(); });
    };
    ASSERT_TRUE(host.launch(app));
    EXPECT_EQ(host.run(), 0);
    EXPECT_FALSE(answeredAtOnce);  // asked without stopping the game
    // the game stepped on while the question showed: 24 steps from 0.2 s to 0.6 s at least
    EXPECT_GE(stepsWhileAsked, 30);
    EXPECT_GE(steps, 55);
    ASSERT_NE(asked, nullptr);
    ASSERT_NE(after, nullptr);
    // asked: the game dimmed around the board, the board in the game's green, the stay picture
    const SDL_Color dim = pixelAt(asked, 40, 40);
    EXPECT_LT(dim.r, 120);
    EXPECT_GT(dim.r, 40);
    const SDL_Color board = pixelAt(asked, kBoardX, kBoardY);
    EXPECT_LT(board.r, 60);
    EXPECT_GT(board.g, board.r);
    const SDL_Color stay = pixelAt(asked, kStayX, kButtonsY);
    EXPECT_EQ(stay.g, 200);
    EXPECT_EQ(stay.r, 0);
    int gold = 0;  // the question's words, in the game's gold
    for (int y = 160; y < 400; ++y) {
        for (int x = 200; x < 824; ++x) {
            const SDL_Color c = pixelAt(asked, x, y);
            gold += (c.r > 230 && c.g > 160 && c.g < 210 && c.b < 80) ? 1 : 0;
        }
    }
    EXPECT_GT(gold, 200);
    // stayed: the game's own picture again
    EXPECT_EQ(pixelAt(after, 40, 40).r, 200);
    EXPECT_EQ(pixelAt(after, kBoardX, kBoardY).r, 200);
    SDL_FreeSurface(asked);
    SDL_FreeSurface(after);
}

TEST_F(GameNoticeTest, APressOnTheQuitPictureEndsTheLoopAndTheGameHearsNothingOfIt) {
    int touches = 0;
    app.build = [&](Node& scene) {
        scene.addTouchListener()->onBegan = [&](const Touch&) { return ++touches, true; };
        scene.scheduleOnce("ask", 0.2f, [&] { host.confirmQuit(); });
        scene.scheduleOnce("miss", 0.4f, [] { pushClick(40, 40); });  // beside the buttons: nothing
        scene.scheduleOnce("quit", 0.6f, [] { pushClick(kQuitX, kButtonsY); });
        scene.scheduleOnce("late", 3.0f, [&] { host.requestQuit(); });
    };
    ASSERT_TRUE(host.launch(app));
    EXPECT_EQ(host.run(), 0);
    EXPECT_LT(director().time(), 1.5);  // ended by the answer, not by the late request
    EXPECT_EQ(touches, 0);
}

TEST_F(GameNoticeTest, ReturnChoosesQuit) {
    app.build = [&](Node& scene) {
        scene.scheduleOnce("ask", 0.2f, [&] { host.confirmQuit(); });
        scene.scheduleOnce("answer", 0.4f, [] { pushKey(SDLK_RETURN); });
        scene.scheduleOnce("late", 3.0f, [&] { host.requestQuit(); });
    };
    ASSERT_TRUE(host.launch(app));
    EXPECT_EQ(host.run(), 0);
    EXPECT_LT(director().time(), 1.5);
}

TEST_F(GameNoticeTest, InTheTrueShapeTheWholeWindowIsDimmedAndTheBoardStandsInTheMiddle) {
    // A 2:1 window shows 256 design units of the game's scenery on either side of the design area.
    desk.writePicture("wide.png", 1536, 768, SDL_Color{200, 0, 0, 255});
    desktop_test::OnePictureApp wide("wide.png");
    SDL_Surface* asked = nullptr;
    wide.build = [&](Node& scene) {
        director().view()->setDesignResolution({1024, 768}, ResolutionPolicy::KeepShape);
        scene.scheduleOnce("widen", 0.1f, [] {
            SDL_Window* w = nullptr;
            for (Uint32 id = 1; w == nullptr && id < 16; ++id) w = SDL_GetWindowFromID(id);
            SDL_SetWindowSize(w, 1536, 768);
        });
        scene.scheduleOnce("ask", 0.3f, [&] { host.confirmQuit(); });
        scene.scheduleOnce("look", 0.8f, [&] {
            asked = shot("wide.png");
            host.requestQuit();
        });
    };
    ASSERT_TRUE(host.launch(wide));
    EXPECT_EQ(host.run(), 0);
    ASSERT_NE(asked, nullptr);
    ASSERT_EQ(asked->w, 1536);
    ASSERT_EQ(asked->h, 768);
    for (const int x : {40, 1536 - 40, 300}) {
        const SDL_Color dim = pixelAt(asked, x, 40);
        EXPECT_LT(dim.r, 120) << x;
        EXPECT_GT(dim.r, 40) << x;
    }
    const SDL_Color board = pixelAt(asked, 256 + kBoardX, kBoardY);
    EXPECT_LT(board.r, 60);
    EXPECT_GT(board.g, board.r);
    EXPECT_EQ(pixelAt(asked, 256 + kStayX, kButtonsY).g, 200);
    SDL_FreeSurface(asked);
}
