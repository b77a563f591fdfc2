/*
 * Describes a popup with one fixed picture and no sound, which ResultPopup::buildResult turns into
 * nodes. The score is read from the session at each build, while the current game is looked up
 * again only when replay is pressed.
 */
#include "results/HoneyScoreResult.h"

#include "common/GameConstants.h"
#include "common/Session.h"
#include "results/ResultTargets.h"

namespace {

std::shared_ptr<engine::Scene> replayTarget() {
    if (replayedBy(SharedResult::HoneyScore) != nullptr) return gameSceneOrSelection(session().currentGame);
    return selectionScene();
}

// No state change goes with this replay: press() finds nullptr, skips that step and goes straight
// on to building the scene.
constexpr ResultMove kReplyMove{"replayPressed", nullptr, false, &replayTarget};

const ResultTable& table() {
    static const ResultTable kTable{
        [] { return session().honeyScore; },
        [] { return "LC_NBF_popup.png"; },
        {512, 437},
        {
            {ResultValue::Best, 30, {542, 503}},
            {ResultValue::Score, 45, {561, 424}},
            {ResultValue::Caption, 30, {490, 502}, "Best:"},
            {ResultValue::Caption, 45, {460, 444}, "Score:"},
        },
        {230, 158, 34},
        nullptr,
        {
            {"LC_NBF_menu.png", {438, 318}, 0.1f, kLevelMove},
            {"LC_NBF_replay.png", {584, 318}, 0.2f, kReplyMove},
        },
    };
    return kTable;
}

}  // namespace

std::shared_ptr<HoneyScoreResult> HoneyScoreResult::create() { return createLayer<HoneyScoreResult>(); }

bool HoneyScoreResult::init() { return buildResult(table()); }
