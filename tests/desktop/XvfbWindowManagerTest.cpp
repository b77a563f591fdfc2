// The window under a window manager (icewm on a 1366 x 768 virtual screen with its task bar): the
// first window and its frame fit the screen without the panel, and a window left maximized comes
// back maximized, keeping its own size for later. Runs only in the CTest entry
// desktop_window_manager_xvfb (xvfb-run and with_window_manager.sh).
#include "Process.h"
#include "XScreen.h"
#include "engine/host/WindowState.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using desktop_test::XFrame;
using desktop_test::XRect;
using desktop_test::XScreen;

namespace {

bool waitUntil(const std::function<bool()>& seen) {
    const Uint64 end = SDL_GetTicks64() + 20000;  // real time for the X server, however busy the machine
    while (!seen()) {
        if (SDL_GetTicks64() > end) return false;
        SDL_Delay(50);
    }
    return true;
}

struct XvfbWindowManager : ::testing::Test {
    XScreen screen;
    desktop_test::TempDir data;
    void SetUp() override {
        if (std::getenv("QUORRIN_XVFB_WM") == nullptr) GTEST_SKIP() << "needs a window manager (CTest: desktop_window_manager_xvfb)";
        ASSERT_TRUE(screen.ok());
        ASSERT_TRUE(waitUntil([&] { return screen.windowManagerRuns(); })) << "no window manager came up";
    }
    std::vector<std::string> args() const {
        return {QUORRIN_EXE, "--mute", "--data-dir", data.path(), "--assets", QUORRIN_ASSET_DIR};
    }
    // Waits until the program's window shows, framed, and holds still for a moment.
    XRect settled() {
        XRect seen;
        int still = 0;
        waitUntil([&] {
            const XRect now = screen.findWindow("Quorrin");
            const XFrame f = screen.frameOf("Quorrin");
            const bool same = now.w == seen.w && now.h == seen.h && now.x == seen.x && now.y == seen.y;
            still = (same && now.w > 0 && f.top > 0) ? still + 1 : 0;
            seen = now;
            return still >= 4;
        });
        return seen;
    }
    int closeAndWait(desktop_test::Child& program) {
        const Uint64 end = SDL_GetTicks64() + 20000;
        while (SDL_GetTicks64() < end) {
            screen.closeWindow("Quorrin");
            if (const std::optional<int> status = program.exited(1000)) return *status;
        }
        return -1;
    }
};

}  // namespace

TEST_F(XvfbWindowManager, TheFirstWindowFitsTheScreenWithItsFrameAndTheTaskBar) {
    desktop_test::Child program(args());
    const XRect r = settled();
    const XFrame f = screen.frameOf("Quorrin");
    const XRect area = screen.workArea();
    ASSERT_GT(r.w, 0) << "no window";
    ASSERT_LT(area.h, 768 + f.top + f.bottom) << "run on a screen where 1024 x 768 with its frame does not fit";
    EXPECT_GE(r.x - f.left, area.x);
    EXPECT_GE(r.y - f.top, area.y);  // the title bar on the screen
    EXPECT_LE(r.x + r.w + f.right, area.x + area.w);
    EXPECT_LE(r.y + r.h + f.bottom, area.y + area.h);  // the bottom edge above the task bar
    EXPECT_NEAR(static_cast<double>(r.w) / r.h, 4.0 / 3.0, 0.01);
    EXPECT_EQ(closeAndWait(program), 0);
}

TEST_F(XvfbWindowManager, AWindowLeftMaximizedComesBackMaximizedWithItsOwnSizeKept) {
    const std::string ini = data.file("window.ini");
    ASSERT_TRUE(engine::saveWindowState(ini, engine::WindowState{false, 800, 600, true}));
    desktop_test::Child program(args());
    EXPECT_TRUE(waitUntil([&] { return screen.maximized("Quorrin"); })) << "not maximized";
    EXPECT_EQ(closeAndWait(program), 0);
    const auto kept = engine::loadWindowState(ini);
    ASSERT_TRUE(kept.has_value());
    EXPECT_TRUE(kept->maximized);
    EXPECT_EQ(kept->width, 800);  // for when it is not maximized any more
    EXPECT_EQ(kept->height, 600);
}
