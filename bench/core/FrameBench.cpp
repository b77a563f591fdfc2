// Per-frame cost of the engine core for many animated sprites: the action pass, the scheduler,
// and building the draw list from the scene graph. Each sprite runs what the games' bees run: an
// endless back-and-forth move and a two-picture wing flap.
//
// Reported: per_node_frame = time per animated node per frame (target <= 100 ns, release build).
#include "engine/Actions.h"
#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

/// An engine on a temporary store with a quiet log, and a scene of `count` animated sprites.
class AnimatedScene {
public:
    explicit AnimatedScene(int count) {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorrin-bench-XXXXXX").string();
        dir_ = mkdtemp(pattern.data()) ? pattern : std::string{};
        previous_ = engine::setLogSink([](std::string_view, std::string_view) {});
        engine::EngineConfig config;
        config.assetRoot = QUORRIN_ASSET_DIR;
        config.storePath = dir_ + "/settings.db";
        engine_ = std::make_unique<engine::Engine>(config);

        auto scene = engine::Scene::create();
        engine_->director().runWithScene(scene);
        const engine::Animation flap = engine::Animation::of({"ZQ_MS_bee_2.png", "ZQ_MS_bee_1.png"}, 0.1f);
        for (int i = 0; i < count; ++i) {
            auto bee = engine::Sprite::create("ZQ_MS_bee_1.png");
            bee->setPosition(static_cast<float>(i % 100) * 10.0f, static_cast<float>(i / 100 % 76) * 10.0f);
            bee->runAction(engine::repeatForever(
                engine::sequence({engine::moveBy(1.0f, {50, 0}), engine::moveBy(1.0f, {-50, 0})})));
            bee->runAction(engine::repeatForever(engine::animate(flap)));
            scene->addChild(bee);
        }
        // A few screen-style callbacks, as a game layer has.
        scene->scheduleEveryFrame("update", [](float) {});
        scene->schedule("tick", 1.0f, [](float) {});
    }
    ~AnimatedScene() {
        engine_.reset();
        engine::setLogSink(previous_);
        std::error_code ignored;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
    }
    void frame() {
        engine_->director().step(1.0 / 60.0);
        engine_->director().render(list_);
    }
    const engine::DrawList& list() const { return list_; }

private:
    std::string dir_;
    engine::LogSink previous_;
    std::unique_ptr<engine::Engine> engine_;
    engine::DrawList list_;
};

void BM_Frame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    AnimatedScene scene(count);
    for (int i = 0; i < 120; ++i) scene.frame();  // warm up: lists at their full size
    for (auto _ : state) {
        scene.frame();
        benchmark::DoNotOptimize(scene.list().vertices().data());
    }
    state.counters["per_node_frame"] = benchmark::Counter(static_cast<double>(count),
                                                          benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_Frame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
