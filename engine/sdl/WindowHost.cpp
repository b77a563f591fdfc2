// The window, its renderer and the frame loop.
#include "engine/sdl/WindowHost.h"

#include "engine/sdl/GameNotice.h"
#include "engine/sdl/StoreNotice.h"

#include <functional>

#include "engine/Engine.h"
#include "engine/FrameDiff.h"
#include "engine/host/FrameClock.h"
#include "engine/host/Launch.h"
#include "engine/Log.h"
#include "engine/sdl/Desktop.h"
#include "engine/sdl/FadeFrames.h"
#include "engine/sdl/FrameRenderer.h"
#include "engine/sdl/FullScreen.h"
#include "engine/sdl/GpuCheck.h"
#include "engine/sdl/InputTranslator.h"
#include "engine/sdl/PauseReasons.h"
#include "engine/sdl/SanitizerSupport.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/TurnPicture.h"
#include "engine/sdl/StartupNotification.h"
#include "engine/host/StopSignal.h"
#include "engine/sdl/Surface.h"
#include "engine/sdl/WindowIcon.h"
#include "engine/sdl/WindowPlacement.h"
#include "engine/WebLink.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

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
    DrawList shown;               // the frame on the screen now (during a composed fade: the scene under the black)
    FadeFrames fades;             // software renderer: a fade as the clean scene darkened, see FadeFrames.h
    bool composedFade = false;    // the frame built is a fade's scene alone, darkened by fadeBlack once drawn
    bool cannotCompose = false;   // no copy of the window could be made: fades are drawn as plain frames
    bool shownOverlaid = false;   // the frame on the screen has something over the scene (a notice)
    bool listOverlaid = false;    // ... and the frame built
    uint8_t fadeBlack = 0;        // the black of the fade frame built
    int shownBlack = -1;          // ... and of the one on the screen
    bool redrawAll = true;        // the next frame is drawn whole (first frame, resize, exposure)
    bool software = false;        // SDL's software renderer: the window surface keeps the picture
    SDL_Texture* keptPicture = nullptr;  // OpenGL: the picture kept between frames, copied to the window
    bool cannotKeep = false;      // OpenGL without a texture to keep it in: whole frames only
    int shownWidth = 0, shownHeight = 0;  // the window's pixels when the frame on it was drawn
    Uint64 settleUntil = 0;       // whole frames at least until then: the window's buffer follows a new size late
    Uint64 settleLimit = 0;       // ... and at most until then, while the server has not the size yet
    int settledFrames = 0;        // whole frames drawn since the server had the window at its size
    uint64_t presents = 0;
    const Scene* baseScene = nullptr;  // the scene at the bottom of the stack when last drawn
    bool releaseAfterDraw = false;
    const Scene* topScene = nullptr;   // the scene on top of the stack when last drawn
    int sceneStarts = 0;          // passes left to make the new scene's labels and copies ahead
    bool releaseDue = false;      // the last scene's pictures go once a pass has room (releaseBehind)
    int releaseDeferred = 0;      // passes that had no room for it
    Uint64 picturesAskedAt = 0;   // when the frame built first had pictures without textures
    bool picturesPending = false; // ... and it is not drawn yet: the next pass tries again
    bool blankShown = false;      // the new window was cleared while its first pictures came
    InputTranslator input;
    FrameClock clock;
    std::unique_ptr<GameNotice> notice;  // a notice or the exit question over the running game
    OneCopy* copy = nullptr;      // the data folder's one copy: later starts ask it for its window
    std::string startupId;        // the launcher's id of this start, ended once the window shows
    bool quit = false;
    bool background = false;      // the game is in the background (hidden, or the window upright)
    PauseReasons paused;
    Uint64 lastTick = 0;
    Uint64 lastStoreTick = 0;  // the store's retry clock runs on real time, in the background too
    Uint64 lastPresent = 0;
    double frameSeconds = FrameClock::kStep;  // smoothed time between presented frames
    WindowHost::PassParts parts;              // the last pass's time, part by part

    Impl(Engine& e, Runtime& r) : engine(e), runtime(r), input(e) {}
    ~Impl() {
        frame.reset();  // its textures belong to the renderer
        if (keptPicture != nullptr) SDL_DestroyTexture(keptPicture);
        if (renderer != nullptr) SDL_DestroyRenderer(renderer);
        if (window != nullptr) SDL_DestroyWindow(window);
    }

    bool open();
    SDL_Window* makeWindow(const std::string& title, const SDL_Rect& place, bool openGl);
    void show(SDL_Rect& place, const SDL_Rect* area);
    void handle(const SDL_Event& e);
    void toBackground();
    void toForeground();
    void pauseFor(PauseReasons::Reason reason, bool on);
    void updateFrameSize();
    void buildFrame(bool mayCompose);
    void showFrame();
    bool picturesIn();
    void makeAhead(Uint64 passStart);
    void releaseBehind(Uint64 passStart);
    void showComposedFade(int w, int h);
    std::vector<SDL_Rect> drawList(bool whole, const Rect& design);
    void presentFrame(bool whole, const std::vector<SDL_Rect>& drawn, int w, int h, int black);
    void present(bool whole, const std::vector<SDL_Rect>& drawn);
    bool prepareKept();
    void noteSceneChange();
    bool iterate();
    void waitForNextStep(Uint64 iterationStart);
    void bringToFront(const std::string& id);
    void ask(GameNoticeText text, std::function<void(int)> answered);
    void saveWindowState();
};

// Shows a notice over the game; the game's touch in progress ends, its keys are let go.
void WindowHost::Impl::ask(GameNoticeText text, std::function<void(int)> answered) {
    input.cancelTouch();
    notice->show(std::move(text), [this, answered = std::move(answered)](int answer) {
        // The notice had the keyboard: a release of its keys arriving now is no new back key.
        input.forgetKeys();
        if (answered) answered(answer);
    });
}

namespace {

double seconds(Uint64 ticks) { return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency()); }

// What a pass of the loop may take in all, and what of it is left since `passStart`: the work
// done after the frame (releasing, making ahead) fits in the rest.
constexpr double kPassBudget = 0.008;
double leftOfPass(Uint64 passStart) { return kPassBudget - seconds(SDL_GetPerformanceCounter() - passStart); }

}  // namespace

// Made hidden at its place on the screen; shown once its renderer is chosen.
SDL_Window* WindowHost::Impl::makeWindow(const std::string& title, const SDL_Rect& place, bool openGl) {
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    SDL_Window* w = openGl ? openGlWindow(engine, title, place.x, place.y, place.w, place.h, flags)
                           : SDL_CreateWindow(title.c_str(), place.x, place.y, place.w, place.h, flags);
    if (w == nullptr) return nullptr;
    SDL_SetWindowMinimumSize(w, std::min(kMinWindowWidth, place.w), std::min(kMinWindowHeight, place.h));
    setWindowIcon(w, runtime.options().iconPath);
    return w;
}

bool WindowHost::Impl::open() {
    const DesktopOptions& o = runtime.options();
    const std::string title = surfaceTitle(engine, o.title);
    // The size asked for, fitted to the screen; the window manager's frame is known once it shows.
    const int askedW = std::clamp(o.width, 64, 16384);
    const int askedH = std::clamp(o.height, 64, 16384);
    SDL_Rect area{0, 0, askedW, askedH};
    const bool knowsScreen = usableArea(area);
    SDL_Rect place = knowsScreen ? fitWindow(askedW, askedH, area, FrameExtents{}) : SDL_Rect{0, 0, askedW, askedH};
    if (!knowsScreen) place.x = place.y = static_cast<int>(SDL_WINDOWPOS_CENTERED);

    // OpenGL first, with the surface the game asked for, then with any; then no OpenGL.
    window = makeWindow(title, place, true);
    if (window == nullptr) window = makeWindow(title, place, false);
    if (window == nullptr) {
        engine::log("could not open a window: %s", SDL_GetError());
        return false;
    }

    // A picture drawn in software goes to the window as it is (shared memory on X11), not through
    // an OpenGL texture: without a GPU that upload costs more than the drawing.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if ((SDL_GetWindowFlags(window) & SDL_WINDOW_OPENGL) != 0) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (renderer == nullptr) engine::log("no OpenGL renderer (%s); drawing in software", SDL_GetError());
        if (renderer != nullptr && !rendererChosenByEnvironment() && drawsOnProcessor(renderer)) {
            // No GPU: the window is made again without OpenGL, so that no GL driver stays loaded.
            engine::log("OpenGL draws on the processor here; drawing in software");
            keepLibrariesLoadedUnderSanitizers();
            SDL_DestroyRenderer(renderer);
            renderer = nullptr;
            SDL_DestroyWindow(window);
            window = makeWindow(title, place, false);
            if (window == nullptr) {
                engine::log("could not open a window: %s", SDL_GetError());
                return false;
            }
        }
    }
    if (renderer == nullptr) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_PRESENTVSYNC);
    }
    if (renderer == nullptr) {
        engine::log("could not create a renderer: %s", SDL_GetError());
        return false;
    }
    show(place, knowsScreen ? &area : nullptr);
    kept = WindowState{o.fullscreen, place.w, place.h, o.maximized};
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    engine::log("window %dx%d, renderer %s", place.w, place.h, info.name);
    software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    frame = std::make_unique<FrameRenderer>(renderer, engine, runtime.fonts());
    frame->setMakesAheadInDraw(false);  // done after the frame, see makeAhead
    notice = std::make_unique<GameNotice>(engine, o.noticeBoard, o.fallbackFont);
    full = std::make_unique<FullScreen>(window);
    if (o.maximized && !o.fullscreen) SDL_MaximizeWindow(window);
    full->set(o.fullscreen);
    updateFrameSize();
    return true;
}

// Shows the window, then fits it again with the frame the window manager drew around it, so that
// the title bar and the frame's bottom edge are on the screen too.
void WindowHost::Impl::show(SDL_Rect& place, const SDL_Rect* area) {
    startupId = takeStartupId();
    markStartup(window, startupId);
    SDL_ShowWindow(window);
    completeStartup(window, startupId);
    if (area == nullptr) return;
    const SDL_Rect framed = fitWindow(place.w, place.h, *area, waitForFrame(window));
    if (framed.w != place.w || framed.h != place.h) SDL_SetWindowSize(window, framed.w, framed.h);
    SDL_SetWindowPosition(window, framed.x, framed.y);
    place = framed;
}

void WindowHost::Impl::updateFrameSize() {
    redrawAll = true;
    settleUntil = SDL_GetPerformanceCounter() + SDL_GetPerformanceFrequency() / 4;
    settleLimit = SDL_GetPerformanceCounter() + SDL_GetPerformanceFrequency() * 10;
    settledFrames = 0;
    // Events first: a size the window manager (or the X server) granted arrives as one.
    SDL_PumpEvents();
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    View* v = engine.director().view();
    if (v != nullptr) v->setFrameSize({static_cast<float>(w), static_cast<float>(h)});
    // A window taller than wide shows the turn picture, the game paused behind it.
    pauseFor(PauseReasons::Upright, v != nullptr && v->upright());
    const Uint32 flags = SDL_GetWindowFlags(window);
    if (!full->isOn() && (flags & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) == 0 && w >= 64 && h >= 64) {
        kept.width = w;
        kept.height = h;
    }
    kept.fullscreen = full->isOn();
    // Maximized or not only counts in a window: full screen says nothing of it.
    if (!full->isOn()) kept.maximized = (flags & SDL_WINDOW_MAXIMIZED) != 0;
}

void WindowHost::Impl::toBackground() { pauseFor(PauseReasons::Hidden, true); }

void WindowHost::Impl::toForeground() {
    if ((SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0) return;
    pauseFor(PauseReasons::Hidden, false);
}

void WindowHost::Impl::pauseFor(PauseReasons::Reason reason, bool on) {
    if (!applyPauseChange(paused.set(reason, on), engine, input, clock)) return;
    background = paused.any();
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
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_MAXIMIZED: updateFrameSize(); break;
                case SDL_WINDOWEVENT_EXPOSED: updateFrameSize(); break;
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
    // A notice over the game answers the player first; the game hears nothing of it.
    if (notice != nullptr && notice->showing()) {
        const View* v = engine.director().view();
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        const auto toDesign = [v](Vec2 p) { return v != nullptr ? v->toDesign(p) : p; };
        if (notice->handle(e, toDesign, Size{static_cast<float>(ww), static_cast<float>(wh)})) return;
    }
    // A game in the background hears nothing, as on a phone.
    if (!background) input.handle(e);
}

// The frame to show. With `mayCompose`, a fade with nothing over it is built as its scene alone
// (`composedFade`), for the darkening to be done on the kept picture.
void WindowHost::Impl::buildFrame(bool mayCompose) {
    list.clear();
    Director& d = engine.director();
    const View* v = d.view();
    const Rect area = d.shownArea();
    const bool upright = paused.has(PauseReasons::Upright);
    composedFade = mayCompose && software && !cannotCompose && !upright && d.isFading() &&
                   !(notice != nullptr && notice->showing()) && !d.displayStats() && engine.settings().problem().empty();
    fadeBlack = composedFade ? d.fadeBlack() : 0;
    // Upright, the turn picture stands in for the game; the notices still show over it.
    if (upright) {
        drawTurnPicture(list, engine, runtime.options().turnPicture);
    } else if (composedFade) {
        d.renderScenes(list);
        listOverlaid = false;
        return;
    } else {
        d.render(list);
    }
    bool over = addStoreNotice(list, engine.settings(), engine.textMeasurer(), runtime.options().fallbackFont, area);
    if (d.displayStats() && !paused.has(PauseReasons::Upright)) {
        // Frame statistics in the bottom-left corner, when the game asks for them.
        char text[96];
        std::snprintf(text, sizeof text, "%.1f fps  %.2f ms  %d batches", 1.0 / frameSeconds, frameSeconds * 1000.0,
                      frame->stats().batches);
        TextStyle style;
        style.font = runtime.options().fallbackFont;
        style.size = 16;
        const Size box = engine.textMeasurer().measure(text, style);
        const float x = area.minX() + 8, y = area.minY() + 8;
        const Vec2 corners[4] = {{x, y}, {x + box.width, y}, {x + box.width, y + box.height}, {x, y + box.height}};
        list.addFill({x - 4, y - 4, box.width + 8, box.height + 8}, {0, 0, 0, 160});
        list.addText(text, style, 255, corners);
        over = true;
    }
    if (notice != nullptr && notice->showing()) {
        notice->addTo(list, v != nullptr ? v->designSize() : kDefaultDesignSize, area);
        over = true;
    }
    listOverlaid = over;
}

// OpenGL does not keep the window's picture after a present: frames are drawn into a texture of
// the window's size that keeps it, then copied to the window.
bool WindowHost::Impl::prepareKept() {
    if (software) return true;
    if (cannotKeep) return false;
    int w = 0, h = 0;
    SDL_SetRenderTarget(renderer, nullptr);
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    int kw = 0, kh = 0;
    if (keptPicture != nullptr && (SDL_QueryTexture(keptPicture, nullptr, nullptr, &kw, &kh) != 0 || kw != w || kh != h)) {
        SDL_DestroyTexture(keptPicture);
        keptPicture = nullptr;
    }
    if (keptPicture == nullptr) {
        keptPicture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (keptPicture == nullptr) {
            engine::log("no texture to keep the picture in (%s); every frame is drawn whole", SDL_GetError());
            cannotKeep = true;
            return false;
        }
        SDL_SetTextureBlendMode(keptPicture, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(keptPicture, SDL_ScaleModeNearest);
        redrawAll = true;
    }
    return SDL_SetRenderTarget(renderer, keptPicture) == 0;
}

void WindowHost::Impl::noteSceneChange() {
    // A new scene at the bottom of the stack (not a popup pushed on it): once it has been drawn,
    // the pictures it does not show are let go. A fade shows both scenes, so it waits for its end.
    const std::vector<Scene*> stack = engine.director().sceneStack();
    const Scene* base = stack.empty() ? nullptr : stack.front();
    if (base != baseScene && !engine.director().isFading()) {
        baseScene = base;
        releaseAfterDraw = true;
    }
    // A scene or popup new on top: its first frame covers much of the window.
    const Scene* top = stack.empty() ? nullptr : stack.back();
    if (top != topScene) {
        topScene = top;
        // A few passes at most: a scene that moves from its start needs new copies every frame.
        sceneStarts = 3;
    }
}

// Draws the frame unless it is the one on the screen; then only what changed where the picture
// is kept, everything otherwise.
void WindowHost::Impl::showFrame() {
    // A wait for pictures goes on only while each pass comes back to it (picturesIn).
    if (!std::exchange(picturesPending, false)) picturesAskedAt = 0;
    buildFrame(true);
    noteSceneChange();
    // A window that changed size (whether or not an event said so) shows nothing of the old frame.
    int w = 0, h = 0;
    SDL_SetRenderTarget(renderer, nullptr);
    if (SDL_GetRendererOutputSize(renderer, &w, &h) == 0 && (w != shownWidth || h != shownHeight)) updateFrameSize();
    if (settleUntil != 0) {
        // Whole frames until the display server has had the window at its size for a few frames
        // (its drawing buffer is sized at the frame after), however long a busy machine takes.
        const Uint64 now = SDL_GetPerformanceCounter();
        settledFrames = windowAtItsSize(window) ? settledFrames + 1 : 0;
        if (now < settleUntil || (settledFrames < 3 && now < settleLimit)) {
            redrawAll = true;
        } else {
            settleUntil = 0;
        }
    }
    if (composedFade) {
        showComposedFade(w, h);
        return;
    }
    // After a composed fade the window shows the scene darkened: the clean one goes back first.
    const bool restored = fades.active() && fades.restore(window);
    if (!restored && !redrawAll && !releaseAfterDraw && sameFrame(list, shown)) return;
    if (!picturesIn()) return;
    const Rect design = engine.director().shownArea();
    const bool keeps = prepareKept();
    const bool whole = redrawAll || !keeps;
    const std::vector<SDL_Rect> drawn = drawList(whole, design);
    if (keptPicture != nullptr) {
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_RenderCopy(renderer, keptPicture, nullptr, nullptr);
    }
    presentFrame(whole || restored, drawn, w, h, -1);
}

// A frame is drawn once its pictures have their textures: the worker decodes what is missing, a
// few textures are made a pass, and the window keeps its picture meanwhile (a new window shows
// black). After half a second the frame is drawn anyway, making whatever is still missing.
bool WindowHost::Impl::picturesIn() {
    constexpr double kMakingSeconds = 0.004;
    constexpr double kLongestWait = 0.5;
    const Uint64 now = SDL_GetPerformanceCounter();
    // A new scene's (or popup's) first frame is a long one: its labels are rendered ahead too.
    const Rect design = engine.director().shownArea();
    const bool ahead = sceneStarts > 0;
    if (ahead) --sceneStarts;
    if (frame->picturesReady(list, kMakingSeconds, ahead ? &design : nullptr) || (picturesAskedAt != 0 && seconds(now - picturesAskedAt) > kLongestWait)) {
        picturesAskedAt = 0;
        sceneStarts = 0;
        return true;
    }
    if (picturesAskedAt == 0) picturesAskedAt = now;
    picturesPending = true;
    if (presents == 0 && !blankShown) {
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        blankShown = true;
    }
    return false;
}

// Textures of the pictures decoded ahead are made once the frame is out, in what the pass has
// left: a frame drawn whole (a fade's switch, a game's first frame) is not made longer by them,
// and passes with nothing to draw do most of it. The worker is given new pictures in every pass.
void WindowHost::Impl::makeAhead(Uint64 passStart) {
    constexpr double kLeastLeft = 0.002;
    const double left = leftOfPass(passStart);
    frame->makeAhead(left >= kLeastLeft ? std::min(FrameRenderer::kPrefetchSeconds, left) : 0.0);
}

// After a scene change the last scene's pictures go (what the frame drawn since did not use). That
// takes a millisecond or more, so not in the pass that drew the new scene's first frame, which is
// a long one: in the first pass with room for it, or at most a few passes later.
void WindowHost::Impl::releaseBehind(Uint64 passStart) {
    constexpr double kRoom = 0.004;
    constexpr int kLongestDelay = 10;
    if (!releaseDue) return;
    if (leftOfPass(passStart) < kRoom && ++releaseDeferred < kLongestDelay) return;
    frame->releaseUnusedNow();
    releaseDue = false;
    releaseDeferred = 0;
}

// Draws the frame's list whole, or only where it differs from the frame on the screen (the
// rectangles drawn are returned; none for a whole frame).
std::vector<SDL_Rect> WindowHost::Impl::drawList(bool whole, const Rect& design) {
    std::vector<SDL_Rect> drawn;
    if (whole) {
        frame->draw(list, design);
    } else {
        drawn = frame->drawRegions(list, design, changedRects(shown, list));
    }
    if (releaseAfterDraw) {
        releaseDue = true;
        releaseAfterDraw = false;
    }
    return drawn;
}

// The frame drawn goes to the display and becomes the one on the screen.
void WindowHost::Impl::presentFrame(bool whole, const std::vector<SDL_Rect>& drawn, int w, int h, int black) {
    const Uint64 drawnAt = SDL_GetPerformanceCounter();
    present(whole, drawn);
    parts.present = seconds(SDL_GetPerformanceCounter() - drawnAt);
    ++presents;
    redrawAll = false;
    shownWidth = w;
    shownHeight = h;
    shownOverlaid = listOverlaid;
    shownBlack = black;
    std::swap(shown, list);
    const Uint64 presented = SDL_GetPerformanceCounter();
    if (lastPresent != 0) frameSeconds = 0.9 * frameSeconds + 0.1 * seconds(presented - lastPresent);
    lastPresent = presented;
}

// A frame of a fade with the software renderer: only what changed in the scene is drawn, kept in
// the clean picture, and the clean picture goes to the window darkened (FadeFrames.h).
void WindowHost::Impl::showComposedFade(int w, int h) {
    const Rect design = engine.director().shownArea();
    // The window holds the clean scene when the fade starts after a plain frame of it.
    bool whole = redrawAll || (!fades.active() && shownOverlaid);
    if (!fades.active() && !fades.begin(window)) {
        cannotCompose = true;
        redrawAll = true;
        showFrame();
        return;
    }
    if (!whole && !releaseAfterDraw && fadeBlack == shownBlack && sameFrame(list, shown)) return;
    if (!picturesIn()) return;
    const std::vector<SDL_Rect> drawn = drawList(whole, design);
    SDL_RenderFlush(renderer);
    if (whole || !drawn.empty()) fades.keep(window, whole ? std::vector<SDL_Rect>{} : drawn);
    if (!fades.darken(window, fadeBlack)) {
        // The window's surface went (a resize): the next frames are drawn whole again.
        fades.drop();
        redrawAll = true;
        return;
    }
    presentFrame(true, {}, w, h, fadeBlack);
}

// A later start on the same data folder asked for this window instead of opening its own.
void WindowHost::Impl::bringToFront(const std::string& id) {
    engine::log("the game was started again: its window comes to the front");
    if ((SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0) SDL_RestoreWindow(window);
    markStartup(window, id);
    SDL_RaiseWindow(window);
    completeStartup(window, id);
}

// The software renderer draws on the window's surface: only the rectangles redrawn go to the
// display (the X server copies far fewer pixels). Everything else presents whole.
void WindowHost::Impl::present(bool whole, const std::vector<SDL_Rect>& drawn) {
    if (!software || whole) {
        SDL_RenderPresent(renderer);
        return;
    }
    SDL_RenderFlush(renderer);
    if (!drawn.empty() && SDL_UpdateWindowSurfaceRects(window, drawn.data(), static_cast<int>(drawn.size())) != 0) {
        SDL_RenderPresent(renderer);
    }
}

// One pass of the frame loop: events, the game steps that are due, the frame when it changed.
bool WindowHost::Impl::iterate() {
    if (copy != nullptr) {
        while (const std::optional<std::string> id = copy->takeRequest()) bringToFront(*id);
    }
    bool happened = false;
    parts = WindowHost::PassParts{};
    const Uint64 passStart = SDL_GetPerformanceCounter();
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        handle(e);
        happened = true;
    }
    const Uint64 eventsDone = SDL_GetPerformanceCounter();
    parts.events = seconds(eventsDone - passStart);
    if (stopSignal() != 0) quit = true;
    if (quit) return false;
    Director& director = engine.director();
    const Uint64 now = SDL_GetPerformanceCounter();
    if (lastStoreTick != 0) engine.settings().tick(seconds(now - lastStoreTick));
    lastStoreTick = now;
    int steps = 0;
    if (director.isAnimating()) {
        steps = clock.advance(seconds(now - lastTick));
        for (int i = 0; i < steps && director.isAnimating() && !quit; ++i) director.step(FrameClock::kStep);
    } else {
        clock.reset();
    }
    lastTick = now;
    const Uint64 stepsDone = SDL_GetPerformanceCounter();
    parts.steps = seconds(stepsDone - eventsDone);
    if (quit) return false;
    // The picture only changes with a game step or an event.
    if (steps > 0 || happened || redrawAll || picturesPending) showFrame();
    releaseBehind(passStart);
    makeAhead(passStart);
    parts.drawing = seconds(SDL_GetPerformanceCounter() - stepsDone) - parts.present;
    return !quit;
}

// Sleeps until the next game step is due or an event arrives; never spins.
void WindowHost::Impl::waitForNextStep(Uint64 iterationStart) {
    if (!engine.director().isAnimating()) {
        // Stopped (in the background): wake for events only, a few times a second.
        SDL_WaitEventTimeout(nullptr, 100);
        return;
    }
    // Not while the window settles at a new size: its whole frames come with the steps.
    if (engine.director().isStill() && !redrawAll && settleUntil == 0 && !picturesPending) {
        // Nothing moves and nothing is due: the next change comes with an event. The time slept
        // is no game time (a step would have changed nothing), so no catching up after it.
        SDL_WaitEventTimeout(nullptr, 500);
        clock.reset();
        lastTick = SDL_GetPerformanceCounter();
        return;
    }
    const double due = FrameClock::kStep - clock.pending() - seconds(SDL_GetPerformanceCounter() - iterationStart);
    const int ms = static_cast<int>(std::ceil(due * 1000.0));
    if (ms > 0) SDL_WaitEventTimeout(nullptr, ms);
}

WindowHost::WindowHost(Engine& engine, Runtime& runtime) : impl_(std::make_unique<Impl>(engine, runtime)) {}
WindowHost::~WindowHost() = default;

bool WindowHost::launch(Application& app) {
    if (!impl_->runtime.hasVideo()) {
        engine::log("no display to open a window on");
        return false;
    }
    if (!launchGame(impl_->engine, impl_->runtime.options().title, app)) {
        engine::log("the game did not start");
        return false;
    }
    if (!impl_->open()) return false;
    // A save must not hold a frame up while the disk is busy: its commit runs on a worker.
    impl_->engine.settings().setCommitsInBackground(true);
    return true;
}

void WindowHost::answerSecondStarts(OneCopy& copy) { impl_->copy = &copy; }

int WindowHost::run() {
    Impl& m = *impl_;
    if (m.window == nullptr) return 1;
    m.lastTick = SDL_GetPerformanceCounter();
    for (;;) {
        if (!m.iterate()) break;
        m.waitForNextStep(m.lastTick);
    }
    m.saveWindowState();
    return stopSignal() != 0 ? stopStatus() : 0;
}

void WindowHost::Impl::saveWindowState() {
    if (!runtime.options().windowStatePath.empty()) engine::saveWindowState(runtime.options().windowStatePath, kept);
}

bool WindowHost::runOnce() {
    Impl& m = *impl_;
    if (m.window == nullptr) return false;
    if (m.lastTick == 0) m.lastTick = SDL_GetPerformanceCounter();
    return m.iterate();
}

bool WindowHost::waitingForPictures() const { return impl_->picturesPending; }

void WindowHost::waitForNextPass() { impl_->waitForNextStep(impl_->lastTick); }

double WindowHost::secondsToNextStep() const {
    const double due = FrameClock::kStep - impl_->clock.pending() - seconds(SDL_GetPerformanceCounter() - impl_->lastTick);
    return std::max(0.0, due);
}

uint64_t WindowHost::presentedFrames() const { return impl_->presents; }

size_t WindowHost::picturesHeld() const { return impl_->frame ? impl_->frame->textures().loadedCount() : 0; }

WindowHost::PassParts WindowHost::lastPassParts() const { return impl_->parts; }

std::string WindowHost::rendererName() const {
    if (impl_->renderer == nullptr) return {};
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(impl_->renderer, &info);
    return info.name != nullptr ? info.name : "";
}

bool WindowHost::confirmQuit() {
    // Asked over the running game, which goes on under it; the quit answer ends the loop.
    const DesktopOptions& o = impl_->runtime.options();
    GameNoticeText question{o.quitQuestion, {{o.stayAnswer, o.stayPicture}, {o.quitAnswer, o.quitPicture}}, 0, 1};
    Impl* m = impl_.get();
    m->ask(std::move(question), [m](int answer) {
        if (answer == 1) m->quit = true;
    });
    return false;
}

void WindowHost::requestQuit() { impl_->quit = true; }

bool WindowHost::saveFrame(const std::string& path) {
    Impl& m = *impl_;
    if (m.renderer == nullptr) return false;
    // The frame as it is now, drawn whole where the picture is kept; the window shows it next.
    m.buildFrame(false);
    m.prepareKept();
    m.frame->draw(m.list, m.engine.director().shownArea());
    SDL_Surface* s = readOutput(m.renderer);
    if (m.keptPicture != nullptr) SDL_SetRenderTarget(m.renderer, nullptr);
    m.redrawAll = true;
    const bool ok = savePng(s, path);
    SDL_FreeSurface(s);
    return ok;
}

bool WindowHost::openUrl(const std::string& url) {
    if (!engine::acceptWebLink(url)) return false;
    if (SDL_OpenURL(url.c_str()) != 0) {
        engine::log("could not open %s: %s", url.c_str(), SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine::sdl
