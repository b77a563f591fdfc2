// Parsing of script lines: words separated by blanks, strict numbers, clear messages.
#include "engine/host/Script.h"

#include "engine/host/StopSignal.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace engine {

namespace {

// The newline is not listed because ScriptLines::next() has already split on it. The carriage
// return is, so lines ending in CR LF parse like any others.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// Returns a view into the caller's text, valid only as long as that text is.
std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// A comment starts at a '#' that opens the line or follows a blank.
std::string_view stripComment(std::string_view s) {
    for (size_t i = 0; i < s.size(); ++i) {
        // "tap 5 5 # start" loses its end, while "shot#1.png" stays whole because no blank comes
        // before the sign.
        if (s[i] == '#' && (i == 0 || isBlank(s[i - 1]))) return s.substr(0, i);
    }
    return s;
}

// A run of several blanks separates words just as one does, so no empty word is ever produced.
std::vector<std::string> words(std::string_view s) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && isBlank(s[i])) ++i;
        const size_t start = i;
        while (i < s.size() && !isBlank(s[i])) ++i;
        if (i > start) out.emplace_back(s.substr(start, i - start));
    }
    return out;
}

// Plain decimal notation only: digits with an optional sign, point and exponent. strtod alone
// would also take hexadecimal ("0x10"), "inf" and "nan".
bool isDecimal(const std::string& w) {
    size_t i = 0;
    const auto digits = [&w, &i] {
        const size_t start = i;
        while (i < w.size() && w[i] >= '0' && w[i] <= '9') ++i;
        return i - start;
    };
    if (i < w.size() && (w[i] == '+' || w[i] == '-')) ++i;
    // Digits on both sides of the point are counted together, so "5." and ".5" pass while "." and
    // a lone sign fail.
    size_t mantissa = digits();
    if (i < w.size() && w[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0) return false;
    if (i < w.size() && (w[i] == 'e' || w[i] == 'E')) {
        ++i;
        if (i < w.size() && (w[i] == '+' || w[i] == '-')) ++i;
        // An exponent needs digits of its own: "1e3" passes, "1e" and "1e+" do not.
        if (digits() == 0) return false;
    }
    // Anything left over, as the "s" in "2s", makes the word no number.
    return i == w.size();
}

std::optional<double> number(const std::string& w) {
    if (!isDecimal(w)) return std::nullopt;
    // strtod reports a range error only through errno and does not clear it on success, so an old
    // value would spoil the check below. A number too large, such as "1e999", is refused there.
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(w.c_str(), &end);
    if (end != w.c_str() + w.size() || errno == ERANGE || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<long long> wholeNumber(const std::string& w) {
    // Only digits are let through, since strtoll alone would also take a sign or leading blanks.
    // "-3", "+3" and "3.0" are all refused, so the result is never negative.
    if (w.empty() || w.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(w.c_str(), &end, 10);
    if (end != w.c_str() + w.size() || errno == ERANGE) return std::nullopt;
    return v;
}

// A parsed line carries either an error or a command. A blank or comment line carries neither,
// which is how parseScriptLine() tells its caller there is nothing to do.
ScriptLine fail(std::string message) {
    ScriptLine line;
    line.error = std::move(message);
    return line;
}

ScriptLine done(ScriptCommand c) {
    ScriptLine line;
    line.command = std::move(c);
    return line;
}

// Reads "X Y" pairs starting at w[first] into the points; false when one is no number or out of range.
bool points(const std::vector<std::string>& w, size_t first, Vec2* out, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        // The words are indexed unchecked: callers must first make sure that `w` holds at least
        // first + 2 * count of them.
        const auto x = number(w[first + 2 * i]);
        const auto y = number(w[first + 2 * i + 1]);
        // The range is tested on the doubles, before they are narrowed to float. On false, points
        // read earlier may already be in `out`.
        if (!x || !y || std::fabs(*x) > kMaxScriptCoordinate || std::fabs(*y) > kMaxScriptCoordinate) return false;
        out[i] = {static_cast<float>(*x), static_cast<float>(*y)};
    }
    return true;
}

// The same span as the longest wait, at 60 frames a second, so both commands share one limit.
constexpr long long kMaxScriptFrames = static_cast<long long>(kMaxScriptSeconds) * 60;

std::string rangeNote() {
    return " (times up to " + std::to_string(static_cast<long long>(kMaxScriptSeconds)) + " s, frames up to " +
           std::to_string(kMaxScriptFrames) + ", points within " + std::to_string(static_cast<long long>(kMaxScriptCoordinate)) +
           " of the origin)";
}

}  // namespace

ScriptLine parseScriptLine(std::string_view raw) {
    // The comment goes first, so that the blanks in front of it are trimmed as well.
    const std::string_view text = trim(stripComment(raw));
    if (text.empty()) return {};
    const std::vector<std::string> w = words(text);
    // The text is not empty and has no blanks at its ends, so there is at least one word.
    const std::string& verb = w[0];
    const size_t args = w.size() - 1;
    ScriptCommand c;

    if (verb == "wait") {
        // The count is tested before w[1] is read; a wrong count and a bad number end in the same
        // message.
        const auto s = args == 1 ? number(w[1]) : std::nullopt;
        if (!s || *s < 0 || *s > kMaxScriptSeconds) return fail("wait needs one number of seconds, 0 or more: \"wait 2.5\"" + rangeNote());
        c.kind = ScriptCommand::Kind::Wait;
        // Rounded to the nearest frame: "wait 2.5" is 150 frames, "wait 0.01" (0.6) is 1, and
        // "wait 0.008" (0.48) is 0.
        c.frames = std::llround(*s * 60.0);
        return done(c);
    }
    if (verb == "frames") {
        const auto n = args == 1 ? wholeNumber(w[1]) : std::nullopt;
        if (!n || *n > kMaxScriptFrames) return fail("frames needs one whole number, 0 or more: \"frames 30\"" + rangeNote());
        c.kind = ScriptCommand::Kind::Frames;
        c.frames = *n;
        return done(c);
    }
    if (verb == "down" || verb == "move" || verb == "up" || verb == "tap") {
        if (args != 2 || !points(w, 1, &c.from, 1)) {
            return fail(verb + " needs a point in design units: \"" + verb + " 512 384\"" + rangeNote());
        }
        c.kind = verb == "down"   ? ScriptCommand::Kind::Down
                 : verb == "move" ? ScriptCommand::Kind::Move
                 : verb == "up"   ? ScriptCommand::Kind::Up
                                  : ScriptCommand::Kind::Tap;
        return done(c);
    }
    if (verb == "drag") {
        static const std::string kUsage = "drag needs X1 Y1 X2 Y2 [steps] [seconds]: \"drag 100 100 400 300 20 0.5\"";
        Vec2 p[2];
        // Five words are accepted because the steps may be given without the seconds; the seconds
        // cannot be given without the steps.
        if (args < 4 || args > 6 || !points(w, 1, p, 2)) return fail(kUsage + rangeNote());
        c.kind = ScriptCommand::Kind::Drag;
        c.from = p[0];
        c.to = p[1];
        // When the optional words are absent, the steps and seconds keep the defaults of
        // ScriptCommand.
        if (args >= 5) {
            const auto steps = wholeNumber(w[5]);
            if (!steps || *steps < 1 || *steps > 100000) return fail("drag steps must be a whole number from 1 to 100000");
            c.steps = static_cast<int>(*steps);
        }
        if (args == 6) {
            const auto s = number(w[6]);
            if (!s || *s < 0 || *s > kMaxScriptSeconds) return fail("drag seconds must be a number, 0 or more" + rangeNote());
            c.seconds = *s;
        }
        return done(c);
    }
    if (verb == "wheel") {
        const auto n = args == 3 ? number(w[3]) : std::nullopt;
        // The count is settled first: unless there are exactly three arguments, `n` is empty and
        // points() is not called.
        if (!n || !points(w, 1, &c.from, 1) || std::fabs(*n) > 10000) {
            return fail("wheel needs a point and a number of notches, up positive: \"wheel 512 400 -3\"");
        }
        c.kind = ScriptCommand::Kind::Wheel;
        c.notches = *n;
        return done(c);
    }
    if (verb == "key") {
        if (args != 1 || w[1] != "back") return fail("the only key is back: \"key back\"");
        c.kind = ScriptCommand::Kind::KeyBack;
        return done(c);
    }
    if (verb == "screenshot") {
        // The rest of the line is the file, so a name may hold blanks.
        const std::string_view file = trim(text.substr(verb.size()));
        // Comments are cut before this, so a name cannot contain a blank followed by '#':
        // "screenshot a #1.png" names the file "a".
        if (file.empty()) return fail("screenshot needs a file name: \"screenshot main.png\"");
        c.kind = ScriptCommand::Kind::Screenshot;
        // Copied, because `file` is only a view into the caller's line.
        c.argument = std::string(file);
        return done(c);
    }
    if (verb == "expect") {
        if (args != 2 || w[1] != "scene") return fail("expect needs a screen class: \"expect scene MainScreen\"");
        c.kind = ScriptCommand::Kind::ExpectScene;
        c.argument = w[2];
        return done(c);
    }
    struct Plain {
        const char* name;
        ScriptCommand::Kind kind;
    };
    static constexpr Plain kPlain[] = {{"background", ScriptCommand::Kind::Background},
                                       {"foreground", ScriptCommand::Kind::Foreground},
                                       {"state", ScriptCommand::Kind::State},
                                       {"tree", ScriptCommand::Kind::Tree},
                                       {"quit", ScriptCommand::Kind::Quit}};
    // Commands without arguments share one check; a new one needs only a row in the table.
    for (const Plain& p : kPlain) {
        if (verb == p.name) {
            if (args != 0) return fail(verb + " takes no arguments");
            c.kind = p.kind;
            return done(c);
        }
    }
    return fail("unknown command \"" + verb + "\"");
}

// Bytes between start_ and end_ are read but not yet handed out. They stay in the buffer between
// calls, since one read may bring several lines or only part of one.
LineRead ScriptLines::next(std::string& line) {
    line.clear();
    for (;;) {
        while (start_ < end_) {
            const char c = buffer_[start_++];
            if (c == '\n') return LineRead::Line;
            // A line of exactly kMaxScriptLine characters is still accepted; the limit is reported
            // at the next character that is not a newline.
            if (line.size() >= kMaxScriptLine) return LineRead::TooLong;
            line.push_back(c);
        }
        // A last line without a newline is still returned as a line; the call after it finds
        // nothing gathered and reports the end.
        if (ended_) return line.empty() ? LineRead::End : LineRead::Line;
        const ssize_t got = ::read(fd_, buffer_, sizeof buffer_);
        // A signal that stops the run ends the script here; any other one is waited through.
        if (got < 0 && errno == EINTR && stopSignal() != 0) {
            ended_ = true;
            continue;
        }
        // Reads again with `line` kept, so a signal in the middle of a line loses no characters.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error_ = std::strerror(errno);
            return LineRead::Failed;
        }
        start_ = 0;
        end_ = static_cast<size_t>(got);
        // A read of zero bytes is the end of the input. It also leaves start_ equal to end_, so
        // the next round goes straight to the check of ended_.
        ended_ = got == 0;
    }
}

}  // namespace engine
