// Maze collect: the factories and the build (background, fence, HUD, trap, grid, nectar, comb and
// the bee). The play area and the placing of nectar and
// comb live in MazeCollectField.cpp, the flight with level-up and game over in
// MazeCollectFlight.cpp, the touches and the pause button in MazeCollectTouches.cpp.
#include "games/maze_collect/MazeCollect.h"

#include "common/Animations.h"
#include "common/Layout.h"
#include "common/Session.h"
#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "games/maze_collect/MazeCollectSession.h"

#include <string>

using namespace engine;
using namespace maze_collect;

namespace {

std::shared_ptr<Label> makeLabel(const std::string& text, Color3B colour, Vec2 at) {
    auto label = Label::createWithTTF(text, kGameFont, kLabelFontSize);
    label->setTextColor(colour);
    label->setPosition(at);
    return label;
}

}  // namespace

std::shared_ptr<MazeCollect> MazeCollect::create() { return createLayer<MazeCollect>(); }

std::shared_ptr<Scene> MazeCollect::createScene() { return sceneOf(create()); }

void MazeCollect::startFromMenu() { mazeCollectSession().target = kFirstTarget; }

void MazeCollect::startOver() {
    MazeCollectSession& run = mazeCollectSession();
    run.nectar = 0;
    run.bees = 0;
    run.playArea = 0;
}

void MazeCollect::stateValues(const GameEntry::ValueWriter& write) {
    const MazeCollectSession& run = mazeCollectSession();
    write("mazeTarget", run.target);
    write("mazePlayArea", run.playArea);
    write("mazeBees", run.bees);
    write("mazeNectar", run.nectar);
}

bool MazeCollect::init() {
    // After the seventh area the maze starts over while the target keeps rising.
    if (mazeCollectSession().playArea > kPlayAreaCount - 1) mazeCollectSession().playArea = 0;
    if (mazeCollectSession().playArea < 0) {
        log("MazeCollect: play area %d does not exist, starting at area 0", mazeCollectSession().playArea);
        mazeCollectSession().playArea = 0;
    }
    areaCount_ = 0;
    frozen_ = false;

    addBackgroundAndHud();
    addGrid();
    addNectarAndComb();
    addHead();

    showBlockPoints();
    placeNectar();
    placeComb();

    scheduleFirstPlayCheck(kInstructionDelay);
    if (!instructionsSeen()) showGestureHand();
    // The bee stands still until the first touch schedules moveBee.
    finishBuild();
    return true;
}

void MazeCollect::addBackgroundAndHud() {
    const Vec2 centre{winCenter()};
    auto background = Sprite::create("ZQ_SC_BG.png");
    background->setPosition(centre);
    background->setScale(designScaleX(), designScaleY());
    background_ = background.get();
    addChild(background, 0);

    auto fence = Sprite::create("ZQ_SC_Fence.png");
    fence->setPosition(centre);
    fence->setScale(designScaleX(), designScaleY());
    fence_ = fence.get();
    addChild(fence, kFenceZ);

    addPauseButton(kPauseButtonZ);

    auto honeyPanel = spriteAt("ZQ_CM_HoneyPanal.png", kHoneyPanelPos, narrowScale());
    auto honeyLabel = makeLabel(std::to_string(mazeCollectSession().nectar), kPanelColour, kPanelLabelPos);
    honeyLabel_ = honeyLabel.get();
    honeyPanel->addChild(honeyLabel);
    honeyPanel_ = honeyPanel.get();
    addChild(honeyPanel, 0);

    auto beePanel = spriteAt("ZQ_CM_HoneyBee.png", kBeePanelPos, narrowScale());
    auto beeLabel = makeLabel(std::to_string(mazeCollectSession().bees), kPanelColour, kPanelLabelPos);
    beePanelLabel_ = beeLabel.get();
    beePanel->addChild(beeLabel);
    beePanel_ = beePanel.get();
    addChild(beePanel, 0);

    // Shown only in the play areas that set it.
    auto trap = spriteAt("ZQ_SC_GameOver_1.png", kTrapPos, narrowScale());
    trap->setVisible(false);
    trap_ = trap.get();
    addChild(trap, 0);
}

void MazeCollect::addGrid() {
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const Vec2 at = cellCentre(r, c);
            GridCell& cell = grid_[r][c];

            // Never drawn: only a target for snapping the bee onto the grid.
            auto marker = spriteAt("ZQ_SC_HoneyPoint_Dummy.png", at, plainScale());
            marker->setVisible(false);
            cell.marker = marker.get();
            addChild(marker, 0);

            // Opacity 0: inactive until the play area makes it 255.
            auto block = spriteAt("ZQ_SC_HurdlesBlock_1.png", at, plainScale());
            block->setOpacity(0);
            const Size size = block->contentSize();
            auto label = makeLabel("-5", kFieldLabelColour, {size.width / 2, size.height / 2 + kBlockLabelRise});
            label->setVisible(false);
            cell.label = label.get();
            block->addChild(label);
            cell.block = block.get();
            addChild(block, 0);
        }
    }
}

void MazeCollect::addNectarAndComb() {
    auto nectar = spriteAt("ZQ_SC_HoneyPoint_1.png", {0, 0}, narrowScale());
    nectar->setVisible(false);
    nectar->setName("");
    std::vector<std::string> frames;
    for (int i = 1; i <= kNectarFrames; ++i) frames.push_back("ZQ_SC_HoneyPoint_" + std::to_string(i) + ".png");
    nectar->runAction(repeatForever(animate(Animation::of(std::move(frames), kFrameSeconds))));
    nectar_ = nectar.get();
    addChild(nectar, 0);

    auto comb = spriteAt("ZQ_SC_comb.png", {0, 0}, narrowScale());
    comb->setVisible(false);
    comb->setName("Temp");
    const Size size = comb->contentSize();
    auto plus = makeLabel(std::string("+").append(std::to_string(kCombBees)), kFieldLabelColour, {size.width / 2, size.height / 2});
    // The comb's worth is read back from this tag when it is collected.
    plus->setTag(kCombBees);
    comb->addChild(plus);
    comb_ = comb.get();
    addChild(comb, 0);
}

void MazeCollect::addHead() {
    // The head is the hit box (opacity 0); the bee and its count ride inside it.
    auto head = spriteAt("CloseSelected.png", cellCentre(kStartCell.row, kStartCell.col), narrowScale());
    head->setOpacity(0);
    head->setName(kRight);
    head->setTag(kWaiting);
    const Size size = head->contentSize();

    auto bee = Sprite::create("ZQ_SC_bee_1.png");
    bee->setPosition(size.width / 2, size.height / 2);
    bee->runAction(wingFlap("ZQ_SC_bee_2.png", "ZQ_SC_bee_1.png", kFrameSeconds));
    bee_ = bee.get();
    head->addChild(bee, kBeeInHeadZ);

    auto count = makeLabel(std::to_string(mazeCollectSession().bees), kBeeLabelColour, {size.width / 2, size.height / 2 + kBeeLabelRise});
    beeLabel_ = count.get();
    head->addChild(count);
    head_ = head.get();
    addChild(head, kHeadZ);
}
