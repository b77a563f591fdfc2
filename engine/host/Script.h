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

/// Longest line a script may have, in bytes (without its end of line).
constexpr size_t kMaxScriptLine = 4096;
/// What reading one line of a script gave.
enum class LineRead { Line, End, TooLong, Failed };

/// The lines of a script from a file descriptor (a file, or standard input as it arrives), each
/// at most kMaxScriptLine bytes, so a file without line ends (/dev/zero) costs no memory. A read
/// that fails is an error, never the end of the script.
class ScriptLines {
public:
    explicit ScriptLines(int fd) : fd_(fd) {}
    /// The next line, without its "\n".
    LineRead next(std::string& line);
    /// The system's words for the failed read, after Failed.
    const std::string& error() const { return error_; }

private:
    int fd_;
    char buffer_[4096];
    size_t start_ = 0, end_ = 0;
    bool ended_ = false;
    std::string error_;
};

/// Design units a drag moves per step when the script gives no step count.
constexpr float kDragUnitsPerStep = 15.0f;
/// Longest game time one command may ask for (wait, frames, drag), in seconds: one day.
constexpr double kMaxScriptSeconds = 86400.0;
/// Largest distance of a point from the origin on either axis, in design units.
constexpr double kMaxScriptCoordinate = 100000.0;

}  // namespace engine
