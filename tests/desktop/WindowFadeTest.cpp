// A fade through black in the window with the software renderer, drawn as the kept scene darkened
// (engine/sdl/FadeFrames.h): what the window shows at any frame of the fade, and after it, is the
// picture the whole frame gives, moving sprites included. On SDL's dummy video driver.
#include "DesktopFixture.h"
#include "engine/Actions.h"
#include "engine/sdl/WindowHost.h"
#include "engine/Sprite.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

using namespace engine;
using desktop_test::DesktopEngine;

namespace {

sdl::DesktopOptions windowOptions() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    sdl::DesktopOptions o;
    o.mute = true;
    return o;
}

SDL_Window* gameWindow() {
    for (Uint32 id = 1; id < 8; ++id) {
        if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
    }
    return nullptr;
}

// The largest difference of one channel between two pictures of one size, and how many pixels differ.
struct Difference {
    int most = 0;
    long pixels = 0;
};

Difference compare(SDL_Surface* a, SDL_Surface* b) {
    Difference d;
    for (int y = 0; y < a->h; ++y) {
        for (int x = 0; x < a->w; ++x) {
            const SDL_Color p = desktop_test::pixelAt(a, x, y), q = desktop_test::pixelAt(b, x, y);
            const int most = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
            d.most = std::max(d.most, most);
            d.pixels += most > 0 ? 1 : 0;
        }
    }
    return d;
}

// A scene of one full-window picture with a small sprite crossing it.
std::shared_ptr<Scene> movingScene(const std::string& back, float from) {
    auto scene = Scene::create();
    auto sky = Sprite::create(back);
    sky->setPosition(512, 384);
    scene->addChild(sky);
    auto bee = Sprite::create("bee.png");
    bee->setPosition(from, 300);
    bee->runAction(moveBy(2.0f, {600, 200}));
    scene->addChild(bee);
    return scene;
}

}  // namespace

TEST(WindowFadeTest, EveryFrameOfAFadeAndTheFrameAfterItShowWhatTheWholeFrameShows) {
    DesktopEngine desk{windowOptions()};
    desk.writePicture("red.png", 1024, 768, SDL_Color{200, 40, 0, 255});
    desk.writePicture("green.png", 1024, 768, SDL_Color{30, 180, 60, 255});
    desk.writePicture("bee.png", 64, 64, SDL_Color{250, 220, 20, 255});
    desktop_test::OnePictureApp app;
    app.build = [](Node& scene) {
        auto bee = Sprite::create("bee.png");
        bee->setPosition(100, 200);
        bee->runAction(moveBy(2.0f, {700, 300}));
        scene.addChild(bee);
        scene.scheduleOnce("fade", 0.2f, [] { director().replaceSceneWithFade(movingScene("green.png", 200), 0.5f); });
    };
    sdl::WindowHost host{desk.engine(), desk.runtime()};
    ASSERT_TRUE(host.launch(app));
    SDL_Window* window = gameWindow();
    ASSERT_NE(window, nullptr);
    desktop_test::TempDir dir;
    const std::string saved = dir.file("whole.png");

    int checkedInFade = 0, checkedAfter = 0, pass = 0;
    bool faded = false;
    // Real time: the loop runs until the fade is over and a few frames after it.
    while (checkedAfter < 3 && director().time() < 10.0) {
        ASSERT_TRUE(host.runOnce());
        host.waitForNextPass();
        const bool fading = director().isFading();
        faded = faded || fading;
        // A new scene's pictures still being decoded: the window keeps the frame before.
        if (host.waitingForPictures()) continue;
        // Every few passes, so that frames drawn from the ones before come between the checks.
        if (++pass % 4 != 0 || (!fading && !faded)) continue;
        SDL_Surface* shown = SDL_DuplicateSurface(SDL_GetWindowSurface(window));
        ASSERT_NE(shown, nullptr);
        ASSERT_TRUE(host.saveFrame(saved));  // the frame as it is now, drawn whole with its black
        SDL_Surface* whole = IMG_Load(saved.c_str());
        ASSERT_NE(whole, nullptr);
        ASSERT_EQ(whole->w, shown->w);
        ASSERT_EQ(whole->h, shown->h);
        const Difference d = compare(shown, whole);
        // Darkening the kept picture rounds as the black fill does; allow one level.
        EXPECT_LE(d.most, 1) << "pass " << pass << (fading ? " in the fade" : " after it") << ": " << d.pixels << " pixels";
        SDL_FreeSurface(whole);
        SDL_FreeSurface(shown);
        if (fading) {
            ++checkedInFade;
        } else {
            ++checkedAfter;
        }
    }
    EXPECT_GE(checkedInFade, 2);
    EXPECT_EQ(checkedAfter, 3);
}
