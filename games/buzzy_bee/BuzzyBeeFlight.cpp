// Buzzy bee, the bee: taps that start the run and lift the bee, the pause button, the fall at the
// end of the run and the result popup.
#include "games/buzzy_bee/BuzzyBee.h"

#include "common/Layout.h"
#include "common/Session.h"
#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "results/HoneyLifeResult.h"

using namespace engine;
using namespace buzzy_bee;

bool BuzzyBee::onTouchBegan(const Touch& touch) {
    recordTouch(touch);
    if (beeBody_->tag() == kWaiting) {
        beeBody_->setTag(kFlying);
        scheduleEveryFrame("moveLogs", [this](float) { moveLogs(); });
    }
    if (beeBody_->tag() == kFlying) {
        hop();
        gestureDone();
    }
    // A tap on the pause button is also a tap for the bee: both happen.
    if (isOnPauseButton(touchPoint())) pressPause();
    return true;
}

void BuzzyBee::hop() {
    // Only the newest wing beat is heard.
    audio().stopAllEffects();
    audio().playEffect("BeeTap.mp3");
    beeBody_->stopAllActions();
    // Each tap starts a new hop from where the bee is; a hop that runs out is the end of the run.
    beeBody_->runAction(sequence({jumpTo(kHopSeconds, designPoint(kHopEnd.x, kHopEnd.y), kHopHeight, 1), hide(),
                                  callFunc([this] { dropBeeAtEnd(); })}));
}

void BuzzyBee::dropBeeAtEnd() {
    device().vibrate(kVibrateSeconds);
    audio().playEffect("Hit_Hurdle.mp3");
    unschedule("moveLogs");
    // Tag 2: taps no longer lift the bee.
    beeBody_->setTag(kFallen);
    beeBody_->stopAllActions();
    beeBody_->runAction(sequence({delayTime(kFallWaitSeconds), callFunc([] { audio().playEffect("win.mp3"); }),
                                  jumpTo(kFallSeconds, designPoint(kFallEnd.x, kFallEnd.y), kHopHeight, 1), hide(),
                                  callFunc([this] { finishGame(); })}));
    bee_->stopAllActions();
}

void BuzzyBee::finishGame() {
    session().honeyLife = beePoints_;
    session().wellDone = true;
    addResultPopup(HoneyLifeResult::create());
}
