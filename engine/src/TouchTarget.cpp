/*
 * Picks which of several boxes a touch means. A box that contains the point wins outright, the
 * lowest index first; otherwise boxes are grown to a minimum finger size and the nearest centre
 * among those hit wins, or -1 if none is.
 */
#include "engine/TouchTarget.h"

#include "engine/Engine.h"

#include <algorithm>
#include <limits>

namespace engine {

Size minimumTouchArea() {
    const View* view = Engine::exists() ? director().view() : nullptr;
    if (view == nullptr) return {kMinTouchPoints, kMinTouchPoints};
    // Dividing by pixels per unit turns the minimum into design units; a scale of 0 keeps the
    // undivided value.
    const Vec2 per = view->pixelsPerUnit();
    return {per.x > 0 ? kMinTouchPoints / per.x : kMinTouchPoints, per.y > 0 ? kMinTouchPoints / per.y : kMinTouchPoints};
}

Rect grownToAtLeast(const Rect& box, Size minimum) {
    const float w = std::max(box.size.width, minimum.width), h = std::max(box.size.height, minimum.height);
    return {box.midX() - w / 2, box.midY() - h / 2, w, h};
}

int touchTarget(const std::vector<Rect>& boxes, Vec2 point) {
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (boxes[i].containsPoint(point)) return static_cast<int>(i);
    }
    const Size minimum = minimumTouchArea();
    int best = -1;
    float bestDistance = std::numeric_limits<float>::max();
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (!grownToAtLeast(boxes[i], minimum).containsPoint(point)) continue;
        const float d = point.distance(Vec2{boxes[i].midX(), boxes[i].midY()});
        // Strictly less, so equal distances keep the lower index.
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

}  // namespace engine
