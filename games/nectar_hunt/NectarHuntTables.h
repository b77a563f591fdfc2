// The fixed data of nectar hunt: the three garden pages and where they wrap, the 24 flowers on
// them, the bee's box, the bird's six flights, the HUD and the timings of every cycle.
// Positions are design units (1024 x 768, origin bottom-left); index 0 of the indexed tables is
// unused so that flowers run 1..24, pages 1..3 and bird flights 1..6, as the game counts them.
//
// The garden is three full-screen pages stacked in the order 1 -> 2 -> 3 -> 1 upwards, one page
// height apart. At the start page 2 fills the screen, page 1 lies below it and page 3 above.
#pragma once

#include "common/GameConstants.h"  // kParked, kGameFont
#include "engine/Math.h"

namespace nectar_hunt {

// --- garden -----------------------------------------------------------------------------------
inline constexpr int kPageCount = 3;
inline constexpr int kFlowerCount = 24;
/// Height of one page; pages stand this far apart.
inline constexpr float kPageHeight = 768.0f;
/// Where each page's centre starts (x is the window's middle).
inline constexpr float kPageStartY[kPageCount + 1] = {0.0f, -384.0f, 384.0f, 1152.0f};
/// The pictures of pages 1..3; each joins the next at its top edge, and page 3 joins page 1.
inline constexpr const char* kPagePictures[kPageCount + 1] = {"", "ZQ_NH_BG_1.png", "ZQ_NH_BG_2.png", "ZQ_NH_BG_3.png"};
/// Page x while scrolling (times designScaleX).
inline constexpr float kPageX = 512.0f;
/// Scrolling down, a page whose centre has reached this goes on top of the page before it.
inline constexpr float kPageLowY = -384.0f;
/// Scrolling up, a page whose centre has reached this goes under the page after it.
inline constexpr float kPageHighY = 1152.0f;
/// A flower that has scrolled to or past these is put back on its page.
inline constexpr float kFlowerLowY = -768.0f;
inline constexpr float kFlowerHighY = 1536.0f;
/// A flower put back lands at its table y minus this, plus its page's centre.
inline constexpr float kFlowerResetDrop = 400.0f;
/// Units the garden moves per frame while scrolling (not per second).
inline constexpr int kScrollStep = 5;
/// A finger must move strictly more than this far vertically to set the scroll direction.
inline constexpr float kDirectionThreshold = 50.0f;

/// The page (1..3) flower n lies on: flowers 1..10 on page 1, 11..17 on page 2, 18..24 on page 3.
constexpr int pageOfFlower(int n) { return n <= 10 ? 1 : n <= 17 ? 2 : 3; }
/// How far a page's flowers start from their table position: page 1 lies a page below, page 3 a page above.
inline constexpr float kPageFlowerOffset[kPageCount + 1] = {0.0f, -768.0f, 0.0f, 768.0f};

/// Flower positions on their page (the page's bottom edge at y 0).
inline constexpr engine::Vec2 kFlowerPos[kFlowerCount + 1] = {
    {},
    {145, 216}, {153, 532}, {637, 327}, {909, 636}, {409, 296}, {863, 471}, {370, 625}, {871, 289},  // page 1
    {737, 148}, {909, 146},                                                                          // page 1
    {143, 210}, {154, 531}, {363, 429}, {388, 658}, {638, 293}, {700, 686}, {888, 615},              // page 2
    {90, 241},  {80, 394},  {732, 178}, {690, 417}, {866, 398}, {879, 624}, {649, 642}};             // page 3

/// Flower pictures "ZQ_BF_Flower_<t>_<f>.png": t is 1..7 (bee farming's seven flowers), f is 1 bud, 2 half, 3 open.
inline constexpr int kFlowerKinds = 7;

// --- flower cycle (seconds) -------------------------------------------------------------------
/// A random flower starts to open this often.
inline constexpr float kFlowerEvery = 2.0f;
/// Each of the three opening and closing frames shows this long.
inline constexpr float kFlowerFrameSeconds = 0.5f;
/// The flower grows from nothing to full size in this time, and then holds nectar.
inline constexpr float kFlowerGrowSeconds = 1.5f;
/// From the start of its opening the flower closes again after this.
inline constexpr float kFlowerClosesAfter = 11.5f;
/// The nectar marker's frames, shown in turn for ever, each this long.
inline constexpr const char* kHoneyPointFrames[] = {"ZQ_NH_HoneyPoint_1.png", "ZQ_NH_HoneyPoint_2.png", "ZQ_NH_HoneyPoint_3.png",
                                                    "ZQ_NH_HoneyPoint_4.png", "ZQ_NH_HoneyPoint_5.png"};
inline constexpr float kHoneyPointFrameSeconds = 0.1f;

/// The "+1" of a collection: rises this far in this time and goes.
inline constexpr engine::Vec2 kPlusOneRise{0, 200};
inline constexpr float kPlusOneSeconds = 2.0f;
inline constexpr float kPlusOneFontSize = 50.0f;

// --- bee ----------------------------------------------------------------------------------------
inline constexpr engine::Vec2 kBeeStart{512, 232};
/// The box the dragged bee is kept in: only the first side it crosses (in this order) is corrected.
inline constexpr float kBeeMaxX = 992.0f;
inline constexpr float kBeeMinX = 34.0f;
inline constexpr float kBeeMinY = 158.0f;
inline constexpr float kBeeMaxY = 632.0f;
inline constexpr float kWingFrameSeconds = 0.1f;
/// Bee opacity: 255 can be hit, 250 is protected for a while after a hit.
inline constexpr int kHittableOpacity = 255;
inline constexpr int kProtectedOpacity = 250;
/// Protection after a hit, and the vibration of the hit.
inline constexpr float kProtectSeconds = 4.0f;
inline constexpr float kVibrateSeconds = 0.1f;
inline constexpr int kStartLives = 3;

// --- bird ---------------------------------------------------------------------------------------
/// Bird's units per frame upwards: while the garden scrolls down, while it scrolls up, once the finger lifts.
inline constexpr int kBirdClimbScrollingDown = 3;
inline constexpr int kBirdClimbScrollingUp = 8;
inline constexpr int kBirdClimbResting = 5;
/// Where the bird waits before its first flight.
inline constexpr engine::Vec2 kBirdParked{1100, -200};
/// The first flight comes this long after the countdown starts.
inline constexpr float kBirdFirstAfter = 10.0f;
/// A rising flight ends once the bird's top is above this; the next one comes this long after.
inline constexpr float kBirdTopY = 1000.0f;
inline constexpr float kBirdAfterRise = 10.0f;
/// A crossing flight lasts this long; the next flight comes this long after it began.
inline constexpr float kBirdCrossSeconds = 15.0f;
inline constexpr float kBirdAfterCross = 25.0f;
/// The bird's wing frames, shown in turn for ever.
inline constexpr const char* kBirdFrames[] = {"ZQ_NH_Bird_1.png", "ZQ_NH_Bird_2.png", "ZQ_NH_Bird_3.png", "ZQ_NH_Bird_4.png"};
inline constexpr float kBirdFrameSeconds = 0.1f;
/// The hit blink: this many times to this opacity and back, each half this long.
inline constexpr int kBlinkTimes = 4;
inline constexpr int kBlinkOpacity = 180;
inline constexpr float kBlinkHalfSeconds = 0.1f;

/// One of the bird's six flights: a rise straight up from below the screen, or a slanted crossing.
struct BirdFlight {
    float rotation = 0.0f;  ///< degrees, positive clockwise
    engine::Vec2 start;
    bool crossing = false;  ///< false: rises by the climb rate every frame; true: a timed move to `end`
    engine::Vec2 end;
};
inline constexpr int kBirdFlightCount = 6;
inline constexpr BirdFlight kBirdFlights[kBirdFlightCount + 1] = {
    {},
    {0.0f, {361, -200}, false, {}},
    {0.0f, {539, -200}, false, {}},
    {0.0f, {839, -200}, false, {}},
    {30.0f, {-200, 347}, true, {1300, 675}},
    {-30.0f, {1300, 315}, true, {-300, 675}},
    {0.0f, {100, -200}, false, {}}};

// --- countdown, timer and end (seconds) ---------------------------------------------------------
/// The countdown's pictures in turn.
inline constexpr const char* kCountdownPictures[] = {"ZQ_NH_Counter_3.png", "ZQ_NH_Counter_2.png", "ZQ_NH_Counter_1.png",
                                                     "ZQ_NH_Counter_GO.png"};
/// Each countdown picture grows in this time and fades in this time: four pictures, 2.8 s.
inline constexpr float kCountGrowSeconds = 0.5f;
inline constexpr float kCountFadeSeconds = 0.2f;
/// The timer runs each half in this time, turning red between them; the game ends this long after.
inline constexpr float kTimerHalfSeconds = 45.0f;
inline constexpr float kTimerEndWait = 0.2f;
/// The first-play check runs this long after the build.
inline constexpr float kInstructionAfter = 0.2f;

// --- layout -------------------------------------------------------------------------------------
inline constexpr engine::Vec2 kHoneyPanelPos{65, 735};
inline constexpr engine::Vec2 kLivesIconPos{65, 693};
inline constexpr engine::Vec2 kTimerBackPos{987, 422};
/// The bar inside the timer frame (the frame's own space, unscaled).
inline constexpr engine::Vec2 kTimerBarPos{30, 250};
inline constexpr engine::Vec2 kCountdownPos{512, 384};
inline constexpr engine::Vec2 kNextButtonPos{614, 252};
/// The counters inside the honey panel and the lives icon (unscaled, the parent's space).
inline constexpr engine::Vec2 kCounterLabelPos{76, 23};
inline constexpr float kHudFontSize = 30.0f;
inline constexpr engine::Color3B kTextColor = kHoneyColour;
inline constexpr int kOverlayOpacity = 180;

/// z-orders above the garden (0).
inline constexpr int kHudZ = 2;
inline constexpr int kButtonZ = 10;
inline constexpr int kPlusOneZ = 10;
inline constexpr int kSparkZ = 20;
inline constexpr int kOverlayZ = 20;
/// An overlay page turns by itself after this long (a child may never find the small next button).
inline constexpr float kOverlayPageSeconds = 8.0f;
inline constexpr int kCountdownZ = 21;

}  // namespace nectar_hunt
