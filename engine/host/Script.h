// The scripted mode's language: one command a line, '#' starts a comment. Coordinates are design
// units (1024 x 768, origin bottom-left), times are game seconds.
//
//   wait S | frames N | down X Y | move X Y | up X Y | tap X Y | drag X1 Y1 X2 Y2 [steps] [seconds]
//   wheel X Y NOTCHES | key back | background | foreground | screenshot FILE.png | state | tree | expect scene NAME | quit
#pragma once

#include "engine/Math.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// One parsed script command.
struct ScriptCommand {
    enum class Kind { Wait, Frames, Down, Move, Up, Tap, Drag, Wheel, KeyBack, Background, Foreground, Screenshot, State, Tree, ExpectScene, Quit };
    Kind kind = Kind::Quit;
    long long frames = 0;  ///< Wait (seconds x 60, rounded) and Frames: frames to run
    Vec2 from;             ///< Down, Move, Up, Tap, Wheel: the point; Drag: the start
    Vec2 to;               ///< Drag: the end
    int steps = 0;         ///< Drag: number of moves (0 = one per 15 design units)
    double seconds = -1;   ///< Drag: game time the moves take (< 0 = one frame per move)
    double notches = 0;    ///< Wheel: turns of the mouse wheel, up positive (down negative)
    std::string argument;  ///< Screenshot: the file; ExpectScene: the class name
};

/// A parsed line: a command, nothing (blank or comment), or an error message (no line number).
struct ScriptLine {
    std::optional<ScriptCommand> command;
    std::string error;
    bool ok() const { return error.empty(); }
};

/// Parses one line of a script.
ScriptLine parseScriptLine(std::string_view line);

/// Design units a drag moves per step when the script gives no step count.
constexpr float kDragUnitsPerStep = 15.0f;
/// Longest game time one command may ask for (wait, frames, drag), in seconds: one day.
constexpr double kMaxScriptSeconds = 86400.0;
/// Largest distance of a point from the origin on either axis, in design units.
constexpr double kMaxScriptCoordinate = 100000.0;

}  // namespace engine
