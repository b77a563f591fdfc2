// The clock and the end of the game: the score for the holes and the speed, and the result popup.
#include "games/hive_repair/HiveRepair.h"

#include "common/Session.h"
#include "engine/Label.h"
#include "games/hive_repair/HiveRepairResult.h"

using namespace hive_repair;

void HiveRepair::countTime() {
    ++elapsedSeconds_;
    clockLabel_->setString(clockText(elapsedSeconds_));
}

void HiveRepair::finish() {
    unschedule("countTime");
    session().repairTime = clockLabel_->string();
    session().honeyLife = repairScore(lastHoleIndex_, elapsedSeconds_);
    session().wellDone = true;
    // The conveyor, the bee and the drips keep running under the popup.
    addResultPopup(HiveRepairResult::create());
}
