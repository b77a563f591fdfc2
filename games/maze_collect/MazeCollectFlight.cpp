// Maze collect, the flight: the per-frame update (move and edge, trap, blocks, nectar, comb),
// the snap onto the grid, and the two ends of a play area, level-up and game over.
#include "games/maze_collect/MazeCollect.h"

#include "common/Session.h"
#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "games/maze_collect/MazeCollectSession.h"
#include "games/maze_collect/MazeLevelUp.h"
#include "results/HoneyLifeResult.h"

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

void MazeCollect::moveBee() {
    if (frozen_) return;
    // Leaving the field and the trap stop the flight for good; a centre block does not.
    if (!moveHead()) return;
    if (!checkTrap()) return;
    checkBlocks();
    checkNectar();
    checkComb();
}

bool MazeCollect::moveHead() {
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

bool MazeCollect::checkTrap() {
    if (!trap_->isVisible() || !head_->boundingBox().intersectsRect(trap_->boundingBox())) return true;
    unschedule(kUpdateKey);
    head_->runAction(spawn({moveTo(kTrapSwallowSeconds, trap_->position()), scaleTo(kTrapSwallowSeconds, 0.0f)}));
    gameOver();
    return false;
}

void MazeCollect::checkBlocks() {
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            GridCell& cell = grid_[r][c];
            if (!isActive(r, c) || !cell.block->boundingBox().intersectsRect(head_->boundingBox())) continue;
            audio().playEffect("newStar1.mp3");
            if (cell.label->isVisible()) {
                mazeCollectSession().bees -= kCentreBlockCost;
                // Without 5 bees to spare the game is lost, but the bee flies on under the popup.
                if (mazeCollectSession().bees < 0) {
                    mazeCollectSession().bees = 0;
                    gameOver();
                }
                showBees();
            }
            head_->setName(reversed(head_->name()));
            break;  // one block per row; the next row may turn the bee again
        }
    }
}

void MazeCollect::checkNectar() {
    if (!nectar_->isVisible() || !head_->boundingBox().intersectsRect(nectar_->boundingBox())) return;
    nectar_->setName("");
    nectar_->setVisible(false);
    mazeCollectSession().nectar += 1;
    honeyLabel_->setString(std::to_string(mazeCollectSession().nectar));
    scheduleOnce("placeNectar", kReplaceSeconds, [this] { placeNectar(); });
    audio().playEffect("die2.mp3");
    areaCount_ += 1;
    if (areaCount_ >= mazeCollectSession().target) levelUp();
}

void MazeCollect::checkComb() {
    if (!comb_->isVisible() || !head_->boundingBox().intersectsRect(comb_->boundingBox())) return;
    comb_->setName("");
    comb_->setVisible(false);
    Node* plus = comb_->getChildByTag(kCombBees);
    mazeCollectSession().bees += plus != nullptr ? plus->tag() : kCombBees;
    showBees();
    scheduleOnce("placeComb", kReplaceSeconds, [this] { placeComb(); });
    audio().playEffect("connect_M1.mp3");
}

void MazeCollect::showBees() {
    const std::string count = std::to_string(mazeCollectSession().bees);
    beePanelLabel_->setString(count);
    beeLabel_->setString(count);
}

void MazeCollect::placeBee() {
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
    scheduleEveryFrame(kUpdateKey, [this](float) { moveBee(); });
}

void MazeCollect::levelUp() {
    if (!endGameOnce()) return;
    frozen_ = true;
    addResultPopup(MazeLevelUp::create(), "level-up popup");
}

void MazeCollect::gameOver() {
    if (!endGameOnce()) return;
    session().honeyLife = mazeCollectSession().nectar;
    session().wellDone = false;
    addResultPopup(HoneyLifeResult::create(), "game-over popup");
}
