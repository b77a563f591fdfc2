/*
 * Builds the popup between two play areas: a dim layer, the turning rays, the title and one
 * continue button. The button's move pairs nextPlayArea, which raises the area number and the
 * target in the maze collect session, with MazeCollect::createScene.
 */
#include "games/maze_collect/MazeLevelUp.h"

#include "common/Session.h"
#include "engine/Actions.h"
#include "games/maze_collect/MazeCollect.h"
#include "games/maze_collect/MazeCollectSession.h"
#include "results/ResultTargets.h"

namespace {

/// Each new play area asks for this much more nectar.
constexpr int kTargetStep = 5;

void nextPlayArea() {
    mazeCollectSession().playArea += 1;
    mazeCollectSession().target += kTargetStep;
}

constexpr ResultMove kContinueMove{"continuePressed", &nextPlayArea, true, &MazeCollect::createScene};

const std::vector<ResultButton>& buttons() {
    static const std::vector<ResultButton> kButtons{{"LU_SC_continue.png", {506, 208}, -1.0f, kContinueMove}};
    return kButtons;
}

}  // namespace

std::shared_ptr<MazeLevelUp> MazeLevelUp::create() { return createLayer<MazeLevelUp>(); }

bool MazeLevelUp::init() {
    addDimLayer();
    engine::Node* rays = addPicture("LU_SC_rays.png", {509, 463});
    // 720 degrees in 10 seconds is 72 a second, two whole turns per repeat.
    rays->runAction(engine::repeatForever(engine::rotateBy(kRaysTurnSeconds, kRaysTurnDegrees)));
    addPicture("LU_SC_level_up.png", {512, 439});
    addButtons(buttons());
    applyCompactLayout();
    finishPopup();
    return true;
}
