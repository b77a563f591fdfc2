// Fixed-step accumulator with refresh snapping and a catch-up cap.
#include "engine/host/FrameClock.h"

#include <cmath>

namespace engine {

int FrameClock::advance(double elapsed) {
    if (!std::isfinite(elapsed) || elapsed < 0.0) elapsed = 0.0;
    // A 60 Hz display reports 16.5 to 16.9 ms: snapping keeps one step per frame instead of an
    // occasional 0 or 2, which would make movement judder.
    const double steps = elapsed / kStep;
    const double whole = std::round(steps);
    if (whole >= 1.0 && whole <= kMaxSteps && std::fabs(steps - whole) < 0.02 * whole) elapsed = whole * kStep;

    pending_ += elapsed;
    // The small tolerance keeps rounding errors of the sum from delaying a step by a whole frame.
    int n = static_cast<int>(std::floor(pending_ / kStep + 1e-9));
    if (n > kMaxSteps) {
        n = kMaxSteps;
        pending_ = 0.0;
    } else {
        pending_ -= n * kStep;
        if (pending_ < 0.0) pending_ = 0.0;
    }
    return n;
}

}  // namespace engine
