// Full screen on a bare X display (Xvfb, no window manager), read back from the X server itself:
// F11 makes the window cover the screen with the whole scene in it, a second F11 brings the
// window back at its own size, again with the whole scene, and the view's size (where touches
// land) follows the window every time. The window's state is saved when the loop ends.
// Runs only under xvfb-run with SDL's x11 driver (the CTest entry desktop_fullscreen_xvfb).
#include "DesktopFixture.h"
#include "engine/sdl/Desktop.h"
#include "engine/sdl/WindowHost.h"
#include "engine/Sprite.h"

#include "XScreen.h"

#include <gtest/gtest.h>

#include <SDL_syswm.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

using namespace engine;
using desktop_test::DesktopEngine;
using desktop_test::XRect;
using desktop_test::XScreen;

namespace {

// The four corners of the design area in four colours, so a cut-off side shows.
constexpr uint32_t kBottomLeft = 0xC80000, kBottomRight = 0x00C800, kTopLeft = 0x0000C8, kTopRight = 0xC8C800;

SDL_Color rgb(uint32_t c) { return SDL_Color{static_cast<Uint8>(c >> 16), static_cast<Uint8>(c >> 8), static_cast<Uint8>(c), 255}; }

class CornersApp : public Application {
public:
    std::function<void(Node&)> build;
    bool applicationDidFinishLaunching() override {
        director().setView(std::make_shared<View>("Quorrin"));
        auto scene = Scene::create();
        auto low = Sprite::create("low.png");
        low->setPosition(512, 192);
        scene->addChild(low);
        auto high = Sprite::create("high.png");
        high->setPosition(512, 576);
        scene->addChild(high);
        if (build) build(*scene);
        director().runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

const std::vector<uint32_t> kWholeScene = {kBottomLeft, kBottomRight, kTopLeft, kTopRight};

bool underXvfb() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return std::getenv("DISPLAY") != nullptr && driver != nullptr && std::strcmp(driver, "x11") == 0;
}

void pushF11() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_F11;
    e.key.keysym.scancode = SDL_SCANCODE_F11;
    SDL_PushEvent(&e);
}

sdl::DesktopOptions xOptions(const std::string& statePath, bool fullscreen) {
    sdl::DesktopOptions o;
    o.mute = true;
    o.fullscreen = fullscreen;
    o.windowStatePath = statePath;
    return o;
}

struct Look {
    XRect window;
    std::vector<uint32_t> corners;
    Size view;
};

// Real time for what the X server shows to settle, however busy the machine is.
constexpr Uint64 kDeadlineMs = 20000;

// Polls `seen` until it is true or the deadline passes; true when it was seen.
bool waitUntil(const std::function<bool()>& seen) {
    const Uint64 end = SDL_GetTicks64() + kDeadlineMs;
    while (!seen()) {
        if (SDL_GetTicks64() > end) return false;
        SDL_Delay(50);
    }
    return true;
}

struct XvfbFullScreen : ::testing::Test {
    void SetUp() override {
        if (!underXvfb()) GTEST_SKIP() << "needs xvfb-run and SDL_VIDEODRIVER=x11 (CTest: desktop_fullscreen_xvfb)";
        ASSERT_TRUE(screen.ok());
    }

    // Runs the host and waits, in turn, for each window size of `wanted` (0 x 0: the whole
    // screen) with the whole scene drawn in it and holding still for a few looks; records what
    // the X server shows then, and presses F11 for the next. A size not seen by the deadline is
    // recorded as it last looked, so the test's checks show what was there instead.
    std::vector<Look> play(bool startFull, const std::vector<XRect>& wanted) {
        DesktopEngine desk{xOptions(state.file("window.ini"), startFull)};
        desk.writeSplitPicture("low.png", 1024, 384, rgb(kBottomLeft), rgb(kBottomRight));
        desk.writeSplitPicture("high.png", 1024, 384, rgb(kTopLeft), rgb(kTopRight));
        CornersApp app;
        sdl::WindowHost host{desk.engine(), desk.runtime()};
        std::vector<Look> looks;
        Look last;
        int still = 0;
        Uint64 phaseEnd = 0;
        app.build = [&](Node& scene) {
            scene.schedule("watch", 0.05f, [&](float) {
                if (looks.size() >= wanted.size()) return;
                if (phaseEnd == 0) phaseEnd = SDL_GetTicks64() + kDeadlineMs;
                SDL_Window* w = SDL_GL_GetCurrentWindow();
                // Without a GPU the window is made again without OpenGL, under a later id.
                for (Uint32 id = 1; w == nullptr && id < 8; ++id) w = SDL_GetWindowFromID(id);
                const XRect r = screen.windowRect(w);
                Look now{r, screen.corners(r), director().view()->frameSize()};
                const XRect want = wanted[looks.size()];
                const int ww = want.w > 0 ? want.w : screen.width(), wh = want.h > 0 ? want.h : screen.height();
                const bool same = now.window.w == last.window.w && now.window.h == last.window.h &&
                                  now.window.x == last.window.x && now.window.y == last.window.y && now.corners == last.corners;
                const bool right = r.w == ww && r.h == wh && now.corners == kWholeScene;
                still = right && same ? still + 1 : 0;
                last = now;
                if (still < 3 && SDL_GetTicks64() < phaseEnd) return;
                looks.push_back(now);
                still = 0;
                phaseEnd = 0;
                if (looks.size() < wanted.size()) {
                    pushF11();
                } else {
                    host.requestQuit();
                }
            });
        };
        if (!host.launch(app)) {
            ADD_FAILURE() << "no window";
            return looks;
        }
        host.run();
        return looks;
    }

    desktop_test::TempDir state;
    XScreen screen;
};

}  // namespace

TEST_F(XvfbFullScreen, F11CoversTheScreenAndASecondF11BringsTheWindowBackWithTheWholeScene) {
    const std::vector<Look> looks = play(false, {{0, 0, 1024, 768}, {}, {0, 0, 1024, 768}});
    ASSERT_EQ(looks.size(), 3u);
    const int sw = screen.width(), sh = screen.height();
    ASSERT_GT(sw, 1024) << "run on a screen larger than the window, e.g. 1280x1024";

    // before: the window at its own size, the whole scene in it
    EXPECT_EQ(looks[0].window.w, 1024);
    EXPECT_EQ(looks[0].window.h, 768);
    EXPECT_EQ(looks[0].corners, kWholeScene);

    // full screen: the window covers the screen and the scene fills it, no side cut off
    EXPECT_EQ(looks[1].window.x, 0);
    EXPECT_EQ(looks[1].window.y, 0);
    EXPECT_EQ(looks[1].window.w, sw);
    EXPECT_EQ(looks[1].window.h, sh);
    EXPECT_EQ(looks[1].corners, kWholeScene);
    EXPECT_EQ(looks[1].view.width, static_cast<float>(sw));
    EXPECT_EQ(looks[1].view.height, static_cast<float>(sh));

    // back: the window's own size again, the whole scene in it, touches mapped to that size
    EXPECT_EQ(looks[2].window.w, 1024);
    EXPECT_EQ(looks[2].window.h, 768);
    EXPECT_EQ(looks[2].corners, kWholeScene);
    EXPECT_EQ(looks[2].view.width, 1024.0f);
    EXPECT_EQ(looks[2].view.height, 768.0f);

    const auto saved = engine::loadWindowState(state.file("window.ini"));
    ASSERT_TRUE(saved.has_value());
    EXPECT_FALSE(saved->fullscreen);
    EXPECT_EQ(saved->width, 1024);
    EXPECT_EQ(saved->height, 768);
}

TEST_F(XvfbFullScreen, StartedInFullScreenItCoversTheScreenAndF11GivesTheWindowItsOwnSize) {
    const std::vector<Look> looks = play(true, {{}, {0, 0, 1024, 768}});
    ASSERT_EQ(looks.size(), 2u);
    EXPECT_EQ(looks[0].window.w, screen.width());
    EXPECT_EQ(looks[0].window.h, screen.height());
    EXPECT_EQ(looks[0].corners, kWholeScene);
    EXPECT_EQ(looks[1].window.w, 1024);
    EXPECT_EQ(looks[1].window.h, 768);
    EXPECT_EQ(looks[1].corners, kWholeScene);
}

namespace {

// Closes the program's window as its close button would, until the program has ended (a request
// can reach a window that is just being made again); its exit status, or -1 by the deadline.
int closeAndWait(const XScreen& screen, desktop_test::Child& program) {
    const Uint64 end = SDL_GetTicks64() + kDeadlineMs;
    while (SDL_GetTicks64() < end) {
        screen.closeWindow("Quorrin");
        if (const std::optional<int> status = program.exited(1000)) return *status;
    }
    ADD_FAILURE() << "the program did not end when its window was closed";
    return -1;
}

// The real program in a window: waits until its window shows at the size looked for (0 x 0: the
// whole screen) and holds still, looks at it and its icon, and closes it.
XRect lookAndClose(const XScreen& screen, const std::vector<std::string>& args, int& status, int w = 0, int h = 0) {
    desktop_test::Child program(args);
    const int ww = w > 0 ? w : screen.width(), wh = h > 0 ? h : screen.height();
    XRect seen, icon;
    int still = 0;
    // the full screen switch follows the window's first frame, and without a GPU the window is
    // made again: wait for the size and the icon, then for them to hold
    waitUntil([&] {
        const XRect now = screen.findWindow("Quorrin");
        icon = screen.iconSize("Quorrin");  // the program's icon, from its assets
        const bool same = now.w == seen.w && now.h == seen.h && now.x == seen.x && now.y == seen.y;
        still = (same && now.w == ww && now.h == wh && icon.w > 0) ? still + 1 : 0;
        seen = now;
        return still >= 4;
    });
    EXPECT_EQ(icon.w, 128);
    EXPECT_EQ(icon.h, 128);
    status = closeAndWait(screen, program);
    return seen;
}

}  // namespace

TEST_F(XvfbFullScreen, TheProgramComesBackAsItWasLeft) {
    const std::string ini = state.file("window.ini");
    ASSERT_TRUE(engine::saveWindowState(ini, engine::WindowState{false, 900, 700}));
    const std::vector<std::string> base{QUORRIN_EXE, "--mute", "--data-dir", state.path(), "--assets", QUORRIN_ASSET_DIR};
    int status = -1;

    // the size kept from the last run
    XRect r = lookAndClose(screen, base, status, 900, 700);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(r.w, 900);
    EXPECT_EQ(r.h, 700);

    // switched to full screen on the command line: kept for the next run, with the window's own size
    std::vector<std::string> full = base;
    full.push_back("--fullscreen");
    r = lookAndClose(screen, full, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(r.w, screen.width());
    EXPECT_EQ(r.h, screen.height());
    auto kept = engine::loadWindowState(ini);
    ASSERT_TRUE(kept.has_value());
    EXPECT_TRUE(kept->fullscreen);
    EXPECT_EQ(kept->width, 900);
    EXPECT_EQ(kept->height, 700);

    r = lookAndClose(screen, base, status);  // no option: full screen again, as it was left
    EXPECT_EQ(r.w, screen.width());

    // --windowed and --size win over what was kept
    std::vector<std::string> windowed = base;
    for (const char* a : {"--windowed", "--size", "800x600"}) windowed.push_back(a);
    r = lookAndClose(screen, windowed, status, 800, 600);
    EXPECT_EQ(r.w, 800);
    EXPECT_EQ(r.h, 600);
    kept = engine::loadWindowState(ini);
    ASSERT_TRUE(kept.has_value());
    EXPECT_FALSE(kept->fullscreen);
    EXPECT_EQ(kept->width, 800);
}

namespace {

constexpr uint32_t kNoticeInk = 0x4A2C0A;  // the colour of a notice's words

// Pixels of the notice's words in the top half of the rectangle (its message, above the buttons).
size_t wordsIn(const XScreen& screen, const XRect& r) {
    const std::vector<uint32_t> seen = screen.pixels(XRect{r.x, r.y, r.w, r.h / 2});
    return static_cast<size_t>(std::count(seen.begin(), seen.end(), kNoticeInk));
}

}  // namespace

TEST_F(XvfbFullScreen, WithoutItsAssetsTheProgramSaysSoInAWindowOfItsOwnAndStops) {
    // a copy of the program with nothing beside it: no installed layout, no build-tree link
    const std::string lonely = state.file("quorrin");
    std::filesystem::copy_file(QUORRIN_EXE, lonely);
    std::filesystem::permissions(lonely, std::filesystem::perms::owner_all);
    desktop_test::Child program({lonely, "--mute", "--data-dir", state.path()});
    // drawn by the program itself with a font it always has: no X core fonts needed
    XRect box;
    const bool shown = waitUntil([&] {
        box = screen.findWindow("Quorrin");
        return box.w > 0 && wordsIn(screen, box) > 50;
    });
    ASSERT_TRUE(shown) << "no notice with words (window " << box.w << "x" << box.h << ")";  // (the program is ended when `program` goes)
    EXPECT_LT(box.w, 1024);  // a notice, not the game's window
    EXPECT_EQ(closeAndWait(screen, program), 1);
}

TEST_F(XvfbFullScreen, ASizeSavedOnABiggerScreenIsFittedToThisOneAndTheWindowIsWhollyOnIt) {
    const std::string ini = state.file("window.ini");
    std::ofstream(ini) << "fullscreen=0\nwidth=1900\nheight=1000\n";  // from a larger monitor
    const std::vector<std::string> args{QUORRIN_EXE, "--mute", "--data-dir", state.path(), "--assets", QUORRIN_ASSET_DIR};
    int status = -1;
    const int sw = screen.width(), sh = screen.height();
    ASSERT_LT(sw, 1900) << "run on a screen smaller than the saved window, e.g. 1280x1024";
    const double scale = std::min(sw / 1900.0, sh / 1000.0);
    const XRect r = lookAndClose(screen, args, status, static_cast<int>(1900 * scale), static_cast<int>(1000 * scale));
    EXPECT_EQ(status, 0);
    EXPECT_GE(r.x, 0);
    EXPECT_GE(r.y, 0);
    EXPECT_LE(r.x + r.w, sw);
    EXPECT_LE(r.y + r.h, sh);
    EXPECT_EQ(r.w, sw);                                     // as large as fits,
    EXPECT_NEAR(static_cast<double>(r.w) / r.h, 1.9, 0.01);  // in the proportions it had
    const auto kept = engine::loadWindowState(ini);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->width, r.w);  // the next start opens it as it was seen
    EXPECT_EQ(kept->height, r.h);

    // asked for on the command line: the same
    std::vector<std::string> huge = args;
    for (const char* a : {"--size", "5000x5000"}) huge.push_back(a);
    const XRect h = lookAndClose(screen, huge, status, sh, sh);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(h.h, sh);
    EXPECT_EQ(h.w, sh);
    EXPECT_GE(h.x, 0);
    EXPECT_EQ(h.y, 0);
}

TEST_F(XvfbFullScreen, ASizeOnTheCommandLineMeansAWindowAfterAFullScreenSession) {
    ASSERT_TRUE(engine::saveWindowState(state.file("window.ini"), engine::WindowState{true, 900, 700}));
    int status = -1;
    const XRect r = lookAndClose(
        screen, {QUORRIN_EXE, "--mute", "--data-dir", state.path(), "--assets", QUORRIN_ASSET_DIR, "--size", "800x600"}, status,
        800, 600);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(r.w, 800);
    EXPECT_EQ(r.h, 600);
}

// The exit question's words, in the game's gold, inside the window.
size_t questionWordsIn(const XScreen& screen, const XRect& r) {
    const std::vector<uint32_t> seen = screen.pixels(r);
    return static_cast<size_t>(std::count(seen.begin(), seen.end(), 0xFFBD10u));
}

TEST_F(XvfbFullScreen, TheQuitQuestionIsDrawnInTheGameWindowOverTheRunningGameAndAnsweredThere) {
    sdl::DesktopOptions options = xOptions(state.file("window.ini"), false);
    options.quitQuestion = "Are you sure you want to quit?";
    DesktopEngine desk{options};
    desk.writeSplitPicture("low.png", 1024, 384, rgb(kBottomLeft), rgb(kBottomRight));
    desk.writeSplitPicture("high.png", 1024, 384, rgb(kTopLeft), rgb(kTopRight));
    CornersApp app;
    sdl::WindowHost host{desk.engine(), desk.runtime()};
    std::atomic<int> asks{0};       // the player's thread asks, the game's frame puts the question
    std::atomic<int> steps{0};
    std::atomic<SDL_Window*> window{nullptr};
    std::vector<size_t> words;
    std::vector<int> stepsSeen;
    std::vector<uint32_t> afterStay;
    // Answers like a player: when the question shows with its words, Escape (stay); then once
    // more, Return (quit). The game's steps are counted while the question shows.
    std::thread player([&] {
        for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_RETURN}) {
            ++asks;
            XRect r;
            waitUntil([&] {
                r = screen.windowRect(window);
                return r.w > 0 && questionWordsIn(screen, r) > 50;
            });
            words.push_back(r.w > 0 ? questionWordsIn(screen, r) : 0);
            const int before = steps;
            waitUntil([&] { return steps >= before + 30; });
            stepsSeen.push_back(steps - before);
            SDL_Event e{};
            e.type = SDL_KEYDOWN;
            e.key.keysym.sym = key;
            SDL_PushEvent(&e);
            if (key == SDLK_ESCAPE) {
                waitUntil([&] { return screen.corners(screen.windowRect(window)) == kWholeScene; });
                afterStay = screen.corners(screen.windowRect(window));
            }
        }
    });
    int asked = 0;
    app.build = [&](Node& scene) {
        scene.scheduleEveryFrame("play", [&](float) {
            ++steps;
            SDL_Window* w = SDL_GL_GetCurrentWindow();
            for (Uint32 id = 1; w == nullptr && id < 8; ++id) w = SDL_GetWindowFromID(id);
            window = w;
            if (asked < asks) {
                ++asked;
                EXPECT_FALSE(host.confirmQuit());  // asked without stopping the game
            }
        });
        scene.scheduleOnce("late", 60.0f, [&] { host.requestQuit(); });
    };
    ASSERT_TRUE(host.launch(app));
    host.run();
    player.join();
    EXPECT_LT(director().time(), 60.0f);  // Return quit, not the late request
    ASSERT_EQ(words.size(), 2u);
    EXPECT_GT(words[0], 50u);
    EXPECT_GT(words[1], 50u);
    ASSERT_EQ(stepsSeen.size(), 2u);
    EXPECT_GE(stepsSeen[0], 30);  // the game stepped on under the question
    EXPECT_EQ(afterStay, kWholeScene);  // after staying, the game's picture is back
}

TEST_F(XvfbFullScreen, AWindowThatClosesWhileItIsLookedAtIsJustGone) {
    SDL_Window* w = SDL_CreateWindow("short-lived", 0, 0, 100, 100, SDL_WINDOW_SHOWN);
    ASSERT_NE(w, nullptr);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_EQ(SDL_GetWindowWMInfo(w, &info), SDL_TRUE);
    const unsigned long id = info.info.x11.window;
    XScreen::takeError();
    EXPECT_EQ(screen.rectOfWindowId(id).w, 100);
    EXPECT_EQ(XScreen::takeError(), 0);
    SDL_DestroyWindow(w);
    // asked after it closed (as soon as the server has it gone): no such window, and the test program goes on
    EXPECT_TRUE(waitUntil([&] { return screen.rectOfWindowId(id).w == 0; }));
    EXPECT_NE(XScreen::takeError(), 0);
    EXPECT_EQ(screen.findWindow("short-lived").w, 0);
}
