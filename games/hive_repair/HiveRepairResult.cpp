/*
 * Fills one table with hive repair's result values, pictures and button moves, and init() hands it
 * to the inherited buildResult(). Replay and next both name HiveRepair::createScene. The chosen
 * shape travels between them in the session, not as an argument.
 */
#include "games/hive_repair/HiveRepairResult.h"

#include "common/GameConstants.h"
#include "common/Session.h"
#include "games/hive_repair/HiveRepair.h"
#include "games/hive_repair/HiveRepairSession.h"
#include "results/ResultTargets.h"

namespace {

/// Hive shapes are numbered 0 to 4.
constexpr int kLastShape = 4;

// Shape 3 becomes 4; shape 4 fails the < kLastShape test and wraps to 0.
void nextShape() {
    // A shape outside 0..4 starts over at the first one as well.
    hiveRepairSession().shape = (hiveRepairSession().shape >= 0 && hiveRepairSession().shape < kLastShape) ? hiveRepairSession().shape + 1 : 0;
}

// With no step function here, the session's shape stays as it was.
constexpr ResultMove kReplyMove{"replayPressed", nullptr, false, &HiveRepair::createScene};
constexpr ResultMove kNextMove{"nextPressed", &nextShape, false, &HiveRepair::createScene};

const ResultTable& table() {
    // Built once, on the first call, so the score is a lambda: a plain number would keep the first
    // game's result.
    static const ResultTable kTable{
        [] { return session().honeyLife; },
        [] { return "LC_RV_well_done.png"; },
        {516, 420},
        {
            {ResultValue::Score, 45, {553, 424}},
            {ResultValue::Best, 30, {572, 353}},
            {ResultValue::Time, 25, {516, 504}},
        },
        kHoneyColour,
        [] { return "snd_LevelComplate.mp3"; },
        {
            {"LC_NBF_menu.png", {370, 272}, 0.1f, kLevelMove},
            {"LC_NBF_replay.png", {524, 272}, 0.2f, kReplyMove},
            {"ZQ_btn_next.png", {678, 272}, 0.3f, kNextMove},
        },
    };
    return kTable;
}

}  // namespace

std::shared_ptr<HiveRepairResult> HiveRepairResult::create() { return createLayer<HiveRepairResult>(); }

bool HiveRepairResult::init() { return buildResult(table()); }
