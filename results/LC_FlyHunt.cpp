/*
 * Turns the count of filled jars into a score and gives the inherited popup code a table that
 * shows both, next to the best score.
 */
#include "results/LC_FlyHunt.h"

#include "app/Globals.h"
#include "results/ResultTargets.h"

namespace {

constexpr ResultMove kReplyMove{"ReplyAction", nullptr, false, [] { return gameSceneOrSelection(5); }};

const ResultTable& table() {
    // With JarFillCNT at 7 the Jars label reads 7 and the score is 35; it is the 35 that is
    // compared with the best and added to the honey total. The null sound entry keeps this popup
    // silent.
    static const ResultTable kTable{
        [] { return 5 * JarFillCNT; },
        [] { return "LC_PopUp_BG.png"; },
        {512, 405},
        {
            {ResultValue::Jars, 45, {577, 489}},
            {ResultValue::Score, 45, {559, 407}},
            {ResultValue::Best, 35, {576, 337}},
        },
        {255, 189, 16},
        nullptr,
        {
            {"LC_NBF_menu.png", {438, 253}, 0.1f, kLevelMove},
            {"LC_NBF_replay.png", {584, 253}, 0.2f, kReplyMove},
        },
    };
    return kTable;
}

}  // namespace

std::shared_ptr<LC_FlyHunt> LC_FlyHunt::create() { return createLayer<LC_FlyHunt>(); }

std::shared_ptr<engine::Scene> LC_FlyHunt::createScene() { return createSceneWith<LC_FlyHunt>(); }

bool LC_FlyHunt::init() { return buildResult(table()); }

void LC_FlyHunt::LevelAction(engine::MenuItem* sender) { press(sender, kLevelMove); }

void LC_FlyHunt::ReplyAction(engine::MenuItem* sender) { press(sender, kReplyMove); }
