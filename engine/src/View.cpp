// Mapping between window pixels (origin top-left) and design units (origin bottom-left): exact
// fit stretches each axis on its own; keep-shape uses one scale and shows more around the design
// area.
#include "engine/View.h"

#include "engine/Log.h"

#include <algorithm>
#include <utility>

namespace engine {

View::View(std::string title) : title_(std::move(title)) {}

void View::setDesignResolution(Size design, ResolutionPolicy policy) {
    if (!(design.width > 0.0f && design.height > 0.0f)) {
        log("design resolution %gx%g refused; keeping %gx%g", static_cast<double>(design.width),
            static_cast<double>(design.height), static_cast<double>(design_.width), static_cast<double>(design_.height));
        return;
    }
    design_ = design;
    policy_ = policy;
}

void View::setSafeInsets(SafeInsets pixels) {
    insets_ = {std::max(0.0f, pixels.left), std::max(0.0f, pixels.top), std::max(0.0f, pixels.right),
               std::max(0.0f, pixels.bottom)};
}

Size View::usableFrame() const {
    return {frame_.width > 0.0f ? frame_.width : design_.width, frame_.height > 0.0f ? frame_.height : design_.height};
}

Rect View::shownArea() const {
    if (policy_ == ResolutionPolicy::ExactFit) return {0, 0, design_.width, design_.height};
    const Size frame = usableFrame();
    // Insets that would leave less than half the window are ignored rather than shrinking the game to nothing.
    float left = insets_.left, right = insets_.right, top = insets_.top, bottom = insets_.bottom;
    if (left + right > frame.width / 2) left = right = 0;
    if (top + bottom > frame.height / 2) top = bottom = 0;
    const float safeW = frame.width - left - right;
    const float safeH = frame.height - top - bottom;
    const float scale = std::min(safeW / design_.width, safeH / design_.height);
    // The design area sits in the middle of the window, moved only as far as it takes to be clear
    // of the insets.
    auto place = [](float centred, float low, float high) { return std::max(low, std::min(centred, high)); };
    const float coreLeft = place((frame.width - design_.width * scale) / 2, left, frame.width - right - design_.width * scale);
    const float coreBottom = place((frame.height - design_.height * scale) / 2, bottom, frame.height - top - design_.height * scale);
    return {-coreLeft / scale, -coreBottom / scale, frame.width / scale, frame.height / scale};
}

Vec2 View::pixelsPerUnit() const {
    const Size frame = usableFrame();
    const Rect shown = shownArea();
    return {frame.width / shown.size.width, frame.height / shown.size.height};
}

Vec2 View::toDesign(Vec2 pixel) const {
    const Size frame = usableFrame();
    const Rect shown = shownArea();
    const Vec2 per = pixelsPerUnit();
    return {shown.minX() + pixel.x / per.x, shown.minY() + (frame.height - pixel.y) / per.y};
}

Vec2 View::toPixel(Vec2 design) const {
    const Size frame = usableFrame();
    const Rect shown = shownArea();
    const Vec2 per = pixelsPerUnit();
    return {(design.x - shown.minX()) * per.x, frame.height - (design.y - shown.minY()) * per.y};
}

}  // namespace engine
