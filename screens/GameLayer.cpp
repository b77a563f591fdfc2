/*
 * Carries a game from its first-play check through pausing to its result popup. A pause press
 * notes the back key's state, switches input off and pushes the popup; resumeFromPause later puts
 * the key back. The pause button and the gesture hand are kept as plain pointers to children of
 * this layer, so they hold only while those children stay attached.
 */
#include "screens/GameLayer.h"

#include "common/Layout.h"
#include "common/SaveKeys.h"
#include "common/Session.h"
#include "common/TouchTargets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "screens/InstructionPopup.h"
#include "screens/PausePopup.h"
#include "screens/SelectionScreen.h"

using namespace engine;

namespace {
// Every game's pause button sits in the top right corner.
constexpr Vec2 kPauseButtonAt{977, 724};
}  // namespace

void GameLayer::openInstructions() { pushInstructionsUnlessSeen(); }

void GameLayer::onBackKey() {
    // Input goes off first, so a second press during the fade does not start another scene change.
    disableTouch();
    replaceSceneWithFade(SelectionScreen::createScene());
}

bool GameLayer::instructionsSeen() { return settings().getBool(savekeys::levelFirstTime(session().currentGame)); }

bool GameLayer::pushInstructionsUnlessSeen() {
    if (instructionsSeen()) return false;
    pushScene(InstructionPopup::createScene());
    return true;
}

void GameLayer::scheduleFirstPlayCheck(float seconds) {
    // openInstructions is virtual, so a game's own override is what runs when the time is up.
    scheduleOnce("openInstructions", seconds, [this] { openInstructions(); });
}

Sprite* GameLayer::addPauseButton(int z) {
    auto pause = spriteAt("ZQ_SC_Pause.png", kPauseButtonAt, narrowScale());
    pauseButton_ = pause.get();
    addChild(pause, z);
    return pauseButton_;
}

bool GameLayer::isOnPauseButton(Vec2 p) const {
    return answeringButton({pauseButton_}, p) == 0;
}

void GameLayer::pressPause() {
    // Must be read before disableTouch(), which switches the back key off too.
    backKeyBeforePause_ = isBackKeyEnabled();
    disableTouch();
    openPause();
}

void GameLayer::resumeFromPause() {
    if (backKeyBeforePause_) enableBackKey();
    // Cleared so that a second call without a new pause press switches nothing on.
    backKeyBeforePause_ = false;
}

void GameLayer::openPause() {
    playTapSound();
    // About the resting scale, not the current one: a second press mid-animation must not shrink it for good.
    const Vec2 rest = narrowScale();
    if (pauseButton_ != nullptr) pressFeedback(pauseButton_, kPausePressSeconds, rest.x, rest.y);
    pushScene(PausePopup::createScene());
}

// Nothing sets the flag back, so playing again takes a new layer.
bool GameLayer::endGameOnce() {
    if (gameOver_) return false;
    gameOver_ = true;
    return true;
}

void GameLayer::startGestureHand(GestureHand::Planner plan, float delay) {
    // The hand is built at the first call and reused afterwards; gestureDone only stops it, so a
    // later call can start it again with another plan.
    if (gestureHand_ == nullptr) {
        auto hand = GestureHand::create();
        if (!hand) {
            log("%s: the gesture hand could not be built; playing without it", className());
            return;
        }
        // Taken before the move below, which leaves `hand` empty.
        gestureHand_ = hand.get();
        addChild(std::move(hand), kGestureHandZ);
    }
    gestureHand_->start(std::move(plan), delay);
}

void GameLayer::gestureDone() {
    if (gestureHand_ != nullptr) gestureHand_->stop();
}

void GameLayer::gestureTried() {
    if (gestureHand_ != nullptr) gestureHand_->hideRound();
}

void GameLayer::addResultPopup(std::shared_ptr<Node> popup, const char* what) {
    if (popup) {
        addChild(std::move(popup), kResultZ);
    } else {
        log("%s: the %s could not be built", className(), what);
    }
}
