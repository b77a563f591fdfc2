/*
 * Fills in the table from which ResultPopup::buildResult makes this popup. The table holds
 * functions rather than values, so the one static copy serves each new popup and reads the session
 * afresh at build. On replay, press() calls prepareReplay and then replayTarget, and each checks
 * through replayedBy that the current game belongs to this popup.
 */
#include "results/HoneyLifeResult.h"

#include "common/GameConstants.h"
#include "common/Session.h"
#include "engine/Log.h"
#include "results/ResultTargets.h"

namespace {

constexpr const char* kUsualSound = "snd_LevelComplate.mp3";

void prepareReplay() {
    // The maze starts over at its first play area; the other games need nothing.
    if (const GameEntry* game = replayedBy(SharedResult::HoneyLife); game != nullptr && game->startOver != nullptr)
        game->startOver();
}

std::shared_ptr<engine::Scene> replayTarget() {
    if (replayedBy(SharedResult::HoneyLife) != nullptr) return gameSceneOrSelection(session().currentGame);
    // Only games 6 and 7 open this popup; any other number has no game to replay here.
    engine::logTagged("HoneyLifeResult", "replay of game %d is not offered here; opening the selection screen", session().currentGame);
    return selectionScene();
}

// Falls back to kUsualSound both when findGame has no row for the number and when the row names no
// sound, so the result is never nullptr.
const char* resultSound() {
    const GameEntry* game = findGame(session().currentGame);
    return game != nullptr && game->resultSound != nullptr ? game->resultSound : kUsualSound;
}

// With changeFirst false, the start-over runs after touch is off but still before replayTarget
// builds the new scene.
constexpr ResultMove kReplyMove{"replayPressed", &prepareReplay, false, &replayTarget};

const ResultTable& table() {
    static const ResultTable kTable{
        [] { return session().honeyLife; },
        [] { return session().wellDone ? "LC_DH_well_done.png" : "LC_DH_game_over.png"; },
        {521, 461},
        {
            {ResultValue::Score, 45, {564, 453}},
            {ResultValue::Best, 30, {550, 531}},
        },
        kHoneyColour,
        &resultSound,
        {
            {"LC_NBF_menu.png", {438, 344}, 0.1f, kLevelMove},
            {"LC_NBF_replay.png", {600, 344}, 0.2f, kReplyMove},
        },
    };
    return kTable;
}

}  // namespace

std::shared_ptr<HoneyLifeResult> HoneyLifeResult::create() { return createLayer<HoneyLifeResult>(); }

bool HoneyLifeResult::init() { return buildResult(table()); }
