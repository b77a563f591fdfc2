// The honeycomb wall: 120 cells with their highlights, the hole shapes and the fall of the holes.
#include "games/hive_repair/HiveRepair.h"

#include "common/Layout.h"
#include "common/Session.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "games/hive_repair/HiveRepairSession.h"

using namespace engine;
using namespace hive_repair;

void HiveRepair::addWall() {
    for (int n = 1; n <= kCellCount; ++n) {
        const Vec2 home = cellHome(n);
        const auto index = static_cast<size_t>(n);
        homePositions_[index] = designPoint(home.x, home.y);

        auto cellSprite = Sprite::create("ZQ_RH_HonyDie_2.png");
        cellSprite->setPosition(homePositions_[index]);
        cellSprite->setScale(designScaleX(), designScaleY());
        cells_[index] = cellSprite.get();
        addChild(cellSprite, 0);

        auto glow = Sprite::create("ZQ_RH_HonyDie_2.png");
        glow->setPosition(homePositions_[index]);
        glow->setScale(designScaleX(), designScaleY());
        glow->setOpacity(0);
        highlights_[index] = glow.get();
        addChild(glow, 0);
    }
}

void HiveRepair::hideBlock() {
    const std::span<const int> shape = holeShape(hiveRepairSession().shape);
    if (shape.empty()) logTagged("HiveRepair", "no hole shape %d: the wall stays whole", hiveRepairSession().shape);
    lastHoleIndex_ = -1;
    for (int cellNumber : shape) holeList_[static_cast<size_t>(++lastHoleIndex_)] = cellNumber;
}

void HiveRepair::dropBlock() {
    hideBlock();
    for (int cellNumber : holes()) {
        Sprite* hole = cell(cellNumber);
        // 250 instead of 255 is what marks the cell as an open hole from now on.
        hole->setOpacity(kOpenHoleOpacity);
        // The cell falls away, then waits invisible and fifth-size at home: that small box is what
        // a probe has to meet.
        hole->runAction(sequence({moveBy(kHoleFallSeconds, {0, -kHoleFallDistance}),
                                  callFunc([this, cellNumber] { fillHoles(cellNumber); }), hide(),
                                  scaleTo(0.0f, designScale() * kHoleScale),
                                  place(homePositions_[static_cast<size_t>(cellNumber)])}));
    }
    scheduleOnce("fillConveyor", kPanelComesAfter, [this] { fillConveyor(); });
}

void HiveRepair::fillHoles(int cellNumber) {
    if (Sprite* target = cell(cellNumber)) target->setPicture("ZQ_RH_HonyDie_1.png");
}
