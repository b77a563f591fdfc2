// The canvas, its renderer and the browser's frames.
#include "engine/web/WebHost.h"

#include "engine/Engine.h"
#include "engine/FrameDiff.h"
#include "engine/host/CanvasBuffer.h"
#include "engine/host/FrameClock.h"
#include "engine/host/Launch.h"
#include "engine/Log.h"
#include "engine/sdl/FrameRenderer.h"
#include "engine/sdl/InputTranslator.h"
#include "engine/sdl/PauseReasons.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/ScriptHost.h"
#include "engine/sdl/Surface.h"
#include "engine/web/Web.h"
#include "engine/web/WebFit.h"
#include "engine/host/HandOverRecord.h"
#include "engine/web/WebPage.h"
#include "engine/WebLink.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine::sdl {

struct WebHost::Impl {
    Engine& engine;
    Runtime& runtime;
    StateExtras extras;
    const bool scripted;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<FrameRenderer> frame;
    DrawList list;
    DrawList onCanvas;     // the frame the canvas shows now
    bool redrawAll = true; // the next frame is drawn whatever it holds (first frame, resize, shown again)
    InputTranslator input;
    FrameClock clock;
    bool background = false;  // the game is in the background (a hidden tab, or an upright screen)
    PauseReasons paused;
    double lastTick = 0;
    Size css;              // the canvas's size on the page when the buffer was last sized
    double ratio = 0;      // the device pixel ratio then
    std::ostringstream scriptOut;
    std::ostringstream scriptErr;
    std::unique_ptr<ScriptHost> script;
    std::string owedSaid;  // the record of owed progress the page was last given

    Impl(Engine& e, Runtime& r, StateExtras x, bool s) : engine(e), runtime(r), extras(std::move(x)), scripted(s), input(e) {}
    ~Impl() {
        frame.reset();  // its textures belong to the renderer
        if (renderer != nullptr) SDL_DestroyRenderer(renderer);
        if (window != nullptr) SDL_DestroyWindow(window);
    }

    bool open();
    void handle(const SDL_Event& e);
    void toBackground();
    void toForeground();
    void pauseFor(PauseReasons::Reason reason, bool on);
    void watchVisibility();
    static EM_BOOL onVisibility(int type, const EmscriptenVisibilityChangeEvent* e, void* impl);
    void updateFrameSize();
    bool pageChanged() const;
    void buildList();
    void drawList();
    void drawFrame();
    bool showFrame();
    void tellOwed();
};

namespace {

double nowSeconds() { return emscripten_get_now() / 1000.0; }

// Time a browser frame may spend decoding new pictures before it leaves the rest to the next.
constexpr double kPictureSeconds = 0.008;

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

}  // namespace

bool WebHost::Impl::open() {
    const std::string title = surfaceTitle(engine, runtime.options().title);
    // The page sizes the canvas (the whole browser window); SDL follows it when it is resizable.
    // Without SDL's high-DPI mode its window is the canvas's buffer, pixel for pixel, which
    // updateFrameSize sizes: SDL would make it the page size times the pixel ratio.
    const Uint32 flags = SDL_WINDOW_RESIZABLE;
    // The canvas is the picture itself: opaque, so that the browser puts it on the page without
    // blending (about a fifth of the page's drawing time on a tablet), and without the depth and
    // stencil buffers a 2D renderer never uses.
    SurfaceAttributes canvas = engine.surfaceAttributes();
    canvas.alpha = 0;
    canvas.depth = 0;
    canvas.stencil = 0;
    window = openGlWindow(canvas, title, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                          static_cast<int>(kDefaultDesignSize.width), static_cast<int>(kDefaultDesignSize.height), flags);
    if (window == nullptr) {
        engine::log("could not open the canvas: %s", SDL_GetError());
        return false;
    }
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (renderer == nullptr) {
        engine::log("no WebGL renderer (%s); drawing in software", SDL_GetError());
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr) {
        engine::log("could not create a renderer: %s", SDL_GetError());
        return false;
    }
    frame = std::make_unique<FrameRenderer>(renderer, engine, runtime.fonts());
    updateFrameSize();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    engine::log("canvas %.0fx%.0f at pixel ratio %.2f, buffer %dx%d, renderer %s", static_cast<double>(css.width),
                static_cast<double>(css.height), ratio, w, h, info.name);
    return true;
}

// The canvas keeps its size on the page; its buffer (SDL's window) holds what the pictures
// have, and the browser scales it up. The view measures the canvas in CSS pixels, as the safe
// insets and the least size of a button are measured; SDL's mouse positions come in the buffer's
// pixels and are scaled back.
void WebHost::Impl::updateFrameSize() {
    redrawAll = true;
    css = page::canvasCssSize();
    ratio = page::pixelRatio();
    View* v = engine.director().view();
    const Size buffer = canvasBuffer(css, ratio, v != nullptr ? v->designSize() : kDefaultDesignSize);
    const int bw = static_cast<int>(buffer.width), bh = static_cast<int>(buffer.height);
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    // SDL sizes the canvas's buffer to it and tells its renderer (SIZE_CHANGED, whose handling
    // comes back here and finds nothing to change).
    if (w != bw || h != bh) SDL_SetWindowSize(window, bw, bh);
    if (css.width > 0 && css.height > 0) input.setMouseScale({css.width / buffer.width, css.height / buffer.height});
    if (v == nullptr) return;
    v->setFrameSize(css.width > 0 && css.height > 0 ? css : buffer);
    v->setSafeInsets(page::safeInsets());
    // An upright screen: the page shows its turn picture over the canvas, the game pauses behind it.
    pauseFor(PauseReasons::Upright, v->upright());
}

// A new pixel ratio (the page zoomed, the window on another screen) may come without a resize
// event, and SDL passes on no resize that ends at its window's current size.
bool WebHost::Impl::pageChanged() const {
    const Size now = page::canvasCssSize();
    return now != css || page::pixelRatio() != ratio;
}

void WebHost::Impl::toBackground() { pauseFor(PauseReasons::Hidden, true); }

void WebHost::Impl::toForeground() { pauseFor(PauseReasons::Hidden, false); }

void WebHost::Impl::pauseFor(PauseReasons::Reason reason, bool on) {
    if (!applyPauseChange(paused.set(reason, on), engine, input, clock)) return;
    background = paused.any();
    lastTick = nowSeconds();
    redrawAll = true;  // shown again: drawn whatever the canvas held
}

// Runs inside the browser's visibilitychange event itself: a hidden tab gets no frames, so the
// game's clock and sound stop here and not at some later frame.
EM_BOOL WebHost::Impl::onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* impl) {
    auto* m = static_cast<Impl*>(impl);
    if (e->hidden != 0) {
        m->toBackground();
    } else {
        m->toForeground();
    }
    return EM_FALSE;
}

void WebHost::Impl::watchVisibility() {
    emscripten_set_visibilitychange_callback(this, EM_FALSE, onVisibility);
    // A page opened in a tab behind others starts hidden.
    EmscriptenVisibilityChangeEvent now{};
    if (emscripten_get_visibility_status(&now) == EMSCRIPTEN_RESULT_SUCCESS && now.hidden != 0) toBackground();
}

void WebHost::Impl::handle(const SDL_Event& e) {
    if (e.type == SDL_WINDOWEVENT) {
        switch (e.window.event) {
            case SDL_WINDOWEVENT_RESIZED:
            case SDL_WINDOWEVENT_SIZE_CHANGED: updateFrameSize(); break;
            // Hiding and showing are taken from the page's own event (watchVisibility): SDL's
            // copies of it wait in its queue for the next browser frame, which a hidden tab never
            // gets. A page that only lost the keyboard still shows.
            case SDL_WINDOWEVENT_FOCUS_LOST: input.cancelTouch(); break;
            default: break;
        }
        return;
    }
    // The sound device opens at the first touch or key: the browser plays nothing before one,
    // and opening it (the page's AudioContext) would hold up the first frame.
    if (e.type == SDL_FINGERDOWN || e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_KEYDOWN) runtime.openSound(engine);
    // A game in the background hears nothing, as on a phone.
    if (!background) input.handle(e);
}

void WebHost::Impl::buildList() {
    list.clear();
    engine.director().render(list);
}

void WebHost::Impl::drawList() {
    frame->draw(list, engine.director().shownArea());
}

void WebHost::Impl::drawFrame() {
    buildList();
    drawList();
}

// A still frame is not drawn again: a canvas nobody draws on keeps showing its last picture, so
// a still screen costs the phone nothing but the step.
bool WebHost::Impl::showFrame() {
    buildList();
    if (!redrawAll && sameFrame(list, onCanvas)) return false;
    // New pictures (a scene's first frame) are decoded in this browser frame and drawn in the
    // next: the canvas keeps showing what it showed meanwhile.
    if (!frame->loadPictures(list, kPictureSeconds)) return false;
    drawList();
    SDL_RenderPresent(renderer);
    std::swap(onCanvas, list);
    redrawAll = false;
    return true;
}

// While another tab writes, the page keeps what this one owes, so that it outlives the tab: told
// after every frame or script in which it changed (it changes only inside them).
void WebHost::Impl::tellOwed() {
    std::string record = owedRecord(engine.settings());
    if (record == owedSaid) return;
    owedSaid = std::move(record);
    page::storeOwed(owedSaid);
}

WebHost::WebHost(Engine& engine, Runtime& runtime, StateExtras extras, bool scripted)
    : impl_(std::make_unique<Impl>(engine, runtime, std::move(extras), scripted)) {}
WebHost::~WebHost() = default;

bool WebHost::launch(Application& app) {
    if (!impl_->runtime.hasVideo()) {
        engine::log("no canvas to draw on");
        return false;
    }
    if (!launchGame(impl_->engine, impl_->runtime.options().title, app)) {
        engine::log("the game did not start");
        return false;
    }
    // The one notice of a run that will not save, as the desktop's message box: the page says it.
    const SettingsStore& store = impl_->engine.settings();
    if (!store.problem().empty()) page::progressNotKept(store.problem(), store.health() == SettingsStore::Health::AnotherWriter);
    return true;
}

bool WebHost::openCanvas() {
    if (!impl_->open()) return false;
    impl_->lastTick = nowSeconds();
    impl_->watchVisibility();
    return true;
}

void WebHost::frame() {
    Impl& m = *impl_;
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) m.handle(e);
    if (m.pageChanged()) m.updateFrameSize();

    Director& director = m.engine.director();
    const double now = nowSeconds();
    if (!m.scripted && director.isAnimating()) {
        const int steps = m.clock.advance(now - m.lastTick);
        for (int i = 0; i < steps && director.isAnimating(); ++i) director.step(FrameClock::kStep);
    } else {
        m.clock.reset();
    }
    // Unsaved progress is tried again on real time, while the tab is hidden too.
    if (!m.scripted) m.engine.settings().tick(now - m.lastTick);
    m.lastTick = now;

    if (m.showFrame()) page::frameDrawn();
    m.tellOwed();
}

std::string WebHost::runScript(const std::string& text) {
    Impl& m = *impl_;
    if (!m.script) m.script = std::make_unique<ScriptHost>(m.engine, m.runtime, m.extras, m.scriptOut, m.scriptErr);
    // The desktop's own reader, so that a script reads and answers exactly as it does there.
    const std::string path = std::string(kPageScratchDir) + "/script.txt";
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << text;
    }
    const int status = m.script->runFile(path);
    std::error_code ec;
    std::filesystem::remove(path, ec);
    nlohmann::json answer = {{"status", status}, {"out", lines(m.scriptOut.str())}, {"err", lines(m.scriptErr.str())}};
    m.scriptOut.str({});
    m.scriptErr.str({});
    m.tellOwed();
    return answer.dump();
}

void WebHost::backButton() {
    // Through SDL's queue, as a key the page saw pressed and released: the same path as Escape.
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = SDLK_AC_BACK;
    e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    SDL_PushEvent(&e);
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    SDL_PushEvent(&e);
}

void WebHost::filesArrived() { impl_->engine.audio().filesArrived(); }

SettingsStore& WebHost::store() { return impl_->engine.settings(); }

bool WebHost::confirmQuit() {
    // The browser cannot wait for an answer inside a frame: the page asks, and acts on the answer.
    const DesktopOptions& o = impl_->runtime.options();
    page::askLeave(o.quitQuestion, o.quitAnswer, o.stayAnswer);
    impl_->input.forgetKeys();
    return false;
}

void WebHost::requestQuit() { page::leave(); }

bool WebHost::saveFrame(const std::string& path) {
    if (impl_->renderer == nullptr) return false;
    impl_->drawFrame();
    impl_->redrawAll = true;  // the canvas's picture was drawn again outside the frame
    SDL_Surface* s = readOutput(impl_->renderer);
    const bool saved = savePng(s, path);
    SDL_FreeSurface(s);
    if (!saved) return false;
    // In the browser the picture is the player's: it is offered as a download and not kept here.
    const bool offered = page::download(path, std::filesystem::path(path).filename().string());
    std::error_code ec;
    std::filesystem::remove(path, ec);
    return offered;
}

bool WebHost::openUrl(const std::string& url) {
    if (!engine::acceptWebLink(url)) return false;
    page::openTab(url);
    return true;
}

}  // namespace engine::sdl
