// A stand-in for a game scene: a plain screen layer with the usual input lock, so the popups can
// be pushed over something that counts what reaches it while no real game is needed.
#pragma once

#include "engine/Engine.h"
#include "screens/ScreenLayer.h"

#include <memory>

class StubGame : public ScreenLayer {
public:
    bool init() {
        scheduleEveryFrame("count", [this](float) { ++frames; });
        finishBuild();
        return true;
    }
    const char* className() const override { return "StubGame"; }
    bool onTouchBegan(const engine::Touch& touch) override {
        ++touches;
        return ScreenLayer::onTouchBegan(touch);
    }
    void onBackKey() override { ++backKeys; }

    /// Replaces whatever runs with a new stub game scene (it takes over at the end of the next frame); returns its layer.
    static StubGame* runNew(std::shared_ptr<engine::Scene>* sceneOut = nullptr) {
        auto layer = createLayer<StubGame>();
        auto scene = engine::Scene::create();
        scene->addChild(layer);
        if (sceneOut) *sceneOut = scene;
        engine::director().replaceScene(scene);
        return layer.get();
    }

    int frames = 0;  ///< frames this game has run (it stands still while covered)
    int touches = 0;
    int backKeys = 0;
};
