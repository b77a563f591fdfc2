// The picture a window taller than wide shows instead of the game: the program's "turn your
// device" picture in the middle on a plain ground, the game paused behind it.
#pragma once

#include <string>

namespace engine {
class DrawList;
class Engine;
}  // namespace engine

namespace engine::sdl {

/// Fills `list` with the picture named `picture` (contained in 0.8 of the shown width and height,
/// keeping its shape) over the whole shown area; an empty name or a missing picture leaves the plain ground.
void drawTurnPicture(DrawList& list, Engine& engine, const std::string& picture);

}  // namespace engine::sdl
