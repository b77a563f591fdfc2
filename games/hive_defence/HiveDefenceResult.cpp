/*
 * Describes the popup as one constant table and hands it to buildResult, which does the building.
 * Score and best-score lines differ only in kind, size and place.
 */
#include "games/hive_defence/HiveDefenceResult.h"

#include "common/GameConstants.h"
#include "common/Session.h"
#include "games/hive_defence/HiveDefence.h"
#include "results/ResultTargets.h"

namespace {

// Replay goes through createScene, so the next round runs in a newly built scene instead of a
// reset one.
constexpr ResultMove kReplyMove{"replayPressed", nullptr, false, &HiveDefence::createScene};

// Built on the first call and shared by later popups; the score is a function, so honeyLife is
// read afresh on each call.
const ResultTable& table() {
    // Game 4 only ends with a broken hive, and still shows its one well-done picture.
    static const ResultTable kTable{
        [] { return session().honeyLife; },
        [] { return "LC_DN_WellDone.png"; },
        {512, 413},
        {
            {ResultValue::Score, 40, {550, 510}},
            {ResultValue::Score, 45, {560, 430}},
            {ResultValue::Best, 30, {541, 362}},
        },
        kHoneyColour,
        [] { return "snd_LevelComplate.mp3"; },
        {
            {"LC_NBF_menu.png", {438, 268}, 0.1f, kLevelMove},
            {"LC_NBF_replay.png", {584, 268}, 0.2f, kReplyMove},
        },
    };
    return kTable;
}

}  // namespace

std::shared_ptr<HiveDefenceResult> HiveDefenceResult::create() { return createLayer<HiveDefenceResult>(); }

bool HiveDefenceResult::init() { return buildResult(table()); }
