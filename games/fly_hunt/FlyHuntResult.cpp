/*
 * Describes fly hunt's result popup as one table, which init hands to buildResult to lay out. The
 * score is worked out from the session's jar count at five points a jar, so 3 jars give 15.
 */
#include "games/fly_hunt/FlyHuntResult.h"

#include "common/GameConstants.h"
#include "common/Session.h"
#include "games/fly_hunt/FlyHunt.h"
#include "results/ResultTargets.h"

namespace {

constexpr ResultMove kReplyMove{"replayPressed", nullptr, false, &FlyHunt::createScene};

const ResultTable& table() {
    // Built on the first call and reused by later popups; the score lambda still reads jarsFilled
    // afresh at each call.
    static const ResultTable kTable{
        [] { return 5 * session().jarsFilled; },
        [] { return "LC_PopUp_BG.png"; },
        {512, 405},
        {
            {ResultValue::Jars, 45, {577, 489}},
            {ResultValue::Score, 45, {559, 407}},
            {ResultValue::Best, 35, {576, 337}},
        },
        kHoneyColour,
        nullptr,
        {
            {"LC_NBF_menu.png", {438, 253}, 0.1f, kLevelMove},
            {"LC_NBF_replay.png", {584, 253}, 0.2f, kReplyMove},
        },
    };
    return kTable;
}

}  // namespace

std::shared_ptr<FlyHuntResult> FlyHuntResult::create() { return createLayer<FlyHuntResult>(); }

bool FlyHuntResult::init() { return buildResult(table()); }
