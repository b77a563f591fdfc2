// An engine on the desktop backend inside a test: SDL started headless (software drawing, no
// window), a fresh asset folder and store in a temporary folder, pictures made on the spot.
#pragma once

#include "engine/Engine.h"
#include "engine/sdl/Desktop.h"
#include "Process.h"

#include <SDL.h>

#include "engine/Application.h"
#include "engine/Node.h"

#include <functional>
#include <vector>

#include <memory>
#include <string>

namespace desktop_test {

class DesktopEngine {
public:
    /// `options` decide which SDL parts start (headless by default).
    explicit DesktopEngine(engine::sdl::DesktopOptions options = headlessOptions());
    ~DesktopEngine();

    engine::Engine& engine() { return *engine_; }
    engine::sdl::Runtime& runtime() { return *runtime_; }
    const std::string& assetDir() const { return assets_; }
    /// Writes a w x h picture of one colour into the asset folder's images/.
    void writePicture(const std::string& name, int w, int h, SDL_Color color) const;
    /// Writes a w x h picture whose left half is `left` and right half is `right`.
    void writeSplitPicture(const std::string& name, int w, int h, SDL_Color left, SDL_Color right) const;
    /// A scene with a view of 1024 x 768 running.
    void runEmptyScene();

    static engine::sdl::DesktopOptions headlessOptions() {
        engine::sdl::DesktopOptions o;
        o.headless = true;
        o.title = "Quorrin";
        o.fallbackFont = "bahnschrift.ttf";
        return o;
    }

private:
    TempDir dir_;
    std::string assets_;
    std::unique_ptr<engine::sdl::Runtime> runtime_;
    std::unique_ptr<engine::Engine> engine_;
};

/// A game of one full-screen picture ("red.png" unless named) that runs a test's `build` on its
/// scene, and notes the background and foreground events (the background stops its clock).
class OnePictureApp : public engine::Application {
public:
    explicit OnePictureApp(std::string picture = "red.png") : picture_(std::move(picture)) {}
    std::function<void(engine::Node&)> build;
    std::function<void()> onBackground, onForeground;  // run after the event is noted
    std::vector<std::string> events;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    std::string picture_;
};

/// The colour of one pixel of a surface (x from the left, y from the top).
SDL_Color pixelAt(SDL_Surface* surface, int x, int y);

}  // namespace desktop_test
