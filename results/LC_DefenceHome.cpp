#include "results/LC_DefenceHome.h"

#include "app/Globals.h"
#include "engine/Log.h"
#include "results/ResultTargets.h"

namespace {

constexpr int kBuzzyBee = 6;
constexpr int kMazeCollect = 7;

void restartMaze() {
    // A replay of the maze starts over at the first play area; the raised target stays.
    if (isSelectedLevel != kMazeCollect) return;
    Snake_HoneyCNT = 0;
    Snake_BeeCNT = 0;
    Snake_which_PlayArea = 0;
}

std::shared_ptr<engine::Scene> replayTarget() {
    if (isSelectedLevel == kBuzzyBee || isSelectedLevel == kMazeCollect) return gameSceneOrSelection(isSelectedLevel);
    // Only games 6 and 7 open this popup; any other number has no game to replay here.
    engine::logTagged("LC_DefenceHome", "replay of game %d is not offered here; opening the selection screen", isSelectedLevel);
    return selectionScene();
}

constexpr ResultMove kReplyMove{"ReplyAction", &restartMaze, false, &replayTarget};

const ResultTable& table() {
    static const ResultTable kTable{
        [] { return isDefenceHoneyLife; },
        [] { return isdefenceDone ? "LC_DH_well_done.png" : "LC_DH_game_over.png"; },
        {521, 461},
        {
            {ResultValue::Score, 45, {564, 453}},
            {ResultValue::Best, 30, {550, 531}},
        },
        {255, 189, 16},
        [] { return isSelectedLevel == kMazeCollect ? "newStar1.mp3" : "snd_LevelComplate.mp3"; },
        {
            {"LC_NBF_menu.png", {438, 344}, 0.1f, kLevelMove},
            {"LC_NBF_replay.png", {600, 344}, 0.2f, kReplyMove},
        },
    };
    return kTable;
}

}  // namespace

std::shared_ptr<LC_DefenceHome> LC_DefenceHome::create() { return createLayer<LC_DefenceHome>(); }

std::shared_ptr<engine::Scene> LC_DefenceHome::createScene() { return sceneOf(create()); }

bool LC_DefenceHome::init() { return buildResult(table()); }

void LC_DefenceHome::LevelAction(engine::MenuItem* sender) { press(sender, kLevelMove); }

void LC_DefenceHome::ReplyAction(engine::MenuItem* sender) { press(sender, kReplyMove); }
