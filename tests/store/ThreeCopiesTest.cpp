// Three copies of the game on one data folder, each a process of its own that starts the game
// (the first launch seeds the store), plays (honey added, best scores raised, first-play flags
// set, as the result popups and the instructions do) and quits, in every order. Whoever holds the
// folder, whoever quits first: no honey and no best is lost.
#include "app/GameApp.h"
#include "common/SaveKeys.h"
#include "engine/Engine.h"
#include "engine/Log.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <random>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// One copy: a process with a command pipe in and an answer pipe out.
class Copy {
public:
    explicit Copy(const std::string& store) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(in[1]);
            close(out[0]);
            serve(store, in[0], out[1]);
        }
        close(in[0]);
        close(out[1]);
        to_ = in[1];
        from_ = out[0];
    }
    ~Copy() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(to_);
        close(from_);
    }
    Copy(const Copy&) = delete;
    Copy& operator=(const Copy&) = delete;

    /// Sends one command and returns its answer line.
    std::string ask(const std::string& command) {
        const std::string line = command + "\n";
        if (write(to_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return "(no answer)";
        std::string answer;
        char c = 0;
        while (read(from_, &c, 1) == 1 && c != '\n') answer += c;
        return answer;
    }
    /// Quits the copy; its exit status (0 when everything it earned reached the file).
    int quit() {
        ask("quit");
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    // The child: the game started as the program starts it, then commands until "quit".
    //   play GAME HONEY BEST   adds the honey, raises the game's best, sets its first-play flag
    //   tick                   real time passing: a copy that could not write tries again
    [[noreturn]] static void serve(const std::string& store, int in, int out) {
        engine::setLogSink([](std::string_view, std::string_view) {});
        engine::EngineConfig config;
        config.assetRoot = QUORRIN_ASSET_DIR;
        config.storePath = store;
        auto eng = std::make_unique<engine::Engine>(config);
        GameApp app;
        eng->launch(app);
        std::string line;
        char c = 0;
        for (;;) {
            line.clear();
            while (read(in, &c, 1) == 1 && c != '\n') line += c;
            std::istringstream words(line);
            std::string verb;
            words >> verb;
            std::string answer = "ok";
            engine::SettingsStore& s = engine::settings();
            if (verb == "play") {
                int game = 0, honey = 0, best = 0;
                words >> game >> honey >> best;
                s.addInt(savekeys::kTotalHoneyBees, honey);
                s.raiseInt(savekeys::levelBestScore(game), best);
                s.setBool(savekeys::levelFirstTime(game), true);
                s.flush();
            } else if (verb == "tick") {
                s.tick(5.0);
            } else if (verb == "quit") {
                const bool saved = s.finish();
                (void)!write(out, "ok\n", 3);
                _exit(saved ? 0 : 3);
            } else {
                answer = "unknown";
            }
            answer += "\n";
            (void)!write(out, answer.data(), answer.size());
        }
    }

    pid_t pid_ = -1;
    int to_ = -1;
    int from_ = -1;
};

// What the file holds, read by a store that takes no lock.
struct Saved {
    int honey = 0;
    std::map<int, int> best;
    std::map<int, bool> played;
};

Saved readBack(const std::string& store) {
    engine::setLogSink([](std::string_view, std::string_view) {});
    Saved saved;
    engine::SettingsStore s(store, engine::SettingsStore::Lock::None);
    saved.honey = s.getInt(savekeys::kTotalHoneyBees);
    for (int game = 1; game <= 7; ++game) {
        saved.best[game] = s.getInt(savekeys::levelBestScore(game));
        saved.played[game] = s.getBool(savekeys::levelFirstTime(game));
    }
    engine::setLogSink(nullptr);
    return saved;
}

}  // namespace

TEST(ThreeCopies, PlayedAndQuitInEveryOrderTheyLoseNoHoneyAndNoBest) {
    std::array<int, 3> order{0, 1, 2};
    std::mt19937 random(29);
    int orders = 0;
    do {
        SCOPED_TRACE("quit order " + std::to_string(order[0]) + std::to_string(order[1]) + std::to_string(order[2]));
        const fs::path root = fs::temp_directory_path() / ("quorrin-three-" + std::to_string(getpid()) + "-" + std::to_string(orders));
        const std::string store = (root / "settings.db").string();
        int honey = 0;
        std::map<int, int> best;
        std::map<int, bool> played;
        {
            std::array<std::unique_ptr<Copy>, 3> copies;
            // Started one after the other: the first takes the folder, the others only read it.
            for (auto& copy : copies) copy = std::make_unique<Copy>(store);
            const auto play = [&](Copy& copy) {
                const int game = 1 + static_cast<int>(random() % 7);
                const int h = 1 + static_cast<int>(random() % 30);
                const int b = 1 + static_cast<int>(random() % 40);
                ASSERT_EQ(copy.ask("play " + std::to_string(game) + " " + std::to_string(h) + " " + std::to_string(b)), "ok");
                honey += h;
                best[game] = std::max(best[game], b);
                played[game] = true;
            };
            for (int round = 0; round < 4; ++round) {
                for (auto& copy : copies) play(*copy);
            }
            // Quit one at a time; those left play on (and notice when the folder came free).
            for (size_t i = 0; i < order.size(); ++i) {
                EXPECT_EQ(copies[static_cast<size_t>(order[i])]->quit(), 0) << "copy " << order[i];
                copies[static_cast<size_t>(order[i])].reset();
                for (size_t j = i + 1; j < order.size(); ++j) {
                    Copy& left = *copies[static_cast<size_t>(order[j])];
                    if (j == i + 1) {
                        ASSERT_EQ(left.ask("tick"), "ok");
                    }
                    play(left);
                }
            }
        }
        Saved saved = readBack(store);
        EXPECT_EQ(saved.honey, honey);
        for (int game = 1; game <= 7; ++game) {
            EXPECT_EQ(saved.best[game], best[game]) << "game " << game;
            EXPECT_EQ(saved.played[game], played[game]) << "game " << game;
        }
        std::error_code ec;
        fs::remove_all(root, ec);
        ++orders;
    } while (std::next_permutation(order.begin(), order.end()) && !::testing::Test::HasFatalFailure());
    EXPECT_EQ(orders, 6);
}
