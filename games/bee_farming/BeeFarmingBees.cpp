// Bee farming, the bees and their trails: spawning, the wing animation, drawing a trail of dots
// under the finger and flying it dot by dot.
#include "games/bee_farming/BeeFarming.h"

#include "common/Animations.h"
#include "common/Layout.h"
#include "common/Session.h"
#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/ProgressBar.h"
#include "engine/Sprite.h"

using namespace engine;
using namespace bee_farming;

void BeeFarming::sendRandomBee() {
    const int k = static_cast<int>(engine::random().next() % kBees) + 1;
    Sprite* bee = beeSprite_[k];
    if (bee->isVisible()) {
        // A slot in use (or a fallen bee, which stays visible and is never reused): try again soon.
        scheduleOnce("sendRandomBee", kBeeRetrySeconds, [this] { sendRandomBee(); });
        return;
    }
    tutorialBee_ = k;
    bee->stopAllActions();
    bee->setScale(designScaleX() * session().spriteScaleX, designScaleY());
    bee->setOpacity(kSteerableOpacity);
    bee->setVisible(true);
    bee->setPosition(designPoint(beeStart[k].x, beeStart[k].y));
    beeTimerBack_[k]->setVisible(true);
    ProgressBar* timer = beeTimer_[k];
    timer->setPercentage(100);
    timer->runAction(sequence({progressFromTo(kBeeLifeSeconds, 100, 0), callFunc([this, k] { dropBee(k); })}));
    flyBee(k);
    scheduleOnce("sendRandomBee", kBeeCallSeconds, [this] { sendRandomBee(); });
}

void BeeFarming::flyBee(int k) {
    if (!checkBee(k, "flyBee")) return;
    beeSprite_[k]->runAction(wingFlap("ZQ_BF_bee_1_2.png", "ZQ_BF_bee_1_1.png", kWingFrameSeconds));
}

void BeeFarming::resetBeePath(int k) {
    if (!checkBee(k, "resetBeePath")) return;
    Sprite* bee = beeSprite_[k];
    bee->stopAllActions();
    // The list holds just the dots still here: those the bee has not flown past yet.
    std::deque<Sprite*>& dots = trailDots_[k];
    for (Sprite* dot : dots) removeChild(dot);
    dots.clear();
    trailEnd_[k] = -1;
    bee->setName("Stop");
    bee->setTag(0);
    flyBee(k);
}

void BeeFarming::moveBeeOnPath(int k) {
    if (!checkBee(k, "moveBeeOnPath")) return;
    Sprite* bee = beeSprite_[k];
    const int t = bee->tag();
    if (t >= 0 && t < trailEnd_[k]) {
        // The front is dot t, where the bee stands; behind it come dots t + 1 to trailEnd.
        std::deque<Sprite*>& dots = trailDots_[k];
        const Vec2 next = dots[1]->position();
        bee->setFlippedY(!(bee->position().y < next.y));
        bee->setName("Start");
        // The dot the bee leaves goes, from the layer and from the list.
        removeChild(dots.front());
        dots.pop_front();
        bee->runAction(sequence({moveTo(kDotFlightSeconds, next), callFunc([this, k] { moveBeeOnPath(k); })}));
        bee->setTag(t + 1);
        return;
    }
    // Caught up with the end of the trail: only a bee that flew there looks for a flower or a hive.
    if (bee->name() == "Start") {
        if (beeLoad_[k] == 0) {
            seatBeeOnFlower(k);
        } else {
            beeIntoHive(k);
        }
    }
    bee->setName("Stop");
}

void BeeFarming::startTrail(int k) {
    isDrawing_ = true;
    lastTrailPoint_ = touchPoint();
    drawingBee_ = k;
    resetBeePath(k);
}

void BeeFarming::addTrailDot(Vec2 p, bool endDot) {
    auto dot = Sprite::create("CloseSelected.png");
    dot->setScale(designScale() * (endDot ? kEndDotScale : kDotScale));
    dot->setPosition(p);
    trailDots_[drawingBee_].push_back(dot.get());
    trailEnd_[drawingBee_] += 1;
    addChild(std::move(dot));
}

void BeeFarming::extendTrail(Vec2 p) {
    const float d = lastTrailPoint_.distance(p);
    if (d >= kFastStep) {
        // A fast finger only leaves dots: it neither restarts a stopped bee nor ends the trail.
        lastTrailPoint_ = p;
        addTrailDot(p, false);
        return;
    }
    if (d <= kMinStep) return;

    lastTrailPoint_ = p;
    addTrailDot(p, false);
    if (beeSprite_[drawingBee_]->name() == "Stop") moveBeeOnPath(drawingBee_);
    const bool onHive = hiveTarget1_->boundingBox().containsPoint(p) || hiveTarget2_->boundingBox().containsPoint(p);
    if (onHive && beeLoad_[drawingBee_] == 1) {
        isDrawing_ = false;
        addTrailDot(p, true);
    }
    // Only a flower whose timer shows (open, not closing) can end a trail.
    for (int i = 1; i <= kFlowers; ++i) {
        if (flowerHitBox_[i]->boundingBox().containsPoint(p) && flowerTimerBack_[i]->isVisible()) {
            isDrawing_ = false;
            addTrailDot(p, true);
            break;
        }
    }
}
