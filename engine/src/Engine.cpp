// The one current Engine and the order in which its services come and go.
#include "engine/Engine.h"

#include "engine/Log.h"

#include <cassert>
#include <cstdlib>

namespace engine {

namespace {
// The engine that the free service functions reach; set by the constructor, cleared by the destructor.
Engine* current = nullptr;
}  // namespace

Engine::Engine(const EngineConfig& config) : random_(config.seed) {
    assert(current == nullptr && "only one Engine may be current");
    current = this;
    assets_ = std::make_unique<Assets>(config.assetRoot);
    settings_ = std::make_unique<SettingsStore>(
        config.storePath.empty() ? SettingsStore::defaultPath(config.programName) : config.storePath,
        config.storeHeldElsewhere ? SettingsStore::Lock::HeldElsewhere : SettingsStore::Lock::Take);
    audio_ = std::make_unique<AudioEngine>(*assets_);
    measurer_ = std::make_unique<EstimatingTextMeasurer>();
    director_ = std::make_unique<Director>();
}

Engine::~Engine() {
    // Scenes go first, while the director is still reachable: leaving nodes may still talk to it,
    // to audio, settings or assets.
    director_->releaseAllScenes();
    director_.reset();
    measurer_.reset();
    audio_.reset();
    settings_.reset();
    assets_.reset();
    app_ = nullptr;
    if (current == this) current = nullptr;
}

Engine& Engine::get() {
    assert(current != nullptr && "no Engine is current: make one (or use the test harness) first");
    if (current == nullptr) {
        // Release builds: there is nothing safe to hand back.
        std::abort();
    }
    return *current;
}

bool Engine::exists() { return current != nullptr; }

bool Engine::launch(Application& app) {
    app_ = &app;
    app.initSurfaceAttributes(surface_);
    return app.applicationDidFinishLaunching();
}

void Engine::enterBackground() {
    if (app_ != nullptr) app_->applicationDidEnterBackground();
}

void Engine::enterForeground() {
    if (app_ != nullptr) app_->applicationWillEnterForeground();
}

}  // namespace engine
