// Layout factors of every screen, from the engine's visible window size (w, h). Under the
// exact-fit design resolution the window the screens read is 1024 x 768, so all three are 1.
#pragma once

#include "engine/Math.h"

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
