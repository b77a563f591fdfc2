// Bee farming, the flowers: the cycle that opens them at random, their opening and closing, and
// the collection of nectar by a bee that stops on an open one.
#include "games/bee_farming/BeeFarming.h"

#include "common/Layout.h"
#include "common/SaveKeys.h"
#include "common/Session.h"
#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressBar.h"
#include "engine/Sprite.h"
#include "games/bee_farming/TutorialHand.h"

#include <string>

using namespace engine;
using namespace bee_farming;

namespace {

/// Frame f (1 closed bud, 3 fully open) of flower i.
std::string flowerFrame(int i, int f) {
    return "ZQ_BF_Flower_" + std::to_string(i) + "_" + std::to_string(f) + ".png";
}

}  // namespace

void BeeFarming::flowerComeCycle() {
    const int i = static_cast<int>(engine::random().next() % kFlowers) + 1;
    if (flowerSprite_[i]->tag() == 1) {
        tutorialFlower_ = i;
        flowerCome(i);
    }
    scheduleOnce("flowerComeCycle", kFlowerCallSeconds, [this] { flowerComeCycle(); });
}

void BeeFarming::flowerCome(int i) {
    if (!checkFlower(i, "flowerCome")) return;
    Sprite* flower = flowerSprite_[i];
    flower->setTag(2);
    flower->setScale(0);
    const Animation opening = Animation::of({flowerFrame(i, 1), flowerFrame(i, 2), flowerFrame(i, 3)}, kFlowerFrameSeconds);
    flower->runAction(spawn({animate(opening), scaleTo(kFlowerGrowSeconds, designScaleX() * session().spriteScaleX, designScaleY())}));
    // The timer shows, and starts to run, once the flower has grown.
    flowerTimerBack_[i]->runAction(sequence({delayTime(kFlowerGrowSeconds), show()}));
    flowerTimer_[i]->runAction(sequence({delayTime(kFlowerGrowSeconds), progressFromTo(kFlowerOpenSeconds, 100, 0),
                                         callFunc([this, i] { flowerOut(i); })}));
}

void BeeFarming::flowerOut(int i) {
    if (!checkFlower(i, "flowerOut")) return;
    flowerTimerBack_[i]->setVisible(false);
    flowerTimer_[i]->setPercentage(100);
    // Still open (tag 2) while it closes: a bee arriving now still collects.
    const Animation closing = Animation::of({flowerFrame(i, 3), flowerFrame(i, 2), flowerFrame(i, 1)}, kFlowerFrameSeconds);
    flowerSprite_[i]->runAction(sequence({animate(closing), callFunc([this, i] { closeFlower(i); })}));
}

void BeeFarming::closeFlower(int i) {
    if (!checkFlower(i, "closeFlower")) return;
    flowerSprite_[i]->setTag(1);
}

void BeeFarming::hideShine(int i) {
    if (!checkFlower(i, "hideShine")) return;
    flowerShine_[i]->stop();
}

void BeeFarming::seatBeeOnFlower(int k) {
    if (!checkBee(k, "seatBeeOnFlower")) return;
    Sprite* bee = beeSprite_[k];
    int i = 1;
    while (i <= kFlowers && !(flowerHitBox_[i]->boundingBox().intersectsRect(bee->boundingBox()) &&
                              flowerSprite_[i]->tag() == 2)) {
        ++i;
    }
    if (i > kFlowers) return;

    audio().playEffect("connect_M1.mp3");
    beeLoad_[k] = 1;

    // The flower is emptied: its timer drops to nothing and it closes 1.5 s later.
    ProgressBar* flowerTimer = flowerTimer_[i];
    flowerTimer->stopAllActions();
    flowerTimer->setPercentage(0);
    flowerTimer->runAction(sequence({delayTime(kFlowerAfterCollectSeconds), callFunc([this, i] { flowerOut(i); })}));
    flowerShine_[i]->restart();

    // The bee's timer refills while the sunshine plays, then its life runs again from full.
    ProgressBar* beeTimer = beeTimer_[k];
    beeTimer->stopAllActions();
    beeTimer->runAction(sequence({progressTo(kBeeRefillSeconds, 100), callFunc([this, i] { hideShine(i); }),
                                  progressFromTo(kBeeLifeSeconds, 100, 0), callFunc([this, k] { dropBee(k); })}));

    if (!settings().getBool(savekeys::kBeeFarmFirst)) {
        // The tutorial's second hint: from the flower to the hive. This key is not flushed.
        settings().setBool(savekeys::kBeeFarmFirst, true);
        if (hand_) {
            hand_->moveOneWay(flowerHitBox_[i]->position(), hiveTarget1_->position(), kHandRotation, kHandDelay, kHandGlide,
                              kHandSize, kHandRepeatForever);
        }
    }
}
