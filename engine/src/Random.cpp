// PCG32 (O'Neill's permuted congruential generator, XSH-RR output) with a fixed stream:
// small, fast and well studied, and the same sequence on every platform for a seed.
#include "engine/Random.h"

namespace engine {

namespace {
constexpr uint64_t kMultiplier = 6364136223846793005ULL;
constexpr uint64_t kIncrement = 1442695040888963407ULL;  // odd: selects the stream
}  // namespace

void Random::setSeed(uint32_t seed) {
    state_ = 0;
    next();
    state_ += seed;
    next();
}

uint32_t Random::next() {
    const uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    const auto xorshifted = static_cast<uint32_t>(((old >> 18U) ^ old) >> 27U);
    const auto rot = static_cast<uint32_t>(old >> 59U);
    return (xorshifted >> rot) | (xorshifted << ((32U - rot) & 31U));
}

int Random::uniformInt(int low, int high) {
    if (high <= low) return low;
    const uint64_t range = static_cast<uint64_t>(static_cast<int64_t>(high) - low) + 1U;
    if (range > 0xFFFFFFFFULL) return static_cast<int>(static_cast<int64_t>(low) + next());
    // Rejection keeps every value equally likely: draws from the short last block are thrown away.
    const uint64_t limit = (1ULL << 32U) - ((1ULL << 32U) % range);
    uint64_t x = next();
    while (x >= limit) x = next();
    return static_cast<int>(static_cast<int64_t>(low) + static_cast<int64_t>(x % range));
}

float Random::uniform01() {
    // 24 bits fill a float's mantissa exactly, so the result never rounds up to 1.
    return static_cast<float>(next() >> 8U) * (1.0f / 16777216.0f);
}

}  // namespace engine
