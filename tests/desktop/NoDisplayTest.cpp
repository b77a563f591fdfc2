// Started where there is no display (a terminal without a desktop session), the program says so
// and ends with status 1, instead of playing unseen on one of SDL's drivers that draw into
// memory. (The other desktop tests name SDL's dummy driver, and there the window still opens.)
#include "Process.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using desktop_test::runProgram;

TEST(NoDisplay, TheProgramSaysThereIsNoDisplayAndExitsWithStatusOne) {
    desktop_test::TempDir data;
    // `timeout` only bounds a program that would otherwise run for ever: that is the fault itself.
    const auto r = runProgram({"/usr/bin/timeout", "120", "/usr/bin/env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u",
                               "SDL_VIDEODRIVER", QUORRIN_EXE, "--mute", "--data-dir", data.path(), "--assets",
                               QUORRIN_ASSET_DIR});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("no display to show the game on"), std::string::npos) << r.err;
    EXPECT_TRUE(std::filesystem::is_empty(data.path())) << "a game that cannot show made files in its data folder";
}
