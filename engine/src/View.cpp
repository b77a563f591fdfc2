// Exact-fit mapping between window pixels (origin top-left) and design units (origin bottom-left).
#include "engine/View.h"

#include "engine/Log.h"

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

namespace {
// A window of no size (minimised) maps one to one rather than dividing by zero.
float axisScale(float frame, float design) { return frame > 0.0f ? design / frame : 1.0f; }
}  // namespace

Vec2 View::toDesign(Vec2 pixel) const {
    const float sx = axisScale(frame_.width, design_.width);
    const float sy = axisScale(frame_.height, design_.height);
    const float frameH = frame_.height > 0.0f ? frame_.height : design_.height;
    return {pixel.x * sx, (frameH - pixel.y) * sy};
}

Vec2 View::toPixel(Vec2 design) const {
    const float sx = axisScale(frame_.width, design_.width);
    const float sy = axisScale(frame_.height, design_.height);
    const float frameH = frame_.height > 0.0f ? frame_.height : design_.height;
    return {design.x / sx, frameH - design.y / sy};
}

}  // namespace engine
