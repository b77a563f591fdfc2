// Game time: durations arrive as float seconds, the clock runs in double.
#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine {

/// Times are compared with this tolerance, so 120 frames of 1/60 s make exactly 2 s.
inline constexpr double kTimeEpsilon = 1e-6;

/// The double a float number of seconds stands for: 0.3f becomes 0.3, not 0.30000001192…
/// An every-0.3-s callback then stays on its frame over a long run instead of slipping.
inline double exactSeconds(float seconds) {
    if (!std::isfinite(seconds) || seconds == 0.0f) return seconds;
    const double wide = seconds;
    // The shortest decimal that reads back as the same float (what std::to_chars writes; printf
    // and strtod are used because not every standard library has floating-point to_chars).
    char text[32];
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*e", digits - 1, wide);
        if (std::strtof(text, nullptr) != seconds) continue;
        // A large whole number is written out in full when that is no longer than the exponent
        // form (24 stays 24, not 2.4e+01): its value is then the float's own.
        const int exponent = std::atoi(std::strchr(text, 'e') + 1);
        const int exponentFormLength = digits + (digits > 1 ? 1 : 0) + 4;
        if (exponent + 1 > digits && exponent + 1 <= exponentFormLength) return wide;
        return std::strtod(text, nullptr);
    }
    return wide;
}

}  // namespace engine
