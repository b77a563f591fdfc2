// Buzzy bee, the bee: taps that start the run and lift the bee, the pause button, the fall at the
// end of the run and the result popup.
#include "games/buzzy_bee/Buzzy_Bee.h"

#include "app/Globals.h"
#include "app/Layout.h"
#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "results/LC_DefenceHome.h"

using namespace engine;
using namespace buzzy_bee;

bool Buzzy_Bee::onTouchBegan(const Touch& touch) {
    recordTouch(touch);
    if (beeBody_->tag() == kWaiting) {
        beeBody_->setTag(kFlying);
        scheduleEveryFrame("Hurdle_Update", [this](float) { Hurdle_Update(); });
    }
    if (beeBody_->tag() == kFlying) {
        hop();
        gestureDone();
    }
    // A tap on the pause button is also a tap for the bee: both happen.
    if (isOnPauseButton(touchPoint())) pressPause();
    return true;
}

void Buzzy_Bee::hop() {
    // Only the newest wing beat is heard.
    audio().stopAllEffects();
    audio().playEffect("BeeTap.mp3");
    beeBody_->stopAllActions();
    // Each tap starts a new hop from where the bee is; a hop that runs out is the end of the run.
    beeBody_->runAction(sequence({jumpTo(kHopSeconds, designPoint(kHopEnd.x, kHopEnd.y), kHopHeight, 1), hide(),
                                  callFunc([this] { Bee_Drop_LevelComplate(); })}));
}

void Buzzy_Bee::Bee_Drop_LevelComplate() {
    device().vibrate(kVibrateSeconds);
    audio().playEffect("Hit_Hurdle.mp3");
    unschedule("Hurdle_Update");
    // Tag 2: taps no longer lift the bee.
    beeBody_->setTag(kFallen);
    beeBody_->stopAllActions();
    beeBody_->runAction(sequence({delayTime(kFallWaitSeconds), callFunc([] { audio().playEffect("win.mp3"); }),
                                  jumpTo(kFallSeconds, designPoint(kFallEnd.x, kFallEnd.y), kHopHeight, 1), hide(),
                                  callFunc([this] { Level_Ccomplate(); })}));
    bee_->stopAllActions();
}

void Buzzy_Bee::Level_Ccomplate() {
    isDefenceHoneyLife = beePoints_;
    isdefenceDone = true;
    addResultPopup(LC_DefenceHome::create());
}
