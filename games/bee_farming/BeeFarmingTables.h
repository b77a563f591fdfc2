// The fixed data of bee farming: where the seven flowers, their timers, the ten bee spawn points,
// the hives and the HUD sit, how long each cycle lasts, and the price of the second hive.
// Positions are design units (1024 x 768, origin bottom-left); index 0 of the indexed tables is
// unused so that flowers run 1..7 and bees 1..10, as the game counts them.
#pragma once

#include "common/GameConstants.h"  // kParked, kGameFont
#include "engine/Math.h"

namespace bee_farming {

/// Number of flowers (1..7) and bee slots (1..10).
inline constexpr int kFlowerCount = 7;
inline constexpr int kBeeCount = 10;

/// Flower centres.
inline constexpr engine::Vec2 flowerPos[kFlowerCount + 1] = {
    {}, {630, 141}, {176, 220}, {817, 152}, {470, 136}, {52, 142}, {293, 184}, {955, 218}};
/// Where each flower's timer sits inside the flower sprite (the flower's own space, x by designScaleX, y by designScaleY).
inline constexpr engine::Vec2 flowerTimerPos[kFlowerCount + 1] = {
    {}, {52, 58}, {55, 58}, {65, 74}, {51, 49}, {48, 49}, {53, 56}, {67, 72}};
/// Spawn point of each bee.
inline constexpr engine::Vec2 beeStart[kBeeCount + 1] = {
    {}, {181, 670}, {85, 558}, {295, 524}, {573, 730}, {634, 634},
    {857, 694}, {875, 484}, {744, 532}, {489, 583}, {601, 458}};


// --- HUD ------------------------------------------------------------------------------------
inline constexpr engine::Vec2 kHoneyPanelPos{65, 735};
inline constexpr engine::Vec2 kBeeIconPos{65, 693};
inline constexpr engine::Vec2 kUpgradeButtonPos{83, 626};
/// Counter labels inside the honey panel and the bee icon (unscaled, the parent's space).
inline constexpr engine::Vec2 kCounterLabelPos{76, 23};
/// Price label inside the upgrade button (unscaled, the button's space).
inline constexpr engine::Vec2 kPriceLabelPos{90, 34};
inline constexpr float kHudFontSize = 30;
inline constexpr engine::Color3B kHudColor = kHoneyColour;
/// z-orders above the meadow.
inline constexpr int kPauseButtonZ = 10;
inline constexpr int kOverlayZ = 100;

// --- hives ----------------------------------------------------------------------------------
inline constexpr engine::Vec2 kHive1ShadowPos{361, 684};
inline constexpr engine::Vec2 kHive1HoneyPos{330, 718};
inline constexpr engine::Vec2 kHiveTarget1Pos{376, 626};
inline constexpr engine::Vec2 kHive2ShadowPos{873, 615};
inline constexpr engine::Vec2 kHive2HoneyPos{750, 679};
inline constexpr engine::Vec2 kHiveTarget2Pos{743, 564};
/// A hive's hit area is the dot picture at this many times the plain scale.
inline constexpr float kHiveTargetScale = 1.4f;

// --- trails ---------------------------------------------------------------------------------
/// Trail dots, and the larger dot that ends a trail, as factors of designScale.
inline constexpr float kDotScale = 0.3f;
inline constexpr float kEndDotScale = 0.6f;
/// A finger step longer than kMinStep and shorter than kFastStep extends the trail and may end it;
/// a step of kFastStep or more only drops a dot; a step of kMinStep or less does nothing.
inline constexpr float kMinStep = 10;
inline constexpr float kFastStep = 20;
/// Trails are drawn only above this height (the flower stems and the grass).
inline constexpr float kTrailFloorY = 120;
/// Seconds a bee takes from one dot to the next.
inline constexpr float kDotFlightSeconds = 0.1f;

// --- cycles (seconds) -----------------------------------------------------------------------
inline constexpr float kFlowerCallSeconds = 2.0f;
inline constexpr float kFlowerFrameSeconds = 0.5f;
inline constexpr float kFlowerGrowSeconds = 1.5f;
inline constexpr float kFlowerOpenSeconds = 10.0f;
inline constexpr float kFlowerAfterCollectSeconds = 1.5f;
inline constexpr float kBeeCallSeconds = 5.0f;
inline constexpr float kBeeRetrySeconds = 2.0f;
inline constexpr float kBeeLifeSeconds = 20.0f;
inline constexpr float kBeeRefillSeconds = 2.0f;
inline constexpr float kWingFrameSeconds = 0.1f;
inline constexpr float kDropSeconds = 1.0f;
inline constexpr engine::Vec2 kDropOffset{0, -800};
inline constexpr float kInstructionDelay = 0.5f;
inline constexpr float kButtonPressSeconds = 0.2f;

// --- game -----------------------------------------------------------------------------------
inline constexpr int kStartLives = 3;
/// Bee Points the second hive costs: shown on the game's upgrade button and in the upgrade popup,
/// and the amount tested and taken when buying.
inline constexpr int kHiveUpgradePrice = 50;
/// Opacity of a bee the player can steer, and of a falling bee that no longer can.
inline constexpr int kSteerableOpacity = 255;
inline constexpr int kFallenOpacity = 250;

// --- tutorial hand --------------------------------------------------------------------------
inline constexpr int kHandRotation = -30;
inline constexpr float kHandDelay = 0.2f;
inline constexpr float kHandGlide = 1.0f;
inline constexpr float kHandSize = 0.8f;
inline constexpr int kHandRepeatForever = -1;
inline constexpr float kSparkleDelay = 0.1f;

}  // namespace bee_farming
