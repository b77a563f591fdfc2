// idle_bench: the game in its real window and frame loop, driven by a script in real time (the
// scripted mode's language: taps, drags and waits become mouse events at those moments). When
// the script has run, it prints "ready" and keeps playing until it is ended (or --stay S runs
// out), so that bench/idle/run.sh can measure its processor time and memory at rest. With
// --screens it also prints, for each screen it went through, the processor time taken while that
// screen was up (all threads, per second of the screen) and the longest pass of the frame loop,
// and the same for the screen the script ends on, from the script's end until that screen changes
// ("held": a game in play until its result shows).
// It drives the loop itself with the host's public passes, so the same source builds against an
// older engine (bench/idle/run.sh builds the baseline that way).
//
//   idle_bench --script bench/idle/pause.txt [--data-dir DIR] [--stay 40] [--screens] [--slow MS]
#include "app/GameApp.h"
#include "engine/Engine.h"
#include "engine/Layer.h"
#include "engine/host/Introspection.h"
#include "engine/host/Script.h"
#include "engine/sdl/Desktop.h"
#include "engine/sdl/WindowHost.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ctime>
#include <fstream>
#include <map>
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
            case ScriptCommand::Kind::KeyBack:
                out.push_back({t, SDL_KEYDOWN, {}});
                t += frame * 3;
                out.push_back({t, SDL_KEYUP, {}});
                break;
            default: break;  // checks and pictures mean nothing here
        }
    }
    return t;
}

void push(const Timed& e, Uint32 window) {
    SDL_Event ev{};
    ev.type = e.type;
    if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) {
        ev.key.windowID = window;
        ev.key.state = e.type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        ev.key.keysym.sym = SDLK_ESCAPE;
        ev.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
        SDL_PushEvent(&ev);
        return;
    }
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

double processSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The screen as the tour names it: the scene at the bottom of the stack, the popups over it (the
// scenes pushed on it and the screens' layers added to its own, as a game adds its result), a
// fade. Named again only when one of them changed: naming a scene walks it, which would count.
class ScreenNamer {
public:
    const std::string& operator()(engine::Director& d) {
        const std::vector<engine::Scene*> stack = d.sceneStack();
        const engine::Scene* bottom = stack.empty() ? nullptr : stack.front();
        const engine::Scene* top = stack.empty() ? nullptr : stack.back();
        addedLayers(bottom, added_);
        if (bottom == bottom_ && top == top_ && d.isFading() == fading_ && added_ == named_ && !name_.empty()) return name_;
        bottom_ = bottom, top_ = top, fading_ = d.isFading(), named_ = added_;
        name_ = bottom == nullptr ? "(none)" : engine::sceneLayerName(*bottom);
        for (const engine::Node* layer : added_) name_ += std::string(" + ") + layer->className();
        if (top != bottom) name_ += " + " + engine::sceneLayerName(*top);
        if (fading_) name_ += " (fade in)";
        return name_;
    }

private:
    // The screens' layers inside the scene's own screen layer.
    static void addedLayers(const engine::Scene* scene, std::vector<const engine::Node*>& out) {
        out.clear();
        if (scene == nullptr) return;
        for (const auto& child : scene->children()) {
            if (!engine::isScreenLayer(*child)) continue;
            for (const auto& inner : child->children()) {
                if (engine::isScreenLayer(*inner)) out.push_back(inner.get());
            }
            return;
        }
    }

    const engine::Scene* bottom_ = nullptr;
    const engine::Scene* top_ = nullptr;
    bool fading_ = false;
    std::vector<const engine::Node*> added_, named_;
    std::string name_;
};

struct ScreenFigures {
    int order = 0;
    double cpu = 0.0, wall = 0.0, worst = 0.0;
    long passes = 0;
    // The worst pass in parts (events, steps, drawing, presenting), where the host tells them.
    double parts[4] = {-1.0, -1.0, -1.0, -1.0};
};

// The last pass's parts where the host times them (an older host does not: all -1).
template <class Host>
void passParts(const Host& host, double (&out)[4]) {
    if constexpr (requires { host.lastPassParts(); }) {
        const auto p = host.lastPassParts();
        out[0] = p.events, out[1] = p.steps, out[2] = p.drawing, out[3] = p.present;
    }
}

// The host's own wait where it has one; an older host's loop otherwise (sleep to the next step).
template <class Host>
void waitForNextPass(Host& host) {
    if constexpr (requires { host.waitForNextPass(); }) {
        host.waitForNextPass();
    } else if (host.secondsToNextStep() > 0.0) {
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(host.secondsToNextStep() * 1000.0)));
    }
}

// The screen the script left the game on, from then until it changes (a game until its result).
struct HeldScreen {
    std::string name;
    ScreenFigures figures;
    bool over = false;
};

// The frame loop, timed pass by pass and screen by screen; from `ready` on, the screen then up.
int runMeasured(engine::sdl::WindowHost& host, engine::Director& director, std::map<std::string, ScreenFigures>& screens,
                double slow, const std::atomic<bool>& ready, HeldScreen& held) {
    ScreenNamer screenName;
    const double start = wallSeconds();
    std::string last;
    for (;;) {
        const std::string name = screenName(director);
        if (name != last) {
            // The way through the tour, for finding where a run went another way than the script.
            std::fprintf(stderr, "at %.2f s: %s\n", wallSeconds() - start, name.c_str());
            last = name;
        }
        if (ready && held.name.empty()) held.name = name;
        if (!held.name.empty() && name != held.name) held.over = true;
        const double wall0 = wallSeconds(), cpu0 = processSeconds();
        const bool more = host.runOnce();
        const double pass = wallSeconds() - wall0;
        waitForNextPass(host);
        ScreenFigures& f = screens.try_emplace(name, ScreenFigures{static_cast<int>(screens.size())}).first->second;
        double parts[4] = {};
        if (pass > f.worst || (slow > 0 && pass > slow)) {
            passParts(host, parts);
            if (slow > 0 && pass > slow) {
                std::fprintf(stderr, "slow %.2f s: %.1f ms on %s (events %.1f, steps %.1f, drawing %.1f, present %.1f)\n",
                             wallSeconds() - start, pass * 1000.0, name.c_str(), parts[0] * 1000.0, parts[1] * 1000.0,
                             parts[2] * 1000.0, parts[3] * 1000.0);
            }
        }
        for (ScreenFigures* figures : {&f, !held.name.empty() && !held.over ? &held.figures : nullptr}) {
            if (figures == nullptr) continue;
            figures->cpu += processSeconds() - cpu0;
            figures->wall += wallSeconds() - wall0;
            if (pass > figures->worst) {
                figures->worst = pass;
                std::copy(std::begin(parts), std::end(parts), figures->parts);
            }
            ++figures->passes;
        }
        if (!more) return 0;
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string script, dataDir;
    double stay = 40.0;
    bool perScreen = false;
    double slow = 0.0;  // --slow MS: each pass longer than that is listed on the standard error
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool valued = i + 1 < argc;
        if (a == "--screens") perScreen = true;
        if (a == "--script" && valued) script = argv[++i];
        if (a == "--data-dir" && valued) dataDir = argv[++i];
        if (a == "--stay" && valued) stay = std::atof(argv[++i]);
        if (a == "--slow" && valued) slow = std::atof(argv[++i]) / 1000.0;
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
    std::atomic<bool> stop{false}, ready{false};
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
        ready = true;
        until(end + stay);
        if (stop) return;
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    });
    std::map<std::string, ScreenFigures> screens;
    HeldScreen held;
    const int status = perScreen ? runMeasured(host, eng.director(), screens, slow, ready, held) : host.run();
    stop = true;
    driver.join();
    std::vector<std::pair<std::string, ScreenFigures>> ordered(screens.begin(), screens.end());
    std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.second.order < b.second.order; });
    for (const auto& [name, f] : ordered) {
        std::printf("screen\t%s\t%.2f\t%.2f\t%.1f\t%ld\t%.1f/%.1f/%.1f/%.1f\n", name.c_str(),
                    f.wall > 0 ? 100.0 * f.cpu / f.wall : 0.0, f.worst * 1000.0, f.wall, f.passes, f.parts[0] * 1000.0,
                    f.parts[1] * 1000.0, f.parts[2] * 1000.0, f.parts[3] * 1000.0);
    }
    if (perScreen && !held.name.empty()) {
        const ScreenFigures& f = held.figures;
        std::printf("held\t%s\t%.2f\t%.2f\t%.1f\t%ld\n", held.name.c_str(), f.wall > 0 ? 100.0 * f.cpu / f.wall : 0.0,
                    f.worst * 1000.0, f.wall, f.passes);
    }
    if (perScreen) {
        // The peak resident memory of the whole run.
        std::ifstream proc("/proc/self/status");
        for (std::string line; std::getline(proc, line);) {
            if (line.rfind("VmHWM:", 0) == 0) std::printf("peak\t%s\n", line.substr(6).c_str());
        }
    }
    std::fflush(stdout);
    return status;
}
