/*
 * Hit-tests and spaces picture buttons by the engine's own touch sizes.
 */
#include "common/TouchTargets.h"

#include "engine/Node.h"
#include "engine/TouchTarget.h"

#include <algorithm>
#include <vector>

int answeringButton(std::initializer_list<const engine::Node*> buttons, engine::Vec2 point) {
    std::vector<engine::Rect> boxes;
    std::vector<int> index;
    int i = 0;
    for (const engine::Node* b : buttons) {
        if (b != nullptr && b->isVisible()) {
            boxes.push_back(b->boundingBox());
            index.push_back(i);
        }
        // Counts skipped buttons too, so the result is a position in the caller's list, not in the
        // shorter `boxes`.
        ++i;
    }
    const int hit = engine::touchTarget(boxes, point);
    return hit >= 0 ? index[static_cast<size_t>(hit)] : -1;
}

float spreadApart(float pitch) {
    const engine::Size least = engine::minimumTouchArea();
    // With a least side of 80, a pitch of 60 gives 10 for each button.
    return std::max(0.0f, (std::max(least.width, least.height) - pitch) / 2);
}
