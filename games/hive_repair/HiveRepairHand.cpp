// Hive repair's gesture hand: a finger takes a block from the conveyor, with a faint copy of it
// under the fingertip, and puts it where every one of its cells lies over an open hole. It shows
// once the conveyor runs, hides while the child holds a block, and goes with the first fit.
#include "games/hive_repair/HiveRepair.h"

#include "common/Layout.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace engine;
using namespace hive_repair;

namespace {

/// The conveyor has come up and runs 3.7 s after the build.
constexpr float kHandAfter = 4.0f;
/// Blocks this far inside the screen can be taken in the time of one round.
constexpr float kReachLeft = 120.0f;
constexpr float kReachRight = 900.0f;
/// Among them the one nearest this x, so that it stays on screen while the hand moves.
constexpr float kPreferredX = 700.0f;

}  // namespace

void HiveRepair::showGestureHand() {
    startGestureHand([this] { return blockIntoHole(); }, kHandAfter);
}

int HiveRepair::openHoleAt(Vec2 point, const std::vector<int>& taken) const {
    // A probe's box around the point, as the drop test measures it.
    const Size probeSize = probes_[0]->boundingBox().size;
    const Rect probeBox{point.x - probeSize.width / 2, point.y - probeSize.height / 2, probeSize.width,
                        probeSize.height};
    for (int n : holes()) {
        const Sprite* hole = cell(n);
        if (hole->opacity() != kOpenHoleOpacity || !hole->boundingBox().intersectsRect(probeBox)) continue;
        if (std::find(taken.begin(), taken.end(), n) != taken.end()) continue;
        return n;
    }
    return 0;
}

std::optional<GestureHand::Gesture> HiveRepair::blockIntoHole() const {
    if (holding_ || isGameOver()) return std::nullopt;
    std::vector<int> order;
    for (int k = 1; k <= kBlockCount; ++k) {
        const Sprite* b = block(k);
        if (b->isVisible() && b->position().x >= kReachLeft && b->position().x <= kReachRight) order.push_back(k);
    }
    std::sort(order.begin(), order.end(), [this](int a, int b) {
        return std::abs(block(a)->position().x - kPreferredX) < std::abs(block(b)->position().x - kPreferredX);
    });
    for (int k : order) {
        const Sprite* b = block(k);
        const ProbeSet set = probeSet(b->tag(), blockRotation(k));
        if (set.count == 0) continue;
        const Vec2 first = set.offsets[0];
        for (int h : holes()) {
            if (cell(h)->opacity() != kOpenHoleOpacity) continue;
            // The drop point that puts the block's first cell over this hole; then the others.
            const Vec2 home = homePositions_[static_cast<size_t>(h)];
            const Vec2 drop{home.x - first.x * designScaleX(), home.y - first.y * designScaleY()};
            std::vector<int> taken;
            for (int i = 0; i < set.count; ++i) {
                const Vec2 offset = set.offsets[static_cast<size_t>(i)];
                const int n = openHoleAt({drop.x + offset.x * designScaleX(), drop.y + offset.y * designScaleY()}, taken);
                if (n == 0) break;
                taken.push_back(n);
            }
            if (static_cast<int>(taken.size()) != set.count) continue;
            GestureHand::Gesture g;
            g.kind = GestureHand::Kind::Drag;
            g.from = b->position();
            g.to = drop;
            g.carried = b->picture();
            g.carriedRotation = b->rotation();
            g.carriedScale = {b->scaleX(), b->scaleY()};
            return g;
        }
    }
    return std::nullopt;
}
