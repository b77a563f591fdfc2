// Nectar hunt, the garden: the frame of scrolling (pages, flowers, nectar, the bird's touch), the
// cycle that opens flowers at random, their opening and their closing.
#include "games/nectar_hunt/NectarHunt.h"

#include "common/Layout.h"
#include "common/Session.h"
#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"

#include <string>

using namespace engine;
using namespace nectar_hunt;

namespace {

/// Frame f (1 bud, 3 open) of flower picture t.
std::string flowerFrame(int t, int f) { return "ZQ_BF_Flower_" + std::to_string(t) + "_" + std::to_string(f) + ".png"; }

/// The pages wrap in the order 1 -> 2 -> 3 -> 1 upwards.
int pageBefore(int p) { return p == 1 ? 3 : p - 1; }
int pageAfter(int p) { return p == 3 ? 1 : p + 1; }

}  // namespace

void NectarHunt::scrollGarden() {
    if (pageSprite_[1]->name() == "Down") {
        birdClimb_ = kBirdClimbScrollingDown;
        beeSprite_->setFlippedY(false);
        scrollPages(true);
        scrollFlowers(true);
    } else {
        birdClimb_ = kBirdClimbScrollingUp;
        beeSprite_->setFlippedY(true);
        scrollPages(false);
        scrollFlowers(false);
    }
    collectNectar();
    checkBirdHit();
}

void NectarHunt::scrollPages(bool down) {
    // A page that wraps is put one page height from its neighbour's place at the start of this
    // frame: its neighbour may already have moved by a step, and lining up with the moved one
    // would leave the two pages a step closer than a page, a visible seam that grows no further
    // but never goes away.
    float startY[kPages + 1] = {};
    for (int p = 1; p <= kPages; ++p) startY[p] = pageSprite_[p]->position().y;

    const float x = kPageX * designScaleX();
    const float step = static_cast<float>(scrollStep_);
    for (int p = 1; p <= kPages; ++p) {
        Sprite* page = pageSprite_[p];
        if (down && page->position().y <= kPageLowY) page->setPosition(x, startY[pageBefore(p)] + kPageHeight);
        if (!down && page->position().y >= kPageHighY) page->setPosition(x, startY[pageAfter(p)] - kPageHeight);
        page->setPosition(x, page->position().y * designScaleY() + (down ? -step : step));
    }
}

void NectarHunt::scrollFlowers(bool down) {
    const float step = static_cast<float>(scrollStep_);
    for (int n = 1; n <= kFlowers; ++n) {
        Sprite* flower = flowerSprite_[n];
        flower->setPosition(flower->position().x, flower->position().y * designScaleY() + (down ? -step : step));
        const float y = flower->position().y;
        if ((down && y <= kFlowerLowY) || (!down && y >= kFlowerHighY)) {
            // Back onto its page wherever that page is now (the page wrapped long before).
            const int pageY = static_cast<int>(pageSprite_[pageOfFlower(n)]->position().y);
            const int onPage = static_cast<int>(flowerPos_[n].y - (kFlowerResetDrop - static_cast<float>(pageY)));
            flower->setPositionY(designScaleY() * static_cast<float>(onPage));
        }
    }
}

void NectarHunt::collectNectar() {
    const Vec2 bee = beeSprite_->position();
    for (int n = 1; n <= kFlowers; ++n) {
        Sprite* flower = flowerSprite_[n];
        if (!flower->boundingBox().containsPoint(bee) || flower->name() != "Open") continue;
        closeFlowerAnimation(n);
        session().honeyScore += 1;
        honeyLabel_->setString(std::to_string(session().honeyScore));
        audio().playEffect("connect_M1.mp3");

        auto plusOne = Label::createWithTTF("+1", kGameFont, kPlusOneFontSize);
        plusOne->setTextColor(kTextColor);
        plusOne->setPosition(flower->position());
        addChild(plusOne, kPlusOneZ);
        plusOne->runAction(sequence({moveBy(kPlusOneSeconds, kPlusOneRise), removeSelf()}));

        flowerShine_[n]->restart();
    }
}

// --- flower cycle -------------------------------------------------------------------------------

void NectarHunt::openFlowerAnimation() {
    const int n = static_cast<int>(engine::random().next() % kFlowers) + 1;
    Sprite* flower = flowerSprite_[n];
    const int t = flower->tag();
    flower->stopAllActions();
    flower->setScale(0);
    const Animation opening = Animation::of({flowerFrame(t, 1), flowerFrame(t, 2), flowerFrame(t, 3)}, kFlowerFrameSeconds);
    flower->runAction(spawn({animate(opening), scaleTo(kFlowerGrowSeconds, designScaleX() * session().spriteScaleX, designScaleY())}));
    // The marker's own waits are not stopped: a flower picked again while open keeps the earlier
    // ones, which open and close it on the earlier schedule.
    Sprite* marker = honeyPoint_[n];
    marker->runAction(sequence({delayTime(kFlowerGrowSeconds), callFunc([this, n] { openFlower(n); }), show()}));
    marker->runAction(sequence({delayTime(kFlowerClosesAfter), callFunc([this, n] { closeFlowerAnimation(n); })}));
}

void NectarHunt::openFlower(int n) {
    if (!checkFlower(n, "openFlower")) return;
    flowerSprite_[n]->setName("Open");
}

void NectarHunt::closeFlowerAnimation(int n) {
    if (!checkFlower(n, "closeFlowerAnimation")) return;
    Sprite* flower = flowerSprite_[n];
    honeyPoint_[n]->setVisible(false);
    flower->setName("Close");
    const int t = flower->tag();
    flower->runAction(animate(Animation::of({flowerFrame(t, 3), flowerFrame(t, 2), flowerFrame(t, 1)}, kFlowerFrameSeconds)));
}
