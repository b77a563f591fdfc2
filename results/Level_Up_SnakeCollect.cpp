/*
 * Assembles its popup step by step in init() instead of through buildResult(), so no score is
 * recorded. The continue button advances the maze globals and then builds game 7 from them.
 */
#include "results/Level_Up_SnakeCollect.h"

#include "app/Globals.h"
#include "engine/Actions.h"
#include "results/ResultTargets.h"

namespace {

/// Each new play area asks for this much more nectar.
constexpr int kTargetStep = 5;

// From area 1 with a target of 10, this gives area 2 with a target of 15.
void nextPlayArea() {
    Snake_which_PlayArea += 1;
    SnakeTarget += kTargetStep;
}

constexpr ResultMove kContinueMove{"ContinueAction", &nextPlayArea, true, [] { return gameSceneOrSelection(7); }};

const std::vector<ResultButton>& buttons() {
    // The negative delay skips the pop-in, so the button stands at full scale at once.
    static const std::vector<ResultButton> kButtons{{"LU_SC_continue.png", {506, 208}, -1.0f, kContinueMove}};
    return kButtons;
}

}  // namespace

std::shared_ptr<Level_Up_SnakeCollect> Level_Up_SnakeCollect::create() { return createLayer<Level_Up_SnakeCollect>(); }

std::shared_ptr<engine::Scene> Level_Up_SnakeCollect::createScene() { return createSceneWith<Level_Up_SnakeCollect>(); }

bool Level_Up_SnakeCollect::init() {
    addDimLayer();
    engine::Node* rays = addPicture("LU_SC_rays.png", {509, 463});
    // 720 degrees in 10 seconds is two whole turns, so each repeat begins at the angle where the
    // last one ended.
    rays->runAction(engine::repeatForever(engine::rotateBy(kRaysTurnSeconds, kRaysTurnDegrees)));
    addPicture("LU_SC_level_up.png", {512, 439});
    addButtons(buttons());
    applyCompactLayout();
    finishPopup();
    return true;
}

void Level_Up_SnakeCollect::ContinueAction(engine::MenuItem* sender) { press(sender, kContinueMove); }
