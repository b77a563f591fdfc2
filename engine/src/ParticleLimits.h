// The ranges an emitter's values are held to, whatever its description file says, so that one
// frame's emission and drawing stay bounded.
#pragma once

#include "engine/ParticleSystem.h"

namespace engine {

/// Highest emission rate taken, particles per second.
constexpr float kMaxEmissionRate = 10000.0f;
/// Most particles one emitter keeps alive.
constexpr int kMaxParticlesCap = 10000;

/// Clamps every value into its sane range; returns the name of the first value changed, or nullptr.
const char* clampParticleConfig(ParticleConfig& config);

}  // namespace engine
