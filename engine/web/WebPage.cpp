// Calls from the program into the page's script, globalThis.backendPage (programs/web/page.js).
#include "engine/web/WebPage.h"

#include <emscripten.h>

namespace {

// clang-format off
EM_JS(void, js_ask_leave, (const char* question, const char* leave, const char* stay), {
    if (globalThis.backendPage) globalThis.backendPage.askLeave(UTF8ToString(question), UTF8ToString(leave), UTF8ToString(stay));
});

EM_JS(void, js_leave, (), {
    if (globalThis.backendPage) globalThis.backendPage.leave();
});

EM_JS(int, js_download, (const char* path, const char* name), {
    if (!globalThis.backendPage) return 0;
    try {
        // The whole file is read into a JavaScript array before the call returns, so saveFrame can
        // delete it right afterwards.
        const bytes = FS.readFile(UTF8ToString(path));
        globalThis.backendPage.download(bytes, UTF8ToString(name));
        // 1 means that the page's script took the bytes without throwing, not that the player kept
        // the file.
        return 1;
    } catch (e) {
        // A file that cannot be read throws too; caught here, it becomes a 0 that saveFrame passes
        // on as false.
        console.error("could not offer the download: " + e);
        return 0;
    }
});

EM_JS(void, js_open_tab, (const char* url), {
    // With noopener the browser hands back no window even when the tab opened: nothing to check.
    window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
});

EM_JS(void, js_vibrate, (int ms), {
    if (navigator.vibrate) navigator.vibrate(ms);
});

EM_JS(void, js_store_written, (), {
    if (globalThis.backendPage) globalThis.backendPage.storeWritten();
});

// The entry is tested as well as the object, so a page script without storeOwed is passed over
// instead of throwing.
EM_JS(void, js_store_owed, (const char* record), {
    if (globalThis.backendPage && globalThis.backendPage.storeOwed) globalThis.backendPage.storeOwed(UTF8ToString(record));
});

EM_JS(void, js_progress_not_kept, (const char* reason, int anotherTab), {
    if (globalThis.backendPage) globalThis.backendPage.progressNotKept(UTF8ToString(reason), anotherTab !== 0);
});

EM_JS(int, js_store_held_elsewhere, (), {
    return globalThis.backendPage && globalThis.backendPage.storeHeldElsewhere() ? 1 : 0;
});

// Only the presence of the key counts: "?script=0" asks for a script just as "?script" does.
EM_JS(int, js_scripted, (), {
    return new URLSearchParams(location.search).has("script") ? 1 : 0;
});

// The result is a double because -1, for no usable seed, must fit beside the full unsigned range.
// "0042" gives 42; "4294967296" passes the length and digit tests but is one over the limit and
// gives -1.
EM_JS(double, js_seed, (), {
    const text = new URLSearchParams(location.search).get("seed");
    // Decimal digits only, as the desktop's --seed takes them.
    if (text === null || text.length < 1 || text.length > 10 || /[^0-9]/.test(text)) return -1;
    const n = Number(text);
    return n <= 4294967295 ? n : -1;
});

EM_JS(void, js_frame_drawn, (), {
    if (globalThis.backendPage) globalThis.backendPage.frameDrawn();
});

EM_JS(int, js_asset_group_arrived, (const char* group), {
    if (!globalThis.backendPage || !globalThis.backendPage.assetGroupArrived) return 1;
    return globalThis.backendPage.assetGroupArrived(UTF8ToString(group)) ? 1 : 0;
});
// clang-format on

}  // namespace

namespace engine::sdl::page {

// UTF8ToString copies each text during the call, so the page may keep its dialog open after these
// strings are gone.
void askLeave(const std::string& question, const std::string& leaveAnswer, const std::string& stayAnswer) {
    js_ask_leave(question.c_str(), leaveAnswer.c_str(), stayAnswer.c_str());
}
void leave() { js_leave(); }
bool download(const std::string& path, const std::string& name) { return js_download(path.c_str(), name.c_str()) != 0; }
void openTab(const std::string& url) { js_open_tab(url.c_str()); }
// Adding 0.5 before the cast, which cuts off the fraction, rounds to the nearest millisecond:
// 0.0996 s becomes 100, not 99. That holds for values from zero up, and PageVibrator passes 0 to 5
// seconds.
void vibrate(float seconds) { js_vibrate(static_cast<int>(seconds * 1000.0f + 0.5f)); }
void storeWritten() { js_store_written(); }
void storeOwed(const std::string& record) { js_store_owed(record.c_str()); }
void progressNotKept(const std::string& reason, bool anotherTab) { js_progress_not_kept(reason.c_str(), anotherTab ? 1 : 0); }
bool storeHeldElsewhere() { return js_store_held_elsewhere() != 0; }
bool scripted() { return js_scripted() != 0; }

unsigned seedOr(unsigned fallback) {
    const double seed = js_seed();
    // The sign is tested before the cast, since converting a negative double to unsigned is
    // undefined in C++.
    return seed >= 0 ? static_cast<unsigned>(seed) : fallback;
}

// WebHost::frame calls this only when showFrame has drawn, so a still screen sends the page
// nothing.
void frameDrawn() { js_frame_drawn(); }
bool assetGroupArrived(const std::string& group) { return js_asset_group_arrived(group.c_str()) != 0; }

}  // namespace engine::sdl::page
