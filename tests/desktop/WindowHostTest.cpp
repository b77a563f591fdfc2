// The windowed program on SDL's dummy video driver (a window nobody sees, drawn in software):
// start-up, the real-time frame loop, saving the frame, the statistics display, focus loss as
// the background event, and closing the window.
#include "DesktopFixture.h"
#include "engine/Director.h"
#include "engine/EventListener.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/SettingsStore.h"
#include "engine/sdl/WindowHost.h"
#include "engine/Sprite.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

using namespace engine;
using desktop_test::DesktopEngine;
using desktop_test::pixelAt;

namespace {


// Closes the window (as its close button does) after the given milliseconds, from SDL's timer thread.
SDL_TimerID quitAfter(Uint32 ms) {
    return SDL_AddTimer(
        ms,
        [](Uint32, void*) -> Uint32 {
            SDL_Event e{};
            e.type = SDL_QUIT;
            SDL_PushEvent(&e);
            return 0;
        },
        nullptr);
}

// A scene of one node, in the middle of the design.
std::shared_ptr<Scene> sceneOf(std::shared_ptr<Node> node) {
    auto scene = Scene::create();
    node->setPosition(512, 384);
    scene->addChild(node);
    return scene;
}

sdl::DesktopOptions windowOptions() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    sdl::DesktopOptions o;
    o.mute = true;
    return o;
}

struct WindowHostTest : ::testing::Test {
    DesktopEngine desk{windowOptions()};
    desktop_test::OnePictureApp app;
    sdl::WindowHost host{desk.engine(), desk.runtime()};
    void SetUp() override { desk.writePicture("red.png", 1024, 768, SDL_Color{200, 0, 0, 255}); }
    // Runs passes of the loop, as run() does, until `done` (true) or 20 s have passed (false).
    bool passUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline || !host.runOnce()) return false;
            host.waitForNextPass();
        }
        return true;
    }
};

}  // namespace

TEST_F(WindowHostTest, RunsInRealTimeSavesTheFrameAndQuitsWhenAsked) {
    desktop_test::TempDir dir;
    const std::string shot = dir.file("frame.png");
    app.build = [&](Node& scene) {
        scene.scheduleOnce("shot", 0.25f, [&] {
            director().setDisplayStats(true);
            host.saveFrame(shot);
            host.requestQuit();
        });
    };
    ASSERT_TRUE(host.launch(app));
    EXPECT_EQ(host.rendererName(), "software");  // no OpenGL behind the dummy driver
    const double start = SDL_GetTicks64() / 1000.0;
    EXPECT_EQ(host.run(), 0);
    const double took = SDL_GetTicks64() / 1000.0 - start;
    EXPECT_GE(took, 0.2);  // game time runs with the clock, not as fast as it can
    EXPECT_LT(took, 5.0);
    EXPECT_NEAR(director().time(), 0.25, 0.05);

    SDL_Surface* s = IMG_Load(shot.c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 1024);
    EXPECT_EQ(s->h, 768);
    const SDL_Color middle = pixelAt(s, 512, 384);
    EXPECT_EQ(middle.r, 200);
    EXPECT_EQ(middle.g, 0);
    // The statistics sit in the bottom-left corner: white text on a dark box over the red.
    int white = 0;
    for (int y = 768 - 30; y < 768 - 8; ++y) {
        for (int x = 8; x < 200; ++x) {
            const SDL_Color c = pixelAt(s, x, y);
            white += (c.r > 200 && c.g > 200 && c.b > 200) ? 1 : 0;
        }
    }
    EXPECT_GT(white, 50);
    SDL_FreeSurface(s);
}

TEST_F(WindowHostTest, LosingFocusIsTheBackgroundAndClosingTheWindowEndsTheLoop) {
    int afterBackground = 0;
    app.build = [&](Node& scene) {
        scene.scheduleOnce("leave", 0.1f, [] {
            SDL_Event e{};
            e.type = SDL_WINDOWEVENT;
            e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
            SDL_PushEvent(&e);
        });
        scene.scheduleEveryFrame("count", [&](float) {
            if (!app.events.empty()) ++afterBackground;
        });
    };
    ASSERT_TRUE(host.launch(app));
    // Once in the background the frame loop stands still; closing the window still ends it.
    quitAfter(400);
    EXPECT_EQ(host.run(), 0);
    EXPECT_EQ(app.events, std::vector<std::string>{"background"});
    EXPECT_EQ(afterBackground, 0);
    EXPECT_NEAR(director().time(), 0.1, 0.05);
}

TEST_F(WindowHostTest, AStillPictureIsNotPresentedAgainWhileTheGameKeepsSteppingAndAMovingOneIsEveryStep) {
    uint64_t stillFrom = 0, stillTo = 0;
    int steps = 0;
    Node* mover = nullptr;
    app.build = [&](Node& scene) {
        auto dot = Sprite::create("red.png");
        dot->setScale(0.05f);
        dot->setPosition(100, 100);
        mover = dot.get();
        scene.addChild(dot);
        scene.scheduleEveryFrame("count", [&](float) { ++steps; });
        // The first quarter second after the window opened or changed size is drawn whole.
        scene.scheduleOnce("from", 0.4f, [&] { stillFrom = host.presentedFrames(); });
        scene.scheduleOnce("to", 0.8f, [&] { stillTo = host.presentedFrames(); });
        scene.scheduleOnce("move", 0.8f, [&] {
            scene.scheduleEveryFrame("move", [&](float) { mover->setPositionX(mover->position().x + 1); });
        });
        scene.scheduleOnce("end", 1.1f, [&] { host.requestQuit(); });
    };
    ASSERT_TRUE(host.launch(app));
    const Uint64 start = SDL_GetTicks64();
    EXPECT_EQ(host.run(), 0);
    const double took = static_cast<double>(SDL_GetTicks64() - start) / 1000.0;
    // Nothing presented for 0.4 s although the game stepped on; the loop slept between steps.
    EXPECT_GE(stillFrom, 1U);
    EXPECT_EQ(stillTo, stillFrom);
    EXPECT_GE(steps, 60);
    EXPECT_GE(took, 1.0);
    // Then one frame per step that moved the dot (a busy machine may run two steps for one frame).
    const uint64_t moving = host.presentedFrames() - stillTo;
    EXPECT_GE(moving, 8U);
    EXPECT_LE(moving, 19U);
}

TEST_F(WindowHostTest, TheLastScenesPicturesGoAFewPassesAfterTheNextSceneIsShown) {
    desk.writePicture("green.png", 1024, 768, SDL_Color{0, 200, 0, 255});
    bool changed = false;
    app.build = [&](Node& scene) {
        scene.scheduleOnce("change", 0.3f, [&] {
            director().replaceScene(sceneOf(Sprite::create("green.png")));
            changed = true;
        });
    };
    ASSERT_TRUE(host.launch(app));
    ASSERT_TRUE(passUntil([&] { return changed; }));
    EXPECT_EQ(host.picturesHeld(), 1U);
    const uint64_t before = host.presentedFrames();
    ASSERT_TRUE(passUntil([&] { return host.presentedFrames() > before && !host.waitingForPictures(); }));
    // The red picture goes in the first pass with room for it, and never more than ten passes later.
    int passes = 0;
    EXPECT_TRUE(passUntil([&] { return host.picturesHeld() == 1 || ++passes > 10; }));
    EXPECT_EQ(host.picturesHeld(), 1U);
    EXPECT_LE(passes, 10);
}

TEST_F(WindowHostTest, APopupsLabelsAreRenderedInAPassBeforeItsFirstFrame) {
    bool pushed = false;
    app.build = [&](Node& scene) {
        scene.scheduleOnce("push", 0.3f, [&] {
            director().pushScene(sceneOf(Label::createWithTTF("Tap to play", "bahnschrift.ttf", 40)));
            pushed = true;
        });
    };
    ASSERT_TRUE(host.launch(app));
    ASSERT_TRUE(passUntil([&] { return pushed; }));
    // The pass that pushed it rendered the label and drew nothing; the frame comes after it.
    const uint64_t before = host.presentedFrames();
    bool waited = host.waitingForPictures();
    EXPECT_TRUE(passUntil([&] {
        waited = waited || host.waitingForPictures();
        return host.presentedFrames() > before;
    }));
    EXPECT_TRUE(waited);
}

TEST_F(WindowHostTest, ASaveInTheWindowDoesNotWaitForTheFileAndLandsOnceItIsFree) {
    ASSERT_TRUE(host.launch(app));
    SettingsStore& store = desk.engine().settings();
    // Another program holds the file's write lock: a commit in the call would wait for it and fail.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(store.path().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store.setBool("isLevelFirstTime2", true);
    store.flush();
    EXPECT_TRUE(store.unsaved());
    EXPECT_EQ(store.health(), SettingsStore::Health::Saving);
    EXPECT_TRUE(store.getBool("isLevelFirstTime2"));
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // The window's passes take the commit in once it has landed.
    EXPECT_TRUE(passUntil([&] { return !store.unsaved(); }));
    EXPECT_EQ(store.health(), SettingsStore::Health::Saving);
}

TEST_F(WindowHostTest, AnUprightWindowShowsTheTurnPictureWithTheGamePausedAndTurnedBackItGoesOn) {
    desk.writePicture("turn.png", 200, 100, SDL_Color{0, 0, 200, 255});
    sdl::DesktopOptions options = windowOptions();
    options.turnPicture = "turn.png";
    sdl::Runtime runtime(options);
    sdl::WindowHost upright{desk.engine(), runtime};
    auto window = [] {
        SDL_Window* w = nullptr;
        for (Uint32 id = 1; w == nullptr && id < 16; ++id) w = SDL_GetWindowFromID(id);
        return w;
    };
    desktop_test::TempDir dir;
    const std::string shot = dir.file("turn.png");
    double pausedAt = -1, resumedAt = -1;
    bool saved = false;
    // Turned upright after a moment; once the game has gone to the background the frame is saved
    // and the window turned back; back in the foreground the loop ends.
    app.build = [&](Node& scene) { scene.scheduleOnce("turn", 0.1f, [&] { SDL_SetWindowSize(window(), 600, 900); }); };
    app.onBackground = [&] {
        pausedAt = director().time();
        saved = upright.saveFrame(shot);
        SDL_SetWindowSize(window(), 1024, 768);
    };
    app.onForeground = [&] {
        resumedAt = director().time();
        upright.requestQuit();
    };
    ASSERT_TRUE(upright.launch(app));
    // Should the window never turn, the loop still ends.
    const SDL_TimerID stop = quitAfter(20000);
    EXPECT_EQ(upright.run(), 0);
    SDL_RemoveTimer(stop);
    EXPECT_EQ(app.events, (std::vector<std::string>{"background", "foreground"}));
    EXPECT_GT(pausedAt, 0.05);
    EXPECT_EQ(resumedAt, pausedAt);  // no game time went by behind the picture
    ASSERT_TRUE(saved);
    SDL_Surface* s = IMG_Load(shot.c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 600);
    EXPECT_EQ(s->h, 900);
    // The picture in the middle keeps its own shape (2:1, 0.8 of the width) on the honey ground.
    EXPECT_EQ(pixelAt(s, 300, 450).b, 200);
    EXPECT_EQ(pixelAt(s, 300, 450 - 110).b, 200);
    EXPECT_NE(pixelAt(s, 300, 450 - 130).b, 200);
    EXPECT_EQ(pixelAt(s, 10, 10).r, 255);
    SDL_FreeSurface(s);
}

TEST_F(WindowHostTest, AStillSceneSleepsUntilAnEventAndATapWakesItsGameUp) {
    int steps = 0;
    uint64_t stepsWhileStill = 0;
    app.build = [&](Node& scene) {
        // Nothing moves and nothing is due until a touch starts the game stepping.
        TouchListener* touch = scene.addTouchListener();
        touch->onBegan = [&](const Touch&) {
            stepsWhileStill = director().frameCount();
            scene.scheduleEveryFrame("play", [&](float) {
                if (++steps == 10) host.requestQuit();
            });
            return true;
        };
    };
    ASSERT_TRUE(host.launch(app));
    std::atomic<bool> ended{false};
    std::thread input([&] {
        // A second of a still scene, then a tap; a quit at a deadline should the loop not wake.
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = SDL_PRESSED;
        e.button.x = 512;
        e.button.y = 384;
        SDL_PushEvent(&e);
        for (int i = 0; i < 200 && !ended; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (ended) return;
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    });
    EXPECT_EQ(host.run(), 0);
    ended = true;
    input.join();
    // The first quarter second is drawn whole (15 steps) while the window settles; then it sleeps.
    // Stepping 60 times a second the still second would have taken 60 steps.
    EXPECT_LE(stepsWhileStill, 25u);
    EXPECT_EQ(steps, 10);
}
