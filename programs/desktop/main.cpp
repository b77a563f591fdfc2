// quorrin: the desktop program. Plays the game in a window (mouse or touch screen, music and
// effects), or, with --headless --script, runs it without a window driven by a script.
#include "app/GameApp.h"
#include "app/ProgramSetup.h"
#include "common/GameConstants.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/sdl/Desktop.h"
#include "programs/desktop/AssetLocator.h"
#include "programs/desktop/ProgressReset.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// "WxH" with two plain decimal numbers, each 64 to 16384; anything else (a sign, blanks, a number
// too large for an int) is refused rather than wrapped.
bool parseSize(const std::string& text, int& w, int& h) {
    const size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    const auto whole = [](std::string_view part, int& out) {
        if (part.empty() || part.size() > 5) return false;
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), out);
        return ec == std::errc() && end == part.data() + part.size() && out >= 64 && out <= 16384;
    };
    const std::string_view all(text);
    return whole(all.substr(0, x), w) && whole(all.substr(x + 1), h);
}

constexpr int kUsageStatus = 2;  // a command line that is not understood

constexpr const char* kLicence =
    "Copyright 2026 The Quorrin developers.\n"
    "The program: GPL-3.0-or-later (GNU General Public License, version 3 or later).\n"
    "Its pictures and sounds: CC-BY-SA-4.0. The font, Comic Neue: OFL-1.1.\n"
    "This is free software: you are free to change and share it. There is NO WARRANTY.";

// The window's own settings live beside the progress, in a file of their own.
constexpr const char* kWindowStateFile = "window.ini";
constexpr const char* kWindowIcon = "quorrin-128.png";  // in the assets' icons folder

std::string lookList(const std::vector<fs::path>& candidates) {
    std::string text;
    for (const fs::path& c : candidates) text += "\n  " + c.string();
    return text;
}

// Says that the game cannot start without its pictures, on the terminal and, with a display, in a box.
int noAssets(const std::vector<fs::path>& candidates, bool headless) {
    const std::string text = "The game's pictures and sounds were not found. Looked in:" + lookList(candidates) +
                             "\nReinstall Quorrin, or start it with --assets FOLDER.";
    std::cerr << "quorrin: " << text << std::endl;
    if (!headless) engine::sdl::showErrorBox("Quorrin", text);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Quorrin: seven bee games for young children.\n"
                 "In the window: mouse or touch to play, Escape or Backspace for back, F11 for full screen.",
                 "quorrin"};
    cli.set_version_flag("--version", std::string("quorrin ") + QUORRIN_VERSION + "\n" + kLicence);
    std::string dataDir, assetDir, size = "1024x768", script, fit = "shape";
    bool fullscreen = false, mute = false, headless = false, reset = false, yes = false;
    const std::vector<fs::path> candidates = assetCandidates(engine::sdl::programDirectory());
    const fs::path defaultStore = engine::SettingsStore::defaultPath("quorrin");
    cli.footer("Assets are looked for in, in order (--assets overrides):" + lookList(candidates) +
               "\nProgress is saved in " + defaultStore.string() + " (with --data-dir: settings.db in that folder);\n"
               "the window's size and full screen are kept beside it in " + kWindowStateFile +
               ".\nquorrin --reset-progress deletes the saved progress.");
    // An empty folder name would quietly mean the default folder (or the working one): refused.
    const CLI::Validator notEmpty([](std::string& s) { return s.empty() ? std::string("an empty folder name is no folder") : std::string(); },
                                  "FOLDER");
    cli.add_option("--data-dir", dataDir, "folder of the saved progress (default: " + defaultStore.parent_path().string() + ")")
        ->type_name("FOLDER")
        ->check(notEmpty);
    auto* assetOption = cli.add_option("--assets", assetDir, "folder of the pictures, sounds and fonts")
        ->type_name("FOLDER")
        ->check(CLI::ExistingDirectory.description(""));
    // Read here in plain decimal: CLI11's own conversion would also take "0x10" as 16 and "010" as 8.
    std::string seedText;
    const CLI::Validator decimal([](std::string& s) {
        uint32_t v = 0;
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        const bool whole = !s.empty() && ec == std::errc() && end == s.data() + s.size();
        return whole ? std::string() : std::string("expected a decimal number from 0 to 4294967295");
    }, "N");
    auto* seedOption = cli.add_option("--seed", seedText, "seed of the random source (default: 1 with --headless, else the clock)")
        ->type_name("N")
        ->check(decimal);
    bool windowed = false;
    auto* fullscreenFlag = cli.add_flag("--fullscreen", fullscreen, "start in full screen (default: as the game was left)");
    auto* windowedFlag = cli.add_flag("--windowed", windowed, "start in a window (default: as the game was left)");
    cli.add_flag("--reset-progress", reset, "delete the saved progress after asking, then exit");
    cli.add_flag("--yes", yes, "with --reset-progress: do not ask");
    auto* sizeOption = cli.add_option("--size", size, "a window of this size in screen points, e.g. 1280x720 (default: as the game was left)")
        ->type_name("WxH")
        ->check(CLI::Validator([](std::string& s) {
            int w = 0, h = 0;
            return parseSize(s, w, h) ? std::string() : std::string("expected WxH, each 64 to 16384, e.g. 1280x720");
        }, ""));
    cli.add_option("--fit", fit, "shape: every picture as drawn, the scenery reaching every edge (default);\n"
                                 "stretch: the 1024 x 768 layout stretched to the window, each axis on its own")
        ->type_name("shape|stretch")
        ->check(CLI::IsMember({"shape", "stretch"}).description(""));
    cli.add_flag("--mute", mute, "no sound");
    auto* headlessFlag = cli.add_flag("--headless", headless, "no window: run the game driven by --script (for tests)");
    auto* scriptOption = cli.add_option("--script", script,
        "with --headless: the script to run, or - for standard input read line by line.\n"
        "Commands, one a line (# comments):\n"
        "  wait S | frames N | down X Y | move X Y | up X Y | tap X Y\n"
        "  drag X1 Y1 X2 Y2 [steps] [seconds] | wheel X Y NOTCHES (up positive) | key back\n"
        "  background | foreground\n"
        "  screenshot FILE.png | state | tree | expect scene NAME | quit\n"
        "X and Y are design units (1024 x 768, origin bottom-left). Exit status: 0 done, 1 a failed\n"
        "expect, 2 a bad line.")
        ->type_name("FILE");
    try {
        cli.parse(argc, argv);
        if ((headlessFlag->count() > 0) != (scriptOption->count() > 0))
            throw CLI::ValidationError(std::string("--headless and --script go together: give both or neither"));
        if (fullscreenFlag->count() > 0 && windowedFlag->count() > 0)
            throw CLI::ValidationError(std::string("--fullscreen and --windowed ask for opposite things: give one"));
    } catch (const CLI::ParseError& e) {
        // --help and --version end here too, with status 0; a command line not understood is 2.
        return cli.exit(e) == 0 ? 0 : kUsageStatus;
    }

    const fs::path storePath = dataDir.empty() ? defaultStore : fs::path(dataDir) / "settings.db";
    if (reset) return resetProgress(storePath, yes, std::cin, std::cout, std::cerr);
    if (assetOption->count() == 0) {
        const std::optional<fs::path> found = findAssetFolder(candidates);
        if (!found) return noAssets(candidates, headless);
        assetDir = found->string();
    } else if (!isAssetFolder(assetDir)) {
        return noAssets({fs::path(assetDir)}, headless);  // a folder, but not of the game's pictures
    }

    engine::sdl::DesktopOptions options;
    describeProgram(options, programWords(false));
    options.turnPicture = kTurnPicture;
    // Pictures a child can answer in the window's notices: the pause screen's green play button
    // stays (and says OK), the red cross quits; on the instruction screen's board.
    options.noticeBoard = "ZQ_IS_pop.png";
    options.stayPicture = "ZQ_PS_resume.png";
    options.quitPicture = "UHN_close.png";
    options.headless = headless;
    options.mute = mute || headless;
    options.dataDir = storePath.parent_path().string();
    options.iconPath = (fs::path(assetDir) / "icons" / kWindowIcon).string();
    if (!headless) {
        // The window comes back as it was left, unless the command line says otherwise.
        options.windowStatePath = (fs::path(options.dataDir) / kWindowStateFile).string();
        const engine::WindowState left = engine::loadWindowState(options.windowStatePath).value_or(engine::WindowState{});
        options.fullscreen = fullscreenFlag->count() > 0 ? true : windowedFlag->count() > 0 ? false : left.fullscreen;
        options.width = left.width;
        options.height = left.height;
        options.maximized = left.maximized;
    }
    if (sizeOption->count() > 0) {
        // A size asks for a window of that size: not full screen (unless asked too), not maximized.
        parseSize(size, options.width, options.height);
        options.maximized = false;
        options.fullscreen = fullscreen;
    }

    engine::EngineConfig config;
    config.assetRoot = assetDir;
    config.storePath = storePath.string();
    std::optional<uint32_t> seed;
    if (seedOption->count() > 0) std::from_chars(seedText.data(), seedText.data() + seedText.size(), seed.emplace());
    config.seed = runSeed(seed, headless);

    // Order matters: SDL outlives the engine (its sound device and fonts), the engine outlives the hosts.
    engine::sdl::Runtime runtime(options);
    if (!headless && !runtime.hasVideo()) {
        // Before the store is opened: nothing is made in the data folder of a game that cannot show.
        std::cerr << "quorrin: there is no display to show the game on; start it from a desktop session "
                     "(DISPLAY or WAYLAND_DISPLAY names the display)" << std::endl;
        return 1;
    }
    // One game per data folder and desktop: a second start shows the window already open.
    std::unique_ptr<engine::sdl::OneCopy> copy;
    if (!headless) {
        copy = std::make_unique<engine::sdl::OneCopy>("quorrin", options.dataDir);
        if (!copy->first()) {
            if (copy->wakeFirst(10.0)) {
                std::cout << "quorrin: the game is already open on " << options.dataDir << "; its window was brought to the front"
                          << std::endl;
                return 0;
            }
            engine::log("the game already open on %s did not answer; starting a second copy", options.dataDir.c_str());
        }
    }

    engine::Engine engine(config);
    runtime.installServices(engine);
    GameApp app(fit == "stretch" ? engine::ResolutionPolicy::ExactFit : engine::ResolutionPolicy::KeepShape);

    // The game's host bridge stands on the services of whichever host runs it.
    ProgramHost host(options.dataDir);
    if (headless) return engine::sdl::runScripted(engine, runtime, app, script, host.stateExtras(), host.bridge());
    const int status = engine::sdl::runInWindow(engine, runtime, app, host.bridge(), copy.get());
    if (status == engine::sdl::kNoWindow) {
        std::cerr << "quorrin: could not open the game window (see the log above)" << std::endl;
        return 1;
    }
    return status;
}
