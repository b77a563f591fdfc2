// HiveRepair: game 3, hive repair. Holes fall out of a 120-cell honeycomb wall (one of five
// shapes, chosen by hiveShape); a conveyor of 15 blocks of one to four cells scrolls along the
// bottom; the player drags blocks onto the wall, and a block is taken only when every one of its
// cells lands on an open hole. A clock counts up; the last hole filled ends the game with a score
// for the holes and the speed, shown by HiveRepairResult over the game.
#pragma once

#include "common/GameCatalog.h"
#include "games/hive_repair/HiveRepairTables.h"
#include "screens/GameLayer.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace engine {
class Label;
class Scene;
class Sprite;
}  // namespace engine

// The pause button, the back key and the first-play check (0.5 s after the build) are GameLayer's.
class HiveRepair : public GameLayer {
public:
    /// Cells found under the probes of a block: at most one per probe, in probe order.
    struct Matches {
        std::array<int, hive_repair::kProbeCount> cells{};
        int count = 0;
    };

    /// A new scene holding one hive repair layer.
    static std::shared_ptr<engine::Scene> createScene();
    /// Catalog hook: hive repair's session values for `state`.
    static void stateValues(const GameEntry::ValueWriter& write);
    /// An unbuilt layer; createScene() builds it.
    HiveRepair() = default;
    /// Builds the wall, the conveyor and the clock and starts the game (the holes begin to fall).
    bool init();
    const char* className() const override { return "HiveRepair"; }

    /// Loads the hole list and the last hole index for hiveShape (nothing for a shape outside 0..4).
    void hideBlock();
    /// Makes the holes fall out of the wall and calls the conveyor up 3 s later.
    void dropBlock();
    /// At the end of a hole's fall: the cell takes the filled-cell picture "ZQ_RH_HonyDie_1.png".
    void fillHoles(int cell);
    /// Brings the conveyor panel and the blocks up from below the screen (0.5 s).
    void fillConveyor();
    /// Starts the conveyor scrolling, every frame.
    void startConveyor();
    /// One frame of the conveyor: every block moves left by the speed and wraps behind its predecessor.
    void moveConveyor();
    /// Every frame while a block is held: lights up the holes the block would fill.
    void highlightBlock();
    /// Every 5 s: a honey drip on one of three spots.
    void dripHoney();
    /// Every second: the clock advances by one second.
    void countTime();
    /// This game's tap sound: "PickHoneyDie.mp3" once.
    void playTapSound() override;

    /// Picks up a block or presses the pause button; always claims the touch.
    /// The hand that drags a block into holes it fits (HiveRepairHand.cpp).
    void showGestureHand() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    /// Drags the held block and its probes.
    void onTouchMoved(const engine::Touch& touch) override;
    /// Drops the held block: it fills its holes when it fits, else it goes back to the conveyor.
    void onTouchEnded(const engine::Touch& touch) override;

    /// Runs the fit test for the probes where they are now (at most one cell per probe).
    Matches matchProbes() const;

    // --- read-only views of the game's state, for tests and tools ------------------------
    /// Seconds counted by the clock so far.
    int elapsedSeconds() const { return elapsedSeconds_; }
    /// -1 plus the number of holes filled so far.
    int filledCounter() const { return filledCounter_; }
    /// Number of holes - 1; -1 before the shape is loaded.
    int lastHoleIndex() const { return lastHoleIndex_; }
    /// The hole list in its order.
    std::span<const int> holes() const { return {holeList_.data(), static_cast<size_t>(lastHoleIndex_ + 1)}; }
    /// Cell sprite 1..120 (nullptr outside).
    engine::Sprite* cell(int n) const { return validCell(n) ? cells_[static_cast<size_t>(n)] : nullptr; }
    /// Highlight sprite of cell 1..120 (nullptr outside).
    engine::Sprite* highlight(int n) const { return validCell(n) ? highlights_[static_cast<size_t>(n)] : nullptr; }
    /// Block sprite 1..15 (nullptr outside).
    engine::Sprite* block(int k) const { return validBlock(k) ? blocks_[static_cast<size_t>(k)] : nullptr; }
    /// Probe sprite 1..4 (nullptr outside).
    engine::Sprite* probe(int i) const {
        return i >= 1 && i <= hive_repair::kProbeCount ? probes_[static_cast<size_t>(i - 1)] : nullptr;
    }
    /// The rotation of block k as dealt: 0, +60 or -60.
    int blockRotation(int k) const;
    /// True while a block is being dragged.
    bool isHolding() const { return holding_; }
    /// The block dragged last (1..15), 0 before the first pick-up.
    int heldBlock() const { return heldBlock_; }
    /// The clock's "HH:MM:SS" label (a child of the clock panel).
    engine::Label* clockLabel() const { return clockLabel_; }
    /// The conveyor panel sprite.
    engine::Sprite* conveyorPanel() const { return conveyorPanel_; }

private:
    static bool validCell(int n) { return n >= 1 && n <= hive_repair::kCellCount; }
    static bool validBlock(int k) { return k >= 1 && k <= hive_repair::kBlockCount; }

    // Build steps, in the order the sprites are added.
    void addBackgroundAndPanels();
    void addHoneyDropsAndHive();
    void addBee();
    void addWall();
    void addConveyor();
    void addProbes();
    /// The type (1..4, from the random source) and rotation of a newly dealt block.
    static void dealBlock(engine::Sprite& block);

    /// Takes block k from the conveyor (visible or not).
    void pickUp(int k);
    /// Puts the probes of the held block around the touch point by its type and rotation.
    void placeProbes(engine::Vec2 point);
    /// Sends every probe far away.
    void parkProbes();
    /// Stops and clears every highlight.
    void clearHighlights();
    /// A fitting drop: the block goes back hidden and the matched holes fill.
    void fillMatchedHoles();
    /// Where the hand shows a block going this round: a block on screen into holes it fits.
    std::optional<GestureHand::Gesture> blockIntoHole() const;
    /// The first open hole of the list under a probe at `point`, not among `taken`; 0 when none.
    int openHoleAt(engine::Vec2 point, const std::vector<int>& taken) const;
    /// The last hole is filled: clock stopped, score set, result popup added.
    void finish();

    // State in the game's order of declaration (the touch point lives in ScreenLayer).
    engine::Sprite* background_ = nullptr;
    int elapsedSeconds_ = 0;
    engine::Sprite* clockPanel_ = nullptr;
    engine::Label* clockLabel_ = nullptr;
    std::array<int, hive_repair::kMaxHoles> holeList_{};
    int lastHoleIndex_ = -1;
    std::array<engine::Vec2, hive_repair::kCellCount + 1> homePositions_{};
    engine::Sprite* hive_ = nullptr;
    std::array<engine::Sprite*, hive_repair::kCellCount + 1> cells_{};
    std::array<engine::Sprite*, 3> honeyDrops_{};
    engine::Sprite* bee_ = nullptr;
    std::array<engine::Sprite*, hive_repair::kProbeCount> probes_{};
    std::array<engine::Sprite*, hive_repair::kCellCount + 1> highlights_{};
    int conveyorSpeed_ = hive_repair::kConveyorSpeed;
    int filledCounter_ = -1;
    int heldBlock_ = 0;
    Matches matched_;
    Matches highlightMatches_;
    bool holding_ = false;
    engine::Vec2 returnPoint_;
    engine::Sprite* conveyorPanel_ = nullptr;
    std::array<engine::Sprite*, hive_repair::kBlockCount + 1> blocks_{};
};
