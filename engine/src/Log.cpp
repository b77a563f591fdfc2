// The platform log: formats one line and hands it to the sink (standard error by default).
#include "engine/Log.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <utility>

namespace engine {

namespace {

LogSink& sink() {
    static LogSink s;  // empty = standard error
    return s;
}

__attribute__((format(printf, 1, 0))) std::string format(const char* fmt, va_list args) {
    va_list copy;
    va_copy(copy, args);
    // The first pass writes nothing and just measures. It works on a copy because vsnprintf uses
    // up the list it is given, and the second pass needs the arguments from the start.
    const int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (n <= 0) return {};
    // For "%d px" with 40, n is 5: the string holds five characters and the second pass gets room
    // for six, its closing null landing on the one the string already has.
    std::string out(static_cast<size_t>(n), '\0');
    std::vsnprintf(out.data(), out.size() + 1, fmt, args);
    return out;
}

void emit(const char* tag, const std::string& message) {
    if (sink()) {
        sink()(tag, message);
    } else {
        std::fprintf(stderr, "[%s] %s\n", tag, message.c_str());
    }
}

}  // namespace

void log(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    const std::string message = format(fmt, args);
    va_end(args);
    emit("engine", message);
}

void logTagged(const char* tag, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    const std::string message = format(fmt, args);
    va_end(args);
    emit(tag != nullptr ? tag : "engine", message);
}

void logDebug(const char* tag, const char* fmt, ...) {
#if defined(NDEBUG)
    // With NDEBUG and no sink, leave before paying for the formatting; otherwise the line goes out
    // like the others.
    if (!sink()) return;
#endif
    va_list args;
    va_start(args, fmt);
    const std::string message = format(fmt, args);
    va_end(args);
    emit(tag != nullptr ? tag : "engine", message);
}

LogSink setLogSink(LogSink s) {
    // The previous sink goes back to the caller, who can restore it later; setting an empty one
    // returns to standard error.
    LogSink old = std::move(sink());
    sink() = std::move(s);
    return old;
}

}  // namespace engine
