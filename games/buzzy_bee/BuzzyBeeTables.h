// The fixed data of buzzy bee: the eleven log pairs and their heights, the scrolling and wrap
// rules, the bee's hop and fall, the clouds, the HUD and the timings. Positions are design
// units (1024 x 768, origin bottom-left); pairs are numbered 0..10 as the game counts them.
#pragma once

#include "common/GameConstants.h"  // kParked, kGameFont
#include "engine/Math.h"

namespace buzzy_bee {

/// Number of log pairs (and of bee points, one per pair).
inline constexpr int kPairCount = 11;

// --- logs -----------------------------------------------------------------------------------
/// The x of pair i at the build is kFirstLogX + kLogSpacing x i.
inline constexpr float kFirstLogX = 365;
inline constexpr float kLogSpacing = 255;
/// Units every log and point moves left each frame.
inline constexpr int kLogSpeed = 5;
/// A log whose centre is left of this wraps to the right end of the row...
inline constexpr float kWrapX = -200;
/// ...at this distance behind the log before it (pair 0 follows pair 10).
inline constexpr float kWrapGap = 225;
/// The centre y of each top and bottom log; the logs keep these heights for ever.
inline constexpr float topLogY[kPairCount] = {800, 850, 870, 800, 870, 980, 850, 800, 700, 620, 750};
inline constexpr float bottomLogY[kPairCount] = {0, 100, 50, -50, 130, 250, 150, 0, -50, -100, 50};
/// The two logs that are never drawn and never hit: the top log of pair 5 and the bottom log of pair 9.
inline constexpr bool topLogHidden[kPairCount] = {false, false, false, false, false, true,
                                                  false, false, false, false, false};
inline constexpr bool bottomLogHidden[kPairCount] = {false, false, false, false, false, false,
                                                     false, false, false, true, false};

// --- bee points -----------------------------------------------------------------------------
/// The one point shown at the build.
inline constexpr int kFirstShownPoint = 2;
/// A point left of this has scrolled off and hides.
inline constexpr float kPointOffLeftX = -50;
/// A hidden point may come back only while right of this (still off-screen).
inline constexpr float kPointOffRightX = 1024;
/// Seconds between two tries of placeBeePoint.
inline constexpr float kGenerateSeconds = 1.5f;
/// The "+1" label of a collected point: font size, rise and how long it rises.
inline constexpr float kPlusOneFontSize = 50;
inline constexpr engine::Vec2 kPlusOneRise{0, 200};
inline constexpr float kPlusOneSeconds = 1.0f;

// --- bee ------------------------------------------------------------------------------------
/// Where the bee hovers before the first tap.
inline constexpr engine::Vec2 kBeeStart{116, 356};
/// Each tap: a jump from where the bee is to kHopEnd in kHopSeconds, rising kHopHeight over the straight line.
inline constexpr engine::Vec2 kHopEnd{116, 100};
inline constexpr float kHopSeconds = 1.0f;
inline constexpr float kHopHeight = 200;
/// The fall: a wait, then a jump to kFallEnd in kFallSeconds with the same height.
inline constexpr float kFallWaitSeconds = 0.5f;
inline constexpr engine::Vec2 kFallEnd{116, -200};
inline constexpr float kFallSeconds = 1.0f;
/// Seconds the device vibrates when the bee falls.
inline constexpr float kVibrateSeconds = 0.1f;
/// Seconds each of the bee's two wing pictures shows.
inline constexpr float kWingFrameSeconds = 0.1f;
/// Run states kept in the body's tag.
inline constexpr int kWaiting = 0;
inline constexpr int kFlying = 1;
inline constexpr int kFallen = 2;

// --- clouds ---------------------------------------------------------------------------------
struct Cloud {
    const char* picture;
    float y;
    float waitBefore;  ///< seconds before each drift
    float waitAfter;   ///< seconds after each drift
};
inline constexpr int kCloudCount = 3;
inline constexpr Cloud clouds[kCloudCount] = {
    {"ZQ_MS_cloud_1.png", 356, 1, 1},
    {"ZQ_MS_cloud_2.png", 718, 3, 2},
    {"ZQ_MS_cloud_3.png", 453, 5, 2},
};
/// A cloud drifts from kCloudStartX to kCloudEndX in kCloudDriftSeconds, then jumps back.
inline constexpr float kCloudStartX = 1500;
inline constexpr float kCloudEndX = -500;
inline constexpr float kCloudDriftSeconds = 30;
/// The pulse: to kCloudPulse x its scale in kCloudPulseSeconds and back in as long.
inline constexpr float kCloudPulse = 0.9f;
inline constexpr float kCloudPulseSeconds = 5;

// --- HUD and shell --------------------------------------------------------------------------
inline constexpr engine::Vec2 kScreenCentre{512, 384};
inline constexpr engine::Vec2 kPointsPanelPos{65, 735};
/// The points label inside the panel (the panel's own space, unscaled).
inline constexpr engine::Vec2 kPointsLabelPos{76, 23};
inline constexpr float kPointsFontSize = 30;
inline constexpr engine::Color3B kTextColour = kHoneyColour;
inline constexpr float kInstructionDelay = 0.5f;

/// z-orders on the game layer.
inline constexpr int kFrontZ = 1;
inline constexpr int kPanelZ = 2;
inline constexpr int kPauseButtonZ = 10;
inline constexpr int kPlusOneZ = 10;
inline constexpr int kBeeInBodyZ = -1;

}  // namespace buzzy_bee
