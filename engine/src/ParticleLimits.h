// The ranges an emitter's values are held to, whatever its description file says, so that one
// frame's emission and drawing stay bounded: its count, and the area its particles can paint
// (a few particles the size of the screen cost as much to draw as thousands of small ones).
#pragma once

#include "engine/ParticleSystem.h"

namespace engine {

/// Highest emission rate taken, particles per second.
constexpr float kMaxEmissionRate = 10000.0f;
/// Most particles one emitter keeps alive (the game's own files use up to 130).
constexpr int kMaxParticlesCap = 1000;
/// Largest particle side, design units: half the screen's width (one such particle still fits the
/// frame's budget of painted area).
constexpr float kMaxParticleSize = 512.0f;
/// Most area one emitter's particles may cover together, in square design units: 0.3 of the
/// screen (the game's own files cover up to 0.26). The particle count is lowered until its
/// largest particles fit in it.
constexpr float kMaxParticleArea = 0.3f * 1024.0f * 768.0f;

/// Clamps every value into its sane range; returns the name of the first value changed, or nullptr.
const char* clampParticleConfig(ParticleConfig& config);

}  // namespace engine
