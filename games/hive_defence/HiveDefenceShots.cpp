// The queen's automatic fire: a shot every 0.3 s from her right side, straight up for 2 s.
#include "games/hive_defence/HiveDefence.h"

#include "common/Layout.h"
#include "common/Session.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"

using namespace engine;
using namespace hive_defence;

void HiveDefence::shootCycle() { scheduleOnce("makeShot", kShotEvery, [this] { makeShot(); }); }

void HiveDefence::makeShot() {
    const int slot = nextShot_;
    // A shot lives 2 s and its slot comes round after 15 s, so the slot is free by then; should
    // it not be, the old shot goes first, so that its end can never empty the new one's slot.
    parkShot(slot);

    auto shot = Sprite::create("ZQ_DH_weapon.png");
    shot->setPosition(queen_->position() + designPoint(kShotOffset.x, kShotOffset.y));
    shot->setScale(designScaleX() * session().spriteScaleX, designScaleY());
    shots_[static_cast<size_t>(slot)] = shot.get();
    addChild(shot, kGroundZ);
    shot->runAction(sequence({moveBy(kShotSeconds, designPoint(kShotFlight.x, kShotFlight.y)),
                              callFunc([this, slot] { parkShot(slot); })}));

    nextShot_ = nextSlot(slot, kShotSlotsInTurn);
    shootCycle();
}

void HiveDefence::parkShot(int slot) {
    if (!validSlot(slot)) return;
    Sprite*& shot = shots_[static_cast<size_t>(slot)];
    if (shot == nullptr) return;
    // Released rather than parked: 200 shots a minute would otherwise pile up off screen.
    shot->removeFromParent();
    shot = nullptr;
}
