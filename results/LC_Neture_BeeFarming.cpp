/*
 * Builds a result popup that two games can share, with the honey count as its score. The table is
 * fixed, and what differs between the games comes from isSelectedLevel: the best score to compare
 * with and the scene to replay.
 */
#include "results/LC_Neture_BeeFarming.h"

#include "app/Globals.h"
#include "results/ResultTargets.h"

namespace {

// Runs at the press, not at the build, so it follows the value isSelectedLevel has by then. A game
// that another popup replays leads to the selection screen.
std::shared_ptr<engine::Scene> replayTarget() {
    if (replayedBy(SharedResult::HoneyScore) != nullptr) return gameSceneOrSelection(isSelectedLevel);
    return selectionScene();
}

constexpr ResultMove kReplyMove{"ReplyAction", nullptr, false, &replayTarget};

const ResultTable& table() {
    // The Caption rows are added hidden, so only the two numbers are seen as labels.
    static const ResultTable kTable{
        [] { return Neture_BeeFarmHoneyCNT; },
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

std::shared_ptr<LC_Neture_BeeFarming> LC_Neture_BeeFarming::create() { return createLayer<LC_Neture_BeeFarming>(); }

std::shared_ptr<engine::Scene> LC_Neture_BeeFarming::createScene() { return sceneOf(create()); }

bool LC_Neture_BeeFarming::init() { return buildResult(table()); }

void LC_Neture_BeeFarming::LevelAction(engine::MenuItem* sender) { press(sender, kLevelMove); }

void LC_Neture_BeeFarming::ReplyAction(engine::MenuItem* sender) { press(sender, kReplyMove); }
