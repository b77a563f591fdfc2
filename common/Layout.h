// Layout factors of every screen, from the engine's visible window size (w, h), and the sprite
// placement built on them. Under the exact-fit design resolution the window the screens read is
// 1024 x 768, so all three factors are 1.
#pragma once

#include "engine/Math.h"

#include <memory>
#include <string>

namespace engine {
class Sprite;
}  // namespace engine

/// w / 768 if w < h, else w / 1024.
float designScaleX();
/// h / 768 if w > h, else h / 1024.
float designScaleY();
/// The mean of designScaleX and designScaleY.
float designScale();
/// The visible window size the screens read.
engine::Size winSize();
/// The window's middle (w / 2, h / 2).
engine::Vec2 winCenter();
/// A design position placed on the window: (x * designScaleX, y * designScaleY).
engine::Vec2 designPoint(float x, float y);
/// The scale of full-size sprites and backgrounds: (designScaleX, designScaleY).
engine::Vec2 plainScale();
/// The scale of the many sprites shown at spriteScaleX of their width: (designScaleX x spriteScaleX, designScaleY).
engine::Vec2 narrowScale();
/// A new sprite of the picture at a design position (placed by designPoint) with the given scale.
std::shared_ptr<engine::Sprite> spriteAt(const std::string& picture, engine::Vec2 designPos, engine::Vec2 scale);
