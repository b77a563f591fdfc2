// MazeLevelUp: the level-up popup of maze collect (game 7), shown when the target of a
// play area is reached: a title over turning rays and a continue button to the next play area.
// It keeps no books and plays no sound.
#pragma once

#include "results/ResultPopup.h"

class MazeLevelUp : public ResultPopup {
public:
    /// A new popup layer for the game to add to its own layer at z-order 100; nullptr when the build fails.
    static std::shared_ptr<MazeLevelUp> create();
    /// Builds the popup.
    bool init();
    const char* className() const override { return "MazeLevelUp"; }


    /// The rays turn this many degrees...
    static constexpr float kRaysTurnDegrees = 720.0f;
    /// ...every this many seconds, for as long as the popup lives.
    static constexpr float kRaysTurnSeconds = 10.0f;
};
