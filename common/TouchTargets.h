// The screens' buttons that are plain pictures (the main screen's, the games' pause button)
// answer as the engine's buttons do: over at least the least answering size, the nearer one
// where two meet (engine/TouchTarget.h).
#pragma once

#include "engine/Math.h"

#include <initializer_list>

namespace engine {
class Node;
}  // namespace engine

/// The index in `buttons` of the one answering a touch at `point` (in their parent's space, design
/// units), or -1. Hidden buttons and null entries never answer.
int answeringButton(std::initializer_list<const engine::Node*> buttons, engine::Vec2 point);
/// How far each of two neighbouring buttons `pitch` design units apart moves away from the other
/// so that both keep the least answering size of their own: 0 when they already do.
float spreadApart(float pitch);
