/*
 * Times a game step plus drawing for particle emitters pushed to their limits, one sprite size
 * after another. For each size a description file is written, loaded by a fresh engine and stepped
 * until the emitter is full. The same running scene is then timed first on the benchmark window's
 * renderer and then on a software renderer, so the second timing continues from the state the
 * first one left. The caller must already have put bench_sprite.png under the assets directory's
 * images folder.
 */
#include "ParticleBench.h"

#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/ParticleSystem.h"
#include "engine/sdl/Desktop.h"
#include "engine/sdl/FrameRenderer.h"

#include <SDL.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Every value at the top of its range, the particles spread over the screen, at one size.
std::string worstFile(int size) {
    // A life of 3600 s outlasts the run, so no particle expires between measurements. Around the
    // centre (512, 384), variances of 512 and 384 reach every edge of the 1024 x 768 view.
    return "<plist version=\"1.0\"><dict>"
           "<key>maxParticles</key><integer>10000</integer><key>duration</key><real>-1</real>"
           "<key>emissionRate</key><real>10000</real><key>life</key><real>3600</real>"
           "<key>startSize</key><real>" + std::to_string(size) + "</real><key>endSize</key><real>" + std::to_string(size) +
           "</real><key>positionVarianceX</key><real>512</real><key>positionVarianceY</key><real>384</real>"
           "<key>texture</key><string>bench_sprite.png</string></dict></plist>";
}

double medianFrameMs(SDL_Renderer* renderer, engine::Engine& eng, engine::sdl::Runtime& runtime, int frames,
                     const std::function<void()>& present) {
    // Built before the clock starts and destroyed on return, so it is gone before the caller
    // destroys the renderer it draws with.
    engine::sdl::FrameRenderer frame(renderer, eng, runtime.fonts());
    engine::DrawList list;
    std::vector<double> times;
    for (int i = 0; i < frames; ++i) {
        const double start = bench::now();
        eng.director().step(1.0 / 60);
        list.clear();
        eng.director().render(list);
        frame.draw(list, {1024, 768});
        // Inside the timed span, so a present that waits for the GPU adds that wait to the frame.
        present();
        times.push_back(bench::now() - start);
    }
    return bench::summarize(times).median;
}

}  // namespace

void worstParticles(bench::BenchWindow& window, engine::sdl::Runtime& runtime, const fs::path& assets, int frames) {
    fs::create_directories(assets / "particles");
    std::printf("\nWorst particle files allowed (rate 10000, 10000 particles, life 3600; step + draw at 1024 x 768, median of %d frames)\n",
                frames);
    std::printf("%8s %12s %16s %16s %16s\n", "size", "particles", "painted (screens)", "window ms", "software ms");
    for (const int size : {4, 16, 64, 256, 512, 4096}) {
        const std::string name = "worst" + std::to_string(size) + ".plist";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the emitter loads it by name.
        std::ofstream(assets / "particles" / name) << worstFile(size);
        engine::EngineConfig config;
        config.assetRoot = assets.string();
        config.storePath = (assets / "settings.db").string();
        engine::Engine eng(config);
        eng.director().setView(std::make_shared<engine::View>("bench"));
        auto scene = engine::Scene::create();
        auto emitter = engine::ParticleSystem::create(name);
        emitter->setPosition(512, 384);
        scene->addChild(emitter);
        eng.director().runWithScene(scene);
        // Two seconds of emission: every emitter is full by then.
        for (int i = 0; i < 120; ++i) eng.director().step(1.0 / 60);
        engine::DrawList list;
        eng.director().render(list);
        // The particle area this one list used up; divided below by 1024 x 768 = 786432, so
        // 1572864 prints as 2.00 screens.
        const float painted = engine::DrawList::kFrameParticleArea - list.particleAreaLeft();
        const double windowMs = medianFrameMs(window.renderer(), eng, runtime, frames, [&window] { window.presentAndFinish(); });
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1024, 768, 32, SDL_PIXELFORMAT_XRGB8888);
        SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface);
        const double softwareMs = medianFrameMs(software, eng, runtime, frames, [] {});
        // The renderer draws into the surface, so it has to go first.
        SDL_DestroyRenderer(software);
        SDL_FreeSurface(surface);
        std::printf("%8d %12d %16.2f %16.3f %16.3f\n", size, emitter->particleCount(), painted / (1024.0 * 768.0), windowMs,
                    softwareMs);
    }
}
