// Nectar hunt, the clock: the 3-2-1-GO countdown, the 90 s timer that turns red half-way, and
// the end of the game under the result popup.
#include "games/nectar_hunt/Neture_Hunt.h"

#include "app/Layout.h"
#include "engine/Actions.h"
#include "engine/ProgressBar.h"
#include "engine/Sprite.h"
#include "results/LC_Neture_BeeFarming.h"

#include <iterator>
#include <string>
#include <vector>

using namespace engine;
using namespace nectar_hunt;

void Neture_Hunt::runCountdown() {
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
    steps.push_back(callFunc([this] { Start_Progress(); }));
    countdownSprite_->runAction(sequence(std::move(steps)));
}

void Neture_Hunt::Start_Progress() {
    timerBar_->runAction(sequence({progressFromTo(kTimerHalfSeconds, 100, 50),
                                   callFunc([this] { timerBar_->setSprite(Sprite::create("ZQ_NH_TimerProgress_red.png")); }),
                                   progressFromTo(kTimerHalfSeconds, 50, 0), delayTime(kTimerEndWait),
                                   callFunc([this] { TimesUp(); })}));
}

void Neture_Hunt::TimesUp() {
    isDragging_ = false;
    endGame();
}

void Neture_Hunt::endGame() {
    if (!endGameOnce()) return;
    // Neture_BeeFarmHoneyCNT has counted the nectar all along; the popup reads it as it builds.
    addResultPopup(LC_Neture_BeeFarming::create());
    // The timer, the flowers and the bird go on under the popup; only the garden stops.
    isScrolling_ = false;
    unschedule("View_Update");
}
