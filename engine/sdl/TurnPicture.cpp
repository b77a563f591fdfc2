#include "engine/sdl/TurnPicture.h"

#include "engine/Engine.h"

#include <algorithm>

namespace engine::sdl {

namespace {
// The page's own turn picture stands on this warm honey colour too.
constexpr Color4B kGround{255, 212, 94, 255};
constexpr float kShare = 0.8f;
}  // namespace

void drawTurnPicture(DrawList& list, Engine& engine, const std::string& picture) {
    list.clear();
    const Rect shown = engine.director().shownArea();
    list.addFill(shown, kGround);
    if (picture.empty()) return;
    const PictureInfo& info = engine.assets().picture(picture);
    if (info.placeholder || info.size.width <= 0 || info.size.height <= 0) return;
    // Design units are square under the true-shape fit; under the stretch they are not, so the
    // picture is sized in window pixels to keep its own shape.
    const View* view = engine.director().view();
    const Vec2 per = view != nullptr ? view->pixelsPerUnit() : Vec2{1, 1};
    const float pixelsW = shown.size.width * per.x, pixelsH = shown.size.height * per.y;
    const float fit = std::min(pixelsW * kShare / info.size.width, pixelsH * kShare / info.size.height);
    const float w = info.size.width * fit / per.x, h = info.size.height * fit / per.y;
    const float x = shown.midX() - w / 2, y = shown.midY() - h / 2;
    const Vec2 corners[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    list.addQuad(info.id, corners, Rect{0, 0, 1, 1}, Color4B{255, 255, 255, 255}, false);
}

}  // namespace engine::sdl
