// The drawing buffer of a page's canvas: as many pixels as the pictures have, however many the
// screen has. The pictures hold one pixel per design unit, and a landscape screen shows at most
// 1.75 design areas of them (1792 x 768 units at 21:9), so a buffer of twice the design area keeps
// every pixel of the art with room for pictures drawn enlarged; a tablet's or phone's device
// pixels beyond that cost drawing and copying time and show nothing more. The browser scales the
// buffer up to the canvas's size on the page.
#pragma once

#include "engine/Math.h"

namespace engine {

/// Most buffer pixels, as a multiple of the design area.
inline constexpr double kMostCanvasPixelsPerDesignArea = 2.0;

/// A canvas's buffer size, in whole pixels, of at least 1 x 1: the canvas's size on the page (CSS
/// pixels) times the device pixel ratio, in the canvas's shape, but no more than
/// kMostCanvasPixelsPerDesignArea design areas of `design`. A ratio that is not a positive
/// number counts as 1.
Size canvasBuffer(Size css, double pixelRatio, Size design);

}  // namespace engine
