#include "ParticleLimits.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kMaxSeconds = 3600.0f;      // emission length, life
constexpr float kMaxSpeed = 100000.0f;      // speeds, gravity, spread of the start point
constexpr float kMaxAngle = 36000.0f;       // degrees

// Clamps one value; remembers the first one that was out of range.
void hold(float& value, float low, float high, const char* name, const char*& first) {
    const float held = std::clamp(value, low, high);
    if (held != value && first == nullptr) first = name;
    value = held;
}

}  // namespace

const char* clampParticleConfig(ParticleConfig& c) {
    const char* first = nullptr;
    const int particles = std::clamp(c.maxParticles, 0, kMaxParticlesCap);
    if (particles != c.maxParticles) first = "maxParticles";
    c.maxParticles = particles;
    // A negative duration means "until stopped"; any other value is a length in seconds.
    if (c.duration < 0.0f) c.duration = -1.0f;
    hold(c.duration, -1.0f, kMaxSeconds, "duration", first);
    hold(c.emissionRate, 0.0f, kMaxEmissionRate, "emissionRate", first);
    hold(c.life, 0.0f, kMaxSeconds, "life", first);
    hold(c.lifeVariance, -kMaxSeconds, kMaxSeconds, "lifeVariance", first);
    hold(c.speed, -kMaxSpeed, kMaxSpeed, "speed", first);
    hold(c.speedVariance, -kMaxSpeed, kMaxSpeed, "speedVariance", first);
    hold(c.angle, -kMaxAngle, kMaxAngle, "angle", first);
    hold(c.angleVariance, -kMaxAngle, kMaxAngle, "angleVariance", first);
    hold(c.gravity.x, -kMaxSpeed, kMaxSpeed, "gravityX", first);
    hold(c.gravity.y, -kMaxSpeed, kMaxSpeed, "gravityY", first);
    hold(c.positionVariance.x, -kMaxSpeed, kMaxSpeed, "positionVarianceX", first);
    hold(c.positionVariance.y, -kMaxSpeed, kMaxSpeed, "positionVarianceY", first);
    hold(c.startSize, 0.0f, kMaxParticleSize, "startSize", first);
    hold(c.startSizeVariance, -kMaxParticleSize, kMaxParticleSize, "startSizeVariance", first);
    hold(c.endSize, 0.0f, kMaxParticleSize, "endSize", first);
    hold(c.endSizeVariance, -kMaxParticleSize, kMaxParticleSize, "endSizeVariance", first);
    // The largest particle the sizes allow, and as many of them as the area allows.
    const float side = std::min(kMaxParticleSize, std::max({c.startSize + std::fabs(c.startSizeVariance),
                                                            c.endSize + std::fabs(c.endSizeVariance), 1.0f}));
    const int fit = std::max(1, static_cast<int>(kMaxParticleArea / (side * side)));
    if (c.maxParticles > fit) {
        c.maxParticles = fit;
        if (first == nullptr) first = "maxParticles (for the area its particles paint)";
    }
    return first;
}

}  // namespace engine
