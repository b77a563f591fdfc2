// The fixed data of fly hunt: where the flies and the bees come from and which way the bees fly,
// the slot tables' size, where the hive, the jar, the bottle panel and the help panels sit, and
// how long each move lasts. Positions are design units (1024 x 768, origin bottom-left) unless a
// comment says a position lies inside a parent sprite.
#pragma once

#include "common/GameConstants.h"  // kParked, kGameFont
#include "engine/Math.h"

namespace fly_hunt {

// --- slot tables ------------------------------------------------------------------------------
/// Entries of each slot table (flies and bees), scanned 0..50 by a touch.
inline constexpr int kSlotCount = 51;
/// The cursors run 0..49 and then start again at 0, so the last entry (50) is never filled.
inline constexpr int kLastCursor = 49;

// --- flies --------------------------------------------------------------------------------------
/// Number of fly entry points (chosen 1..11 with equal chance).
inline constexpr int kFlyEntryCount = 11;
/// Fly entry points, index 0 unused so they run 1..11 as the game counts them.
inline constexpr engine::Vec2 flyEntry[kFlyEntryCount + 1] = {
    {},           {1300, 258}, {1300, 340}, {1300, 380}, {1300, 449}, {1300, 520},
    {1300, 600},  {1300, 650}, {1300, 715}, {1300, 850}, {864, 850},  {668, 800}};
/// The mouth of the jar, where every fly walks to.
inline constexpr engine::Vec2 kJarMouth{243, 243};
/// Seconds a fly starting at height y (window units) takes to the jar: (y - 243 x dsy) / 100 + 10.
constexpr float flyWalkSeconds(float y, float dsy = 1.0f) { return (y - kJarMouth.y * dsy) / 100.0f + 10.0f; }
/// A new fly comes 1 or 2 s after the last one.
inline constexpr int kFlyDelayChoices = 2;
inline constexpr float kFlyDelayMin = 1.0f;
/// Stuck flies shown on the jar; the arrival after the last one ends the game.
inline constexpr int kStuckFlyCount = 4;
/// Where the stuck flies sit inside the jar (the jar's own space, unscaled), index 0 unused.
inline constexpr engine::Vec2 stuckFlyPos[kStuckFlyCount + 1] = {{}, {23, 28}, {31, 20}, {45, 30}, {52, 19}};

// --- bees ---------------------------------------------------------------------------------------
/// A bee entry point: where it appears, its direction code and whether its picture is mirrored.
struct BeeEntry {
    engine::Vec2 point;
    int direction;
    bool mirrored;
};
/// Number of bee entry points (chosen 1..7 with equal chance).
inline constexpr int kBeeEntryCount = 7;
/// Bee entry points, index 0 unused.
inline constexpr BeeEntry beeEntry[kBeeEntryCount + 1] = {
    {{}, 0, false},
    {{1200, 587}, 1, false},
    {{1200, 477}, 1, false},
    {{1200, 116}, 2, false},
    {{-50, 116}, 4, true},
    {{-50, 587}, 3, true},
    {{463, 763}, 3, true},
    {{-50, 353}, 4, true},
};
/// Step per frame of each direction code 1..4, in window units (not scaled, not tied to the frame time).
inline constexpr engine::Vec2 beeStep[5] = {{0, 0}, {-2, -2}, {-2, +2}, {+2, -2}, {+2, +2}};
/// The step of a direction code; no step for a code outside 1..4.
constexpr engine::Vec2 stepOf(int direction) {
    return direction >= 1 && direction <= 4 ? beeStep[direction] : engine::Vec2{0, 0};
}
/// A new bee comes 2, 3 or 4 s after the last one.
inline constexpr int kBeeDelayChoices = 3;
inline constexpr float kBeeDelayMin = 2.0f;
/// Opacity of a bee flying freely, and of one held or being delivered.
inline constexpr int kFreeOpacity = 255;
inline constexpr int kHeldOpacity = 250;
/// Bees delivered per honey drop.
inline constexpr int kBeesPerDrop = 4;
/// Delivery: 0.2 s to the hive mouth, then 0.2 s shrinking into it.
inline constexpr engine::Vec2 kHiveMouth{307, 582};
inline constexpr engine::Vec2 kHiveInside{278, 582};
inline constexpr float kDeliverySeconds = 0.2f;

// --- sprites at build -----------------------------------------------------------------------
inline constexpr engine::Vec2 kHivePos{241, 593};
inline constexpr engine::Vec2 kHoneyDropPos{242, 519};
inline constexpr engine::Vec2 kHiveZonePos{242, 585};
inline constexpr engine::Vec2 kBottlePanelPos{65, 735};
/// The jar count label inside the bottle panel (unscaled, the panel's space).
inline constexpr engine::Vec2 kJarLabelPos{76, 23};
inline constexpr engine::Vec2 kJarPos{243, 173};
/// The honey level inside the jar (unscaled, the jar's space).
inline constexpr engine::Vec2 kHoneyBarPos{49, 66};
inline constexpr engine::Vec2 kHelpPanelPos1{425, 493};
inline constexpr engine::Vec2 kHelpNextPos1{525, 469};
inline constexpr engine::Vec2 kHelpPanelPos2{393, 332};
inline constexpr engine::Vec2 kHelpNextPos2{494, 313};
inline constexpr float kLabelFontSize = 30;
inline constexpr engine::Color3B kLabelColour = kHoneyColour;

/// z-orders in the game layer (and inside the jar for the parts drawn beneath its front).
inline constexpr int kCritterZ = 5;
inline constexpr int kZoneZ = 2;
inline constexpr int kPanelZ = 2;
inline constexpr int kTopZ = 10;
inline constexpr int kHelpZ = 20;
/// A help page turns by itself after this long (a child may never find the small next button).
inline constexpr float kHelpPageSeconds = 8.0f;
inline constexpr int kInJarZ = -1;
inline constexpr int kJarBackZ = -2;

// --- honey --------------------------------------------------------------------------------------
/// The drop falls from the hive to the jar in 2 s.
inline constexpr engine::Vec2 kDropTop{242, 512};
inline constexpr engine::Vec2 kDropBottom{242, 124};
inline constexpr float kDropSeconds = 2.0f;
/// Each drop raises the honey by a quarter of the jar in 0.5 s.
inline constexpr float kDropPercent = 25.0f;
inline constexpr float kFillSeconds = 0.5f;
/// A full jar flies to the bottle panel in 1 s.
inline constexpr float kJarFlightSeconds = 1.0f;

// --- timing of the shell ------------------------------------------------------------------------
inline constexpr float kInstructionDelay = 0.2f;
inline constexpr float kWingFrameSeconds = 0.1f;
inline constexpr float kBlastSeconds = 0.2f;

}  // namespace fly_hunt
