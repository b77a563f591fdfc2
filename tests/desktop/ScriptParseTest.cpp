// The script language: every command with its arguments, and the messages for bad lines.
#include "engine/host/Script.h"

#include <gtest/gtest.h>

using engine::parseScriptLine;
using engine::ScriptCommand;
using K = ScriptCommand::Kind;

// Runs one table through the parser for the commands described by a kind, a frame count and a
// point. Drag, wheel, screenshot and expect fill other fields and have their own tests below.
TEST(ScriptParse, ReadsEveryCommand) {
    // x and y are compared with the command's from point. A field that a command does not use must
    // come back as 0, so the parser may not leave it unset.
    struct Case {
        const char* line;
        K kind;
        long long frames;
        float x, y;
    };
    // Waits are given in seconds but come back as frames, at 60 to the second: 2.5 gives 150, and
    // 0.01 gives 0.6, which rounds up to 1.
    const Case cases[] = {
        {"wait 2.5", K::Wait, 150, 0, 0},
        {"wait 0", K::Wait, 0, 0, 0},
        {"wait 0.01", K::Wait, 1, 0, 0},  // rounds to whole frames
        {"frames 30", K::Frames, 30, 0, 0},
        {"down 10 20", K::Down, 0, 10, 20},
        {"move -5 7.5", K::Move, 0, -5, 7.5f},
        {"up 1e2 3", K::Up, 0, 100, 3},
        {"tap 506 194", K::Tap, 0, 506, 194},
        {"key back", K::KeyBack, 0, 0, 0},
        {"background", K::Background, 0, 0, 0},
        {"foreground", K::Foreground, 0, 0, 0},
        {"state", K::State, 0, 0, 0},
        {"tree", K::Tree, 0, 0, 0},
        {"quit", K::Quit, 0, 0, 0},
        {"  \ttap 1 2   # the play button", K::Tap, 0, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const auto parsed = parseScriptLine(c.line);
        // These two must be ASSERTs: the lines after them dereference the optional, which is
        // undefined when it is empty.
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        ASSERT_TRUE(parsed.command.has_value());
        EXPECT_EQ(parsed.command->kind, c.kind);
        EXPECT_EQ(parsed.command->frames, c.frames);
        EXPECT_FLOAT_EQ(parsed.command->from.x, c.x);
        EXPECT_FLOAT_EQ(parsed.command->from.y, c.y);
    }
}

// The bounds are inclusive, and a day is the same limit in both units: 86400 seconds at 60 frames
// each is 5184000 frames. BadLinesSayWhatIsWrong holds the values just past them, such as 5184001
// frames and 100001 drag steps.
TEST(ScriptParse, TheLimitsThemselvesAreTaken) {
    const char* lines[] = {"wait 86400", "frames 5184000", "tap -100000 100000", "drag -100000 -100000 100000 100000 100000 86400"};
    for (const char* line : lines) EXPECT_TRUE(parseScriptLine(line).ok()) << line;
}

// Left out, steps reads 0 and seconds reads negative. Neither can be mistaken for a typed value,
// because an explicit 0 steps or -1 seconds is refused as a bad line.
TEST(ScriptParse, DragTakesOptionalStepsAndSeconds) {
    auto d = parseScriptLine("drag 100 100 400 300").command;
    ASSERT_TRUE(d);
    EXPECT_EQ(d->kind, K::Drag);
    EXPECT_EQ(d->from, engine::Vec2(100, 100));
    EXPECT_EQ(d->to, engine::Vec2(400, 300));
    EXPECT_EQ(d->steps, 0);
    EXPECT_LT(d->seconds, 0);
    d = parseScriptLine("drag 0 0 10 10 20 0.5").command;
    ASSERT_TRUE(d);
    EXPECT_EQ(d->steps, 20);
    EXPECT_DOUBLE_EQ(d->seconds, 0.5);
}

// The point lands in from, as it does for tap, and notches keep both their sign and their
// fraction.
TEST(ScriptParse, WheelTakesAPointAndNotchesUpPositive) {
    const auto w = parseScriptLine("wheel 600 450 -2.5").command;
    ASSERT_TRUE(w);
    EXPECT_EQ(w->kind, K::Wheel);
    EXPECT_EQ(w->from, engine::Vec2(600, 450));
    EXPECT_DOUBLE_EQ(w->notches, -2.5);
}

TEST(ScriptParse, ArgumentsKeepTheirText) {
    auto s = parseScriptLine("screenshot out/main screen.png").command;
    ASSERT_TRUE(s);
    EXPECT_EQ(s->kind, K::Screenshot);
    EXPECT_EQ(s->argument, "out/main screen.png");
    // A # starts a comment only after white space, so the one inside the name stays, and the
    // blanks before the comment are dropped.
    s = parseScriptLine("screenshot shot#1.png  # a comment").command;
    ASSERT_TRUE(s);
    EXPECT_EQ(s->argument, "shot#1.png");
    // The word scene belongs to the command, so only the scene's name is left as the argument.
    s = parseScriptLine("expect scene SelectionScreen").command;
    ASSERT_TRUE(s);
    EXPECT_EQ(s->kind, K::ExpectScene);
    EXPECT_EQ(s->argument, "SelectionScreen");
}

// Success without a command is a separate outcome from an error, so a caller has to test command
// as well as ok(). The lone "\r" is what getline leaves of an empty line with Windows line
// endings.
TEST(ScriptParse, BlankAndCommentLinesAreNothing) {
    for (const char* line : {"", "   ", "# a comment", "   # indented comment", "\r"}) {
        const auto parsed = parseScriptLine(line);
        EXPECT_TRUE(parsed.ok()) << line;
        EXPECT_FALSE(parsed.command.has_value()) << line;
    }
}

TEST(ScriptParse, BadLinesSayWhatIsWrong) {
    struct Case {
        const char* line;
        // Only a part of the message, searched for with find, so the rest of the wording can
        // change freely.
        const char* mentions;
    };
    // Drag names the part at fault: its points, steps or seconds. The twenty-digit frame count
    // does not fit in a long long, so it has to be refused, not wrapped or cut.
    const Case cases[] = {
        {"jump 3", "unknown command \"jump\""},
        {"wait", "wait needs"},
        {"wait -1", "wait needs"},
        {"wait 2s", "wait needs"},
        {"wait nan", "wait needs"},
        {"wait inf", "wait needs"},
        // Plain decimal only: strtod alone takes hexadecimal.
        {"wait 0x10", "wait needs"},
        {"frames 0x10", "frames needs"},
        {"tap 0x10 5", "tap needs"},
        {"wait 1e", "wait needs"},
        {"wait .", "wait needs"},
        {"wait 1 2", "wait needs"},
        {"frames 1.5", "frames needs"},
        {"frames -3", "frames needs"},
        {"tap 10", "tap needs"},
        {"tap x y", "tap needs"},
        {"down 1 2 3", "down needs"},
        {"drag 1 2 3", "drag needs"},
        {"drag 1 2 3 4 0", "drag steps"},
        {"drag 1 2 3 4 2.5", "drag steps"},
        {"drag 1 2 3 4 5 -1", "drag seconds"},
        {"wheel 1 2", "wheel needs"},
        {"wheel 1 2 down", "wheel needs"},
        {"key escape", "key is back"},
        {"screenshot", "screenshot needs"},
        {"expect MainScreen", "expect needs"},
        {"expect scene", "expect needs"},
        {"state now", "takes no arguments"},
        {"Wait 1", "unknown command"},
        // Out of range: times beyond a day, frames beyond a day's worth, points far off the screen.
        {"wait 1e308", "wait needs"},
        {"wait 86400.5", "wait needs"},
        {"frames 5184001", "frames needs"},
        {"frames 99999999999999999999", "frames needs"},
        {"tap 1e30 5", "tap needs"},
        {"move 5 -100001", "move needs"},
        {"drag 0 0 1e300 1e300", "drag needs"},
        {"drag 0 0 10 10 5 1e308", "drag seconds"},
        {"drag 0 0 10 10 100001", "drag steps"},
    };
    for (const Case& c : cases) {
        const auto parsed = parseScriptLine(c.line);
        // EXPECT is enough here as nothing is dereferenced, and one failing line does not hide the
        // ones after it.
        EXPECT_FALSE(parsed.ok()) << c.line;
        EXPECT_NE(parsed.error.find(c.mentions), std::string::npos) << c.line << " -> " << parsed.error;
    }
}
