// MazeCollect: game 7, maze collect. A bee flies on its own across a grid of 10 rows and 17
// columns and the child steers it with swipes. Nectar counts towards the target of the play area;
// combs add 6 bees to the reserve. Blocks turn the bee back, and the centre block of each group
// also takes 5 bees. Leaving the field, flying into the trap or meeting a centre block with fewer
// than 5 bees ends the game under HoneyLifeResult; reaching the target opens
// MazeLevelUp, whose continue button builds the next of the seven play areas.
//
// The progress of a run lives in the maze's part of the session (MazeCollectSession: target,
// play area, nectar and bees), which carries over from one play area to the next.
//
// State kept in sprites: the head's name is its direction ("Right", "Left", "Up", "Down") and its
// tag the start state (1 waiting for the first touch, 2 running); a block is active, and
// collides, exactly when its opacity is 255; a visible "-5" label marks a centre block; the
// nectar's and the comb's names are their cells as "%d%d" of (row + 1, column + 1).
#pragma once

#include "common/GameCatalog.h"
#include "games/maze_collect/MazeCollectTables.h"
#include "screens/GameLayer.h"

#include <array>
#include <memory>

namespace engine {
class Label;
class Scene;
class Sprite;
}  // namespace engine

// The pause button, the back key and the first-play check (0.5 s after the build) are GameLayer's.
class MazeCollect : public GameLayer {
public:
    static constexpr int kRows = maze_collect::kRows;
    static constexpr int kColumns = maze_collect::kColumns;

    /// A new maze collect layer, built; nullptr when the build fails.
    static std::shared_ptr<MazeCollect> create();
    /// A new scene holding one maze collect layer.
    static std::shared_ptr<engine::Scene> createScene();
    /// Catalog hook, run by the loading screen when the game is chosen from the menu: a game from
    /// the menu always begins at the first target, whatever a level-up left behind (a replay from
    /// the pause popup keeps it).
    static void startFromMenu();
    /// Catalog hook (startOver): the maze starts over at its first play area with no bees and no
    /// nectar; the raised target stays.
    static void startOver();
    /// Catalog hook: the maze's session values for `state`.
    static void stateValues(const GameEntry::ValueWriter& write);
    MazeCollect() = default;
    /// Builds the field for play area mazePlayArea (above 6 it wraps to 0) and places the
    /// nectar and the comb; the bee waits for the first touch.
    bool init();
    const char* className() const override { return "MazeCollect"; }

    /// One frame of flight: move 4 units and the edge, the trap, the blocks, the nectar, the comb.
    void moveBee();
    /// Snaps the head onto the cell marker it overlaps (the lowest row with a hit wins).
    void placeBee();
    /// Shows the nectar on a random cell without an active block, named after its cell.
    void placeNectar();
    /// Shows the comb on a random cell without an active block and other than the nectar's.
    void placeComb();
    /// Lays out play area mazePlayArea: its block groups, centre blocks and the trap.
    void showBlockPoints();
    /// Target reached: the bee freezes and MazeLevelUp opens, unless the game already ended.
    void levelUp();

    /// Starts the bee on the first touch, begins a swipe, presses the pause button under the finger.
    /// The hand that swipes from the bee (MazeCollectHand.cpp).
    void showGestureHand() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    /// Arms the swipe once the finger is more than 20 units from where it began.
    void onTouchMoved(const engine::Touch& touch) override;
    /// An armed swipe turns the bee: horizontal when dx > dy, else vertical.
    void onTouchEnded(const engine::Touch& touch) override;

    // --- read-only views of the game's state (tests and introspection) -------------------
    /// Nectar collected in this play area.
    int areaCount() const { return areaCount_; }
    /// True once a game over or a level-up has opened its popup.
    bool finished() const { return isGameOver(); }
    /// True after a level-up: the per-frame update does nothing.
    bool frozen() const { return frozen_; }
    /// True while the current touch has moved far enough to be a swipe.
    bool swipeArmed() const { return swipeArmed_; }
    /// The moving collision box; its name is the direction and its tag the start state.
    engine::Sprite* head() const { return head_; }
    /// The drawn bee inside the head.
    engine::Sprite* bee() const { return bee_; }
    /// Cell (r, c)'s invisible marker, its block and the block's "-5" label; nullptr outside the grid.
    engine::Sprite* cellMarker(int r, int c) const { return validCell(r, c) ? grid_[r][c].marker : nullptr; }
    engine::Sprite* block(int r, int c) const { return validCell(r, c) ? grid_[r][c].block : nullptr; }
    engine::Label* blockLabel(int r, int c) const { return validCell(r, c) ? grid_[r][c].label : nullptr; }
    engine::Sprite* nectar() const { return nectar_; }
    engine::Sprite* comb() const { return comb_; }
    engine::Sprite* trap() const { return trap_; }
    engine::Sprite* background() const { return background_; }
    engine::Sprite* fence() const { return fence_; }
    engine::Sprite* honeyPanel() const { return honeyPanel_; }
    engine::Sprite* beePanel() const { return beePanel_; }
    /// mazeNectar in the honey panel, mazeBees in the bee panel and on the bee.
    engine::Label* honeyLabel() const { return honeyLabel_; }
    engine::Label* beePanelLabel() const { return beePanelLabel_; }
    engine::Label* beeLabel() const { return beeLabel_; }

private:
    /// One cell of the grid; the scene graph owns the sprites.
    struct GridCell {
        engine::Sprite* marker = nullptr;
        engine::Sprite* block = nullptr;
        engine::Label* label = nullptr;
    };

    static bool validCell(int r, int c) { return r >= 0 && r < kRows && c >= 0 && c < kColumns; }
    /// True when the block of cell (r, c) collides.
    bool isActive(int r, int c) const;

    // Build steps, in the order the sprites are added.
    void addBackgroundAndHud();
    void addGrid();
    void addNectarAndComb();
    void addHead();

    /// Step 1 of the update: moves the head; returns false when it has left the field (game over).
    bool moveHead();
    /// Step 2: returns false when the bee flew into the trap (game over).
    bool checkTrap();
    /// Step 3: the first active block of each row under the head turns it back; centre blocks take bees.
    void checkBlocks();
    /// Steps 4 and 5.
    void checkNectar();
    void checkComb();
    /// Shows mazeBees on both bee labels.
    void showBees();
    /// Game over, once: the result values in the session and HoneyLifeResult over the field.
    void gameOver();

    int areaCount_ = 0;
    bool frozen_ = false;
    bool swipeArmed_ = false;
    engine::Vec2 swipeStart_;
    engine::Sprite* head_ = nullptr;
    engine::Sprite* bee_ = nullptr;
    engine::Label* beeLabel_ = nullptr;
    std::array<std::array<GridCell, kColumns>, kRows> grid_{};
    engine::Sprite* background_ = nullptr;
    engine::Sprite* fence_ = nullptr;
    engine::Sprite* honeyPanel_ = nullptr;
    engine::Sprite* beePanel_ = nullptr;
    engine::Label* honeyLabel_ = nullptr;
    engine::Label* beePanelLabel_ = nullptr;
    engine::Sprite* trap_ = nullptr;
    engine::Sprite* nectar_ = nullptr;
    engine::Sprite* comb_ = nullptr;
};
