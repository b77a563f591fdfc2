// Running script commands against the real game on the virtual clock.
#include "engine/sdl/ScriptHost.h"

#include "engine/Engine.h"
#include "engine/EventListener.h"
#include "engine/host/FrameClock.h"
#include "engine/host/Introspection.h"
#include "engine/host/Launch.h"
#include "engine/Log.h"
#include "engine/sdl/InputTranslator.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/TurnPicture.h"
#include "engine/WebLink.h"
#include "engine/host/StopSignal.h"
#include "engine/sdl/StoreNotice.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fcntl.h>
#include <iostream>
#include <unistd.h>
#include <vector>

namespace engine::sdl {

// Plays a script against the game by turning its commands into touches, wheel turns, key events
// and frames. launch() comes first; runFile() then parses lines and hands each command to
// execute(), whose result says whether to go on. Script time passes in frames(), one fixed step
// after another, so a wait takes no longer than the work of its frames. The `quit` flag is shared
// by all of this: a stop signal or requestQuit() sets it, frames() then runs nothing more, and
// execute() reports the end of the run.
struct ScriptHost::Impl {
    Engine& engine;
    Runtime& runtime;
    StateExtras extras;
    std::ostream& out;
    std::ostream& err;
    std::unique_ptr<OffscreenCanvas> canvas;
    DrawList list;
    std::function<void()> observer;
    bool quit = false;

    Impl(Engine& e, Runtime& r, StateExtras x, std::ostream& o, std::ostream& er)
        : engine(e), runtime(r), extras(std::move(x)), out(o), err(er) {}

    // Runs game frames; a stopped frame loop (in the background) runs none, as in the window.
    void frames(long long n) {
        Director& d = engine.director();
        // The conditions are tested before every frame, so a game that stops animating halfway
        // drops the remaining frames; they are not made up later.
        for (long long i = 0; i < n && d.isAnimating() && !quit; ++i) {
            d.step(FrameClock::kStep);
            // The store's retries run on the script's clock, as everything else does here.
            engine.settings().tick(FrameClock::kStep);
            // Called after the step, so the observer sees the state that the frame left behind.
            if (observer) observer();
            if (stopSignal() != 0) quit = true;
        }
    }
    void touch(TouchPhase phase, Vec2 p) { engine.director().touchAtDesign(phase, p); }
    // The mouse wheel turned over a design point, through the window's own input translation.
    void wheel(Vec2 at, double notches) {
        const View* v = engine.director().view();
        const Vec2 pixel = v != nullptr ? v->toPixel(at) : at;
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        e.wheel.preciseY = static_cast<float>(notches);
        // The whole-number field cuts off fractions: half a notch gives 0 here, and only preciseY
        // carries the 0.5.
        e.wheel.y = static_cast<Sint32>(notches);
        e.wheel.mouseX = static_cast<Sint32>(std::lround(pixel.x));
        e.wheel.mouseY = static_cast<Sint32>(std::lround(pixel.y));
        InputTranslator(engine).handle(e);
    }
    bool screenshot(const std::string& path) {
        // Made at the first screenshot and then reused. A canvas that failed is kept as well, so
        // later screenshots fail without another try.
        if (!canvas) {
            const DesktopOptions& o = runtime.options();
            canvas = std::make_unique<OffscreenCanvas>(o.width, o.height, engine, runtime.fonts());
        }
        if (!canvas->ok()) return false;
        list.clear();
        const View* view = engine.director().view();
        const Rect shown = engine.director().shownArea();
        if (view != nullptr && view->upright()) {
            drawTurnPicture(list, engine, runtime.options().turnPicture);
        } else {
            engine.director().render(list);
        }
        // Added after the game or the turn picture, so the notice comes last in the list in both
        // cases.
        addStoreNotice(list, engine.settings(), engine.textMeasurer(), runtime.options().fallbackFont, shown);
        canvas->draw(list, shown);
        return savePng(canvas->surface(), path);
    }
};

ScriptHost::ScriptHost(Engine& engine, Runtime& runtime, StateExtras extras, std::ostream& out, std::ostream& err)
    : impl_(std::make_unique<Impl>(engine, runtime, std::move(extras), out, err)) {}
ScriptHost::~ScriptHost() = default;

bool ScriptHost::launch(Application& app) {
    const DesktopOptions& o = impl_->runtime.options();
    if (!launchGame(impl_->engine, o.title, app)) {
        impl_->err << "the game did not start" << std::endl;
        return false;
    }
    View* view = impl_->engine.director().view();
    // Set before upright() is asked, since the answer depends on the shape. At 480 x 800 the game
    // starts in the background: frames() runs nothing there, and screenshots show the turn
    // picture.
    view->setFrameSize({static_cast<float>(o.width), static_cast<float>(o.height)});
    // As in the window: taller than wide, the game waits behind the turn picture.
    if (view->upright()) impl_->engine.enterBackground();
    return true;
}

// Returns -1 to go on with the next command; 0 or more ends the run with that status: 1 for a
// failed expectation, 2 for a screenshot that could not be saved. `where` only goes into messages.
int ScriptHost::execute(const ScriptCommand& c, const std::string& where) {
    Impl& m = *impl_;
    using K = ScriptCommand::Kind;
    switch (c.kind) {
        case K::Wait:
        case K::Frames: m.frames(c.frames); break;
        case K::Down: m.touch(TouchPhase::Began, c.from); break;
        case K::Move: m.touch(TouchPhase::Moved, c.from); break;
        case K::Up: m.touch(TouchPhase::Ended, c.from); break;
        case K::Tap:
            // A finger rests on the glass for a moment: one frame between press and release.
            m.touch(TouchPhase::Began, c.from);
            // Runs nothing while the game is in the background; press and release then arrive with
            // no frame between them.
            m.frames(1);
            m.touch(TouchPhase::Ended, c.from);
            break;
        case K::Drag: {
            const float dist = c.from.distance(c.to);
            // At least one step, so a drag of no length still sends a move and the divisions below
            // never meet zero.
            const int steps = c.steps > 0 ? c.steps : std::max(1, static_cast<int>(std::ceil(dist / kDragUnitsPerStep)));
            // 0.5 seconds make 30 frames; a negative value means no duration was given, and each
            // move then gets one frame.
            const long long total = c.seconds >= 0 ? std::llround(c.seconds * 60.0) : steps;
            m.touch(TouchPhase::Began, c.from);
            long long ran = 0;
            for (int i = 1; i <= steps; ++i) {
                // Spread the frames evenly over the moves.
                const long long upTo = total * i / steps;
                // Taking differences of the running total loses no frame to rounding: 10 frames
                // over 4 moves make totals of 2, 5, 7 and 10, so 2, 3, 2 and 3 frames are run.
                m.frames(upTo - ran);
                ran = upTo;
                // Reaches 1 at the last step, so the last move arrives where the finger is lifted.
                const float t = static_cast<float>(i) / static_cast<float>(steps);
                m.touch(TouchPhase::Moved, c.from + (c.to - c.from) * t);
            }
            m.touch(TouchPhase::Ended, c.to);
            break;
        }
        case K::Wheel: m.wheel(c.from, c.notches); break;
        case K::KeyBack: m.engine.director().keyReleased(kKeyBack); break;
        case K::Background: m.engine.enterBackground(); break;
        case K::Foreground: m.engine.enterForeground(); break;
        case K::Screenshot:
            if (!m.screenshot(c.argument)) {
                m.err << where << ": could not save the screenshot " << c.argument << std::endl;
                return 2;
            }
            break;
        case K::State:
            // Without an extras callback an empty JSON object takes its place.
            m.out << stateJson(m.engine, m.extras ? m.extras() : std::string("{}")) << std::endl;
            break;
        case K::Tree: m.out << treeJson(m.engine) << std::endl; break;
        case K::ExpectScene: {
            const Scene* top = m.engine.director().runningScene();
            const std::string actual = top != nullptr ? sceneLayerName(*top) : std::string();
            if (actual != c.argument) {
                m.err << where << ": expected scene " << c.argument << ", but the top scene is "
                      << (actual.empty() ? std::string("(none)") : actual) << std::endl;
                return 1;
            }
            break;
        }
        case K::Quit: return 0;
    }
    // A command cut short by `quit` ends the run with 0, as the Quit command does.
    return m.quit ? 0 : -1;
}

namespace {

// One script source for the length of a run: standard input, or the file opened once.
struct ScriptSource {
    int fd = -1;
    bool owned = false;
    explicit ScriptSource(const std::string& path) {
        if (path == "-") {
            fd = STDIN_FILENO;
        } else {
            fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            // Standard input is not owned, so the destructor leaves it open for the rest of the
            // process.
            owned = fd >= 0;
        }
    }
    ~ScriptSource() {
        if (owned) ::close(fd);
    }
    // A copy would close the same descriptor a second time.
    ScriptSource(const ScriptSource&) = delete;
    ScriptSource& operator=(const ScriptSource&) = delete;
};

}  // namespace

int ScriptHost::refuse(const std::string& where, const std::string& message) {
    impl_->err << where << ": " << message << std::endl;
    return 2;
}

// A whole file is checked first: a typo near the end should not cost the run before it. Standard
// input runs line by line as it arrives.
int ScriptHost::runFile(const std::string& path) {
    const bool stream = path == "-";
    const std::string name = stream ? "standard input" : path;
    std::error_code ec;
    // Opening a folder for reading succeeds on POSIX systems and only the read fails, so it is
    // caught here with a clearer message. With the error_code overload a path that cannot be
    // examined does not throw; it goes on to the open below.
    if (!stream && std::filesystem::is_directory(path, ec)) {
        impl_->err << "the script " << path << " is a folder, not a file" << std::endl;
        return 2;
    }
    ScriptSource source(path);
    if (source.fd < 0) {
        impl_->err << "cannot read the script " << path << std::endl;
        return 2;
    }
    struct Parsed {
        ScriptCommand command;
        std::string where;
    };
    std::vector<Parsed> commands;
    ScriptLines lines(source.fd);
    std::string line;
    for (int number = 1;; ++number) {
        const std::string where = name + " line " + std::to_string(number);
        const LineRead read = lines.next(line);
        // Tested before the read's result, so a stop that comes during the wait for input ends the
        // run with 0, whatever the read returned.
        if (stopSignal() != 0) return 0;
        if (read == LineRead::End) break;
        if (read == LineRead::Failed) return refuse(where, "cannot be read (" + lines.error() + ")");
        if (read == LineRead::TooLong) return refuse(where, "is longer than " + std::to_string(kMaxScriptLine) + " characters");
        ScriptLine parsed = parseScriptLine(line);
        if (!parsed.ok()) return refuse(where, parsed.error);
        // A line can be valid and hold no command; it still counts in the line numbers.
        if (!parsed.command) continue;
        if (!stream) {
            // The position is kept with the command, because it may fail long after its line was
            // read.
            commands.push_back({std::move(*parsed.command), where});
            continue;
        }
        const int status = execute(*parsed.command, where);
        // A status from the command wins over a stop signal, so a failed expectation is still
        // reported as 1 when both come together.
        if (status >= 0 || stopSignal() != 0) return status >= 0 ? status : 0;
    }
    // Empty for standard input, whose commands have already run. For a file, nothing has touched
    // the game until here.
    for (const Parsed& p : commands) {
        const int status = execute(p.command, p.where);
        if (status >= 0 || stopSignal() != 0) return status >= 0 ? status : 0;
    }
    return 0;
}

// Takes effect inside a running command: no further frame starts, but a drag still sends its
// remaining moves and the release, so no finger is left down. The flag is never cleared.
void ScriptHost::requestQuit() { impl_->quit = true; }

void ScriptHost::setStepObserver(std::function<void()> observer) { impl_->observer = std::move(observer); }

bool ScriptHost::saveFrame(const std::string& path) { return impl_->screenshot(path); }

// True means the link was accepted, although nothing is opened.
bool ScriptHost::openUrl(const std::string& url) {
    if (!engine::acceptWebLink(url)) return false;
    // Nobody is at the screen in the scripted mode: the link is only reported.
    engine::log("would open %s", url.c_str());
    return true;
}

}  // namespace engine::sdl
