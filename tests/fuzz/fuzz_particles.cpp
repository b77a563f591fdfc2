// The particle reader: any bytes as a description file, read, held to its limits and emitted for
// a few frames. Every frame must end (no endless emission loop) and stay within the limits.
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "FuzzSupport.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::Engine* engine = [] {
        engine::setLogSink([](std::string_view, std::string_view) {});
        engine::EngineConfig config;
        config.assetRoot = (fuzz::workFolder() / "assets").string();
        config.storePath = (fuzz::workFolder() / "settings.db").string();
        auto* e = new engine::Engine(config);
        e->director().runWithScene(engine::Scene::create());
        return e;
    }();
    fuzz::writeInput(fuzz::workFolder() / "assets" / "particles" / "input.plist", data, size);
    auto emitter = engine::ParticleSystem::create("input.plist");
    // Its texture name is the file's own text; the picture cache would keep every one of them.
    const engine::ParticleConfig& c = emitter->config();
    if (c.maxParticles < 0 || c.maxParticles > 10000 || !(c.emissionRate >= 0.0f && c.emissionRate <= 10000.0f)) std::abort();
    engine->director().runningScene()->addChild(emitter);
    for (int frame = 0; frame < 4; ++frame) engine->director().step(1.0 / 60.0);
    if (emitter->particleCount() > c.maxParticles) std::abort();
    emitter->removeFromParent();
    return 0;
}
