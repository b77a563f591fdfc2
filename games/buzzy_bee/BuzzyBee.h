// BuzzyBee: game 6, buzzy bee. A bee hovers near the left edge; every tap makes it hop, and
// without taps it sinks. Eleven pairs of logs, one hanging from the top and one standing at the
// bottom, scroll from right to left from the first tap on, and bee points float in their gaps.
// The run ends when the bee touches a log or a hop runs out because no tap came for a second;
// the bee falls and HoneyLifeResult shows the points collected.
//
// State kept in sprites: the bee body's tag is the run state (0 waiting for the first tap,
// 1 flying, 2 fallen); a bee point is in play while it is visible.
#pragma once

#include "games/buzzy_bee/BuzzyBeeTables.h"
#include "screens/GameLayer.h"

#include <array>
#include <memory>

namespace engine {
class Label;
class ParticleSystem;
class Scene;
class Sprite;
}  // namespace engine

// The pause button, the back key and the first-play check (0.5 s after the build) are GameLayer's.
class BuzzyBee : public GameLayer {
public:
    static constexpr int kPairs = buzzy_bee::kPairCount;
    static constexpr int kClouds = buzzy_bee::kCloudCount;

    /// A new buzzy bee layer, built; nullptr when the build fails.
    static std::shared_ptr<BuzzyBee> create();
    /// A new scene holding one buzzy bee layer.
    static std::shared_ptr<engine::Scene> createScene();
    BuzzyBee() = default;
    /// Builds the pond, the HUD, the clouds, the logs, the points and the bee; the logs wait for the first tap.
    bool init();
    const char* className() const override { return "BuzzyBee"; }

    /// Draws a point 0..10 at random and shows it when it is hidden and still off-screen right (every 1.5 s).
    void placeBeePoint();
    /// One frame of flight: logs and points scroll left by the log speed, wrap, then the hit and collect tests.
    void moveLogs();
    /// The bee's body against every visible log: the first one met ends the run.
    void logHitsBee();
    /// The bee's body against the visible points: the first one met scores one (at most one per frame).
    void collectBeePoint();
    /// The fall: vibration and sound, logs stopped, taps ignored, the bee sinks off the bottom and the result follows.
    void dropBeeAtEnd();
    /// Hands the points to the session and adds HoneyLifeResult over the game at z-order 100.
    void finishGame();

    /// A tap: starts the run on the first one and lifts the bee while it flies; presses the pause button under it.
    /// The hand that taps the bee (BuzzyBeeHand.cpp).
    void showGestureHand() override;
    bool onTouchBegan(const engine::Touch& touch) override;

    // --- read-only views of the game's state (tests and introspection) -------------------
    /// Bee points collected in this run.
    int beePoints() const { return beePoints_; }
    /// Units the logs move each frame.
    int logSpeed() const { return logSpeed_; }
    /// The run state: the body's tag (0 waiting, 1 flying, 2 fallen).
    int runState() const;
    engine::Sprite* background() const { return background_; }
    /// The drawn bee (a child of the body, flapping).
    engine::Sprite* bee() const { return bee_; }
    /// The invisible body: its box is the bee's hit box, its position the bee's.
    engine::Sprite* beeBody() const { return beeBody_; }
    /// Cloud 0..2 (nullptr outside), as every indexed view below.
    engine::Sprite* cloud(int i) const { return i >= 0 && i < kClouds ? clouds_[i] : nullptr; }
    engine::Label* pointsLabel() const { return pointsLabel_; }
    /// Top and bottom log of pair 0..10.
    engine::Sprite* topLog(int i) const { return validPair(i) ? topLogs_[i] : nullptr; }
    engine::Sprite* bottomLog(int i) const { return validPair(i) ? bottomLogs_[i] : nullptr; }
    /// The bee point of pair 0..10.
    engine::Sprite* beePoint(int i) const { return validPair(i) ? beePointSprites_[i] : nullptr; }
    engine::ParticleSystem* sparkle() const { return sparkle_; }

private:
    static bool validPair(int i) { return i >= 0 && i < kPairs; }

    // Build steps, in the order the sprites are added.
    void addBackgroundAndHud();
    void addClouds();
    void addLogsAndPoints();
    void addBee();

    /// Each tap while flying: a new hop from where the bee is, ending in the fall if no tap follows.
    void hop();
    /// Moves a log left by the log speed; left of the wrap line it goes kWrapGap behind `predecessorX`.
    void scrollLog(engine::Sprite& log, float predecessorX);
    /// The "+1" label rising from a collected point.
    void showPlusOne(engine::Vec2 at);

    // State in the game's order of declaration (the touch point lives in ScreenLayer).
    int beePoints_ = 0;
    engine::Sprite* background_ = nullptr;
    engine::Sprite* frontBackground_ = nullptr;
    engine::Sprite* bee_ = nullptr;
    engine::Sprite* beeBody_ = nullptr;
    std::array<engine::Sprite*, kClouds> clouds_{};
    engine::Sprite* pointsPanel_ = nullptr;
    engine::Label* pointsLabel_ = nullptr;
    int logSpeed_ = buzzy_bee::kLogSpeed;
    std::array<engine::Sprite*, kPairs> topLogs_{};
    std::array<engine::Sprite*, kPairs> bottomLogs_{};
    std::array<engine::Sprite*, kPairs> beePointSprites_{};
    engine::ParticleSystem* sparkle_ = nullptr;
};
