// What bee farming shares between its layers: the tutorial hand, a layer of its own that the
// game asks to move and hide.
#pragma once

#include "common/Session.h"

class TutorialHand;

struct BeeFarmingSession {
    /// The tutorial hand layer (owned by the scene graph), or nullptr.
    TutorialHand* tutorialHand = nullptr;
};

/// Bee farming's part of the session.
inline BeeFarmingSession& beeFarmingSession() { return session().part<BeeFarmingSession>(); }
