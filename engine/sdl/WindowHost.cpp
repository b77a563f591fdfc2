// The window, its renderer and the frame loop.
#include "engine/sdl/WindowHost.h"

#include "engine/sdl/StoreNotice.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/WebLink.h"
#include "engine/sdl/Desktop.h"
#include "engine/sdl/FrameClock.h"
#include "engine/sdl/FrameRenderer.h"
#include "engine/sdl/FullScreen.h"
#include "engine/sdl/InputTranslator.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/WindowIcon.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

namespace engine::sdl {

struct WindowHost::Impl {
    Engine& engine;
    Runtime& runtime;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<FrameRenderer> frame;
    std::unique_ptr<FullScreen> full;
    WindowState kept;  // full screen or not, and the window's own size, saved at the end
    DrawList list;
    InputTranslator input;
    FrameClock clock;
    bool quit = false;
    bool background = false;
    Uint64 lastTick = 0;
    Uint64 lastPresent = 0;
    double frameSeconds = FrameClock::kStep;  // smoothed time between presented frames

    Impl(Engine& e, Runtime& r) : engine(e), runtime(r), input(e) {}
    ~Impl() {
        frame.reset();  // its textures belong to the renderer
        if (renderer != nullptr) SDL_DestroyRenderer(renderer);
        if (window != nullptr) SDL_DestroyWindow(window);
    }

    bool open();
    void handle(const SDL_Event& e);
    void toBackground();
    void toForeground();
    void updateFrameSize();
    void drawFrame();
    double displayInterval() const;
};

namespace {

void requestSurface(const SurfaceAttributes& a) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, a.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, a.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, a.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, a.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, a.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, a.stencil);
}

double seconds(Uint64 ticks) { return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency()); }

}  // namespace

bool WindowHost::Impl::open() {
    const DesktopOptions& o = runtime.options();
    std::string title = o.title;
    if (const View* v = engine.director().view()) title = v->title();
    // Opened at its own size; full screen comes after, the same way as F11 does it.
    const Uint32 base = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    const int w = std::clamp(o.width, 64, 16384);
    const int h = std::clamp(o.height, 64, 16384);

    // OpenGL first, with the surface the game asked for; then OpenGL with any surface; then no OpenGL.
    requestSurface(engine.surfaceAttributes());
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, base | SDL_WINDOW_OPENGL);
    if (window == nullptr) {
        SDL_GL_ResetAttributes();
        window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, base | SDL_WINDOW_OPENGL);
    }
    if (window == nullptr) window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, base);
    if (window == nullptr) {
        engine::log("could not open a window: %s", SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(window, 320, 240);
    setWindowIcon(window, o.iconPath);
    kept = WindowState{o.fullscreen, w, h};

    if ((SDL_GetWindowFlags(window) & SDL_WINDOW_OPENGL) != 0) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (renderer == nullptr) engine::log("no OpenGL renderer (%s); drawing in software", SDL_GetError());
    }
    if (renderer == nullptr) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_PRESENTVSYNC);
    }
    if (renderer == nullptr) {
        engine::log("could not create a renderer: %s", SDL_GetError());
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    engine::log("window %dx%d, renderer %s", w, h, info.name);
    frame = std::make_unique<FrameRenderer>(renderer, engine, runtime.fonts());
    full = std::make_unique<FullScreen>(window);
    full->set(o.fullscreen);
    updateFrameSize();
    return true;
}

void WindowHost::Impl::updateFrameSize() {
    // Events first: a size the window manager (or the X server) granted arrives as one.
    SDL_PumpEvents();
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (View* v = engine.director().view()) v->setFrameSize({static_cast<float>(w), static_cast<float>(h)});
    const Uint32 flags = SDL_GetWindowFlags(window);
    if (!full->isOn() && (flags & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) == 0 && w >= 64 && h >= 64) {
        kept.width = w;
        kept.height = h;
    }
    kept.fullscreen = full->isOn();
}

void WindowHost::Impl::toBackground() {
    if (background) return;
    background = true;
    input.cancelTouch();
    engine.enterBackground();
}

void WindowHost::Impl::toForeground() {
    if (!background) return;
    if ((SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0) return;
    background = false;
    engine.enterForeground();
    clock.reset();
    lastTick = SDL_GetPerformanceCounter();
}

void WindowHost::Impl::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            quit = true;
            return;
        case SDL_APP_WILLENTERBACKGROUND:
            toBackground();
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            toForeground();
            return;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED: updateFrameSize(); break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_FOCUS_LOST: toBackground(); break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_FOCUS_GAINED: toForeground(); break;
                default: break;
            }
            return;
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_F11 && e.key.repeat == 0) {
                full->toggle();
                updateFrameSize();
                return;
            }
            break;
        default:
            break;
    }
    // A game in the background hears nothing, as on a phone.
    if (!background) input.handle(e);
}

void WindowHost::Impl::drawFrame() {
    list.clear();
    Director& d = engine.director();
    d.render(list);
    const View* v = d.view();
    const Size design = v != nullptr ? v->designSize() : Size{1024, 768};
    if (d.displayStats()) {
        // Frame statistics in the bottom-left corner, when the game asks for them.
        char text[96];
        std::snprintf(text, sizeof text, "%.1f fps  %.2f ms  %d batches", 1.0 / frameSeconds, frameSeconds * 1000.0,
                      frame->stats().batches);
        TextStyle style;
        style.font = runtime.options().fallbackFont;
        style.size = 16;
        const Size box = engine.textMeasurer().measure(text, style);
        const Vec2 corners[4] = {{8, 8}, {8 + box.width, 8}, {8 + box.width, 8 + box.height}, {8, 8 + box.height}};
        list.addFill({4, 4, box.width + 8, box.height + 8}, {0, 0, 0, 160});
        list.addText(text, style, 255, corners);
    }
    frame->draw(list, design);
}

double WindowHost::Impl::displayInterval() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate >= 30) return 1.0 / mode.refresh_rate;
    return FrameClock::kStep;
}

WindowHost::WindowHost(Engine& engine, Runtime& runtime) : impl_(std::make_unique<Impl>(engine, runtime)) {}
WindowHost::~WindowHost() = default;

bool WindowHost::launch(Application& app) {
    if (!impl_->runtime.hasVideo()) {
        engine::log("no display to open a window on");
        return false;
    }
    if (!impl_->engine.launch(app)) {
        engine::log("the game did not start");
        return false;
    }
    if (impl_->engine.director().view() == nullptr) impl_->engine.director().setView(std::make_shared<View>(impl_->runtime.options().title));
    if (!impl_->open()) return false;
    showStoreNotice(impl_->engine.settings(), impl_->window);
    return true;
}

int WindowHost::run() {
    Impl& m = *impl_;
    if (m.window == nullptr) return 1;
    Director& director = m.engine.director();
    const double interval = m.displayInterval();
    m.lastTick = SDL_GetPerformanceCounter();
    while (!m.quit) {
        const Uint64 frameStart = SDL_GetPerformanceCounter();
        SDL_Event e;
        while (SDL_PollEvent(&e) != 0) m.handle(e);
        if (m.quit) break;

        const Uint64 now = SDL_GetPerformanceCounter();
        if (director.isAnimating()) {
            const int steps = m.clock.advance(seconds(now - m.lastTick));
            for (int i = 0; i < steps && director.isAnimating() && !m.quit; ++i) director.step(FrameClock::kStep);
        } else {
            m.clock.reset();
        }
        m.lastTick = now;

        m.drawFrame();
        SDL_RenderPresent(m.renderer);
        const Uint64 presented = SDL_GetPerformanceCounter();
        if (m.lastPresent != 0) m.frameSeconds = 0.9 * m.frameSeconds + 0.1 * seconds(presented - m.lastPresent);
        m.lastPresent = presented;

        if (!director.isAnimating()) {
            // Stopped (in the background): wake for events only, a few times a second.
            SDL_WaitEventTimeout(nullptr, 100);
            continue;
        }
        // Without a working vsync (a virtual display) the loop would spin: hold it to the refresh rate.
        const double spent = seconds(SDL_GetPerformanceCounter() - frameStart);
        if (spent < interval - 0.002) SDL_Delay(static_cast<Uint32>((interval - spent) * 1000.0));
    }
    if (!m.runtime.options().windowStatePath.empty()) saveWindowState(m.runtime.options().windowStatePath, m.kept);
    return 0;
}

std::string WindowHost::rendererName() const {
    if (impl_->renderer == nullptr) return {};
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(impl_->renderer, &info);
    return info.name != nullptr ? info.name : "";
}

bool WindowHost::confirmQuit() {
    const DesktopOptions& o = impl_->runtime.options();
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, o.stayAnswer.c_str()},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, o.quitAnswer.c_str()},
    };
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, impl_->window, o.title.c_str(), o.quitQuestion.c_str(),
                                 SDL_arraysize(buttons), buttons, nullptr};
    int chosen = 0;
    const bool shown = SDL_ShowMessageBox(&box, &chosen) == 0;
    if (!shown) engine::log("the exit dialog could not be shown: %s", SDL_GetError());
    // The dialog had the keyboard: a release of its keys arriving now is no new back key.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_KEYDOWN, SDL_KEYUP);
    impl_->input.forgetKeys();
    impl_->clock.reset();
    impl_->lastTick = SDL_GetPerformanceCounter();
    return shown && chosen == 1;
}

void WindowHost::requestQuit() { impl_->quit = true; }

bool WindowHost::saveFrame(const std::string& path) {
    if (impl_->renderer == nullptr) return false;
    impl_->drawFrame();
    SDL_Surface* s = readOutput(impl_->renderer);
    const bool ok = savePng(s, path);
    SDL_FreeSurface(s);
    return ok;
}

bool WindowHost::openUrl(const std::string& url) {
    if (!engine::isWebLink(url)) {
        engine::log("refused to open \"%s\": only http and https links are opened", url.c_str());
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        engine::log("could not open %s: %s", url.c_str(), SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine::sdl
