// Values the screens, popups and games share, each written once.
#pragma once

#include "engine/Math.h"

/// Where an object out of play waits: far outside the window, where nothing touches or sees it.
inline constexpr engine::Vec2 kParked{100000000, 100000000};
/// The honey yellow of the game's numbers and texts.
inline constexpr engine::Color3B kHoneyColour{255, 189, 16};
/// The font every label asks for (the asset table maps it to the shipped font).
inline constexpr const char* kGameFont = "bahnschrift.ttf";
/// Background music volume while the music is on.
inline constexpr float kMusicVolume = 0.2f;
/// The compact popup layout (compactLayout): a popup moves right by this many design units (times
/// designScaleY)...
inline constexpr float kCompactShift = 113.0f;
/// ...and is narrowed to this fraction of its width.
inline constexpr float kCompactNarrowing = 0.75f;
