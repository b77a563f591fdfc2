// quorrin in the browser: the same game as the desktop program, in the page's canvas, with its
// progress kept in the browser's IndexedDB. The page's address may ask for "?script" (the page's
// script then drives the game, as `quorrin --headless --script` does) and "seed=N".
#include "app/DebugState.h"
#include "app/DesktopHost.h"
#include "app/GameApp.h"
#include "engine/Engine.h"
#include "engine/sdl/Web.h"
#include "platform/ObjClass.h"

#include <chrono>
#include <memory>
#include <string>

// The page's share entry (quorrin.share() in page.js): the game's own share call, whose picture
// the page offers as a download.
extern "C" __attribute__((used)) void quorrin_share() { ObjClass::ShareMyImage(); }

int main() {
    const engine::sdl::PageRequest request = engine::sdl::pageRequest();

    engine::sdl::DesktopOptions options;
    options.title = "Quorrin";
    options.quitQuestion = "Leave Quorrin?";
    options.quitAnswer = "Leave";
    options.stayAnswer = "Stay";
    options.fallbackFont = "bahnschrift.ttf";
    options.dataDir = engine::sdl::kPageDataDir;
    options.soundAtFirstTouch = true;

    engine::EngineConfig config;
    config.assetRoot = "/assets";
    config.storePath = std::string(engine::sdl::kPageDataDir) + "/settings.db";
    // Another tab or window holds the saved progress: this one shows it and saves nothing.
    config.storeHeldElsewhere = request.storeHeldElsewhere;
    // As on the desktop: a player sees new random choices every visit, a script always the same.
    config.seed = request.seed.value_or(
        request.scripted ? 1U : static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    engine::sdl::watchStoreWrites();

    // Everything lives for the whole visit: the browser runs the frames after main has returned.
    auto* runtime = new engine::sdl::Runtime(options);
    auto* engine = new engine::Engine(config);
    runtime->installServices(*engine);
    auto* app = new GameApp;

    // Pictures the game shares are offered as downloads, written to a scratch folder first.
    auto* installed = new std::unique_ptr<DesktopHostInstallation>;
    const engine::sdl::HostBridge bridge = [installed](engine::sdl::HostServices* services) {
        if (services != nullptr) *installed = std::make_unique<DesktopHostInstallation>(*services, engine::sdl::kPageScratchDir);
    };
    auto extras = [installed] { return debugStateJson((*installed)->host().counts()); };
    return engine::sdl::runInPage(*engine, *runtime, *app, extras, bridge);
}
