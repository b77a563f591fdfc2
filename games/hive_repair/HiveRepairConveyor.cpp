// The conveyor: the panel, the 15 blocks with their random types and rotations, their rise, the
// scrolling with its wrap-around, and taking a block off it.
#include "games/hive_repair/HiveRepair.h"

#include "common/Layout.h"
#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"

#include <cmath>
#include <string>

using namespace engine;
using namespace hive_repair;

namespace {

constexpr Vec2 kPanelStart{512, kBelowScreenY};
/// The held block draws over everything else of the conveyor.
constexpr int kHeldBlockZ = 2;

}  // namespace

void HiveRepair::addConveyor() {
    auto panel = Sprite::create("ZQ_RH_panel.png");
    panel->setPosition(designPoint(kPanelStart.x, kPanelStart.y));
    panel->setScale(designScaleX(), designScaleY());
    conveyorPanel_ = panel.get();
    addChild(panel, 0);

    for (int k = 1; k <= kBlockCount; ++k) {
        auto sprite = Sprite::create("ZQ_RH_DieBlock_1.png");
        sprite->setPosition(designPoint(kBlockSpacing * static_cast<float>(k) - kFirstBlockInset, kBelowScreenY));
        sprite->setScale(designScaleX(), designScaleY());
        dealBlock(*sprite);
        blocks_[static_cast<size_t>(k)] = sprite.get();
        addChild(sprite, 0);
    }
}

void HiveRepair::dealBlock(Sprite& sprite) {
    const int type = 1 + static_cast<int>(engine::random().next() & 3u);
    sprite.setTag(type);
    sprite.setPicture("ZQ_RH_DieBlock_" + std::to_string(type) + ".png");
    if (type == 2) {
        constexpr int kPairTurns[3] = {kTurnLeft, kTurnRight, 0};
        sprite.setRotation(static_cast<float>(kPairTurns[engine::random().next() % 3]));
    } else if (type == 3) {
        sprite.setRotation(static_cast<float>((engine::random().next() & 1u) == 1u ? kTurnRight : kTurnLeft));
    }
}

int HiveRepair::blockRotation(int k) const {
    const Sprite* sprite = block(k);
    if (!sprite) return 0;
    return static_cast<int>(std::lround(sprite->rotation()));
}

void HiveRepair::fillConveyor() {
    conveyorPanel_->runAction(sequence({moveTo(kPanelRiseSeconds, {conveyorPanel_->position().x, kPanelUpY * designScaleY()}),
                                        delayTime(kScrollDelaySeconds), callFunc([this] { startConveyor(); })}));
    for (int k = 1; k <= kBlockCount; ++k) {
        Sprite* sprite = block(k);
        sprite->runAction(moveTo(kPanelRiseSeconds, {sprite->position().x, kBlockUpY * designScaleY()}));
    }
}

void HiveRepair::startConveyor() {
    scheduleEveryFrame("moveConveyor", [this](float) { moveConveyor(); });
}

void HiveRepair::moveConveyor() {
    if (holding_) return;
    for (int k = 1; k <= kBlockCount; ++k) {
        Sprite* sprite = block(k);
        sprite->setPosition(sprite->position().x - static_cast<float>(conveyorSpeed_), kBlockUpY * designScaleY());
        if (sprite->position().x < kWrapX * designScaleX()) {
            // Back in behind the block before it, as that block stands right now: block 1 reads
            // block 15 before 15 has moved this frame, so the gap behind 15 is one step wider.
            const Sprite* before = block(k == 1 ? kBlockCount : k - 1);
            sprite->setVisible(true);
            sprite->setPosition(before->position().x + kBlockSpacing * designScaleX(), before->position().y);
        }
    }
}

void HiveRepair::pickUp(int k) {
    playTapSound();
    gestureTried();
    holding_ = true;
    heldBlock_ = k;
    Sprite* sprite = block(k);
    returnPoint_ = sprite->position();
    scheduleEveryFrame("highlightBlock", [this](float) { highlightBlock(); });
    reorderChild(sprite, kHeldBlockZ);
}
