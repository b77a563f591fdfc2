// Full screen on a bare X display (Xvfb, no window manager), read back from the X server itself:
// F11 makes the window cover the screen with the whole scene in it, a second F11 brings the
// window back at its own size, again with the whole scene, and the view's size (where touches
// land) follows the window every time. The window's state is saved when the loop ends.
// Runs only under xvfb-run with SDL's x11 driver (the CTest entry desktop_fullscreen_xvfb).
#include "DesktopFixture.h"
#include "engine/Sprite.h"
#include "engine/sdl/WindowHost.h"
#include "engine/sdl/Desktop.h"

#include "XScreen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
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

struct XvfbFullScreen : ::testing::Test {
    void SetUp() override {
        if (!underXvfb()) GTEST_SKIP() << "needs xvfb-run and SDL_VIDEODRIVER=x11 (CTest: desktop_fullscreen_xvfb)";
        ASSERT_TRUE(screen.ok());
    }

    // Runs the host; at each time in `f11At` presses F11, and shortly before each time in `lookAt`
    // and at the end records what the X server shows.
    std::vector<Look> play(bool startFull, const std::vector<float>& f11At, const std::vector<float>& lookAt) {
        DesktopEngine desk{xOptions(state.file("window.ini"), startFull)};
        desk.writeSplitPicture("low.png", 1024, 384, rgb(kBottomLeft), rgb(kBottomRight));
        desk.writeSplitPicture("high.png", 1024, 384, rgb(kTopLeft), rgb(kTopRight));
        CornersApp app;
        sdl::WindowHost host{desk.engine(), desk.runtime()};
        std::vector<Look> looks;
        app.build = [&](Node& scene) {
            for (size_t i = 0; i < f11At.size(); ++i) scene.scheduleOnce("f11_" + std::to_string(i), f11At[i], pushF11);
            for (size_t i = 0; i < lookAt.size(); ++i) {
                scene.scheduleOnce("look_" + std::to_string(i), lookAt[i], [&] {
                    SDL_Window* w = SDL_GL_GetCurrentWindow();
                    // Without a GPU the window is made again without OpenGL, under a later id.
                    for (Uint32 id = 1; w == nullptr && id < 8; ++id) w = SDL_GetWindowFromID(id);
                    const XRect r = screen.windowRect(w);
                    looks.push_back(Look{r, screen.corners(r), director().view()->frameSize()});
                });
            }
            scene.scheduleOnce("end", lookAt.back() + 0.1f, [&] { host.requestQuit(); });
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
    const std::vector<Look> looks = play(false, {0.5f, 1.5f}, {0.4f, 1.3f, 2.3f});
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

    const auto saved = sdl::loadWindowState(state.file("window.ini"));
    ASSERT_TRUE(saved.has_value());
    EXPECT_FALSE(saved->fullscreen);
    EXPECT_EQ(saved->width, 1024);
    EXPECT_EQ(saved->height, 768);
}

TEST_F(XvfbFullScreen, StartedInFullScreenItCoversTheScreenAndF11GivesTheWindowItsOwnSize) {
    const std::vector<Look> looks = play(true, {1.0f}, {0.8f, 1.8f});
    ASSERT_EQ(looks.size(), 2u);
    EXPECT_EQ(looks[0].window.w, screen.width());
    EXPECT_EQ(looks[0].window.h, screen.height());
    EXPECT_EQ(looks[0].corners, kWholeScene);
    EXPECT_EQ(looks[1].window.w, 1024);
    EXPECT_EQ(looks[1].window.h, 768);
    EXPECT_EQ(looks[1].corners, kWholeScene);
}

namespace {

// The real program in a window: waits until its window shows, looks at it and its icon, and closes it.
XRect lookAndClose(const XScreen& screen, const std::vector<std::string>& args, int& status) {
    desktop_test::Child program(args);
    XRect seen;
    for (int i = 0; i < 100 && seen.w == 0; ++i) {
        SDL_Delay(100);
        seen = screen.findWindow("Quorrin");
    }
    // the full screen switch follows the window's first frame: wait until its size holds still
    int still = 0;
    for (int i = 0; i < 50 && still < 4; ++i) {
        SDL_Delay(150);
        const XRect now = screen.findWindow("Quorrin");
        still = (now.w == seen.w && now.h == seen.h && now.x == seen.x && now.y == seen.y) ? still + 1 : 0;
        seen = now;
    }
    const XRect icon = screen.iconSize("Quorrin");  // the program's icon, from its assets
    EXPECT_EQ(icon.w, 128);
    EXPECT_EQ(icon.h, 128);
    EXPECT_TRUE(screen.closeWindow("Quorrin"));
    status = program.finish();
    return seen;
}

}  // namespace

TEST_F(XvfbFullScreen, TheProgramComesBackAsItWasLeft) {
    const std::string ini = state.file("window.ini");
    ASSERT_TRUE(sdl::saveWindowState(ini, sdl::WindowState{false, 900, 700}));
    const std::vector<std::string> base{QUORRIN_EXE, "--mute", "--data-dir", state.path(), "--assets", QUORRIN_ASSET_DIR};
    int status = -1;

    // the size kept from the last run
    XRect r = lookAndClose(screen, base, status);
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
    auto kept = sdl::loadWindowState(ini);
    ASSERT_TRUE(kept.has_value());
    EXPECT_TRUE(kept->fullscreen);
    EXPECT_EQ(kept->width, 900);
    EXPECT_EQ(kept->height, 700);

    r = lookAndClose(screen, base, status);  // no option: full screen again, as it was left
    EXPECT_EQ(r.w, screen.width());

    // --windowed and --size win over what was kept
    std::vector<std::string> windowed = base;
    for (const char* a : {"--windowed", "--size", "800x600"}) windowed.push_back(a);
    r = lookAndClose(screen, windowed, status);
    EXPECT_EQ(r.w, 800);
    EXPECT_EQ(r.h, 600);
    kept = sdl::loadWindowState(ini);
    ASSERT_TRUE(kept.has_value());
    EXPECT_FALSE(kept->fullscreen);
    EXPECT_EQ(kept->width, 800);
}

TEST_F(XvfbFullScreen, WithoutItsAssetsTheProgramSaysSoInABoxAndStops) {
    // a copy of the program with nothing beside it: no installed layout, no build-tree link
    const std::string lonely = state.file("quorrin");
    std::filesystem::copy_file(QUORRIN_EXE, lonely);
    std::filesystem::permissions(lonely, std::filesystem::perms::owner_all);
    desktop_test::Child program({lonely, "--mute", "--data-dir", state.path()});
    XRect box;
    for (int i = 0; i < 100 && box.w == 0; ++i) {
        SDL_Delay(100);
        box = screen.findWindow("Quorrin");
    }
    ASSERT_GT(box.w, 0) << "no message box";  // (the program is ended when `program` goes)
    EXPECT_LT(box.w, 1024);                    // a box, not the game's window
    ASSERT_TRUE(screen.closeWindow("Quorrin"));
    EXPECT_EQ(program.finish(), 1);
}

TEST_F(XvfbFullScreen, ASizeSavedOnABiggerScreenIsFittedToThisOneAndTheWindowIsWhollyOnIt) {
    const std::string ini = state.file("window.ini");
    std::ofstream(ini) << "fullscreen=0\nwidth=1900\nheight=1000\n";  // from a larger monitor
    const std::vector<std::string> args{QUORRIN_EXE, "--mute", "--data-dir", state.path(), "--assets", QUORRIN_ASSET_DIR};
    int status = -1;
    const XRect r = lookAndClose(screen, args, status);
    EXPECT_EQ(status, 0);
    const int sw = screen.width(), sh = screen.height();
    ASSERT_LT(sw, 1900) << "run on a screen smaller than the saved window, e.g. 1280x1024";
    EXPECT_GE(r.x, 0);
    EXPECT_GE(r.y, 0);
    EXPECT_LE(r.x + r.w, sw);
    EXPECT_LE(r.y + r.h, sh);
    EXPECT_EQ(r.w, sw);                                     // as large as fits,
    EXPECT_NEAR(static_cast<double>(r.w) / r.h, 1.9, 0.01);  // in the proportions it had
    const auto kept = sdl::loadWindowState(ini);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->width, r.w);  // the next start opens it as it was seen
    EXPECT_EQ(kept->height, r.h);

    // asked for on the command line: the same
    std::vector<std::string> huge = args;
    for (const char* a : {"--size", "5000x5000"}) huge.push_back(a);
    const XRect h = lookAndClose(screen, huge, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(h.h, sh);
    EXPECT_EQ(h.w, sh);
    EXPECT_GE(h.x, 0);
    EXPECT_EQ(h.y, 0);
}

TEST_F(XvfbFullScreen, ASizeOnTheCommandLineMeansAWindowAfterAFullScreenSession) {
    ASSERT_TRUE(sdl::saveWindowState(state.file("window.ini"), sdl::WindowState{true, 900, 700}));
    int status = -1;
    const XRect r = lookAndClose(
        screen, {QUORRIN_EXE, "--mute", "--data-dir", state.path(), "--assets", QUORRIN_ASSET_DIR, "--size", "800x600"}, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(r.w, 800);
    EXPECT_EQ(r.h, 600);
}
