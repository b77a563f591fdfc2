// idle_bench: the game in its real window and frame loop, driven by a script in real time (the
// scripted mode's language: taps, drags and waits become mouse events at those moments). When
// the script has run, it prints "ready" and keeps playing until it is ended (or --stay S runs
// out), so that bench/idle/run.sh can measure its processor time and memory at rest.
//
//   idle_bench --script bench/idle/pause.txt [--data-dir DIR] [--stay 40]
#include "app/GameApp.h"
#include "engine/Engine.h"
#include "engine/host/Introspection.h"
#include "engine/host/Script.h"
#include "engine/sdl/Desktop.h"
#include "engine/sdl/WindowHost.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::ScriptCommand;

// A mouse event at a moment after the start.
struct Timed {
    double at;
    Uint32 type;
    engine::Vec2 design;
};

void addMouse(std::vector<Timed>& out, double at, Uint32 type, engine::Vec2 p) { out.push_back({at, type, p}); }

// The script's input as mouse events on the real clock; returns the time the script ends.
double schedule(const std::vector<ScriptCommand>& commands, std::vector<Timed>& out) {
    double t = 0.0;
    const double frame = 1.0 / 60.0;
    for (const ScriptCommand& c : commands) {
        switch (c.kind) {
            case ScriptCommand::Kind::Wait:
            case ScriptCommand::Kind::Frames: t += static_cast<double>(c.frames) * frame; break;
            case ScriptCommand::Kind::Tap:
                addMouse(out, t, SDL_MOUSEBUTTONDOWN, c.from);
                t += frame * 3;
                addMouse(out, t, SDL_MOUSEBUTTONUP, c.from);
                break;
            case ScriptCommand::Kind::Down: addMouse(out, t, SDL_MOUSEBUTTONDOWN, c.from); break;
            case ScriptCommand::Kind::Move: addMouse(out, t, SDL_MOUSEMOTION, c.from); break;
            case ScriptCommand::Kind::Up: addMouse(out, t, SDL_MOUSEBUTTONUP, c.from); break;
            case ScriptCommand::Kind::Drag: {
                const int steps = c.steps > 0 ? c.steps : 10;
                const double each = (c.seconds >= 0 ? c.seconds : steps * frame) / steps;
                addMouse(out, t, SDL_MOUSEBUTTONDOWN, c.from);
                for (int i = 1; i <= steps; ++i) {
                    t += each;
                    addMouse(out, t, SDL_MOUSEMOTION, c.from + (c.to - c.from) * (static_cast<float>(i) / static_cast<float>(steps)));
                }
                addMouse(out, t, SDL_MOUSEBUTTONUP, c.to);
                break;
            }
            default: break;  // checks and pictures mean nothing here
        }
    }
    return t;
}

void push(const Timed& e, Uint32 window) {
    SDL_Event ev{};
    ev.type = e.type;
    const int x = static_cast<int>(e.design.x), y = static_cast<int>(768.0f - e.design.y);  // a 1024 x 768 window
    if (e.type == SDL_MOUSEMOTION) {
        ev.motion.windowID = window;
        ev.motion.x = x;
        ev.motion.y = y;
        ev.motion.state = SDL_BUTTON_LMASK;
    } else {
        ev.button.windowID = window;
        ev.button.button = SDL_BUTTON_LEFT;
        ev.button.state = e.type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        ev.button.clicks = 1;
        ev.button.x = x;
        ev.button.y = y;
    }
    SDL_PushEvent(&ev);
}

}  // namespace

int main(int argc, char** argv) {
    std::string script, dataDir;
    double stay = 40.0;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--script") script = argv[i + 1];
        if (a == "--data-dir") dataDir = argv[i + 1];
        if (a == "--stay") stay = std::atof(argv[i + 1]);
    }
    std::vector<ScriptCommand> commands;
    if (!script.empty()) {
        std::ifstream in(script);
        if (!in) {
            std::fprintf(stderr, "idle_bench: cannot read %s\n", script.c_str());
            return 2;
        }
        std::string line;
        while (std::getline(in, line)) {
            const engine::ScriptLine parsed = engine::parseScriptLine(line);
            if (parsed.command) commands.push_back(*parsed.command);
        }
    }
    if (dataDir.empty()) dataDir = (std::filesystem::temp_directory_path() / "quorrin-idle-bench").string();
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);

    engine::sdl::DesktopOptions options;
    options.mute = true;
    engine::sdl::Runtime runtime(options);
    engine::EngineConfig config;
    config.assetRoot = QUORRIN_ASSET_DIR;
    config.storePath = dataDir + "/settings.db";
    engine::Engine eng(config);
    runtime.installServices(eng);
    engine::sdl::WindowHost host(eng, runtime);
    GameApp app;
    if (!host.launch(app)) return 1;
    std::printf("renderer %s\n", host.rendererName().c_str());
    std::fflush(stdout);

    std::vector<Timed> events;
    const double end = schedule(commands, events);
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    // Without a GPU and with no renderer asked for, the window is made again without OpenGL, under a later id.
    for (Uint32 id = 1; window == nullptr && id < 8; ++id) window = SDL_GetWindowFromID(id);
    const Uint32 windowId = window != nullptr ? SDL_GetWindowID(window) : 1;
    std::atomic<bool> stop{false};
    std::thread driver([&] {
        const auto start = std::chrono::steady_clock::now();
        auto until = [&](double s) {
            while (!stop && std::chrono::steady_clock::now() - start < std::chrono::duration<double>(s)) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        };
        for (const Timed& e : events) {
            until(e.at);
            if (stop) return;
            push(e, windowId);
        }
        until(end);
        const engine::Scene* top = eng.director().runningScene();  // a glance from another thread, for the log only
        std::printf("ready on %s\n", top != nullptr ? engine::sceneLayerName(*top).c_str() : "?");
        std::fflush(stdout);
        until(end + stay);
        if (stop) return;
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    });
    const int status = host.run();
    stop = true;
    driver.join();
    return status;
}
