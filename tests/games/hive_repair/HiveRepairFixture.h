// Fixture of hive repair: a running game on a fresh headless engine, the wall geometry seen
// from the player's side (where a block of each type and rotation can go and which cells it
// then covers), a drag-and-drop helper, and a planner that covers the open holes with the
// blocks the conveyor deals.
#pragma once

#include "games/hive_repair/HiveRepair.h"
#include "support/GameHarness.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace hive_test {

/// A block type with one of its rotations.
struct Combo {
    int type = 1;      ///< cells in the block, 1..4
    int rotation = 0;  ///< degrees, positive clockwise
    bool operator==(const Combo&) const = default;
};
/// Every combination the conveyor can deal.
inline constexpr std::array<Combo, 7> kCombos{{{1, 0}, {2, 60}, {2, -60}, {2, 0}, {3, 60}, {3, -60}, {4, 0}}};
/// "type 2 at +60" and so on, for failure messages.
std::string describe(Combo combo);

/// A spot for one block: where its centre goes, and the wall cells its picture then covers.
struct Placement {
    engine::Vec2 centre;     ///< design point under the block's centre
    std::vector<int> cells;  ///< wall cells under the block's picture
};
/// Every spot of the wall where each cell drawn in the combo's turned picture lies on a wall
/// cell; the centre is the picture's centre (a cell, the middle of a pair, the middle of three).
/// Worked out from the pictures' hexagons, not from the game's probe table, so that the two are
/// checked against each other.
const std::vector<Placement>& placementsOf(Combo combo);

/// What a wall cell is right now.
enum class CellState { Intact, Open, Filled };

/// A seed whose deal holds a block of every combination (found once by dealing walls).
uint32_t seedDealingEveryCombo();

/// One hive repair game, built the way the loading screen builds it, on its own headless engine.
class HiveRun {
public:
    /// Globals as after start-up, hiveShape = shape, instructions already seen, the random source at seed.
    explicit HiveRun(int shape, uint32_t seed = 1, bool instructionsSeen = true);

    /// The engine the game runs on.
    GameHarness& harness() { return harness_; }
    /// The game layer of the running scene (fails the test when it is not there).
    HiveRepair& game();
    /// Steps until the conveyor has risen and scrolls (3.7 s after the build, plus a frame).
    void toConveyor();
    /// Steps frames until `done` holds, for at most `seconds` of game time; returns whether it held.
    bool stepUntil(const std::function<bool()>& done, double seconds = 60);
    /// Waits (at most one minute) for a block of the combination on screen; 0 when none came.
    int waitForBlock(Combo combo);

    /// Intact (not a hole of this shape), open, or filled.
    CellState state(int cell);
    /// The cells of the hole list that are still open.
    std::vector<int> openHoles();
    /// The type and rotation of block k.
    Combo comboOf(int k);
    /// A block of the combination lying wholly on screen on the conveyor, or 0.
    int blockOnScreen(Combo combo);

    /// What one drag did.
    struct Drop {
        std::vector<int> highlighted;  ///< cells lit while the block was held over the target
        bool misfitSound = false;      ///< "PutHoneyDie.mp3" played on release
    };
    /// Picks block k where it lies, drags it to the target, holds it a frame, releases it there.
    Drop drop(int k, engine::Vec2 target);
    /// Drops block k on a placement and checks that exactly its cells fill and the counter grows by its size.
    void dropFitting(int k, const Placement& where);

private:
    GameHarness harness_;
};

/// One planned drop.
struct Step {
    Combo combo;          ///< the kind of block to drop
    Placement placement;  ///< where
};
/// An exact cover of the open cells by placements of the given combinations (bigger blocks
/// first), or nothing when none exists.
std::optional<std::vector<Step>> planCover(const std::vector<int>& openCells, std::span<const Combo> combos);
/// The combinations dealt in the running game.
std::vector<Combo> dealtCombos(HiveRun& run);
/// Plays the plan but its last `keep` steps, each as soon as a block of its combination is on screen.
void playPlan(HiveRun& run, const std::vector<Step>& plan, size_t keep = 0);

}  // namespace hive_test
