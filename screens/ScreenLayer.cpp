#include "screens/ScreenLayer.h"

#include "common/Layout.h"
#include "engine/Actions.h"
#include "engine/Engine.h"

using namespace engine;

namespace {
// Scheduler key of the build's back-key unlock.
constexpr const char* kKeyBackOnKey = "enableBackKey";
// Each half of a popup button's press.
constexpr float kPopupPressSeconds = 0.1f;
}  // namespace

ScreenLayer::ScreenLayer() {
    // Each screen owns one key listener: its back-key handling, off until enableBackKey.
    keyListener_ = addKeyListener();
    keyListener_->setEnabled(false);
    keyListener_->onReleased = [this](int keyCode) {
        if (keyCode == kKeyBack) onBackKey();
    };
}

void ScreenLayer::enableTouch() {
    setDispatcherEnabled(true);
    // A screen's back key stays off for its first two seconds even though its touches come back
    // after one: the back key waits for the build's own enableBackKey.
    if (!isScheduled(kKeyBackOnKey)) setBackKeyEnabled(true);
}

void ScreenLayer::disableTouch() {
    setDispatcherEnabled(false);
    setBackKeyEnabled(false);
}

void ScreenLayer::enableBackKey() { setBackKeyEnabled(true); }

void ScreenLayer::playTapSound() { audio().playEffect("tap button.mp3", false, 1.0f, 0.0f, 1.0f); }

bool ScreenLayer::onTouchBegan(const Touch& touch) {
    recordTouch(touch);
    return true;
}

void ScreenLayer::onTouchMoved(const Touch& touch) { recordTouch(touch); }

void ScreenLayer::onTouchEnded(const Touch& touch) { recordTouch(touch); }

bool ScreenLayer::isBackKeyEnabled() const { return keyListener_->isEnabled(); }

void ScreenLayer::recordTouch(const Touch& touch) { touchPoint_ = convertToNodeSpace(touch.location); }

void ScreenLayer::registerTouchListener() {
    if (touchListener_) return;
    touchListener_ = addTouchListener();
    touchListener_->setSwallowTouches(false);
    touchListener_->onBegan = [this](const Touch& t) { return onTouchBegan(t); };
    touchListener_->onMoved = [this](const Touch& t) { onTouchMoved(t); };
    touchListener_->onEnded = [this](const Touch& t) { onTouchEnded(t); };
    // A cancelled touch (the scene is leaving, or a scroll view took it) is no release: it must
    // not reach the ended handler, where plain-sprite buttons are hit-tested.
    touchListener_->onCancelled = [this](const Touch& t) { recordTouch(t); };
}

void ScreenLayer::finishBuild() {
    registerTouchListener();
    scheduleOnce(kKeyBackOnKey, 2.0f, [this] { enableBackKey(); });
    setDispatcherEnabled(false);
    scheduleOnce("enableTouch", 1.0f, [this] { enableTouch(); });
}

void ScreenLayer::setDispatcherEnabled(bool enabled) { director().events().setEnabled(enabled); }

void ScreenLayer::setBackKeyEnabled(bool enabled) { keyListener_->setEnabled(enabled); }

void ScreenLayer::replaceScene(std::shared_ptr<Scene> scene) { director().replaceScene(std::move(scene)); }

void ScreenLayer::replaceSceneWithFade(std::shared_ptr<Scene> scene) {
    director().replaceSceneWithFade(std::move(scene), Director::kFadeSeconds);
}

void ScreenLayer::pushScene(std::shared_ptr<Scene> scene) { director().pushScene(std::move(scene)); }

void ScreenLayer::popScene() { director().popScene(); }

void ScreenLayer::pressFeedback(Node* button, float seconds, std::function<void()> then) {
    pressFeedback(button, seconds, button->scaleX(), button->scaleY(), std::move(then));
}

void ScreenLayer::pressFeedback(Node* button, float seconds, float restX, float restY, std::function<void()> then) {
    std::vector<ActionPtr> steps{scaleTo(seconds, restX * 0.9f, restY * 0.9f), scaleTo(seconds, restX, restY)};
    if (then) steps.push_back(callFunc(std::move(then)));
    button->runAction(sequence(std::move(steps)));
}

void ScreenLayer::popupPress(Node* button) { pressFeedback(button, kPopupPressSeconds, designScaleX(), designScaleY()); }
