/*
 * Describes a result popup as one static table of callbacks, labels and buttons, which init()
 * hands to the inherited buildResult(). The callbacks read the game globals at build time, so the
 * same table serves each new popup. A replay press runs prepareReplay() and then replayTarget(),
 * and both ask replayedBy() whether the current game belongs to this popup.
 */
#include "results/LC_DefenceHome.h"

#include "app/Globals.h"
#include "engine/Log.h"
#include "results/ResultTargets.h"

namespace {

constexpr const char* kUsualSound = "snd_LevelComplate.mp3";

// Must run before the target scene is built, so that the new scene starts from the reset state;
// kReplyMove keeps that order.
void prepareReplay() {
    // The maze starts over at its first play area; the other games need nothing.
    if (const GameEntry* game = replayedBy(SharedResult::HoneyLife); game != nullptr && game->beforeResultReplay != nullptr)
        game->beforeResultReplay();
}

std::shared_ptr<engine::Scene> replayTarget() {
    if (replayedBy(SharedResult::HoneyLife) != nullptr) return gameSceneOrSelection(isSelectedLevel);
    // Only games 6 and 7 open this popup; any other number has no game to replay here.
    engine::logTagged("LC_DefenceHome", "replay of game %d is not offered here; opening the selection screen", isSelectedLevel);
    return selectionScene();
}

// A game without its own resultSound, or a number with no catalog row, falls back to kUsualSound,
// so the result is not null.
const char* resultSound() {
    const GameEntry* game = findGame(isSelectedLevel);
    return game != nullptr && game->resultSound != nullptr ? game->resultSound : kUsualSound;
}

constexpr ResultMove kReplyMove{"ReplyAction", &prepareReplay, false, &replayTarget};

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
        &resultSound,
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
