/*
 * Supplies the table from which init() builds the popup that closes game 4; drawing, bookkeeping
 * and scene changes are left to the inherited code.
 */
#include "results/LC_Defence_New.h"

#include "app/Globals.h"
#include "results/ResultTargets.h"

namespace {

// The replay is fixed to game 4, whereas the best score is filed under isSelectedLevel.
constexpr ResultMove kReplyMove{"ReplyAction", nullptr, false, [] { return gameSceneOrSelection(4); }};

const ResultTable& table() {
    // Game 4 only ends with a broken hive, and still shows its one well-done picture.
    static const ResultTable kTable{
        [] { return isDefenceHoneyLife; },
        [] { return "LC_DN_WellDone.png"; },
        {512, 413},
        {
            {ResultValue::Score, 40, {550, 510}},
            {ResultValue::Score, 45, {560, 430}},
            {ResultValue::Best, 30, {541, 362}},
        },
        {255, 189, 16},
        [] { return "snd_LevelComplate.mp3"; },
        {
            {"LC_NBF_menu.png", {438, 268}, 0.1f, kLevelMove},
            {"LC_NBF_replay.png", {584, 268}, 0.2f, kReplyMove},
        },
    };
    return kTable;
}

}  // namespace

std::shared_ptr<LC_Defence_New> LC_Defence_New::create() { return createLayer<LC_Defence_New>(); }

std::shared_ptr<engine::Scene> LC_Defence_New::createScene() { return createSceneWith<LC_Defence_New>(); }

bool LC_Defence_New::init() { return buildResult(table()); }

void LC_Defence_New::LevelAction(engine::MenuItem* sender) { press(sender, kLevelMove); }

void LC_Defence_New::ReplyAction(engine::MenuItem* sender) { press(sender, kReplyMove); }
