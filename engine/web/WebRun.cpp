// Running a program in the page: its services, its frames, and the entries the page's script calls.
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "engine/web/Web.h"
#include "engine/web/WebFit.h"
#include "engine/host/HandOverRecord.h"
#include "engine/web/WebHost.h"
#include "engine/web/WebPage.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>

namespace engine::sdl {

namespace {

// The page's one host: the browser calls the frames and the page's entries with no way to hand
// them an object of ours but this.
WebHost*& pageHost() {
    static WebHost* host = nullptr;
    return host;
}

// Phones vibrate through the page; elsewhere the call does nothing.
class PageVibrator : public Vibrator {
public:
    void vibrate(float seconds) override {
        if (!std::isfinite(seconds) || seconds < 0.0f) seconds = 0.0f;
        engine::log("vibrate %.2f s", static_cast<double>(seconds));
        page::vibrate(std::min(seconds, 5.0f));
    }
};

void runFrame(void* host) { static_cast<WebHost*>(host)->frame(); }

// The program while it starts.
struct PageStart {
    PageProgram program;
    Runtime* runtime = nullptr;
    Engine* engine = nullptr;
    WebHost* host = nullptr;
    int piece = 0;         // the next piece
    bool running = false;  // the last piece is done: the frames run
};

// One piece of the start; false when the game cannot start. The last one starts the frames.
bool startPiece(PageStart& s) {
    switch (s.piece++) {
        case 0:
            s.runtime = s.program.runtime();
            return s.runtime != nullptr;
        case 1:
            s.engine = s.program.engine(*s.runtime);
            if (s.engine == nullptr) return false;
            s.engine->device().setVibrator(std::make_unique<PageVibrator>());
            // Past the first screens, the game's files come in packages the page fetches while it plays.
            s.engine->assets().setGroupArrival([](const std::string& group) { return page::assetGroupArrived(group); });
            return true;
        case 2: {
            Application* app = s.program.application(*s.engine);
            if (app == nullptr) return false;
            // Neither the host nor the bridge is ever taken down: the page ends without telling the program.
            s.host = new WebHost(*s.engine, *s.runtime, std::move(s.program.extras), page::scripted());
            if (s.program.bridge) s.program.bridge(s.host);
            return s.host->launch(*app);
        }
        default:
            if (!s.host->openCanvas()) return false;
            pageHost() = s.host;
            s.running = true;
            // 0 frames a second: one call per browser frame (requestAnimationFrame).
            emscripten_set_main_loop_arg(runFrame, s.host, 0, 0);
            return true;
    }
}

// Each piece in a task of its own (a timer, not a frame: a tab opened behind others starts too).
void nextPiece(void* start) {
    auto* s = static_cast<PageStart*>(start);
    if (!startPiece(*s)) {
        engine::log("the game did not start");
        return;
    }
    if (!s->running) emscripten_async_call(nextPiece, s, 0);
}

}  // namespace

PageRequest pageRequest() {
    PageRequest r;
    r.scripted = page::scripted();
    constexpr unsigned kNone = 0xFFFFFFFFU;
    const unsigned seed = page::seedOr(kNone);
    if (seed != kNone) r.seed = seed;
    r.storeHeldElsewhere = page::storeHeldElsewhere();
    r.stretch = page::fitStretch();
    return r;
}

int runInPage(PageProgram program) {
    emscripten_async_call(nextPiece, new PageStart{std::move(program)}, 0);
    return 0;
}

}  // namespace engine::sdl

// The entries of the page's script (programs/web/page.js).
extern "C" {

/// Runs a script and answers with its JSON result; the text stays valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* quorrin_run_script(const char* text) {
    static std::string answer;
    engine::sdl::WebHost* host = engine::sdl::pageHost();
    if (host == nullptr || text == nullptr) {
        answer = R"({"status":1,"out":[],"err":["the game is not running"]})";
    } else {
        answer = host->runScript(text);
    }
    return answer.c_str();
}

/// The page has unpacked another package of asset files.
EMSCRIPTEN_KEEPALIVE void quorrin_files_arrived() {
    if (engine::sdl::WebHost* host = engine::sdl::pageHost()) host->filesArrived();
}

/// The page's one-writer lock has come to this tab: it re-read the saved progress and this tab
/// now writes, its own kept progress landing as the hand-over `id`. 1 when it writes now.
EMSCRIPTEN_KEEPALIVE int quorrin_store_lock_granted(const char* id) {
    engine::sdl::WebHost* host = engine::sdl::pageHost();
    if (host == nullptr || id == nullptr) return 0;
    host->store().platformLockGranted(id);
    return host->store().health() == engine::SettingsStore::Health::Saving ? 1 : 0;
}

/// The writer takes over the record of a tab that has gone: 1 landed (now or before), 0 try again
/// later, -1 not a record.
EMSCRIPTEN_KEEPALIVE int quorrin_store_take_hand_over(const char* id, const char* record) {
    engine::sdl::WebHost* host = engine::sdl::pageHost();
    if (host == nullptr || id == nullptr || record == nullptr) return 0;
    switch (engine::takeHandOverRecord(host->store(), id, record)) {
        case engine::HandOverResult::Landed: return 1;
        case engine::HandOverResult::TryLater: return 0;
        case engine::HandOverResult::Unreadable: return -1;
    }
    return 0;
}

/// The record of hand-over `id` is gone from the page's keeping: its mark is not needed any more.
EMSCRIPTEN_KEEPALIVE void quorrin_store_forget_hand_over(const char* id) {
    if (engine::sdl::WebHost* host = engine::sdl::pageHost(); host != nullptr && id != nullptr) host->store().forgetHandOver(id);
}

/// The browser's back button.
EMSCRIPTEN_KEEPALIVE void quorrin_back_button() {
    if (engine::sdl::WebHost* host = engine::sdl::pageHost()) host->backButton();
}

}  // extern "C"
