// Bee farming, the flowers: the cycle that opens them at random, their opening and closing, and
// the collection of nectar by a bee that stops on an open one.
#include "games/bee_farming/Bee_Farming.h"

#include "app/Globals.h"
#include "app/Layout.h"
#include "app/SaveKeys.h"
#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressBar.h"
#include "engine/Sprite.h"
#include "games/bee_farming/Hand_Indication.h"

#include <string>

using namespace engine;
using namespace bee_farming;

namespace {

/// Frame f (1 closed bud, 3 fully open) of flower i.
std::string flowerFrame(int i, int f) {
    return "ZQ_BF_Flower_" + std::to_string(i) + "_" + std::to_string(f) + ".png";
}

}  // namespace

void Bee_Farming::FlowerCome_call() {
    const int i = static_cast<int>(engine::random().next() % kFlowers) + 1;
    if (flowerSprite_[i]->tag() == 1) {
        tutorialFlower_ = i;
        Flower_Come(i);
    }
    scheduleOnce("FlowerCome_call", kFlowerCallSeconds, [this] { FlowerCome_call(); });
}

void Bee_Farming::Flower_Come(int i) {
    if (!checkFlower(i, "Flower_Come")) return;
    Sprite* flower = flowerSprite_[i];
    flower->setTag(2);
    flower->setScale(0);
    const Animation opening = Animation::of({flowerFrame(i, 1), flowerFrame(i, 2), flowerFrame(i, 3)}, kFlowerFrameSeconds);
    flower->runAction(spawn({animate(opening), scaleTo(kFlowerGrowSeconds, designScaleX() * Scale_XY, designScaleY())}));
    // The timer shows, and starts to run, once the flower has grown.
    flowerTimerBack_[i]->runAction(sequence({delayTime(kFlowerGrowSeconds), show()}));
    flowerTimer_[i]->runAction(sequence({delayTime(kFlowerGrowSeconds), progressFromTo(kFlowerOpenSeconds, 100, 0),
                                         callFunc([this, i] { Flower_Out(i); })}));
}

void Bee_Farming::Flower_Out(int i) {
    if (!checkFlower(i, "Flower_Out")) return;
    flowerTimerBack_[i]->setVisible(false);
    flowerTimer_[i]->setPercentage(100);
    // Still open (tag 2) while it closes: a bee arriving now still collects.
    const Animation closing = Animation::of({flowerFrame(i, 3), flowerFrame(i, 2), flowerFrame(i, 1)}, kFlowerFrameSeconds);
    flowerSprite_[i]->runAction(sequence({animate(closing), callFunc([this, i] { Flower_CloseTag(i); })}));
}

void Bee_Farming::Flower_CloseTag(int i) {
    if (!checkFlower(i, "Flower_CloseTag")) return;
    flowerSprite_[i]->setTag(1);
}

void Bee_Farming::ShineParticle_Hide(int i) {
    if (!checkFlower(i, "ShineParticle_Hide")) return;
    flowerShine_[i]->stop();
}

void Bee_Farming::Bee_Seat_Flower(int k) {
    if (!checkBee(k, "Bee_Seat_Flower")) return;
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
    flowerTimer->runAction(sequence({delayTime(kFlowerAfterCollectSeconds), callFunc([this, i] { Flower_Out(i); })}));
    flowerShine_[i]->restart();

    // The bee's timer refills while the sunshine plays, then its life runs again from full.
    ProgressBar* beeTimer = beeTimer_[k];
    beeTimer->stopAllActions();
    beeTimer->runAction(sequence({progressTo(kBeeRefillSeconds, 100), callFunc([this, i] { ShineParticle_Hide(i); }),
                                  progressFromTo(kBeeLifeSeconds, 100, 0), callFunc([this, k] { Bee_DropDown(k); })}));

    if (!settings().getBool(savekeys::kBeeFarmFirst)) {
        // The tutorial's second hint: from the flower to the hive. This key is not flushed.
        settings().setBool(savekeys::kBeeFarmFirst, true);
        if (hand_) {
            hand_->OneWayMove(flowerHitBox_[i]->position(), hiveTarget1_->position(), kHandRotation, kHandDelay, kHandGlide,
                              kHandSize, kHandRepeatForever);
        }
    }
}
