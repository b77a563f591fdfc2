// The real `quorrin` program keeping progress through what a desktop does to it: a full disk (the
// user's file size limit set to nothing, then lifted again, as space runs out and comes back), and
// SIGTERM or SIGINT arriving in the middle of a long run.
#include "Process.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <SDL.h>
#include <SDL_image.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>

using desktop_test::Child;
using desktop_test::runProgram;
using desktop_test::TempDir;
using Json = nlohmann::json;

namespace {

// A value as the file holds it, read past the program: -1 when absent.
int fileValue(const std::string& store, const std::string& key) {
    sqlite3* db = nullptr;
    int value = -1;
    if (sqlite3_open_v2(store.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM settings WHERE key = ?1", -1, &stmt, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(stmt) == SQLITE_ROW) value = sqlite3_column_int(stmt, 0);
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return value;
}

// From the main screen to game 3's first-play instructions, closed: the flag is written and flushed.
constexpr const char* kFirstPlayOfGame3 =
    "wait 3.3\n"
    "tap 506 194\n"     // play
    "wait 1.6\n"
    "tap 290 450\n"     // game 3
    "wait 4.5\n"
    "expect scene InstructionPopup\n"
    "tap 818 703\n"     // close the instructions (the popup in the middle)
    "wait 1.5\n"
    "state";

struct Saving : ::testing::Test {
    TempDir data;
    std::string store() const { return data.file("settings.db"); }
    std::vector<std::string> args() const {
        return {QUORRIN_EXE, "--headless", "--data-dir", data.path(), "--assets", QUORRIN_ASSET_DIR, "--script", "-"};
    }
    // The program with no room to write a byte (its file size limit at 0), a line at a time.
    std::unique_ptr<Child> startWithFullDisk() const {
        std::string command = "ulimit -S -f 0 && exec";
        for (const std::string& a : args()) command += " '" + a + "'";
        return std::make_unique<Child>(std::vector<std::string>{"/bin/sh", "-c", command});
    }
    // Sends the lines and returns the state the last one asked for.
    static Json stateAfter(Child& child, const std::string& lines) {
        std::istringstream in(lines);
        for (std::string line; std::getline(in, line);) child.writeLine(line);
        const auto answer = child.readLine(60000);
        return answer ? Json::parse(*answer) : Json();
    }
    void SetUp() override {
        // A first start seeds the store while there is room.
        ASSERT_EQ(runProgram(args(), "quit\n").status, 0);
        ASSERT_EQ(fileValue(store(), "PG_FirstTimeLaunch"), 1);
    }
};

}  // namespace

TEST_F(Saving, AFullDiskKeepsEveryValueUntilSpaceReturns) {
    auto child = startWithFullDisk();
    const Json full = stateAfter(*child, kFirstPlayOfGame3);
    ASSERT_TRUE(full.is_object());
    EXPECT_EQ(full["store"]["isLevelFirstTime3"], true);  // the game goes on as if saved
    EXPECT_EQ(full["saving"]["unsaved"], true);
    EXPECT_NE(full["saving"]["problem"].get<std::string>().find("could not be saved"), std::string::npos);
    EXPECT_EQ(fileValue(store(), "isLevelFirstTime3"), -1);

    // Space returns: within the retry time the flag is in the file and the notice is gone.
    rlimit limit{};
    ASSERT_EQ(prlimit(child->pid(), RLIMIT_FSIZE, nullptr, &limit), 0);
    limit.rlim_cur = limit.rlim_max;
    ASSERT_EQ(prlimit(child->pid(), RLIMIT_FSIZE, &limit, nullptr), 0);
    // The notice along the top of the game while it does not save (no frame has run: no retry yet),
    // and the same place once it does.
    const std::string during = data.file("during.png"), after = data.file("after.png");
    const Json shot = stateAfter(*child, "screenshot " + during + "\nstate");
    EXPECT_EQ(shot["saving"]["unsaved"], true);
    const Json saved = stateAfter(*child, "wait 3\nscreenshot " + after + "\nstate");
    EXPECT_EQ(saved["saving"]["unsaved"], false);
    EXPECT_EQ(saved["saving"]["problem"], "");
    EXPECT_EQ(fileValue(store(), "isLevelFirstTime3"), 1);
    child->writeLine("quit");
    EXPECT_EQ(child->finish(), 0);
    const auto strip = [](const std::string& png) {
        SDL_Surface* s = IMG_Load(png.c_str());
        if (s == nullptr) return std::array<int, 3>{-1, -1, -1};
        SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        // Near the top edge, at a third of the width: the strip's colour, or the game's.
        const auto* p = static_cast<const uint8_t*>(rgb->pixels) + 4 * rgb->pitch + 4 * (rgb->w / 3);
        const std::array<int, 3> c{p[0], p[1], p[2]};
        SDL_FreeSurface(rgb);
        SDL_FreeSurface(s);
        return c;
    };
    const auto withNotice = strip(during), without = strip(after);
    EXPECT_NEAR(withNotice[0], 255, 12);
    EXPECT_NEAR(withNotice[1], 244, 12);
    EXPECT_NEAR(withNotice[2], 212, 30);
    EXPECT_NE(withNotice, without);
}

TEST_F(Saving, QuittingWithProgressItCouldNotSaveEndsWithStatusThree) {
    auto child = startWithFullDisk();
    const Json full = stateAfter(*child, kFirstPlayOfGame3);
    EXPECT_EQ(full["saving"]["unsaved"], true);
    child->writeLine("wait 10");  // tried again on the way, still no room
    child->writeLine("quit");
    EXPECT_EQ(child->finish(), 3);
    EXPECT_EQ(fileValue(store(), "isLevelFirstTime3"), -1);
}

TEST_F(Saving, StopSignalsEndALongRunPromptlyAfterSaving) {
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        std::remove(store().c_str());  // a fresh store each time: game 3 is played for the first time
        ASSERT_EQ(runProgram(args(), "quit\n").status, 0);
        Child child(args());
        const Json played = stateAfter(child, kFirstPlayOfGame3);
        ASSERT_TRUE(played.is_object());
        EXPECT_EQ(played["store"]["isLevelFirstTime3"], true);
        child.writeLine("wait 86400");  // a day of game time: many minutes of real time
        child.writeLine("state");
        // In the middle of the day: it ends at once, with what it saved in the file.
        const auto sent = std::chrono::steady_clock::now();
        usleep(200 * 1000);
        ASSERT_EQ(kill(child.pid(), signal), 0);
        EXPECT_EQ(child.finish(), 128 + signal);
        EXPECT_LT(std::chrono::steady_clock::now() - sent, std::chrono::seconds(20));
        EXPECT_EQ(fileValue(store(), "isLevelFirstTime3"), 1);
    }
    // Waiting for its next line on standard input: the same.
    Child idle(args());
    ASSERT_TRUE(stateAfter(idle, "state").is_object());
    ASSERT_EQ(kill(idle.pid(), SIGTERM), 0);
    EXPECT_EQ(idle.finish(), 128 + SIGTERM);
}
