// How big a button answers: at least kMinTouchPoints of the window's points (CSS pixels in the
// page; 48 of them are about 9 mm on a phone) on each side, beyond its drawing where it is
// smaller, and never over a neighbour: where grown areas meet, the nearer button answers.
#pragma once

#include "engine/Math.h"

#include <vector>

namespace engine {

/// The least side of a button's answering area, in window points.
inline constexpr float kMinTouchPoints = 48.0f;

/// kMinTouchPoints in design units on each axis for the current view (as many design units
/// without a view).
Size minimumTouchArea();
/// The box grown about its centre to at least `minimum` on each side.
Rect grownToAtLeast(const Rect& box, Size minimum);
/// Which of the buttons' boxes (world space, design units) answers a touch at `point`: the first
/// whose own box holds it, else, of those whose box grown to minimumTouchArea holds it, the one
/// whose centre is nearest; -1 for none.
int touchTarget(const std::vector<Rect>& boxes, Vec2 point);

}  // namespace engine
