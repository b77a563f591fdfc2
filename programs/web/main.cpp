// quorrin in the browser: the same game as the desktop program, in the page's canvas, with its
// progress kept in the browser's IndexedDB. The page's address may ask for "?script" (the page's
// script then drives the game, as `quorrin --headless --script` does), "seed=N" and "fit=stretch".
#include "app/GameApp.h"
#include "app/ProgramSetup.h"
#include "bridge/HostCalls.h"
#include "engine/Engine.h"
#include "engine/web/Web.h"

#include <string>
#include <utility>

// The page's share entry (quorrin.share() in page.js): the game's own share call, whose picture
// the page offers as a download.
extern "C" __attribute__((used)) void quorrin_share() { HostCalls::shareScreenshot(); }

int main() {
    const engine::sdl::PageRequest request = engine::sdl::pageRequest();

    // Each part is made in its own piece of the start (runInPage) and lives for the whole visit.
    engine::sdl::PageProgram program;
    program.runtime = [] {
        engine::sdl::DesktopOptions options;
        describeProgram(options, programWords(true));
        options.dataDir = engine::sdl::kPageDataDir;
        options.soundAtFirstTouch = true;
        return new engine::sdl::Runtime(options);
    };
    program.engine = [request](engine::sdl::Runtime& runtime) {
        engine::EngineConfig config;
        config.assetRoot = "/assets";
        config.storePath = std::string(engine::sdl::kPageDataDir) + "/settings.db";
        // Another tab or window holds the saved progress: this one shows it and saves nothing.
        config.storeHeldElsewhere = request.storeHeldElsewhere;
        // As on the desktop: a player sees new random choices every visit, a script always the same.
        config.seed = runSeed(request.seed, request.scripted);
        engine::sdl::watchStoreWrites();
        auto* engine = new engine::Engine(config);
        runtime.installServices(*engine);
        return engine;
    };
    program.application = [request](engine::Engine&) -> engine::Application* {
        return new GameApp(request.stretch ? engine::ResolutionPolicy::ExactFit : engine::ResolutionPolicy::KeepShape);
    };

    // Pictures the game shares are offered as downloads, written to a scratch folder first.
    auto* host = new ProgramHost(engine::sdl::kPageScratchDir);
    program.extras = host->stateExtras();
    program.bridge = host->bridge();
    return engine::sdl::runInPage(std::move(program));
}
