// Touch: one finger (or the mouse) on the screen, in design units.
#pragma once

#include "engine/Math.h"

namespace engine {

/// Phase of a touch event.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct Touch {
    Vec2 location;          ///< current location in world (design) units, origin bottom-left
    Vec2 previousLocation;  ///< location of the previous event of this touch
    Vec2 startLocation;     ///< location at Began
    Vec2 locationInView;    ///< current location in window pixels, origin top-left
};

}  // namespace engine
