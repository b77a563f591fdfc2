// The fit test: the probes of the held block, matching them against the open holes, the
// highlight while dragging, and the drop (fit or misfit).
//
// A probe is a half-size cell placed where one cell of the held block is; an open hole is a
// fifth-size cell at its home. A probe meets a hole when their boxes overlap, and the hole counts
// only while its opacity is exactly 250. With cells about 81 x 70 a probe can meet at most one
// hole and two probes of one block never meet the same hole, so a block fits exactly when each
// of its cells lies over an open hole.
#include "games/hive_repair/HiveRepair.h"

#include "common/Layout.h"
#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"

using namespace engine;
using namespace hive_repair;

namespace {

/// Once put down a block stays one step above the blocks never taken.
constexpr int kPutDownBlockZ = 1;
constexpr float kFillSeconds = 0.2f;

}  // namespace

void HiveRepair::placeProbes(Vec2 point) {
    const Sprite* held = block(heldBlock_);
    if (!held) return;
    const ProbeSet set = probeSet(held->tag(), blockRotation(heldBlock_));
    for (int i = 0; i < kProbeCount; ++i) {
        Sprite* target = probes_[static_cast<size_t>(i)];
        if (i < set.count) {
            const Vec2 offset = set.offsets[static_cast<size_t>(i)];
            target->setPosition(point.x + offset.x * designScaleX(), point.y + offset.y * designScaleY());
        } else {
            target->setPosition(kParked);
        }
    }
}

void HiveRepair::parkProbes() {
    for (Sprite* target : probes_) target->setPosition(kParked);
}

HiveRepair::Matches HiveRepair::matchProbes() const {
    Matches found;
    for (const Sprite* probeSprite : probes_) {
        const Rect probeBox = probeSprite->boundingBox();
        // The first open hole of the list under this probe, if any.
        for (int cellNumber : holes()) {
            const Sprite* hole = cell(cellNumber);
            if (hole->opacity() == kOpenHoleOpacity && hole->boundingBox().intersectsRect(probeBox)) {
                found.cells[static_cast<size_t>(found.count++)] = cellNumber;
                break;
            }
        }
    }
    return found;
}

void HiveRepair::clearHighlights() {
    for (int n = 1; n <= kCellCount; ++n) {
        Sprite* glow = highlight(n);
        glow->stopAllActions();
        glow->setOpacity(0);
    }
}

void HiveRepair::highlightBlock() {
    clearHighlights();
    highlightMatches_ = matchProbes();
    const Sprite* held = block(heldBlock_);
    if (!held || highlightMatches_.count != held->tag()) return;
    for (int i = 0; i < highlightMatches_.count; ++i) {
        highlight(highlightMatches_.cells[static_cast<size_t>(i)])->setOpacity(kHighlightOpacity);
    }
}

void HiveRepair::onTouchEnded(const Touch& touch) {
    ScreenLayer::onTouchEnded(touch);
    if (!holding_) return;
    unschedule("highlightBlock");
    Sprite* held = block(heldBlock_);
    reorderChild(held, kPutDownBlockZ);
    clearHighlights();

    matched_ = matchProbes();
    if (matched_.count == held->tag()) {
        fillMatchedHoles();
    } else {
        engine::audio().playEffect("PutHoneyDie.mp3", false, 1.0f, 0.0f, 1.0f);
        held->setPosition(returnPoint_);
    }
    holding_ = false;
    parkProbes();
}

void HiveRepair::fillMatchedHoles() {
    Sprite* held = block(heldBlock_);
    // The block stays on the conveyor, hidden, and shows again when it next wraps around.
    held->setVisible(false);
    held->setPosition(returnPoint_);
    for (int i = 0; i < matched_.count; ++i) {
        Sprite* filled = cell(matched_.cells[static_cast<size_t>(i)]);
        filled->runAction(easeBounceOut(scaleTo(kFillSeconds, designScale())));
        filled->setOpacity(255);
        filled->setVisible(true);
    }
    filledCounter_ += matched_.count;
    gestureDone();
    if (filledCounter_ >= lastHoleIndex_) finish();
}
