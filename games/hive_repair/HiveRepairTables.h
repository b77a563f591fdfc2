// The fixed data of hive repair: the honeycomb wall, the five hole shapes, the conveyor numbers,
// the probe offsets of every block type and rotation, the score rule and the clock format.
// Positions are design units (1024 x 768, origin bottom-left).
//
// The wall is a tiling of flat-topped hexagons about 81 x 70: cells of one row are 121 apart,
// rows are 35 apart and every other row is shifted by 61, so a cell's neighbours lie at
// (0, +-70) and (+-60.5, +-35). A block of n cells is n such hexagons; the probes sit where the
// block's cells are, measured from the block's centre.
#pragma once

#include "common/GameConstants.h"  // kParked, kGameFont
#include "engine/Math.h"

#include <array>
#include <cstdio>
#include <span>
#include <string>

namespace hive_repair {

// --- wall -----------------------------------------------------------------------------------
/// Cells of the wall, numbered 1..120 row by row from the top.
inline constexpr int kCellCount = 120;
/// Room in the hole list.
inline constexpr int kMaxHoles = 100;
/// Rows 1..11 hold ten cells each.
inline constexpr int kFullRows = 11;
/// Cells in each of rows 1..11.
inline constexpr int kCellsPerRow = 10;
/// y of row 1.
inline constexpr float kTopRowY = 772.0f;
/// Each further row is this much lower.
inline constexpr float kRowStep = 35.0f;
/// x step between cells of one row.
inline constexpr float kCellStep = 121.0f;
/// Odd rows start at this x, even rows at 0.
inline constexpr float kOddRowX = 61.0f;
/// Row 12 holds cells 111..117 at x = 121, 242, ... 847 and y = 387.
inline constexpr int kRow12First = 111;
/// Last cell of row 12.
inline constexpr int kRow12Last = 117;
/// y of row 12.
inline constexpr float kRow12Y = 387.0f;
/// Row 13 holds cells 118, 119 and 120.
inline constexpr int kRow13First = 118;
/// y of row 13.
inline constexpr float kRow13Y = 352.0f;
/// x of cells 118, 119 and 120.
inline constexpr std::array<float, 3> kRow13X{182.0f, 424.0f, 666.0f};

/// Home (design position) of a wall cell 1..120; (0, 0) for any other number.
constexpr engine::Vec2 cellHome(int cell) {
    if (cell >= 1 && cell <= kFullRows * kCellsPerRow) {
        const int row = (cell - 1) / kCellsPerRow + 1;
        const int column = (cell - 1) % kCellsPerRow;
        const float x = (row % 2 == 1 ? kOddRowX : 0.0f) + kCellStep * static_cast<float>(column);
        return {x, kTopRowY - kRowStep * static_cast<float>(row - 1)};
    }
    if (cell >= kRow12First && cell <= kRow12Last) {
        return {kCellStep * static_cast<float>(cell - kRow12First + 1), kRow12Y};
    }
    if (cell >= kRow13First && cell <= kCellCount) return {kRow13X[static_cast<size_t>(cell - kRow13First)], kRow13Y};
    return {};
}

// --- hole shapes ------------------------------------------------------------------------------
/// Number of hole shapes; hiveShape runs 0..4.
inline constexpr int kShapeCount = 5;

inline constexpr int kShape0[] = {84, 75, 64, 55, 44, 35, 45, 65, 85, 96, 76, 56, 46, 66, 86, 77, 57, 97, 26, 36,
                                  25, 24, 34, 54, 43, 63, 74, 83, 73, 53, 95, 94, 27, 37, 17, 47, 67, 87, 107};
inline constexpr int kShape1[] = {63, 54, 44, 35, 25, 16, 26, 37, 47, 58, 68, 88, 98, 107,
                                  116, 120, 115, 105, 95, 84, 74, 64, 55, 45, 36, 46, 57, 67,
                                  78, 87, 97, 77, 86, 66, 106, 96, 65, 56, 76, 85, 75};
inline constexpr int kShape2[] = {62, 53, 43, 34, 44, 55, 64, 54, 74, 63, 83, 73, 82, 93, 103, 94, 84,
                                  75, 47, 57, 67, 58, 38, 48, 59, 68, 79, 88, 78, 87, 77, 98, 108};
inline constexpr int kShape3[] = {32, 22, 33, 43, 53, 42, 62, 52, 41, 61, 72, 82, 73, 95, 85, 96, 76, 86,
                                  106, 105, 75, 65, 56, 66, 38, 28, 39, 59, 48, 58, 47, 68, 79, 88, 78, 67};
inline constexpr int kShape4[] = {52, 32, 42, 62, 72, 61, 41, 104, 84, 95, 114, 119, 113, 94, 45, 35, 25,
                                  36, 56, 65, 55, 106, 86, 97, 116, 120, 115, 96, 47, 37, 27, 38, 58, 67,
                                  57, 98, 88, 99, 108, 43, 63, 54, 34, 111, 102, 112, 118, 39, 59};
static_assert(std::size(kShape0) == 39 && std::size(kShape1) == 41 && std::size(kShape2) == 33 &&
              std::size(kShape3) == 36 && std::size(kShape4) == 49);

/// The holes of each shape, in the order they are listed (and searched by the fit test).
inline constexpr std::array<std::span<const int>, kShapeCount> kHoleShapes{
    std::span<const int>(kShape0), std::span<const int>(kShape1), std::span<const int>(kShape2),
    std::span<const int>(kShape3), std::span<const int>(kShape4)};

/// The hole list of a shape; empty for a shape outside 0..4.
constexpr std::span<const int> holeShape(int shape) {
    if (shape < 0 || shape >= kShapeCount) return {};
    return kHoleShapes[static_cast<size_t>(shape)];
}

/// Opacity that marks an open hole (an intact or filled cell has 255).
inline constexpr int kOpenHoleOpacity = 250;
/// Opacity of a highlight over a hole the held block would fill.
inline constexpr int kHighlightOpacity = 150;
/// How far a hole falls, in design units.
inline constexpr float kHoleFallDistance = 800.0f;
/// How long a hole falls, in seconds.
inline constexpr float kHoleFallSeconds = 3.0f;
/// An open hole is a fifth-size cell (of the filled-cell picture).
inline constexpr float kHoleScale = 0.2f;
/// A probe is a half-size cell (of the intact-cell picture).
inline constexpr float kProbeScale = 0.5f;

// --- conveyor and blocks ----------------------------------------------------------------------
/// Blocks on the conveyor, numbered 1..15.
inline constexpr int kBlockCount = 15;
/// Probes of a held block.
inline constexpr int kProbeCount = 4;
/// Where the conveyor panel and the blocks wait below the screen.
inline constexpr float kBelowScreenY = -300.0f;
/// y of the risen conveyor panel.
inline constexpr float kPanelUpY = 130.0f;
/// y of the blocks on the risen conveyor.
inline constexpr float kBlockUpY = 149.0f;
/// Seconds the panel and the blocks take to rise.
inline constexpr float kPanelRiseSeconds = 0.5f;
/// Seconds between the panel's arrival and the start of the scrolling.
inline constexpr float kScrollDelaySeconds = 0.2f;
/// The conveyor comes up this many seconds after the build.
inline constexpr float kPanelComesAfter = 3.0f;
/// Speed of the conveyor in design units per frame (not per second).
inline constexpr int kConveyorSpeed = 3;
/// Block k starts at x = kBlockSpacing * k - kFirstBlockInset; a wrapped block re-enters this far behind its predecessor.
inline constexpr float kBlockSpacing = 250.0f;
/// See kBlockSpacing: block 1 starts at x = 123.
inline constexpr float kFirstBlockInset = 127.0f;
/// A block whose x falls below this wraps around.
inline constexpr float kWrapX = -200.0f;

/// A block turned 60 degrees clockwise (the engine's positive direction).
inline constexpr int kTurnRight = 60;
/// A block turned 60 degrees anticlockwise.
inline constexpr int kTurnLeft = -60;

/// The probes of one block type and rotation: offsets from the touch point in design units.
struct ProbeSet {
    int count = 0;                                  ///< probes used, in order from probe 1
    std::array<engine::Vec2, kProbeCount> offsets{};  ///< offset of each used probe
};

/// The probe offsets of a block of type 1..4 at rotation 0, +60 or -60 (types 1 and 4 ignore the
/// rotation); no probes for a combination that is never dealt.
constexpr ProbeSet probeSet(int type, int rotation) {
    switch (type) {
        case 1:
            return {1, {{{0, 0}}}};
        case 2:
            if (rotation == kTurnRight) return {2, {{{30, 18}, {-30, -18}}}};
            if (rotation == kTurnLeft) return {2, {{{-30, 18}, {30, -18}}}};
            if (rotation == 0) return {2, {{{0, 36}, {0, -36}}}};
            return {};
        case 3:
            if (rotation == kTurnRight) return {3, {{{60, 36}, {0, 0}, {-60, -36}}}};
            if (rotation == kTurnLeft) return {3, {{{-60, 36}, {0, 0}, {60, -36}}}};
            return {};
        case 4:
            return {4, {{{0, 36}, {0, -36}, {-60, 0}, {60, 0}}}};
        default:
            return {};
    }
}

// --- score and clock --------------------------------------------------------------------------
/// Seconds in a day: the clock's hours wrap after this.
inline constexpr int kSecondsPerDay = 86400;

/// The score of a finished wall: the last hole index (holes - 1) plus the speed bonus for s
/// seconds: +10 up to 30 s, +8 up to 60 s, +5 up to 90 s, nothing later.
constexpr int repairScore(int lastHoleIndex, int seconds) {
    const int bonus = seconds <= 30 ? 10 : seconds <= 60 ? 8 : seconds <= 90 ? 5 : 0;
    return lastHoleIndex + bonus;
}

/// The clock text after s seconds: "HH:MM:SS", two digits each; the hours wrap after 24 h.
inline std::string clockText(int seconds) {
    const int s = seconds < 0 ? 0 : seconds;
    auto twoDigits = [](int v) {
        char buffer[16];
        if (v < 10) {
            std::snprintf(buffer, sizeof buffer, "0%d", v);
        } else {
            std::snprintf(buffer, sizeof buffer, "%d", v);
        }
        return std::string(buffer);
    };
    return twoDigits((s % kSecondsPerDay) / 3600) + ":" + twoDigits((s % 3600) / 60) + ":" + twoDigits(s % 60);
}

}  // namespace hive_repair
