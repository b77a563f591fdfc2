#include "engine/stub/Stub.h"

#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/host/FrameClock.h"
#include "engine/host/Launch.h"

namespace engine::stub {

namespace {

// A port answers these with its own dialogs, files and browser; the stub shows nothing, as the
// scripted mode does.
class StubServices : public HostServices {
public:
    bool headless() const override { return true; }
    bool confirmQuit() override { return false; }
    void requestQuit() override { quit_ = true; }
    bool saveFrame(const std::string&) override { return false; }
    bool openUrl(const std::string&) override { return false; }
    bool quitRequested() const { return quit_; }

private:
    bool quit_ = false;
};

}  // namespace

int runStub(Engine& engine, Application& app, const StubOptions& options, const HostBridge& bridge) {
    // Port: start the platform's libraries before the Engine is made, and install the engine's
    // services here: engine.setTextMeasurer, engine.audio().setDevice, engine.device().setVibrator.
    StubServices services;
    if (bridge) bridge(&services);
    if (!launchGame(engine, options.title, app)) {
        if (bridge) bridge(nullptr);
        return 1;
    }
    // Port: open the surface with engine.surfaceAttributes() and tell the view its size in pixels.
    if (const auto view = engine.director().view()) view->setFrameSize(view->designSize());
    DrawList frame;
    for (int i = 0; i < options.frames && !services.quitRequested(); ++i) {
        // Port: read the platform's events here (touches, the back key, background and foreground)
        // and pace the loop with a FrameClock on real time; the stub steps once per pass.
        if (engine.director().isAnimating()) engine.director().step(FrameClock::kStep);
        frame.clear();
        engine.director().render(frame);
        // Port: draw `frame` on the surface (engine/sdl/FrameRenderer is the model).
    }
    if (bridge) bridge(nullptr);
    return 0;
}

}  // namespace engine::stub
