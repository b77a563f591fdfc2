// Fly hunt, the finger: the help's next button, the smash-and-grab scan under a touch, dragging a
// bee and delivering it into the hive.
#include "games/fly_hunt/FlyHunt.h"

#include "common/Layout.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"

using namespace engine;
using namespace fly_hunt;

bool FlyHunt::onTouchBegan(const Touch& touch) {
    recordTouch(touch);
    const Vec2 p = touchPoint();
    if (helpDim_->isVisible()) {
        // While the help is up only its next button listens.
        if (helpNext_->boundingBox().containsPoint(p)) pressHelpNext();
        return true;
    }
    scanAt(p);
    // The same touch also presses the pause button, whatever the scan found.
    if (isOnPauseButton(p)) pressPause();
    return true;
}

void FlyHunt::onTouchMoved(const Touch& touch) {
    recordTouch(touch);
    if (!dragging_) return;
    if (Sprite* bee = beeSlots_[draggedSlot_]) bee->setPosition(touchPoint());
}

void FlyHunt::onTouchEnded(const Touch& touch) {
    recordTouch(touch);
    if (!dragging_) return;
    dragging_ = false;
    Sprite* bee = beeSlots_[draggedSlot_];
    if (bee == nullptr) return;
    if (bee->boundingBox().intersectsRect(hiveZone_->boundingBox())) {
        deliver(draggedSlot_);
    } else {
        // Let go outside the hive: it flies on in its own direction from here.
        bee->setOpacity(kFreeOpacity);
    }
}

void FlyHunt::scanAt(Vec2 p) {
    probe_->setPosition(p);
    const Rect hit = probe_->boundingBox();
    // Slot order decides: the lowest slot wins, and within a slot the fly before the bee.
    for (int i = 0; i < kSlots; ++i) {
        if (Sprite* fly = flySlots_[i]; fly != nullptr && fly->boundingBox().intersectsRect(hit)) {
            probe_->setPosition(kParked);
            smashFly(i);
            parkFly(i);
            return;
        }
        Sprite* bee = beeSlots_[i];
        if (bee != nullptr && bee->opacity() == kFreeOpacity && bee->boundingBox().intersectsRect(hit)) {
            probe_->setPosition(kParked);
            dragging_ = true;
            draggedSlot_ = i;
            bee->stopAllActions();
            bee->setOpacity(kHeldOpacity);
            flapBee(i);
            return;
        }
    }
}

void FlyHunt::deliver(int slot) {
    Sprite* bee = beeSlots_[slot];
    // Still 250: a bee on its way into the hive cannot be grabbed again.
    hiveZone_->setTag(hiveZone_->tag() + 1);
    bee->runAction(sequence({moveTo(kDeliverySeconds, designPoint(kHiveMouth.x, kHiveMouth.y)),
                             spawn({scaleTo(kDeliverySeconds, 0), moveTo(kDeliverySeconds, designPoint(kHiveInside.x, kHiveInside.y))}),
                             callFunc([this, slot] { parkBee(slot); })}));
    if (hiveZone_->tag() > kBeesPerDrop - 1) {
        hiveZone_->setTag(0);
        dropHoney();
    }
}
