// Comparing the draw lists of two frames: whether they show the same picture, and the rectangle
// that covers everything drawn differently. A backend that keeps the previous picture uses them
// to draw nothing at all for a still frame, or only the part that changed.
#pragma once

#include "engine/DrawList.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace engine {

/// True when both lists hold the same commands with the same pictures, corners, colours,
/// opacity, texts and clips, in the same order: drawing either gives the same picture.
bool sameFrame(const DrawList& a, const DrawList& b);

/// A rectangle in design units outside which both lists draw exactly the same, or nothing when
/// they draw the same everywhere. Commands are compared in order; one that differs in anything
/// (picture, corners, colour, blending, the clip around it) adds where it was drawn and where it
/// is drawn now, cut to its clip. A command missing on one side adds its own area.
std::optional<Rect> changedRegion(const DrawList& before, const DrawList& after);

/// The same area as a few rectangles (at most `most`) instead of one: changes far apart (a bee
/// at one edge, a button at the other) stay apart, so that less is redrawn. Rectangles that
/// overlap or lie close together are joined. Empty when nothing changed; rectangles may overlap.
std::vector<Rect> changedRects(const DrawList& before, const DrawList& after, size_t most = 8);

}  // namespace engine
