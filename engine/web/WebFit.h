// What the page says about the screen the game fills: the fit its address asks for, and the
// safe-area insets (env(safe-area-inset-*)) of rounded corners, notches and cut-outs.
#pragma once

#include "engine/View.h"

namespace engine::sdl::page {

/// True when the page's address asks for the stretched layout ("fit=stretch").
bool fitStretch();
/// The safe-area insets in CSS pixels (the canvas's units), 0 where the browser has none.
SafeInsets safeInsets();

}  // namespace engine::sdl::page
