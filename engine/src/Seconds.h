// Game time: durations arrive as float seconds, the clock runs in double.
#pragma once

#include <charconv>
#include <cmath>

namespace engine {

/// Times are compared with this tolerance, so 120 frames of 1/60 s make exactly 2 s.
inline constexpr double kTimeEpsilon = 1e-6;

/// The double a float number of seconds stands for: 0.3f becomes 0.3, not 0.30000001192…
/// An every-0.3-s callback then stays on its frame over a long run instead of slipping.
inline double exactSeconds(float seconds) {
    if (!std::isfinite(seconds)) return seconds;
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, seconds);
    double value = seconds;
    std::from_chars(text, written.ptr, value);
    return value;
}

}  // namespace engine
