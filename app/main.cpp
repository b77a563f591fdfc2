// quorrin: the desktop program. Plays the game in a window (mouse or touch screen, music and
// effects), or, with --headless --script, runs it without a window driven by a script.
#include "app/DebugState.h"
#include "app/DesktopHost.h"
#include "app/GameApp.h"
#include "app/GameConstants.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/sdl/Desktop.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

// What the backend shows of the program: its name, the exit question and the game's font.
void describeProgram(engine::sdl::DesktopOptions& options) {
    options.title = "Quorrin";
    options.quitQuestion = "Quit Quorrin?";
    options.quitAnswer = "Quit";
    options.stayAnswer = "Stay";
    options.fallbackFont = kGameFont;
}

// Reads "WxH" and accepts sides from 64 to 16384, both limits included. A refused text may still
// have changed w and h, so they count only when the result is true.
bool parseSize(const std::string& text, int& w, int& h) {
    char x = 0, extra = 0;
    // The fourth conversion exists to catch trailing text: "1280x720" fills three fields and
    // passes, "1280x720p" fills four and "1280x" only two, and both are refused.
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X')) return false;
    return w >= 64 && h >= 64 && w <= 16384 && h <= 16384;
}

std::string defaultAssetDir() {
    std::error_code ec;
    // With the error code overload a folder that is missing or can't be read gives false instead
    // of throwing, and the assets beside the program are used.
    if (fs::is_directory(QUORRIN_ASSET_DIR, ec)) return QUORRIN_ASSET_DIR;
    return engine::sdl::programDirectory() + "assets";
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Quorrin: seven bee games for young children.\n"
                 "In the window: mouse or touch to play, Escape or Backspace for back, F11 for full screen.",
                 "quorrin"};
    cli.set_version_flag("--version", std::string("quorrin ") + QUORRIN_VERSION);
    std::string dataDir, assetDir = defaultAssetDir(), size = "1024x768", script;
    uint32_t seed = 0;
    bool fullscreen = false, mute = false, headless = false;
    cli.add_option("--data-dir", dataDir, "folder of the saved progress (default: the user's data folder)");
    cli.add_option("--assets", assetDir, "folder of the pictures, sounds and fonts")->check(CLI::ExistingDirectory)->capture_default_str();
    auto* seedOption = cli.add_option("--seed", seed, "seed of the random source (default: 1 with --headless, else the clock)");
    cli.add_flag("--fullscreen", fullscreen, "start in full screen");
    cli.add_option("--size", size, "window size in screen points, WxH")
        ->check(CLI::Validator([](std::string& s) {
            // Parsed into throwaway variables just to judge the text; an empty string tells CLI11
            // that the value is accepted.
            int w = 0, h = 0;
            return parseSize(s, w, h) ? std::string() : std::string("expected WxH, each 64 to 16384, e.g. 1280x720");
        }, "WxH"))
        ->capture_default_str();
    cli.add_flag("--mute", mute, "no sound");
    auto* headlessFlag = cli.add_flag("--headless", headless, "no window: run the game driven by --script");
    auto* scriptOption = cli.add_option("--script", script,
        "script to run, or - for standard input read line by line. Commands, one a line (# comments):\n"
        "  wait S | frames N | down X Y | move X Y | up X Y | tap X Y\n"
        "  drag X1 Y1 X2 Y2 [steps] [seconds] | key back | background | foreground\n"
        "  screenshot FILE.png | state | tree | expect scene NAME | quit\n"
        "X and Y are design units (1024 x 768, origin bottom-left). Exit status: 0 done, 1 a failed\n"
        "expect, 2 a bad line.");
    // The two options need each other, so neither a script in a window nor a headless run without
    // a script gets past parsing.
    scriptOption->needs(headlessFlag);
    headlessFlag->needs(scriptOption);
    // Returns from main on a bad command line, and also after --help or --version, before SDL or
    // the engine is started.
    CLI11_PARSE(cli, argc, argv);

    engine::sdl::DesktopOptions options;
    describeProgram(options);
    options.headless = headless;
    options.mute = mute || headless;
    options.fullscreen = fullscreen;
    // The result can be ignored: a given size has passed the validator above, and the default
    // 1024x768 parses.
    parseSize(size, options.width, options.height);
    // With --data-dir D the store is D/settings.db. The host's folder is then taken from the
    // store's path, so both stay together in the default case too.
    const fs::path storePath = dataDir.empty() ? fs::path(engine::SettingsStore::defaultPath("quorrin")) : fs::path(dataDir) / "settings.db";
    options.dataDir = storePath.parent_path().string();

    engine::EngineConfig config;
    config.assetRoot = assetDir;
    config.storePath = storePath.string();
    // Counts occurrences instead of testing the value, so that an explicit --seed 0 is honoured
    // and not mistaken for the initial 0.
    if (seedOption->count() > 0) {
        config.seed = seed;
    } else {
        // A player sees new random choices every run; a script always the same.
        config.seed = headless ? 1U : static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    }

    // Order matters: SDL outlives the engine (its sound device and fonts), the engine outlives the hosts.
    engine::sdl::Runtime runtime(options);
    engine::Engine engine(config);
    runtime.installServices(engine);
    GameApp app;

    // The game's host bridge stands on the services of whichever host runs it.
    std::unique_ptr<DesktopHostInstallation> installed;
    // Captures installed and options by reference; both are locals of main and outlive the run
    // calls below.
    const engine::sdl::HostBridge bridge = [&installed, &options](engine::sdl::HostServices* services) {
        if (services != nullptr) {
            installed = std::make_unique<DesktopHostInstallation>(*services, options.dataDir);
        } else {
            installed.reset();
        }
    };
    if (headless) {
        // Reads through installed, so it may be called only after the bridge has installed a host
        // and before it is called with nullptr.
        auto extras = [&installed] { return debugStateJson(installed->host().counts()); };
        return engine::sdl::runScripted(engine, runtime, app, script, extras, bridge);
    }
    const int status = engine::sdl::runInWindow(engine, runtime, app, bridge);
    // kNoWindow is turned into exit status 1 with a message; other statuses pass through
    // unchanged.
    if (status == engine::sdl::kNoWindow) {
        std::cerr << "quorrin: could not open the game window (see the log above)" << std::endl;
        return 1;
    }
    return status;
}
