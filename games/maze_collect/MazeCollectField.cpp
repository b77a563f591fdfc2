// Maze collect, the field: laying out a play area's block groups and the trap, and placing the
// nectar and the comb on free cells.
#include "games/maze_collect/MazeCollect.h"

#include "common/Layout.h"
#include "common/Session.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "games/maze_collect/MazeCollectSession.h"

#include <string>

using namespace engine;
using namespace maze_collect;

namespace {

/// The name of cell (r, c) as the nectar and the comb carry it: "%d%d" of (r + 1, c + 1).
std::string cellName(int r, int c) { return std::to_string(r + 1) + std::to_string(c + 1); }

/// A random cell: the row drawn first, then the column.
Cell randomCell() {
    const int r = static_cast<int>(engine::random().next() % static_cast<uint32_t>(kRows));
    const int c = static_cast<int>(engine::random().next() % static_cast<uint32_t>(kColumns));
    return {r, c};
}

}  // namespace

bool MazeCollect::isActive(int r, int c) const { return grid_[r][c].block->opacity() == 255; }

void MazeCollect::showBlockPoints() {
    int area = mazeCollectSession().playArea;
    if (area < 0 || area >= kPlayAreaCount) {
        log("MazeCollect: no play area %d to lay out, using area 0", area);
        area = 0;
    }
    const PlayArea& layout = kPlayAreas[area];
    for (const char* letter = layout.groups; *letter != '\0'; ++letter) {
        const int group = *letter - 'A';
        bool centre = true;
        for (const GroupBlock& b : kGroups[group]) {
            GridCell& cell = grid_[b.cell.row][b.cell.col];
            cell.block->setOpacity(255);
            if (centre) {
                cell.block->setPicture("ZQ_SC_HurdlesBlock_2.png");
                cell.label->setVisible(true);
                centre = false;
            }
            // Collisions go by opacity alone, so a hidden block still turns the bee back.
            if (b.hidden) cell.block->setVisible(false);
        }
    }
    if (layout.trap) {
        trap_->setVisible(true);
        Sprite* under = grid_[kTrapCell.row][kTrapCell.col].block;
        under->setOpacity(255);
        under->setVisible(false);
    }
}

void MazeCollect::placeNectar() {
    Cell cell = randomCell();
    while (isActive(cell.row, cell.col)) cell = randomCell();
    const Vec2 at = cellCentre(cell.row, cell.col);
    nectar_->setPosition(designPoint(at.x, at.y));
    nectar_->setVisible(true);
    nectar_->setName(cellName(cell.row, cell.col));
}

void MazeCollect::placeComb() {
    // The names are unique per cell (rows 1..10, columns 1..17), so equal names mean the same cell.
    Cell cell = randomCell();
    while (isActive(cell.row, cell.col) || cellName(cell.row, cell.col) == nectar_->name()) cell = randomCell();
    comb_->setName(cellName(cell.row, cell.col));
    const Vec2 at = cellCentre(cell.row, cell.col);
    comb_->setPosition(designPoint(at.x, at.y));
    comb_->setVisible(true);
}
