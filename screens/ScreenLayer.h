// ScreenLayer: the common skeleton of every screen. One layer class per screen derives from it
// and gets the shared operations: the input lock at build (all input off, touches back after 1 s,
// the back key after 2 s), enableTouch / disableTouch / enableBackKey, playTapSound, the three touch
// handlers on a non-swallowing single-touch listener, the back-key hook and the scene moves.
#pragma once

#include "engine/EventListener.h"
#include "engine/Layer.h"

#include <functional>
#include <memory>

class ScreenLayer : public engine::Layer {
public:
    /// Switches the whole event dispatcher and this layer's back-key handling on (the back key
    /// only once the build's two-second enableBackKey has run).
    virtual void enableTouch();
    /// Switches the whole event dispatcher and this layer's back-key handling off.
    virtual void disableTouch();
    /// Switches this layer's back-key handling on (only).
    virtual void enableBackKey();
    /// Plays "tap button.mp3" once: no loop, pitch 1, pan 0, gain 1.
    virtual void playTapSound();

    /// Touch began: records the touch point; returns true (claims the touch).
    virtual bool onTouchBegan(const engine::Touch& touch);
    /// Touch moved: records the touch point.
    virtual void onTouchMoved(const engine::Touch& touch);
    /// Touch ended: records the touch point.
    virtual void onTouchEnded(const engine::Touch& touch);
    /// The back key was released while this layer's back-key handling is on (default: nothing).
    virtual void onBackKey() {}

    /// True while this layer's back-key handling is on.
    bool isBackKeyEnabled() const;
    /// Last touch location in this layer's coordinates.
    engine::Vec2 touchPoint() const { return touchPoint_; }

    /// Makes a screen layer: allocates it and runs its build (a bool init()); nullptr when the build fails.
    template <class T>
    static std::shared_ptr<T> createLayer() {
        auto layer = std::make_shared<T>();
        if (!layer->init()) return nullptr;
        return layer;
    }
    /// Makes a scene holding one newly built screen layer (an empty scene when the build fails).
    template <class T>
    static std::shared_ptr<engine::Scene> createSceneWith() {
        return sceneOf(createLayer<T>());
    }
    /// A new scene holding the layer a layer factory made; an empty scene when it made none (nullptr).
    static std::shared_ptr<engine::Scene> sceneOf(std::shared_ptr<engine::Node> layer) {
        auto scene = engine::Scene::create();
        if (layer) scene->addChild(std::move(layer));
        return scene;
    }

protected:
    ScreenLayer();
    /// Records a touch converted into this layer's space.
    void recordTouch(const engine::Touch& touch);
    /// The last steps of a build: the touch listener, enableBackKey after 2 s, dispatcher off, enableTouch after 1 s.
    void finishBuild();
    /// Only the touch listener (and the back-key listener, left off), as the splash does.
    void registerTouchListener();
    /// Switches the event dispatcher only (main screen and splash).
    static void setDispatcherEnabled(bool enabled);
    /// Switches this layer's back-key handling.
    void setBackKeyEnabled(bool enabled);

    /// Scene moves of the stack.
    static void replaceScene(std::shared_ptr<engine::Scene> scene);
    static void replaceSceneWithFade(std::shared_ptr<engine::Scene> scene);
    static void pushScene(std::shared_ptr<engine::Scene> scene);
    static void popScene();

    /// Press feedback: scale to 0.9 x the resting scale in `seconds`, back in `seconds`, then `then` (may be null).
    static void pressFeedback(engine::Node* button, float seconds, std::function<void()> then = nullptr);
    /// Press feedback about a given resting scale (for buttons whose scale may be mid-animation).
    static void pressFeedback(engine::Node* button, float seconds, float restX, float restY,
                              std::function<void()> then = nullptr);
    /// A popup button's press: pressFeedback in 0.1 s about the plain scale (designScaleX, designScaleY).
    static void popupPress(engine::Node* button);

private:
    engine::Vec2 touchPoint_;
    engine::TouchListener* touchListener_ = nullptr;
    engine::KeyListener* keyListener_ = nullptr;
};
