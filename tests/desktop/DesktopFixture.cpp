/*
 * Gives the desktop tests an engine on a real SDL runtime, a small app to run on it and a way to
 * read drawn pixels back. DesktopEngine keeps its assets and settings under its own directory,
 * starts the runtime, then the engine, and connects the two. Pictures written through it land in
 * the images folder below the engine's asset root, where an app can load them. OnePictureApp shows
 * one such picture and records its background and foreground events, with hooks for a test to add
 * nodes or act at those moments.
 */
#include "DesktopFixture.h"

#include "engine/Layer.h"
#include "engine/Sprite.h"

#include <SDL_image.h>

#include <cstring>
#include <filesystem>

namespace desktop_test {

bool OnePictureApp::applicationDidFinishLaunching() {
    engine::director().setView(std::make_shared<engine::View>("Quorrin"));
    auto scene = engine::Scene::create();
    auto sky = engine::Sprite::create(picture_);
    // This is the middle of the 1024 x 768 design area.
    sky->setPosition(512, 384);
    scene->addChild(sky);
    // The hook runs before the scene is started, so nodes added by a test are there from the first
    // frame.
    if (build) build(*scene);
    engine::director().runWithScene(scene);
    return true;
}

void OnePictureApp::applicationDidEnterBackground() {
    events.push_back("background");
    engine::director().stopAnimation();
    // The hook comes last, so it already finds the event recorded and the animation stopped.
    if (onBackground) onBackground();
}

void OnePictureApp::applicationWillEnterForeground() {
    events.push_back("foreground");
    engine::director().startAnimation();
    if (onForeground) onForeground();
}

DesktopEngine::DesktopEngine(engine::sdl::DesktopOptions options) {
    assets_ = dir_.file("assets");
    std::filesystem::create_directories(assets_ + "/images");
    runtime_ = std::make_unique<engine::sdl::Runtime>(options);
    engine::EngineConfig config;
    config.assetRoot = assets_;
    config.storePath = dir_.file("settings.db");
    // A fixed seed makes the engine's random choices the same on each run.
    config.seed = 1;
    engine_ = std::make_unique<engine::Engine>(config);
    runtime_->installServices(*engine_);
}

DesktopEngine::~DesktopEngine() {
    // The engine goes first because it holds services installed by the runtime; the other order
    // would leave it using a runtime that is gone.
    engine_.reset();
    runtime_.reset();
}

void DesktopEngine::writePicture(const std::string& name, int w, int h, SDL_Color color) const {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    // Filling stores the colour as it is, without blending, so a see-through colour keeps its
    // alpha in the PNG.
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, color.r, color.g, color.b, color.a));
    IMG_SavePNG(s, (assets_ + "/images/" + name).c_str());
    SDL_FreeSurface(s);
}

void DesktopEngine::writeSplitPicture(const std::string& name, int w, int h, SDL_Color left, SDL_Color right) const {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Rect half{0, 0, w / 2, h};
    SDL_FillRect(s, &half, SDL_MapRGBA(s->format, left.r, left.g, left.b, left.a));
    half.x = w / 2;
    // The right part takes the odd column: a width of 5 is split into 2 and 3, so no column stays
    // unpainted.
    half.w = w - w / 2;
    SDL_FillRect(s, &half, SDL_MapRGBA(s->format, right.r, right.g, right.b, right.a));
    IMG_SavePNG(s, (assets_ + "/images/" + name).c_str());
    SDL_FreeSurface(s);
}

void DesktopEngine::runEmptyScene() {
    auto& d = engine_->director();
    // A view that a test has already set is kept.
    if (d.view() == nullptr) d.setView(std::make_shared<engine::View>("Quorrin"));
    d.runWithScene(engine::Scene::create());
    d.step(1.0 / 60);
}

SDL_Color pixelAt(SDL_Surface* surface, int x, int y) {
    // A missing surface or a point outside it gives opaque black, so a test expecting black cannot
    // tell the two apart.
    SDL_Color c{0, 0, 0, 255};
    if (surface == nullptr || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return c;
    // Rows are found by the pitch and not by the width, since SDL may pad them.
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    Uint32 value = 0;
    // Only as many bytes as the format uses are copied, so the last pixel of a surface with fewer
    // than four bytes per pixel is not read past its end.
    std::memcpy(&value, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
    SDL_GetRGBA(value, surface->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

}  // namespace desktop_test
