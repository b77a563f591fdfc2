// The store under SIGKILL: a child process starts the game (the first launch seeds the store) and
// then saves as play does (totals added, best scores raised, first-play flags set), telling the
// parent through a pipe what it is about to save and what it has saved. It is killed at a random
// moment; every reopen must pass the integrity check and hold every value saved before the kill.
// QUORRIN_STORE_KILLS sets the number of kills (default: a short run for every `make test`).
#include "app/GameApp.h"
#include "common/SaveKeys.h"
#include "common/Session.h"
#include "engine/Engine.h"
#include "engine/Log.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

constexpr int kSeededKeys = 23;

engine::EngineConfig configFor(const std::string& store) {
    engine::EngineConfig config;
    config.assetRoot = QUORRIN_ASSET_DIR;
    config.storePath = store;
    return config;
}

void say(int fd, const std::string& line) {
    const std::string text = line + "\n";
    if (write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) _exit(9);
}

// How the child's store commits: in the caller's call, or on its worker as a window has it (a
// save counts as made once the store says it has landed).
enum class Commits { InTheCall, OnTheWorker };

// Until the commit on the worker has landed (at once when the store commits in the call).
void untilLanded(engine::SettingsStore& store) {
    while (store.unsaved()) {
        std::this_thread::sleep_for(std::chrono::microseconds(100));
        store.tick(0.0001);
    }
}

// The child: start-up, then saving without end. "S" after start-up; "t D" before adding D to the
// honey total and "T V" after (V the new total); "b K V" / "B K V" around raising a best score.
[[noreturn]] void playAndSave(const std::string& store, int fd, uint32_t seed, Commits commits) {
    engine::setLogSink([](std::string_view, std::string_view) {});
    engine::Engine engine(configFor(store));
    GameApp app;
    engine.launch(app);
    engine::SettingsStore& s = engine::settings();
    s.setCommitsInBackground(commits == Commits::OnTheWorker);
    say(fd, "S");
    std::mt19937 random(seed);
    for (;;) {
        const int delta = 1 + static_cast<int>(random() % 50);
        say(fd, "t " + std::to_string(delta));
        s.addInt(savekeys::kTotalHoneyBees, delta);
        untilLanded(s);
        say(fd, "T " + std::to_string(s.getInt(savekeys::kTotalHoneyBees)));
        const int game = 1 + static_cast<int>(random() % 7);
        const int best = s.getInt(savekeys::levelBestScore(game)) + 1 + static_cast<int>(random() % 9);
        say(fd, "b " + std::to_string(game) + " " + std::to_string(best));
        s.setInt(savekeys::levelBestScore(game), best);
        s.flush();
        untilLanded(s);
        say(fd, "B " + std::to_string(game) + " " + std::to_string(best));
        s.setBool(savekeys::levelFirstTime(game), true);
        s.flush();
    }
}

// What the parent knows: the last value saved for sure and the one that may have landed as well.
struct Knowledge {
    bool launched = false;
    int total = 0, totalMaybe = 0;
    std::map<int, int> best, bestMaybe;
};

void readReport(const std::string& text, Knowledge& k) {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string what;
        words >> what;
        int a = 0, b = 0;
        if (what == "S") {
            k.launched = true;
        } else if (what == "t" && words >> a) {
            k.totalMaybe = k.total + a;
        } else if (what == "T" && words >> a) {
            k.total = k.totalMaybe = a;
        } else if (what == "b" && words >> a >> b) {
            k.bestMaybe[a] = b;
        } else if (what == "B" && words >> a >> b) {
            k.best[a] = k.bestMaybe[a] = b;
        }
    }
}

std::string integrity(const std::string& path) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    // Read-write: a kill mid-commit leaves a journal that the first reader must roll back.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
            result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return result;
}

// Rows in the file as the kill left it (the journal rolled back), or -1 when there is no table yet.
int rowsInFile(const std::string& path) {
    sqlite3* db = nullptr;
    int rows = -1;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM settings", -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
            rows = sqlite3_column_int(stmt, 0);
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return rows;
}

int killsWanted() {
    const char* text = std::getenv("QUORRIN_STORE_KILLS");
    const int n = text != nullptr ? std::atoi(text) : 0;
    return n > 0 ? n : 60;
}

}  // namespace

class StoreKill : public ::testing::TestWithParam<Commits> {};

TEST_P(StoreKill, EveryReopenIsWholeAndHoldsEverythingSavedBeforeTheKill) {
    const fs::path root = fs::temp_directory_path() / ("quorrin-kill-" + std::to_string(getpid()));
    fs::create_directories(root);
    std::mt19937 random(2026);
    const int kills = killsWanted();
    int killedInSeeding = 0, killedInPlay = 0, freshFolders = 0, unseededLeft = 0;
    Knowledge known;
    std::string store;
    for (int round = 0; round < kills && !::testing::Test::HasFailure(); ++round) {
        SCOPED_TRACE("kill " + std::to_string(round));
        // Every fourth kill lands on a fresh folder, early: in the first launch's seeding.
        const bool fresh = round % 4 == 0;
        if (fresh) {
            store = (root / ("run" + std::to_string(round)) / "settings.db").string();
            known = Knowledge{};
            ++freshFolders;
        }
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            playAndSave(store, fds[1], static_cast<uint32_t>(round), GetParam());
        }
        close(fds[1]);
        const int delayUs = fresh ? static_cast<int>(random() % 3000) : static_cast<int>(random() % 60000);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended on its own";
        std::string report;
        char buffer[4096];
        for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<size_t>(n));
        close(fds[0]);
        const bool wasLaunched = known.launched;
        readReport(report, known);
        (known.launched && wasLaunched ? killedInPlay : killedInSeeding) += 1;

        if (fs::exists(store)) {
            EXPECT_EQ(integrity(store), "ok");
            // The seeding is one transaction: a kill leaves all of its keys or none.
            const int rows = rowsInFile(store);
            if (!wasLaunched) {
                EXPECT_TRUE(rows <= 0 || rows >= kSeededKeys) << rows << " rows after a kill in the first launch";
                if (rows <= 0) ++unseededLeft;
            }
        }
        // The next start: it seeds a store the kill left unseeded and reads a seeded one.
        engine::setLogSink([](std::string_view, std::string_view) {});
        {
            engine::Engine engine(configFor(store));
            GameApp app;
            engine.launch(app);
            engine::SettingsStore& s = engine::settings();
            EXPECT_FALSE(s.wasRecovered());
            EXPECT_EQ(s.health(), engine::SettingsStore::Health::Saving);
            EXPECT_TRUE(s.getBool(savekeys::kFirstTimeLaunch));
            EXPECT_GE(s.entries().size(), static_cast<size_t>(kSeededKeys));
            for (int i = 0; i < 16; ++i) EXPECT_GE(s.getInt(savekeys::levelBestScore(i), -1), 0) << i;
            const int total = s.getInt(savekeys::kTotalHoneyBees);
            EXPECT_TRUE(total == known.total || total == known.totalMaybe) << total << " saved, " << known.total << " known";
            EXPECT_EQ(session().totalHoney, total);
            for (const auto& [game, best] : known.best) {
                const int stored = s.getInt(savekeys::levelBestScore(game));
                EXPECT_TRUE(stored == best || stored == known.bestMaybe[game]) << "game " << game << ": " << stored;
                EXPECT_EQ(session().bestScores[game], stored);
            }
            // What landed without its report is known from here on.
            known.total = known.totalMaybe = total;
            for (int game = 1; game <= 7; ++game) {
                known.best[game] = known.bestMaybe[game] = s.getInt(savekeys::levelBestScore(game));
            }
            known.launched = true;
        }
        engine::setLogSink(nullptr);
    }
    std::printf("store kill: %d kills (%d before or during the first launch, %d of them leaving a store file without its seed; "
                "%d while saving in play), %d fresh folders\n",
                kills, killedInSeeding, unseededLeft, killedInPlay, freshFolders);
    std::error_code ec;
    fs::remove_all(root, ec);
}

std::string commitsName(const ::testing::TestParamInfo<Commits>& param) {
    return param.param == Commits::InTheCall ? "InTheCall" : "OnTheWorker";
}

INSTANTIATE_TEST_SUITE_P(Commits, StoreKill, ::testing::Values(Commits::InTheCall, Commits::OnTheWorker), commitsName);

TEST(StoreTwoCopies, OnOneFolderLoseNothingOfEither) {
    // The second copy finds the folder held: it shows the saved progress, counts on in memory and
    // hands its additions over at its end; the first copy's additions all stay.
    const fs::path root = fs::temp_directory_path() / ("quorrin-two-" + std::to_string(getpid()));
    const std::string store = (root / "settings.db").string();
    int ready[2], done[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    const pid_t first = fork();
    if (first == 0) {
        engine::setLogSink([](std::string_view, std::string_view) {});
        engine::Engine engine(configFor(store));
        GameApp app;
        engine.launch(app);
        for (int i = 0; i < 100; ++i) engine::settings().addInt(savekeys::kTotalHoneyBees, 2);
        say(ready[1], "ready");
        char c = 0;
        (void)!read(done[0], &c, 1);
        for (int i = 0; i < 21; ++i) engine::settings().addInt(savekeys::kTotalHoneyBees, 1);
        _exit(engine::settings().getInt(savekeys::kTotalHoneyBees) == 390 ? 0 : 3);
    }
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    {
        std::vector<std::string> lines;
        engine::setLogSink([&lines](std::string_view, std::string_view m) { lines.emplace_back(m); });
        engine::Engine engine(configFor(store));
        GameApp app;
        engine.launch(app);
        EXPECT_EQ(engine::settings().health(), engine::SettingsStore::Health::AnotherWriter);
        EXPECT_EQ(session().totalHoney, 200);  // the saved progress is shown
        for (int i = 0; i < 169; ++i) session().totalHoney = engine::settings().addInt(savekeys::kTotalHoneyBees, 1);
        EXPECT_EQ(session().totalHoney, 369);  // this run counts on in memory
        ASSERT_GE(lines.size(), 1U);
        EXPECT_NE(lines[0].find("keeps what is earned here"), std::string::npos);
        EXPECT_TRUE(engine::settings().finish());
        engine::setLogSink(nullptr);
    }
    say(done[1], "go");
    int status = 0;
    waitpid(first, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(engine::SettingsStore(store).getInt(savekeys::kTotalHoneyBees), 390);
    std::error_code ec;
    fs::remove_all(root, ec);
}
