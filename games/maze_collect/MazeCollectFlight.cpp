// Maze collect, the flight: the per-frame update (move and edge, trap, blocks, nectar, comb),
// the snap onto the grid, and the two ends of a play area, level-up and game over.
#include "games/maze_collect/Snake_Collect.h"

#include "app/Globals.h"
#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "results/LC_DefenceHome.h"
#include "results/Level_Up_SnakeCollect.h"

#include <string>

using namespace engine;
using namespace maze_collect;

namespace {

const char* reversed(const std::string& direction) {
    if (direction == kRight) return kLeft;
    if (direction == kLeft) return kRight;
    if (direction == kUp) return kDown;
    return kUp;
}

}  // namespace

void Snake_Collect::FlyrBee_Update() {
    if (frozen_) return;
    // Leaving the field and the trap stop the flight for good; a centre block does not.
    if (!moveHead()) return;
    if (!checkTrap()) return;
    checkBlocks();
    checkNectar();
    checkComb();
}

bool Snake_Collect::moveHead() {
    const std::string& direction = head_->name();
    Vec2 p = head_->position();
    bool out = false;
    if (direction == kRight) {
        p.x += kBeeStep;
        bee_->setFlippedX(false);
        out = p.x > kRightEdge;
    } else if (direction == kLeft) {
        p.x -= kBeeStep;
        bee_->setFlippedX(true);
        out = p.x < kLeftEdge;
    } else if (direction == kUp) {
        p.y += kBeeStep;
        out = p.y > kTopEdge;
    } else if (direction == kDown) {
        p.y -= kBeeStep;
        out = p.y < kBottomEdge;
    }
    head_->setPosition(p);
    if (!out) return true;
    unschedule(kUpdateKey);
    gameOver();
    return false;
}

bool Snake_Collect::checkTrap() {
    if (!trap_->isVisible() || !head_->boundingBox().intersectsRect(trap_->boundingBox())) return true;
    unschedule(kUpdateKey);
    head_->runAction(spawn({moveTo(kTrapSwallowSeconds, trap_->position()), scaleTo(kTrapSwallowSeconds, 0.0f)}));
    gameOver();
    return false;
}

void Snake_Collect::checkBlocks() {
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            GridCell& cell = grid_[r][c];
            if (!isActive(r, c) || !cell.block->boundingBox().intersectsRect(head_->boundingBox())) continue;
            audio().playEffect("newStar1.mp3");
            if (cell.label->isVisible()) {
                Snake_BeeCNT -= kCentreBlockCost;
                // Without 5 bees to spare the game is lost, but the bee flies on under the popup.
                if (Snake_BeeCNT < 0) {
                    Snake_BeeCNT = 0;
                    gameOver();
                }
                showBees();
            }
            head_->setName(reversed(head_->name()));
            break;  // one block per row; the next row may turn the bee again
        }
    }
}

void Snake_Collect::checkNectar() {
    if (!nectar_->isVisible() || !head_->boundingBox().intersectsRect(nectar_->boundingBox())) return;
    nectar_->setName("");
    nectar_->setVisible(false);
    Snake_HoneyCNT += 1;
    honeyLabel_->setString(std::to_string(Snake_HoneyCNT));
    scheduleOnce("Honey_Random_Place", kReplaceSeconds, [this] { Honey_Random_Place(); });
    audio().playEffect("die2.mp3");
    areaCount_ += 1;
    if (areaCount_ >= SnakeTarget) LevelUp_call();
}

void Snake_Collect::checkComb() {
    if (!comb_->isVisible() || !head_->boundingBox().intersectsRect(comb_->boundingBox())) return;
    comb_->setName("");
    comb_->setVisible(false);
    Node* plus = comb_->getChildByTag(kCombBees);
    Snake_BeeCNT += plus != nullptr ? plus->tag() : kCombBees;
    showBees();
    scheduleOnce("HoneyNest_Random_Place", kReplaceSeconds, [this] { HoneyNest_Random_Place(); });
    audio().playEffect("connect_M1.mp3");
}

void Snake_Collect::showBees() {
    const std::string count = std::to_string(Snake_BeeCNT);
    beePanelLabel_->setString(count);
    beeLabel_->setString(count);
}

void Snake_Collect::FlyrBee_Position() {
    // After the edge or the trap the flight is over: the bee stays where it ended, whatever the
    // finger still does.
    if (!isScheduled(kUpdateKey)) return;
    unschedule(kUpdateKey);
    const Rect box = head_->boundingBox();
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            Sprite* marker = grid_[r][c].marker;
            if (!marker->boundingBox().intersectsRect(box)) continue;
            head_->setPosition(marker->position());
            break;  // first marker of the row; a lower row overrides it
        }
    }
    scheduleEveryFrame(kUpdateKey, [this](float) { FlyrBee_Update(); });
}

void Snake_Collect::LevelUp_call() {
    if (!endGameOnce()) return;
    frozen_ = true;
    addResultPopup(Level_Up_SnakeCollect::create(), "level-up popup");
}

void Snake_Collect::gameOver() {
    if (!endGameOnce()) return;
    isDefenceHoneyLife = Snake_HoneyCNT;
    isdefenceDone = false;
    addResultPopup(LC_DefenceHome::create(), "game-over popup");
}
