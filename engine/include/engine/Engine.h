// Engine: the one object that holds every engine service for a run of the game: the director,
// assets, settings store, audio, device, random source and text measurer. Exactly one is
// current at a time (like an immediate-mode GUI's context); the free functions below reach it.
// Tests make a fresh Engine per test; the desktop backend makes one per process.
#pragma once

#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/AudioEngine.h"
#include "engine/Device.h"
#include "engine/Director.h"
#include "engine/Random.h"
#include "engine/SettingsStore.h"
#include "engine/TextMeasurer.h"

#include <memory>
#include <string>

namespace engine {

/// What an Engine is made from.
struct EngineConfig {
    std::string assetRoot = "assets";  ///< the asset folder
    std::string storePath;             ///< settings file; empty = SettingsStore::defaultPath(programName)
    std::string programName;           ///< the program's folder in the user's data folder
    uint32_t seed = 1;                 ///< seed of the random source
    /// Where the platform keeps the data folder's one-writer lock itself (the browser's page) and
    /// another copy holds it: the store shows the saved progress and saves nothing.
    bool storeHeldElsewhere = false;
};

class Engine {
public:
    /// Makes the engine and makes it current. Asserts that no other engine is current.
    explicit Engine(const EngineConfig& config);
    /// Releases every scene and service; no engine is current afterwards.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The current engine. Asserts there is one: make an Engine (or use the test harness) first.
    static Engine& get();
    /// True when an engine is current.
    static bool exists();

    Director& director() { return *director_; }
    Assets& assets() { return *assets_; }
    SettingsStore& settings() { return *settings_; }
    AudioEngine& audio() { return *audio_; }
    Device& device() { return device_; }
    Random& random() { return random_; }
    TextMeasurer& textMeasurer() { return *measurer_; }
    /// Installs the text measurer (the backend's real font metrics).
    void setTextMeasurer(std::unique_ptr<TextMeasurer> m) { measurer_ = std::move(m); }

    /// Starts the game: asks for surface attributes, then runs the finished-launching handler. Returns its result.
    bool launch(Application& app);
    /// The app lost the foreground: calls the background handler.
    void enterBackground();
    /// The app is back: calls the foreground handler.
    void enterForeground();
    /// The launched application, or nullptr.
    Application* application() const { return app_; }
    /// Surface attributes the application asked for.
    const SurfaceAttributes& surfaceAttributes() const { return surface_; }

private:
    std::unique_ptr<Assets> assets_;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<AudioEngine> audio_;
    Device device_;
    Random random_;
    std::unique_ptr<TextMeasurer> measurer_;
    std::unique_ptr<Director> director_;
    Application* app_ = nullptr;
    SurfaceAttributes surface_;
};

/// Shortcuts to the current engine's services.
inline Director& director() { return Engine::get().director(); }
inline AudioEngine& audio() { return Engine::get().audio(); }
inline SettingsStore& settings() { return Engine::get().settings(); }
inline Random& random() { return Engine::get().random(); }
inline Device& device() { return Engine::get().device(); }
inline Assets& assets() { return Engine::get().assets(); }

}  // namespace engine
