// `quorrin --reset-progress` as a parent uses it: the real program asks on the terminal, deletes
// the saved progress only on yes, names what it removed, and leaves the window's own settings
// and any other file alone.
#include "Process.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using desktop_test::runProgram;
using desktop_test::TempDir;
namespace fs = std::filesystem;

namespace {

struct ResetProgress : ::testing::Test {
    TempDir data;
    void SetUp() override {
        // a played game: the store, SQLite's side file, the window settings and a shared picture
        for (const char* f : {"settings.db", "settings.db-journal", "window.ini", "frame.png"}) std::ofstream(data.file(f)) << "x";
    }
    bool has(const char* f) const { return fs::exists(data.file(f)); }
    desktop_test::RunResult reset(const std::string& answer, bool yes = false) const {
        std::vector<std::string> args{QUORRIN_EXE, "--reset-progress", "--data-dir", data.path()};
        if (yes) args.push_back("--yes");
        return runProgram(args, answer);
    }
};

}  // namespace

TEST_F(ResetProgress, OnlyAYesDeletesTheProgressAndItSaysWhatItRemoved) {
    struct Case {
        const char* answer;
        bool removed;
    };
    for (const Case& c : {Case{"n\n", false}, Case{"\n", false}, Case{"", false}, Case{"maybe\n", false}}) {
        const auto r = reset(c.answer);
        EXPECT_EQ(r.status, 1) << c.answer;
        EXPECT_NE(r.out.find("Delete it? [y/N]"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("Nothing removed."), std::string::npos) << r.out;
        EXPECT_TRUE(has("settings.db"));
    }
    const auto r = reset(" Yes \n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("removed " + data.file("settings.db") + "\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("removed " + data.file("settings.db-journal") + "\n"), std::string::npos) << r.out;
    EXPECT_FALSE(has("settings.db"));
    EXPECT_FALSE(has("settings.db-journal"));
    EXPECT_TRUE(has("window.ini"));
    EXPECT_TRUE(has("frame.png"));

    // nothing left: it says so and succeeds
    const auto again = reset("y\n");
    EXPECT_EQ(again.status, 0);
    EXPECT_NE(again.out.find("No saved progress"), std::string::npos) << again.out;
}

TEST_F(ResetProgress, YesSkipsTheQuestion) {
    const auto r = reset("", true);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.find("[y/N]"), std::string::npos) << r.out;
    EXPECT_FALSE(has("settings.db"));
}
