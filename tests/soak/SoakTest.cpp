// The long random play: a seeded random player goes through every game again and again (each
// round a new process on the same store, the way a child starts the game each day) and every two
// simulated seconds the run is checked:
//   - the scene stack stays short and the node count of each screen stays bounded;
//   - no saved best score and not the honey total ever falls;
//   - the session, the store's memory and the file agree on every saved total and best score;
//   - no game shows two result popups.
// QUORRIN_SOAK_SECONDS sets the simulated length (default: a short run for every `make test`);
// QUORRIN_SOAK_SEED the seed. `make soak HOURS=N` runs a long one.
#include "RandomPlayer.h"

#include "common/SaveKeys.h"
#include "common/Session.h"
#include "engine/Engine.h"
#include "results/ResultPopup.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace {

constexpr int kFps = 60;
constexpr int kCheckFrames = 2 * kFps;
constexpr size_t kMaxSceneStack = 4;
constexpr int kMaxNodesPerScreen = 4000;
constexpr int kSavedBestScores = 16;

double envNumber(const char* name, double fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') return fallback;
    char* end = nullptr;
    const double v = std::strtod(text, &end);
    return end != text && v > 0 ? v : fallback;
}

int countNodes(const engine::Node& node) {
    int n = 1;
    for (const auto& child : node.children()) n += countNodes(*child);
    return n;
}

int countResultPopups(const engine::Node& node) {
    int n = dynamic_cast<const ResultPopup*>(&node) != nullptr ? 1 : 0;
    for (const auto& child : node.children()) n += countResultPopups(*child);
    return n;
}

// The saved values that only grow: the honey total and the best scores.
std::map<std::string, int> growingValues(const engine::SettingsStore& store) {
    std::map<std::string, int> out{{savekeys::kTotalHoneyBees, store.getInt(savekeys::kTotalHoneyBees)}};
    for (int i = 0; i < kSavedBestScores; ++i) out[savekeys::levelBestScore(i)] = store.getInt(savekeys::levelBestScore(i));
    return out;
}

class Soak {
public:
    explicit Soak(uint32_t seed) : player_(h_, seed) {}

    void run(double seconds) {
        const long long totalFrames = static_cast<long long>(seconds * kFps);
        // Each game gets its share of a round; a round is at most seven times ninety seconds.
        const int perGame = static_cast<int>(std::min<long long>(90 * kFps, std::max<long long>(10 * kFps, totalFrames / 7)));
        int game = 1;
        while (frames_ < totalFrames && !::testing::Test::HasFailure()) {
            h_.restart();
            h_.toSelection();  // launches the game on the store the last round left
            ++launches_;
            check();
            h_.tapGameButton(game);
            playFor(perGame);
            game = game % 7 + 1;
        }
    }

    void report() const {
        std::printf("soak: %.2f simulated hours, %lld frames, %d launches, %lld actions, %d result popups\n",
                    static_cast<double>(frames_) / kFps / 3600.0, frames_, launches_, player_.actions(), popupsSeen_);
        for (const auto& [screen, peak] : peakNodes_) std::printf("soak: peak nodes on %s: %d\n", screen.c_str(), peak);
    }

private:
    void playFor(int frames) {
        for (int done = 0; done < frames && !::testing::Test::HasFailure(); done += kCheckFrames) {
            player_.play(kCheckFrames);
            frames_ += kCheckFrames;
            check();
        }
    }

    void check() {
        const auto stack = h_.sceneStack();
        ASSERT_LE(stack.size(), kMaxSceneStack);
        const std::string screen = h_.runningScreen();
        int nodes = 0, popups = 0;
        for (const engine::Scene* scene : stack) {
            nodes += countNodes(*scene);
            popups += countResultPopups(*scene);
        }
        int& peak = peakNodes_[screen];
        peak = std::max(peak, nodes);
        ASSERT_LE(nodes, kMaxNodesPerScreen) << "on " << screen;
        ASSERT_LE(popups, 1) << "two result popups on " << screen;
        if (popups == 1 && !popupShown_) ++popupsSeen_;
        popupShown_ = popups == 1;

        const engine::SettingsStore& store = engine::settings();
        EXPECT_EQ(store.health(), engine::SettingsStore::Health::Saving);
        const auto now = growingValues(store);
        for (const auto& [key, value] : now) {
            const auto before = lastGrowing_.find(key);
            if (before != lastGrowing_.end()) {
                ASSERT_GE(value, before->second) << key << " fell";
            }
        }
        lastGrowing_ = now;
        ASSERT_EQ(session().totalHoney, store.getInt(savekeys::kTotalHoneyBees));
        ASSERT_EQ(session().beePoints, store.getInt(savekeys::kTotalScoreBeeNeture));
        for (int i = 0; i < kSavedBestScores; ++i) ASSERT_EQ(session().bestScores[i], store.getInt(savekeys::levelBestScore(i))) << i;
        // These are flushed as they change: the file holds exactly what memory holds.
        if (++checks_ % 10 == 0) {
            const engine::SettingsStore file(store.path(), engine::SettingsStore::Lock::None);
            ASSERT_EQ(growingValues(file), now);
            ASSERT_EQ(file.getInt(savekeys::kTotalScoreBeeNeture), session().beePoints);
        }
    }

    GameHarness h_;
    RandomPlayer player_;
    long long frames_ = 0;
    long long checks_ = 0;
    int launches_ = 0;
    int popupsSeen_ = 0;
    bool popupShown_ = false;
    std::map<std::string, int> lastGrowing_;
    std::map<std::string, int> peakNodes_;
};

}  // namespace

TEST(Soak, ARandomPlayerOnEveryScreenLosesNothingAndNothingGrows) {
    const double seconds = envNumber("QUORRIN_SOAK_SECONDS", 300);
    const auto seed = static_cast<uint32_t>(envNumber("QUORRIN_SOAK_SEED", 19));
    Soak soak(seed);
    soak.run(seconds);
    soak.report();
}
