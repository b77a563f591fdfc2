// sim_bench: how much faster than real time each game simulates headless (no window, no
// drawing, the virtual 1/60 s clock), as the game tests run it. Each game is built straight
// from the game table, its first-play instructions already seen, and run for five minutes of
// game time after a short warm-up.
//
//   sim_bench [--seconds 300]
#include "app/GameApp.h"
#include "common/GameCatalog.h"
#include "common/SaveKeys.h"
#include "engine/Engine.h"
#include "engine/Log.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    double seconds = 300.0;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--seconds") seconds = std::max(1.0, std::atof(argv[i + 1]));
    }
    engine::setLogSink([](std::string_view, std::string_view) {});
    const auto dir = std::filesystem::temp_directory_path() / "quorrin-sim-bench";
    std::printf("%-6s %12s %12s %14s\n", "game", "game s", "real s", "x real time");
    for (int n = 1; n <= 7; ++n) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::EngineConfig config;
        config.assetRoot = QUORRIN_ASSET_DIR;
        config.storePath = (dir / "settings.db").string();
        engine::Engine eng(config);
        GameApp app;
        eng.launch(app);
        for (int k = 1; k <= 7; ++k) eng.settings().setBool(savekeys::levelFirstTime(k), true);
        eng.settings().setBool(savekeys::kBeeFarmFirst, true);
        auto scene = createGameScene(n);
        if (!scene) continue;
        eng.director().replaceScene(scene);
        for (int i = 0; i < 120; ++i) eng.director().step(1.0 / 60.0);
        const long steps = static_cast<long>(seconds * 60.0);
        const auto start = std::chrono::steady_clock::now();
        for (long i = 0; i < steps; ++i) eng.director().step(1.0 / 60.0);
        const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("%-6d %12.0f %12.3f %14.0f\n", n, seconds, real, seconds / real);
        std::fflush(stdout);
    }
    std::filesystem::remove_all(dir);
    return 0;
}
