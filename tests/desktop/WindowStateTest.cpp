// The window state file: what a run saves the next run reads back, and a file that is damaged,
// out of range or missing starts the default window instead of a broken one.
#include "engine/sdl/Desktop.h"
#include "Process.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using engine::loadWindowState;
using engine::saveWindowState;
using engine::WindowState;

TEST(WindowState, WhatIsSavedComesBackAndItsFolderIsMade) {
    desktop_test::TempDir dir;
    const std::string path = dir.file("data/quorrin/window.ini");
    ASSERT_TRUE(saveWindowState(path, WindowState{true, 1280, 720}));
    const auto back = loadWindowState(path);
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(back->fullscreen);
    EXPECT_EQ(back->width, 1280);
    EXPECT_EQ(back->height, 720);
    // saved again over it: the new state replaces the old
    ASSERT_TRUE(saveWindowState(path, WindowState{false, 800, 600}));
    EXPECT_FALSE(loadWindowState(path)->fullscreen);
    EXPECT_EQ(loadWindowState(path)->width, 800);
}

TEST(WindowState, AMissingOrDamagedFileGivesTheDefaultWindow) {
    desktop_test::TempDir dir;
    EXPECT_FALSE(loadWindowState(dir.file("none.ini")).has_value());
    EXPECT_FALSE(loadWindowState("").has_value());
    const char* damaged[] = {
        "",                                          // empty
        "fullscreen=1\nwidth=1280\n",                // a line missing
        "fullscreen=2\nwidth=1280\nheight=720\n",    // not a yes/no
        "fullscreen=0\nwidth=12\nheight=720\n",      // too small to use
        "fullscreen=0\nwidth=1280\nheight=99999\n",  // larger than any screen
        "fullscreen=0\nwidth=1280px\nheight=720\n",  // not a number
    };
    for (const char* text : damaged) {
        std::ofstream(dir.file("w.ini"), std::ios::trunc) << text;
        EXPECT_FALSE(loadWindowState(dir.file("w.ini")).has_value()) << text;
    }
    std::ofstream(dir.file("w.ini"), std::ios::trunc) << "# comment\nheight=700\nwidth=900\nfullscreen=0\n";
    const auto ok = loadWindowState(dir.file("w.ini"));
    ASSERT_TRUE(ok.has_value());
    EXPECT_EQ(ok->width, 900);
    EXPECT_EQ(ok->height, 700);
}

TEST(WindowState, MaximizedIsKeptAndAnOlderFileWithoutItIsNotMaximized) {
    desktop_test::TempDir dir;
    const std::string path = dir.file("window.ini");
    ASSERT_TRUE(saveWindowState(path, WindowState{false, 900, 700, true}));
    const auto back = loadWindowState(path);
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(back->maximized);
    EXPECT_EQ(back->width, 900);  // the size it comes back to when it is not maximized any more
    std::ofstream(path, std::ios::trunc) << "fullscreen=0\nwidth=900\nheight=700\n";
    ASSERT_TRUE(loadWindowState(path).has_value());
    EXPECT_FALSE(loadWindowState(path)->maximized);
}

TEST(WindowState, LinksPlantedInTheDataFolderAreNeverFollowed) {
    namespace fs = std::filesystem;
    desktop_test::TempDir dir;
    const std::string path = dir.file("window.ini");
    const std::string precious = dir.file("precious");
    std::ofstream(precious) << "keep me\n";
    // The temporary file's name points elsewhere: saving replaces the link, not what it names.
    fs::create_symlink(precious, path + ".new");
    ASSERT_TRUE(saveWindowState(path, WindowState{false, 800, 600}));
    std::ifstream kept(precious);
    std::string line;
    std::getline(kept, line);
    EXPECT_EQ(line, "keep me");
    EXPECT_FALSE(fs::exists(fs::symlink_status(path + ".new")));
    EXPECT_EQ(loadWindowState(path)->width, 800);
    // The state file itself as a link: not read, and the next save puts a file in its place.
    fs::remove(path);
    std::ofstream(dir.file("elsewhere.ini")) << "fullscreen=1\nwidth=1280\nheight=720\n";
    fs::create_symlink(dir.file("elsewhere.ini"), path);
    EXPECT_FALSE(loadWindowState(path).has_value());
    ASSERT_TRUE(saveWindowState(path, WindowState{false, 640, 480}));
    EXPECT_FALSE(fs::is_symlink(fs::symlink_status(path)));
    EXPECT_EQ(loadWindowState(dir.file("elsewhere.ini"))->width, 1280);
    // A dangling link as the temporary name creates nothing where it points.
    fs::create_symlink(dir.file("made-elsewhere"), path + ".new");
    ASSERT_TRUE(saveWindowState(path, WindowState{true, 640, 480}));
    EXPECT_FALSE(fs::exists(dir.file("made-elsewhere")));
}
