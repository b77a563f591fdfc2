// The fixed data of hive defence: the slot tables, the six spider lanes and the big spider's
// column and path, where everything sits, how fast it moves and how the hive and the big spider
// lose their life. Positions are design units (1024 x 768, origin bottom-left); times are seconds.
#pragma once

#include "common/GameConstants.h"  // kParked, kGameFont
#include "engine/Math.h"

#include <array>

namespace hive_defence {

// --- slot tables ------------------------------------------------------------------------------
/// Slots of each table (shots, spiders, webs); the hit test scans all of them, 0..50.
inline constexpr int kSlotCount = 51;
/// Shots take slots 0..49 in turn; spiders and webs take 0..50.
inline constexpr int kShotSlotsInTurn = 50;
inline constexpr int kSpiderSlotsInTurn = 51;
inline constexpr int kWebSlotsInTurn = 51;

/// The slot after `slot` when `inTurn` slots are used in turn (the last one wraps to 0).
constexpr int nextSlot(int slot, int inTurn) { return slot + 1 >= inTurn ? 0 : slot + 1; }

// --- the queen and her shots ------------------------------------------------------------------
inline constexpr engine::Vec2 kQueenStart{522, 166};
/// The queen stays on this height while dragged, between these x limits (both included).
inline constexpr float kQueenY = 166;
inline constexpr float kQueenMinX = 50;
inline constexpr float kQueenMaxX = 950;
/// Wing beat: each frame shows this long.
inline constexpr float kQueenFrameSeconds = 0.1f;
/// A shot leaves from the queen's right side, this far from her centre.
inline constexpr engine::Vec2 kShotOffset{62, 47};
/// The queen fires every this many seconds; a shot flies this far up in kShotSeconds, then ends.
inline constexpr float kShotEvery = 0.3f;
inline constexpr engine::Vec2 kShotFlight{0, 800};
inline constexpr float kShotSeconds = 2.0f;

// --- spiders ----------------------------------------------------------------------------------
/// The x of each of the six lanes, left to right.
inline constexpr std::array<float, 6> kSpiderLanes{221, 360, 498, 650, 797, 928};
/// Spiders start above the top edge and end their descent on the hive at kSpiderLandY.
inline constexpr float kSpiderStartY = 900;
inline constexpr float kSpiderLandY = 198;
inline constexpr float kSpiderDescentSeconds = 5.0f;
/// Seconds between spiders: at the start, and once the first big spider is beaten.
inline constexpr float kSpiderEveryAtStart = 1.0f;
inline constexpr float kSpiderEveryAfterBigSpider = 0.5f;
/// A spider's tag: it can be shot, or it is dying.
inline constexpr int kSpiderAlive = 1;
inline constexpr int kSpiderDying = 2;
/// Only what is below the top edge of the screen can be hit.
inline constexpr float kScreenTopY = 768;

// --- the big spider ----------------------------------------------------------------------------
inline constexpr float kBigSpiderColumn = 580;
inline constexpr engine::Vec2 kBigSpiderStart{580, 900};
/// Seconds before the first big spider; each beaten big spider makes the next wait this much longer.
inline constexpr int kBigSpiderFirstDelay = 30;
inline constexpr int kBigSpiderDelayStep = 15;

/// One leg of the big spider's way down: move to `to` in `moveSeconds`, then wait `waitSeconds`.
struct PathLeg {
    engine::Vec2 to;
    float moveSeconds;
    float waitSeconds;
};
/// Down the middle, right, back, left, back and down; it then stays at the last point.
inline constexpr std::array<PathLeg, 6> kBigSpiderPath{{
    {{580, 700}, 2, 2},
    {{780, 700}, 2, 1},
    {{580, 650}, 2, 2},
    {{380, 650}, 2, 2},
    {{580, 500}, 2, 2},
    {{580, 400}, 2, 0},
}};
/// Hits the big spider takes: each lowers its bar by this many percent (20 hits from full).
inline constexpr float kBigSpiderHitPercent = 5;
/// The big spider drops a web every this many seconds, this far below its centre.
inline constexpr float kWebEvery = 1.0f;
inline constexpr float kWebDropBelow = 50;
/// Webs fall to this height at this speed (units per second), then hit the hive.
inline constexpr float kWebLandY = 150;
inline constexpr float kWebFallSpeed = 200;

// --- hive and bars -----------------------------------------------------------------------------
/// The hive's tag counts damage from 1; the 7th damage (tag 8) breaks it.
inline constexpr int kHiveFirstTag = 1;
inline constexpr int kHiveLastCrack = 7;
/// Each damage takes this much of the life bar (100 % at the start).
inline constexpr float kLifePerDamage = 17;

/// The life bar after the hive's tag has reached `tag`: 100, 83, 66, 49, 32, 15, then 0 (never below).
constexpr float lifeAfter(int tag) {
    const float left = 100.0f - kLifePerDamage * static_cast<float>(tag - kHiveFirstTag);
    return left < 0.0f ? 0.0f : left;
}

// --- layout ------------------------------------------------------------------------------------
inline constexpr engine::Vec2 kBackgroundAt{512, 384};
inline constexpr engine::Vec2 kHiveAt{512, 384};
inline constexpr engine::Vec2 kLifePanelAt{63, 736};
/// Where the life bar sits in the panel's own space.
inline constexpr engine::Vec2 kLifeBarInPanel{79, 20};
/// The big spider's bar frame waits off screen and slides in when a big spider comes.
inline constexpr engine::Vec2 kBigBarAway{-100, 475};
inline constexpr engine::Vec2 kBigBarShown{34, 475};
inline constexpr float kBigBarSlideSeconds = 0.2f;
/// Where the big spider's bar sits in the frame's own space.
inline constexpr engine::Vec2 kBigBarInFrame{30, 250};


/// z-orders on the game layer.
inline constexpr int kGroundZ = 0;
inline constexpr int kActorZ = 1;
inline constexpr int kLifePanelZ = 5;
inline constexpr int kPauseZ = 10;
inline constexpr int kThreadZ = -1;
/// The result popup, as every game lays it (GameLayer::kResultZ).
inline constexpr int kResultZ = 100;

// --- feedback ----------------------------------------------------------------------------------
/// Flashes: fade to the low opacity and back, each half this long, twice.
inline constexpr float kFlashHalfSeconds = 0.1f;
inline constexpr int kFlashes = 2;
inline constexpr int kQueenFlashOpacity = 150;
inline constexpr int kSpiderFlashOpacity = 100;
inline constexpr int kBigSpiderFlashOpacity = 190;
/// The device vibrates this long when a spider touches the queen.
inline constexpr float kQueenTouchVibration = 0.1f;
/// The life bar slides to its new value in this time.
inline constexpr float kLifeBarSeconds = 0.1f;
/// The first-play instructions are checked this long after the build.
inline constexpr float kInstructionAfter = 0.5f;

/// The "Level Up" label when a big spider is beaten: rises this far in this time, then goes.
inline constexpr engine::Vec2 kLevelUpAt{512, 289};
inline constexpr float kLevelUpFontSize = 40;
inline constexpr engine::Vec2 kLevelUpRise{0, 300};
inline constexpr float kLevelUpSeconds = 1.0f;

}  // namespace hive_defence
