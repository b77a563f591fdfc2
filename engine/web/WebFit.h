// What the page says about the screen the game fills: the fit its address asks for, the canvas's
// size on the page and the device's pixel ratio, and the safe-area insets
// (env(safe-area-inset-*)) of rounded corners, notches and cut-outs.
#pragma once

#include "engine/View.h"

namespace engine::sdl::page {

/// True when the page's address asks for the stretched layout ("fit=stretch").
bool fitStretch();
/// The safe-area insets in CSS pixels (the canvas's units), 0 where the browser has none.
SafeInsets safeInsets();
/// The canvas's size on the page in CSS pixels (the page's style sets it: the whole window).
Size canvasCssSize();
/// Device pixels per CSS pixel (window.devicePixelRatio).
double pixelRatio();

}  // namespace engine::sdl::page
