// The particle reader: any bytes as a description file, read, held to its limits, emitted for a
// few frames and drawn. Every frame must end (no endless emission loop), stay within the count,
// and paint no more than the area budget allows, one emitter or several.
#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "FuzzSupport.h"

#include <cmath>
#include <cstdlib>

namespace {

// Square design units covered by the frame's particle quads (two triangles each).
double paintedArea(const engine::DrawList& list) {
    double area = 0;
    const auto& v = list.vertices();
    for (const engine::DrawCommand& c : list.commands()) {
        if (c.kind != engine::DrawCommand::Kind::Triangles) continue;
        for (uint32_t i = c.firstVertex; i + 2 < c.firstVertex + c.vertexCount; i += 3) {
            const engine::Vec2 a = v[i].position, b = v[i + 1].position, d = v[i + 2].position;
            area += std::fabs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) / 2.0;
        }
    }
    return area;
}

}  // namespace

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
    // Two emitters of the file, the second scaled up: the frame's budget holds for both together.
    auto emitter = engine::ParticleSystem::create("input.plist");
    auto scaled = engine::ParticleSystem::create("input.plist");
    scaled->setScale(3.0f);
    // Its texture name is the file's own text; the picture cache would keep every one of them.
    const engine::ParticleConfig& c = emitter->config();
    if (c.maxParticles < 0 || c.maxParticles > 1000 || !(c.emissionRate >= 0.0f && c.emissionRate <= 10000.0f)) std::abort();
    // One emitter's largest particles, all alive, cover at most 0.3 of the screen.
    const float side = std::max(c.startSize + std::fabs(c.startSizeVariance), c.endSize + std::fabs(c.endSizeVariance));
    if (c.maxParticles > 1 && static_cast<double>(side) * side * c.maxParticles > 0.5 * 1024 * 768 * 1.001) std::abort();
    auto* scene = engine->director().runningScene();
    scene->addChild(emitter);
    scene->addChild(scaled);
    engine::DrawList list;
    for (int frame = 0; frame < 4; ++frame) {
        engine->director().step(1.0 / 60.0);
        list.clear();
        engine->director().render(list);
        if (paintedArea(list) > engine::DrawList::kFrameParticleArea * 1.001) std::abort();
    }
    if (emitter->particleCount() > c.maxParticles) std::abort();
    emitter->removeFromParent();
    scaled->removeFromParent();
    return 0;
}
