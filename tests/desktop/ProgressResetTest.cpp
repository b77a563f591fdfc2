// `quorrin --reset-progress` as a parent uses it: the real program asks on the terminal, deletes
// the saved progress only on yes and never under a running game, names what it removed, and
// leaves the window's own settings and any other file alone.
#include "engine/SettingsStore.h"
#include "Process.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using desktop_test::runProgram;
using desktop_test::TempDir;
namespace fs = std::filesystem;

namespace {

struct ResetProgress : ::testing::Test {
    TempDir data;
    void SetUp() override {
        // a played game: the store (and what it keeps beside it), the window settings, a shared picture
        {
            engine::SettingsStore store(data.file("settings.db"));
            store.setInt("isTotalHoneyBees", 12);
            store.flush();
        }
        for (const char* f : {"window.ini", "frame.png"}) std::ofstream(data.file(f)) << "x";
    }
    // the files named after the store that are left
    std::vector<std::string> storeFiles() const {
        std::vector<std::string> left;
        for (const auto& e : fs::directory_iterator(data.path())) {
            const std::string name = e.path().filename().string();
            if (name.rfind("settings.db", 0) == 0) left.push_back(name);
        }
        return left;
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
    EXPECT_TRUE(storeFiles().empty());
    EXPECT_TRUE(has("window.ini"));
    EXPECT_TRUE(has("frame.png"));

    // nothing left: it says so and succeeds
    const auto again = reset("y\n");
    EXPECT_EQ(again.status, 0);
    EXPECT_NE(again.out.find("No saved progress"), std::string::npos) << again.out;
}

TEST_F(ResetProgress, WhileTheGameRunsOnTheFolderNothingIsRemoved) {
    {
        engine::SettingsStore running(data.file("settings.db"));  // the game, holding its folder
        running.setInt("isTotalHoneyBees", 7);
        running.flush();
        const auto r = reset("", true);
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find("the game is running"), std::string::npos) << r.err;
        EXPECT_TRUE(has("settings.db"));
        // asked without --yes: it says so before the question, not after a yes
        const auto asked = reset("y\n");
        EXPECT_EQ(asked.status, 1);
        EXPECT_NE(asked.err.find("the game is running"), std::string::npos) << asked.err;
        EXPECT_EQ(asked.out.find("[y/N]"), std::string::npos) << asked.out;
        EXPECT_TRUE(has("settings.db"));
    }
    const auto r = reset("", true);  // closed: now it goes
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(has("settings.db"));
}

TEST_F(ResetProgress, YesSkipsTheQuestion) {
    const auto r = reset("", true);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.find("[y/N]"), std::string::npos) << r.out;
    EXPECT_FALSE(has("settings.db"));
}
