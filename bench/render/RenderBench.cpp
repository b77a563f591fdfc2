// render_bench: how much the engine costs on top of SDL when drawing, and how long the busiest
// screen of the game takes per frame.
//
// 1. N = 200, 1,000 and 5,000 rotated, scaled, translucent 64 x 64 sprites, all turning a little
//    every frame: once as engine Sprites (scene graph -> draw list -> FrameRenderer) and once as a
//    plain SDL loop (SDL_RenderCopyExF per sprite), with the same texture and the same renderer.
//    The ratio is plain SDL's frame time over the engine's, i.e. the engine's share of plain
//    SDL's frame rate.
// 2. Every screen and game built so far runs 5 s; the one with the most triangles on screen is
//    then timed over 600 frames of game step + drawing at 1024 x 768.
// 3. The worst particle description files the loader allows, at sizes from 4 to 4096.
//
// Each frame ends with glFinish, so the GPU's work is inside the time. Run it on a display, e.g.
//   LP_NUM_THREADS=4 xvfb-run -s "-screen 0 1024x768x24" build-desktop-rel/bench/render/render_bench
#include "ParticleBench.h"
#include "app/GameApp.h"
#include "BenchWindow.h"
#include "common/GameCatalog.h"
#include "common/SaveKeys.h"
#include "engine/Engine.h"
#include "engine/Layer.h"
#include "engine/sdl/Desktop.h"
#include "engine/sdl/FrameRenderer.h"
#include "engine/Sprite.h"
#include "screens/MainScreen.h"
#include "screens/SelectionScreen.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kWarmup = 30;

// A soft yellow disc with a darker rim: translucent edges, like most of the game's art.
void writeSpritePicture(const std::string& path) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < 64; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < 64; ++x) {
            const double d = std::hypot(x - 31.5, y - 31.5) / 32.0;
            const auto a = static_cast<Uint8>(d >= 1.0 ? 0 : 255 * std::min(1.0, (1.0 - d) * 4.0));
            const auto g = static_cast<Uint8>(200 - 80 * d);
            row[x] = SDL_MapRGBA(s->format, 250, g, 40, a);
        }
    }
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
}

struct SpriteParams {
    float x, y, scale, angle;
    Uint8 alpha;
};

std::vector<SpriteParams> makeSprites(int n) {
    std::vector<SpriteParams> out;
    uint32_t state = 12345;
    auto next = [&state] {
        state = state * 1664525U + 1013904223U;
        return static_cast<float>(state >> 8) / 16777216.0f;
    };
    for (int i = 0; i < n; ++i) {
        out.push_back({next() * 1024.0f, next() * 768.0f, 0.5f + next(), next() * 360.0f, static_cast<Uint8>(128 + next() * 127)});
    }
    return out;
}

// Seconds one frame takes.
double timeOne(const std::function<void()>& frame) {
    const double start = bench::now();
    frame();
    return bench::now() - start;
}

// Frame times of `frames` frames of `frame` after a warm-up.
std::vector<double> timeFrames(int frames, const std::function<void()>& frame) {
    for (int i = 0; i < kWarmup; ++i) frame();
    std::vector<double> t;
    t.reserve(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) t.push_back(timeOne(frame));
    return t;
}

void spriteComparison(bench::BenchWindow& window, engine::sdl::Runtime& runtime, const fs::path& assets, int frames) {
    engine::EngineConfig config;
    config.assetRoot = assets.string();
    config.storePath = (assets / "settings.db").string();
    engine::Engine eng(config);
    eng.director().setView(std::make_shared<engine::View>("bench"));
    engine::sdl::FrameRenderer frame(window.renderer(), eng, runtime.fonts());
    SDL_Texture* plainTexture = IMG_LoadTexture(window.renderer(), (assets / "images" / "bench_sprite.png").c_str());
    SDL_SetTextureBlendMode(plainTexture, SDL_BLENDMODE_BLEND);

    std::printf("\nSprites: engine vs plain SDL (%s renderer, 1024 x 768, median of %d frames, glFinish each frame)\n",
                window.rendererName().c_str(), frames);
    std::printf("%8s %14s %14s %12s %12s %8s\n", "N", "engine ms", "plain SDL ms", "engine fps", "plain fps", "ratio");
    for (const int n : {200, 1000, 5000}) {
        const std::vector<SpriteParams> params = makeSprites(n);
        auto scene = engine::Scene::create();
        std::vector<engine::Sprite*> sprites;
        for (const SpriteParams& p : params) {
            auto s = engine::Sprite::create("bench_sprite.png");
            s->setPosition(p.x, p.y);
            s->setScale(p.scale);
            s->setRotation(p.angle);
            s->setOpacity(p.alpha);
            sprites.push_back(s.get());
            scene->addChild(s);
        }
        eng.director().replaceScene(scene);
        eng.director().step(1.0 / 60);
        engine::DrawList list;
        float turn = 0.0f;
        auto engineFrame = [&] {
            turn += 1.0f;
            for (size_t i = 0; i < sprites.size(); ++i) sprites[i]->setRotation(params[i].angle + turn);
            list.clear();
            eng.director().render(list);
            frame.draw(list, {1024, 768});
            window.presentAndFinish();
        };
        auto plainFrame = [&] {
            turn += 1.0f;
            SDL_SetRenderDrawColor(window.renderer(), 0, 0, 0, 255);
            SDL_RenderClear(window.renderer());
            for (const SpriteParams& p : params) {
                const float size = 64.0f * p.scale;
                const SDL_FRect dst{p.x - size / 2, 768.0f - p.y - size / 2, size, size};
                SDL_SetTextureAlphaMod(plainTexture, p.alpha);
                SDL_RenderCopyExF(window.renderer(), plainTexture, nullptr, &dst, p.angle + turn, nullptr, SDL_FLIP_NONE);
            }
            window.presentAndFinish();
        };
        // Short alternating blocks, so that a busy moment of the machine hits both sides alike.
        std::vector<double> engineTimes, plainTimes;
        timeFrames(0, engineFrame);
        timeFrames(0, plainFrame);
        constexpr int kBlock = 10;
        for (int done = 0; done < frames; done += kBlock) {
            for (int i = 0; i < kBlock; ++i) engineTimes.push_back(timeOne(engineFrame));
            for (int i = 0; i < kBlock; ++i) plainTimes.push_back(timeOne(plainFrame));
        }
        const bench::FrameTimes e = bench::summarize(engineTimes), p = bench::summarize(plainTimes);
        std::printf("%8d %14.3f %14.3f %12.1f %12.1f %8.3f\n", n, e.median, p.median, 1000.0 / e.median, 1000.0 / p.median,
                    p.median / e.median);
    }
    SDL_DestroyTexture(plainTexture);
}

struct Candidate {
    std::string name;
    std::function<std::shared_ptr<engine::Scene>()> make;
};

void crowdedScreen(bench::BenchWindow& window, engine::sdl::Runtime& runtime, const fs::path& data, const std::string& assetDir,
                   int frames) {
    engine::EngineConfig config;
    config.assetRoot = assetDir;
    config.storePath = (data / "settings.db").string();
    engine::Engine eng(config);
    runtime.installServices(eng);
    GameApp app;
    eng.launch(app);
    // The games open their instructions on first play; this player has seen them all.
    for (int n = 1; n <= 7; ++n) eng.settings().setBool(savekeys::levelFirstTime(n), true);
    eng.settings().setBool("BeefarmFirst", true);
    engine::sdl::FrameRenderer frame(window.renderer(), eng, runtime.fonts());
    engine::DrawList list;
    auto stepAndDraw = [&] {
        eng.director().step(1.0 / 60);
        list.clear();
        eng.director().render(list);
        frame.draw(list, {1024, 768});
        window.presentAndFinish();
    };

    std::vector<Candidate> candidates = {{"MainScreen", [] { return MainScreen::createScene(); }},
                                         {"SelectionScreen", [] { return SelectionScreen::createScene(); }}};
    for (int n = 1; n <= 7; ++n) candidates.push_back({"game " + std::to_string(n), [n] { return createGameScene(n); }});

    std::printf("\nScreens after 5 s (triangles drawn):");
    const Candidate* busiest = nullptr;
    int most = -1;
    for (const Candidate& c : candidates) {
        if (!c.make()) continue;  // a game not built yet
        eng.director().replaceScene(c.make());
        for (int i = 0; i < 300; ++i) stepAndDraw();
        const int triangles = frame.stats().triangles;
        std::printf(" %s %d (%s);", c.name.c_str(), triangles,
                    eng.director().runningScene() != nullptr ? eng.director().runningScene()->children().empty()
                                                                   ? "?"
                                                                   : eng.director().runningScene()->children()[0]->className()
                                                             : "?");
        if (triangles > most) {
            most = triangles;
            busiest = &c;
        }
    }
    std::printf("\n");
    if (busiest == nullptr) return;
    eng.director().replaceScene(busiest->make());
    for (int i = 0; i < 120; ++i) stepAndDraw();
    // Frames alternate with and without cutting transparent margins, so both see the same load.
    std::vector<double> total, update, build, gpu, untrimmed;
    for (int i = 0; i < 2 * frames; ++i) {
        const bool trim = i % 2 == 0;
        frame.setTrimming(trim);
        const double t0 = bench::now();
        eng.director().step(1.0 / 60);
        const double t1 = bench::now();
        list.clear();
        eng.director().render(list);
        const double t2 = bench::now();
        frame.draw(list, {1024, 768});
        window.presentAndFinish();
        const double t3 = bench::now();
        if (!trim) {
            untrimmed.push_back(t3 - t0);
            continue;
        }
        total.push_back(t3 - t0);
        update.push_back(t1 - t0);
        build.push_back(t2 - t1);
        gpu.push_back(t3 - t2);
    }
    frame.setTrimming(true);
    // What a frame costs with nothing in it: clearing, presenting and waiting for the GPU.
    const bench::FrameTimes empty = bench::summarize(timeFrames(frames, [&] {
        SDL_SetRenderDrawColor(window.renderer(), 0, 0, 0, 255);
        SDL_RenderClear(window.renderer());
        window.presentAndFinish();
    }));
    const bench::FrameTimes t = bench::summarize(total);
    std::printf("Busiest screen: %s, %d triangles. Update + draw per frame over %d frames: median %.3f ms, p99 %.3f ms "
                "(budget 16.7 ms, target under 8 ms)\n",
                busiest->name.c_str(), most, frames, t.median, t.p99);
    std::printf("  of which (medians): game step %.3f ms, draw list %.3f ms, SDL drawing + present + glFinish %.3f ms; "
                "an empty frame (clear + present + glFinish) takes %.3f ms\n",
                bench::summarize(update).median, bench::summarize(build).median, bench::summarize(gpu).median, empty.median);
    const bench::FrameTimes u = bench::summarize(untrimmed);
    std::printf("  the same frames without cutting transparent margins: median %.3f ms, p99 %.3f ms\n", u.median, u.p99);
}

}  // namespace

int main(int argc, char** argv) {
    setenv("LP_NUM_THREADS", "4", 0);  // llvmpipe's threads: a fixed number, so runs compare
    int frames = 600;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--frames") frames = std::max(30, std::atoi(argv[i + 1]));
    }
    engine::sdl::DesktopOptions options;
    options.fallbackFont = "bahnschrift.ttf";
    options.mute = true;
    engine::sdl::Runtime runtime(options);
    if (!runtime.hasVideo()) {
        std::fprintf(stderr, "render_bench needs a display (try xvfb-run)\n");
        return 1;
    }
    bench::BenchWindow window;
    if (!window.ok()) return 1;
    std::printf("render_bench: LP_NUM_THREADS=%s\n", std::getenv("LP_NUM_THREADS"));

    const fs::path dir = fs::temp_directory_path() / ("quorrin-render-bench-" + std::to_string(SDL_GetPerformanceCounter()));
    fs::create_directories(dir / "assets" / "images");
    writeSpritePicture((dir / "assets" / "images" / "bench_sprite.png").string());
    spriteComparison(window, runtime, dir / "assets", frames);
    crowdedScreen(window, runtime, dir, QUORRIN_ASSET_DIR, frames);
    worstParticles(window, runtime, dir / "assets", std::min(frames, 120));
    std::error_code ec;
    fs::remove_all(dir, ec);
    return 0;
}
