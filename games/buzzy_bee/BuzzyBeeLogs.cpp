// Buzzy bee, the flight: the logs and points scrolling every frame with their wrap, the points
// coming back off-screen right, and the bee against the logs and the points.
#include "games/buzzy_bee/BuzzyBee.h"

#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"

#include <string>

using namespace engine;
using namespace buzzy_bee;

void BuzzyBee::placeBeePoint() {
    const int k = static_cast<int>(engine::random().next() % static_cast<uint32_t>(kPairs));
    Sprite* point = beePointSprites_[k];
    // Only from off-screen right, so a point never pops up in front of the child.
    if (!point->isVisible() && point->position().x > kPointOffRightX) point->setVisible(true);
}

void BuzzyBee::scrollLog(Sprite& log, float predecessorX) {
    const float x = log.position().x - static_cast<float>(logSpeed_);
    log.setPositionX(x < kWrapX ? predecessorX + kWrapGap : x);
}

void BuzzyBee::moveLogs() {
    for (int i = 0; i < kPairs; ++i) {
        // Pair i follows pair i - 1, which has already moved this frame; pair 0 follows pair 10,
        // which has not, so pair 0 lands one step (5 units) further behind: 230 instead of 225.
        const int before = i == 0 ? kPairs - 1 : i - 1;
        Sprite* top = topLogs_[i];
        Sprite* bottom = bottomLogs_[i];
        scrollLog(*top, topLogs_[before]->position().x);
        scrollLog(*bottom, bottomLogs_[before]->position().x);

        Sprite* point = beePointSprites_[i];
        point->setPosition(top->position().x, (top->position().y + bottom->position().y) / 2);
        if (point->isVisible() && point->position().x < kPointOffLeftX) point->setVisible(false);
    }
    logHitsBee();
    collectBeePoint();
}

void BuzzyBee::logHitsBee() {
    const Rect body = beeBody_->boundingBox();
    for (int i = 0; i < kPairs; ++i) {
        // Hit tests by box ignore visibility, so the hidden logs are skipped here.
        const bool topHit = topLogs_[i]->isVisible() && topLogs_[i]->boundingBox().intersectsRect(body);
        const bool bottomHit = !topHit && bottomLogs_[i]->isVisible() && bottomLogs_[i]->boundingBox().intersectsRect(body);
        if (topHit || bottomHit) {
            unschedule("moveLogs");
            dropBeeAtEnd();
            return;
        }
    }
}

void BuzzyBee::collectBeePoint() {
    const Rect body = beeBody_->boundingBox();
    for (Sprite* point : beePointSprites_) {
        if (!point->isVisible() || !point->boundingBox().intersectsRect(body)) continue;
        beePoints_ += 1;
        pointsLabel_->setString(std::to_string(beePoints_));
        showPlusOne(point->position());
        point->setVisible(false);
        sparkle_->stop();
        sparkle_->setPosition(point->position());
        sparkle_->restart();
        audio().playEffect("Beepoint_Collect.mp3");
        return;
    }
}

void BuzzyBee::showPlusOne(Vec2 at) {
    auto label = Label::createWithTTF("+1", kGameFont, kPlusOneFontSize);
    label->setTextColor(kTextColour);
    label->setPosition(at);
    label->runAction(sequence({moveBy(kPlusOneSeconds, kPlusOneRise), removeSelf()}));
    addChild(label, kPlusOneZ);
}
