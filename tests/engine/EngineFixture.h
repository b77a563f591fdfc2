// A headless engine on a temporary folder (assets/ and the store file), for the engine's own tests.
#pragma once

#include "engine/Engine.h"
#include "engine/Layer.h"

#include "ServiceFixture.h"

namespace servicetest {

class TestEngine {
public:
    explicit TestEngine(uint32_t seed = 1) : engine_(config(dir_, seed)) {}
    engine::Engine& engine() { return engine_; }
    /// The asset folder, for writing files into before they are asked for.
    std::filesystem::path assets() const { return dir_.path() / "assets"; }
    /// Runs a fresh scene and returns it.
    std::shared_ptr<engine::Scene> runScene() {
        auto scene = engine::Scene::create();
        engine_.director().runWithScene(scene);
        return scene;
    }
    /// Steps n frames of 1/60 s.
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) engine_.director().step(1.0 / 60.0);
    }

private:
    static engine::EngineConfig config(const TempDir& dir, uint32_t seed) {
        std::filesystem::create_directories(dir.path() / "assets");
        engine::EngineConfig c;
        c.assetRoot = (dir.path() / "assets").string();
        c.storePath = dir.file("settings.db");
        c.seed = seed;
        return c;
    }
    LogCapture quiet_;  // keeps expected log lines (missing test pictures) off the console
    TempDir dir_;       // before the engine: it must outlive it
    engine::Engine engine_;
};

}  // namespace servicetest
