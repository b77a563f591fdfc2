// Nectar hunt, the clock: the 3-2-1-GO countdown, the 90 s timer that turns red half-way, and
// the end of the game under the result popup.
#include "games/nectar_hunt/NectarHunt.h"

#include "common/Layout.h"
#include "engine/Actions.h"
#include "engine/ProgressBar.h"
#include "engine/Sprite.h"
#include "results/HoneyScoreResult.h"

#include <iterator>
#include <string>
#include <vector>

using namespace engine;
using namespace nectar_hunt;

void NectarHunt::runCountdown() {
    const float sx = designScaleX();
    const float sy = designScaleY();
    // Each picture grows to full size and fades; the next one then starts from nothing, opaque.
    std::vector<ActionPtr> steps;
    for (size_t i = 1; i < std::size(kCountdownPictures); ++i) {
        const std::string next = kCountdownPictures[i];
        steps.push_back(scaleTo(kCountGrowSeconds, sx, sy));
        steps.push_back(fadeTo(kCountFadeSeconds, 0));
        steps.push_back(callFunc([this, next] {
            countdownSprite_->setPicture(next);
            countdownSprite_->setScale(0);
            countdownSprite_->setOpacity(255);
        }));
    }
    steps.push_back(scaleTo(kCountGrowSeconds, sx, sy));
    steps.push_back(fadeOut(kCountFadeSeconds));
    steps.push_back(hide());
    steps.push_back(callFunc([this] { startTimer(); }));
    countdownSprite_->runAction(sequence(std::move(steps)));
}

void NectarHunt::startTimer() {
    timerBar_->runAction(sequence({progressFromTo(kTimerHalfSeconds, 100, 50),
                                   callFunc([this] { timerBar_->setSprite(Sprite::create("ZQ_NH_TimerProgress_red.png")); }),
                                   progressFromTo(kTimerHalfSeconds, 50, 0), delayTime(kTimerEndWait),
                                   callFunc([this] { timeUp(); })}));
}

void NectarHunt::timeUp() {
    isDragging_ = false;
    endGame();
}

void NectarHunt::endGame() {
    if (!endGameOnce()) return;
    // honeyScore has counted the nectar all along; the popup reads it as it builds.
    addResultPopup(HoneyScoreResult::create());
    // The timer, the flowers and the bird go on under the popup; only the garden stops.
    isScrolling_ = false;
    unschedule("scrollGarden");
}
