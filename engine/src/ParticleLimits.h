// The ranges an emitter's values are held to, whatever its description file says, so that one
// frame's emission and drawing stay bounded: its count, and the area its particles can paint
// (a few particles the size of the screen cost as much to draw as thousands of small ones).
#pragma once

#include "engine/ParticleSystem.h"

namespace engine {

/// Highest emission rate taken, particles per second.
constexpr float kMaxEmissionRate = 10000.0f;
/// Most particles one emitter keeps alive (the game's own files use up to 130).
constexpr int kMaxParticlesCap = 2000;
/// Largest particle side, design units: the screen's width.
constexpr float kMaxParticleSize = 1024.0f;
/// Most area one emitter's particles may cover together, in square design units: half the
/// screen (the game's own files cover up to a quarter). The particle count is lowered until its
/// largest particles fit in it.
constexpr float kMaxParticleArea = 0.5f * 1024.0f * 768.0f;

/// Clamps every value into its sane range; returns the name of the first value changed, or nullptr.
const char* clampParticleConfig(ParticleConfig& config);

}  // namespace engine
