// The platform log: one line per message, printf-style. Tests capture it with a sink.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// Receives every log line: the tag ("engine", "main", a screen name…) and the message without newline.
using LogSink = std::function<void(std::string_view tag, std::string_view message)>;

/// Writes one line under the tag "engine"; printf-style format.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
/// Writes one line under the given tag; printf-style format.
void logTagged(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));
/// A debug line under the tag: always handed to an installed sink (the tests read them), and
/// written to standard error only by a debug build, so that a player's terminal stays quiet.
void logDebug(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));
/// Replaces the sink (default: standard error); pass nullptr to restore the default. Returns the old sink.
LogSink setLogSink(LogSink sink);

}  // namespace engine
