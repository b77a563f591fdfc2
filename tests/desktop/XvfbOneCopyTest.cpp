// One game per data folder, on a bare X display: a second start on the same folder brings the
// open window to the front and ends with status 0, without a second window; a start on another
// folder opens its own. The launcher's startup notification ends for every start: the first
// copy's own, and the second start's, which the first copy ends when it comes to the front.
// Runs only under xvfb-run with SDL's x11 driver (the CTest entry desktop_fullscreen_xvfb).
#include "Process.h"
#include "XScreen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using desktop_test::XScreen;

namespace {

bool underXvfb() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return std::getenv("DISPLAY") != nullptr && driver != nullptr && std::strcmp(driver, "x11") == 0;
}

// Waits until `count` windows titled "Quorrin" show.
bool windowsShow(const XScreen& screen, int count) {
    for (int i = 0; i < 150; ++i) {
        if (screen.countWindows("Quorrin") == count) return true;
        SDL_Delay(100);
    }
    return false;
}

std::vector<std::string> start(const std::string& startupId, const std::string& data) {
    return {"/usr/bin/env", "DESKTOP_STARTUP_ID=" + startupId, QUORRIN_EXE, "--mute", "--data-dir", data, "--assets",
            QUORRIN_ASSET_DIR};
}

bool has(const std::vector<std::string>& messages, const std::string& m) {
    for (const std::string& x : messages) {
        if (x == m) return true;
    }
    return false;
}

}  // namespace

TEST(XvfbOneCopy, ASecondStartOnOneDataFolderShowsTheOpenWindowAndEnds) {
    if (!underXvfb()) GTEST_SKIP() << "needs xvfb-run and SDL_VIDEODRIVER=x11 (CTest: desktop_fullscreen_xvfb)";
    XScreen screen;
    ASSERT_TRUE(screen.ok());
    ASSERT_EQ(screen.countWindows("Quorrin"), 0);
    screen.watchStartupMessages();
    desktop_test::TempDir data, other;

    desktop_test::Child first(start("quorrin-first_TIME1", data.path()));
    ASSERT_TRUE(windowsShow(screen, 1)) << "the first copy shows no window";
    EXPECT_TRUE(has(screen.startupMessages("quorrin-first_TIME1", 10000), "remove: ID=quorrin-first_TIME1"));

    // the same folder again: status 0, and still one window
    const auto again = desktop_test::runProgram(start("quorrin-again TIME2", data.path()));
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_NE(again.out.find("already open"), std::string::npos) << again.out;
    EXPECT_EQ(screen.countWindows("Quorrin"), 1);
    // its startup ends too (an id with a blank is sent quoted)
    EXPECT_TRUE(has(screen.startupMessages("TIME2", 10000), "remove: ID=\"quorrin-again TIME2\""));

    // another folder: a game of its own
    desktop_test::Child second(start("quorrin-other_TIME3", other.path()));
    EXPECT_TRUE(windowsShow(screen, 2)) << "a copy on another data folder did not open its window";

    EXPECT_TRUE(screen.closeWindow("Quorrin"));
    EXPECT_TRUE(windowsShow(screen, 1));
    EXPECT_TRUE(screen.closeWindow("Quorrin"));
    EXPECT_EQ(first.finish(), 0);
    EXPECT_EQ(second.finish(), 0);

    // once the game has ended, a new start opens a window again (the lock went with the process)
    desktop_test::Child later(start("quorrin-later_TIME4", data.path()));
    EXPECT_TRUE(windowsShow(screen, 1)) << "after the first copy ended, no new window";
    EXPECT_TRUE(screen.closeWindow("Quorrin"));
    EXPECT_EQ(later.finish(), 0);
}
