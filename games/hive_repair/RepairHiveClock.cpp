// The clock and the end of the game: the score for the holes and the speed, and the result popup.
#include "games/hive_repair/Repair_Hive.h"

#include "app/Globals.h"
#include "engine/Label.h"
#include "results/LC_RepairView.h"

using namespace hive_repair;

void Repair_Hive::TimeCounter() {
    ++elapsedSeconds_;
    clockLabel_->setString(clockText(elapsedSeconds_));
}

void Repair_Hive::finish() {
    unschedule("TimeCounter");
    strTime = clockLabel_->string();
    isDefenceHoneyLife = repairScore(lastHoleIndex_, elapsedSeconds_);
    isdefenceDone = true;
    // The conveyor, the bee and the drips keep running under the popup.
    addResultPopup(LC_RepairView::create());
}
