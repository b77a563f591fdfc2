// The one seedable random source of the engine: every random choice of every game goes through it,
// so a fixed seed makes a whole run repeatable.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    /// Starts the sequence given by seed.
    explicit Random(uint32_t seed = 1) { setSeed(seed); }
    /// Restarts the sequence given by seed.
    void setSeed(uint32_t seed);
    /// The next 32-bit value (the platform's "rand()"; callers take it modulo N).
    uint32_t next();
    /// A uniform integer in [low, high], both included; returns low when high < low.
    int uniformInt(int low, int high);
    /// A uniform float in [0, 1).
    float uniform01();

private:
    uint64_t state_ = 0;
};

}  // namespace engine
