// The fixed data of maze collect: the 10 x 17 grid, the six block groups, the seven play areas,
// the bee's speed and the field's edges, the HUD and the timings. Positions are design units
// (1024 x 768, origin bottom-left); rows count from the top, columns from the left.
#pragma once

#include "common/GameConstants.h"  // kParked, kGameFont
#include "engine/Math.h"

#include <span>

namespace maze_collect {

// --- grid -------------------------------------------------------------------------------------
/// Nectar to collect in the first play area of a game chosen from the menu.
inline constexpr int kFirstTarget = 10;
inline constexpr int kRows = 10;
inline constexpr int kColumns = 17;
/// Centre of cell (r, c) is (kFirstCellX + kCellPitch x c, kFirstCellY - kCellPitch x r).
inline constexpr float kFirstCellX = 31;
inline constexpr float kFirstCellY = 655;
inline constexpr float kCellPitch = 60;

/// Design centre of cell (r, c).
constexpr engine::Vec2 cellCentre(int r, int c) {
    return {kFirstCellX + kCellPitch * static_cast<float>(c), kFirstCellY - kCellPitch * static_cast<float>(r)};
}

/// One cell of the grid.
struct Cell {
    int row;
    int col;
    constexpr bool operator==(const Cell&) const = default;
};

// --- block groups -------------------------------------------------------------------------------
/// A block of a group; a hidden one collides without being drawn.
struct GroupBlock {
    Cell cell;
    bool hidden = false;
};

/// The groups A to F. The first block of each is its centre block, the one that takes 5 bees.
inline constexpr GroupBlock kGroupA[] = {{{2, 3}}, {{1, 2}}, {{3, 2}}};
inline constexpr GroupBlock kGroupB[] = {{{7, 11}}, {{6, 10}}, {{8, 12}}};
inline constexpr GroupBlock kGroupC[] = {{{8, 5}}, {{7, 4}}, {{7, 6}}, {{9, 4}}, {{9, 6}}, {{9, 5}, true}};
inline constexpr GroupBlock kGroupD[] = {{{2, 11}}, {{1, 11}}, {{1, 12}}, {{2, 12}}};
inline constexpr GroupBlock kGroupE[] = {{{7, 1}}, {{5, 3}}, {{6, 2}}, {{8, 0}}};
inline constexpr GroupBlock kGroupF[] = {{{4, 8}}, {{2, 8}}, {{3, 8}}, {{5, 8}}, {{6, 8}},
                                         {{4, 6}}, {{4, 7}}, {{4, 9}}, {{4, 10}}};
inline constexpr int kGroupCount = 6;
/// The groups by letter: index 0 is A.
inline constexpr std::span<const GroupBlock> kGroups[kGroupCount] = {kGroupA, kGroupB, kGroupC,
                                                                     kGroupD, kGroupE, kGroupF};

// --- play areas ---------------------------------------------------------------------------------
/// A play area: the letters of its groups and whether the trap is set.
struct PlayArea {
    const char* groups;
    bool trap;
};
inline constexpr int kPlayAreaCount = 7;
inline constexpr PlayArea kPlayAreas[kPlayAreaCount] = {
    {"AB", false},   {"ABC", false},  {"ABCD", true},   {"ACDE", true},
    {"ACEF", true},  {"CDEF", true},  {"ABCDEF", true},
};

// --- trap -----------------------------------------------------------------------------------------
inline constexpr engine::Vec2 kTrapPos{932, 541};
/// The cell under the trap; its block is active but never drawn in the areas with the trap.
inline constexpr Cell kTrapCell{2, 15};
/// Seconds the bee takes to vanish into the trap.
inline constexpr float kTrapSwallowSeconds = 0.2f;

// --- bee ------------------------------------------------------------------------------------------
/// Where the bee waits for the first touch, facing right.
inline constexpr Cell kStartCell{5, 13};
/// Units the bee moves each frame.
inline constexpr float kBeeStep = 4;
/// The bee leaves the field beyond these lines (each tested only for the direction just moved).
inline constexpr float kRightEdge = 1021;
inline constexpr float kLeftEdge = 0;
inline constexpr float kTopEdge = 682;
inline constexpr float kBottomEdge = 97;
/// A touch becomes a swipe once it has moved further than this from where it began.
inline constexpr float kSwipeArmDistance = 20;
/// Scheduler key of the per-frame flight.
inline constexpr const char* kUpdateKey = "moveBee";
/// Start states kept in the head's tag.
inline constexpr int kWaiting = 1;
inline constexpr int kRunning = 2;
/// Directions, kept in the head's name.
inline constexpr const char* kRight = "Right";
inline constexpr const char* kLeft = "Left";
inline constexpr const char* kUp = "Up";
inline constexpr const char* kDown = "Down";
/// Bees a centre block takes, and bees a comb gives (the "+6" label's tag).
inline constexpr int kCentreBlockCost = 5;
inline constexpr int kCombBees = 6;

// --- HUD and shell --------------------------------------------------------------------------------
inline constexpr engine::Vec2 kHoneyPanelPos{456, 730};
inline constexpr engine::Vec2 kBeePanelPos{569, 730};
/// The counters inside the two panels (the panel's own space, unscaled).
inline constexpr engine::Vec2 kPanelLabelPos{76, 23};
inline constexpr float kLabelFontSize = 30;
inline constexpr engine::Color3B kPanelColour = kHoneyColour;
/// The "-5" and "+6" labels.
inline constexpr engine::Color3B kFieldLabelColour{11, 48, 15};
inline constexpr engine::Color3B kBeeLabelColour{0, 0, 0};
/// The "-5" label sits this much above its block's middle, the bee count this much above the head's.
inline constexpr float kBlockLabelRise = 5;
inline constexpr float kBeeLabelRise = 40;

inline constexpr float kFrameSeconds = 0.1f;  ///< nectar and wing animation, per picture
inline constexpr int kNectarFrames = 5;
inline constexpr float kReplaceSeconds = 1.0f;  ///< a collected nectar or comb comes back after this
inline constexpr float kInstructionDelay = 0.5f;

/// z-orders on the game layer.
inline constexpr int kFenceZ = 5;
inline constexpr int kPauseButtonZ = 10;
inline constexpr int kHeadZ = 5;
inline constexpr int kBeeInHeadZ = -1;

}  // namespace maze_collect
