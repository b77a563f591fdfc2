// Fly hunt, the flies and the bees: their arrival at random entry points, the slot tables used in
// turn for ever, the bees' straight flight, and taking a fly or a bee out of play.
#include "games/fly_hunt/FlyHunt.h"

#include "common/Animations.h"
#include "common/Layout.h"
#include "common/Session.h"
#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

using namespace engine;
using namespace fly_hunt;

namespace {

/// A random integer 1..n with equal chance, from the platform's 32-bit source.
int pickOneTo(int n) { return static_cast<int>(engine::random().next() % static_cast<uint32_t>(n)) + 1; }

/// The cursor after a slot was taken: 0..49, then 0 again.
int advance(int cursor) { return cursor >= kLastCursor ? 0 : cursor + 1; }

}  // namespace

void FlyHunt::sendFlies() {
    const float delay = kFlyDelayMin + static_cast<float>(pickOneTo(kFlyDelayChoices) - 1);
    scheduleOnce("sendFly", delay, [this] { sendFly(); });
}

void FlyHunt::sendFly() {
    const int k = pickOneTo(kFlyEntryCount);
    const int slot = flyCursor_;
    const Vec2 start = designPoint(flyEntry[k].x, flyEntry[k].y);
    auto fly = Sprite::create("ZQ_FH_ant_1.png");
    fly->setPosition(start);
    const Vec2 scale = narrowScale();
    fly->setScale(scale.x, scale.y);
    fly->runAction(wingFlap("ZQ_FH_ant_2.png", "ZQ_FH_ant_1.png", kWingFrameSeconds));
    // Higher starts walk longer: 10.15 s from the lowest point, 16.07 s from the top.
    const float walk = flyWalkSeconds(start.y, designScaleY());
    fly->runAction(sequence({moveTo(walk, designPoint(kJarMouth.x, kJarMouth.y)),
                             callFunc([this, slot] { flyIntoJar(slot); })}));
    takeSlot(flySlots_, flyOccupants_, slot, std::move(fly));

    flyCursor_ = advance(flyCursor_);
    sendFlies();
}

void FlyHunt::sendBees() {
    const float delay = kBeeDelayMin + static_cast<float>(pickOneTo(kBeeDelayChoices) - 1);
    scheduleOnce("sendBee", delay, [this] { sendBee(); });
}

void FlyHunt::sendBee() {
    const int k = pickOneTo(kBeeEntryCount);
    const int slot = beeCursor_;
    const BeeEntry& entry = beeEntry[k];
    auto bee = Sprite::create("ZQ_FH_Bee_1.png");
    bee->setPosition(designPoint(entry.point.x, entry.point.y));
    const Vec2 scale = narrowScale();
    bee->setScale(scale.x, scale.y);
    bee->setTag(entry.direction);
    // The picture faces left; bees that fly to the right are mirrored.
    bee->setFlippedX(entry.mirrored);
    takeSlot(beeSlots_, beeOccupants_, slot, std::move(bee));
    flapBee(slot);

    beeCursor_ = advance(beeCursor_);
    sendBees();
}

void FlyHunt::moveBees() {
    for (Sprite* bee : beeSlots_) {
        // Held and delivered bees (250) stay where the finger or the hive puts them.
        if (bee == nullptr || bee->opacity() != kFreeOpacity) continue;
        bee->setPosition(bee->position() + stepOf(bee->tag()));
    }
}

void FlyHunt::flapBee(int slot) {
    if (!checkSlot(slot, "flapBee")) return;
    Sprite* bee = beeSlots_[slot];
    if (bee == nullptr) return;
    bee->runAction(wingFlap("ZQ_FH_Bee_2.png", "ZQ_FH_Bee_1.png", kWingFrameSeconds));
}

void FlyHunt::parkFly(int slot) {
    if (!checkSlot(slot, "parkFly")) return;
    Sprite* fly = flySlots_[slot];
    if (fly == nullptr) return;
    fly->stopAllActions();
    fly->setPosition(kParked);
    flySlots_[slot] = nullptr;
}

void FlyHunt::parkBee(int slot) {
    if (!checkSlot(slot, "parkBee")) return;
    Sprite* bee = beeSlots_[slot];
    if (bee == nullptr) return;
    bee->stopAllActions();
    bee->setPosition(kParked);
    beeSlots_[slot] = nullptr;
}

void FlyHunt::smashFly(int slot) {
    if (!checkSlot(slot, "smashFly")) return;
    Sprite* fly = flySlots_[slot];
    if (fly == nullptr) return;
    audio().playEffect("liceDie2.mp3");
    auto blast = Sprite::create("ZQ_DH_blast.png");
    blast->setPosition(fly->position());
    blast->runAction(sequence({fadeTo(kBlastSeconds, 0), removeSelf()}));
    addChild(std::move(blast), kTopZ);
}

void FlyHunt::takeSlot(Sprite* (&slots)[kSlots], Sprite* (&occupants)[kSlots], int i, std::shared_ptr<Sprite> sprite) {
    // The sprite that had this slot before is parked, or has flown off the screen long ago (a
    // slot comes round again only after 50 newer ones): releasing it changes nothing on screen
    // and keeps a long game from growing the layer without end. One still in sight (a bee the
    // finger has held all that time) stays where it is.
    if (Sprite* old = occupants[i]; old != nullptr && old->parent() == this) {
        const Size window = winSize();
        if (!old->boundingBox().intersectsRect(Rect(0, 0, window.width, window.height))) removeChild(old);
    }
    slots[i] = sprite.get();
    occupants[i] = sprite.get();
    addChild(std::move(sprite), kCritterZ);
}
