// FrameClock: turns real elapsed time into fixed 1/60 s game steps. Movements in the game are per
// step, so the game runs at the same speed however fast the display refreshes; after a stall it
// catches up a few steps and drops the rest instead of spiralling.
#pragma once

namespace engine {

class FrameClock {
public:
    /// Length of one game step in seconds.
    static constexpr double kStep = 1.0 / 60.0;
    /// Most steps run for one displayed frame; time beyond that is dropped.
    static constexpr int kMaxSteps = 4;

    /// Adds real seconds since the previous call; returns how many steps to run now (0..kMaxSteps).
    /// Intervals within 2 % of a whole number of steps count as exactly that (display refresh jitter).
    int advance(double elapsedSeconds);
    /// Forgets time gathered so far (after the loop was stopped).
    void reset() { pending_ = 0.0; }
    /// Time gathered towards the next step, in seconds.
    double pending() const { return pending_; }

private:
    double pending_ = 0.0;
};

}  // namespace engine
