// Bee farming, the hives and the shell around the play: deliveries, lost bees and the end of the
// game, the second hive, the tutorial and the two HUD buttons.
#include "games/bee_farming/Bee_Farming.h"

#include "app/Globals.h"
#include "app/Layout.h"
#include "app/SaveKeys.h"
#include "app/TouchTargets.h"
#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/ProgressBar.h"
#include "engine/Sprite.h"
#include "games/bee_farming/Hand_Indication.h"
#include "games/bee_farming/Upgrade_HoneyNest.h"
#include "results/LC_Neture_BeeFarming.h"

#include <algorithm>
#include <string>

using namespace engine;
using namespace bee_farming;

void Bee_Farming::Bee_In_Nest(int k) {
    if (!checkBee(k, "Bee_In_Nest")) return;
    Sprite* bee = beeSprite_[k];
    const Rect box = bee->boundingBox();
    const bool atHive = box.intersectsRect(hiveTarget1_->boundingBox()) || box.intersectsRect(hiveTarget2_->boundingBox());
    if (!atHive || beeLoad_[k] != 1) return;

    beeLoad_[k] = 0;
    beeTimer_[k]->stopAllActions();
    Reset_BeeMovePath(k);
    // A delivered bee leaves play hidden; its slot can be spawned again.
    bee->setOpacity(0);
    bee->setVisible(false);
    honeyCount_ += 1;
    honeyLabel_->setString(std::to_string(honeyCount_));
    isTotalScore_BeeeNeture = settings().addInt(savekeys::kTotalScoreBeeNeture, 1);
}

void Bee_Farming::Bee_DropDown(int k) {
    if (!checkBee(k, "Bee_DropDown")) return;
    Sprite* bee = beeSprite_[k];
    bee->setName("Stop");
    audio().playEffect("newStar1.mp3");
    // 250, not 255: the falling bee can no longer be steered. It stays visible, so its slot is never reused.
    bee->setOpacity(kFallenOpacity);
    beeLoad_[k] = 0;
    Reset_BeeMovePath(k);
    beeTimerBack_[k]->setVisible(false);
    bee->runAction(sequence({moveBy(kDropSeconds, kDropOffset), fadeTo(0, 0)}));

    livesLeft_ = std::max(0, livesLeft_ - 1);
    livesLabel_->setString(std::to_string(livesLeft_));
    if (livesLeft_ == 0) showResult();
}

void Bee_Farming::showResult() {
    if (!endGameOnce()) return;
    // No new bees; the flowers and the bees already out go on under the popup.
    unschedule("BeeRandom_Generate");
    Neture_BeeFarmHoneyCNT = honeyCount_;
    addResultPopup(LC_Neture_BeeFarming::create());
}

void Bee_Farming::Second_HivShow() {
    if (!settings().getBool(savekeys::kBeeFarmUpgrade)) return;
    unschedule("Second_HivShow");
    hive2Shadow_->setPosition(designPoint(kHive2ShadowPos.x, kHive2ShadowPos.y));
    hive2Honey_->setPosition(designPoint(kHive2HoneyPos.x, kHive2HoneyPos.y));
    hive2HoneyTop_->setPosition(designPoint(kHive2HoneyPos.x, kHive2HoneyPos.y));
    hiveTarget2_->setPosition(designPoint(kHiveTarget2Pos.x, kHiveTarget2Pos.y));
    upgradeButton_->setVisible(false);
    if (!settings().getBool(savekeys::kBeeFarmUpgradeParticle)) {
        // The new hive sparkles once, the first time it is shown.
        writeFlushed(savekeys::kBeeFarmUpgradeParticle, true);
        if (hand_) hand_->Particle(hiveTarget2_->position(), kSparkleDelay, false);
    }
}

void Bee_Farming::FirstTimeCall() {
    if (!hand_ || !validBee(tutorialBee_) || !validFlower(tutorialFlower_)) return;
    hand_->OneWayMove(beeSprite_[tutorialBee_]->position(), flowerSprite_[tutorialFlower_]->position(), kHandRotation,
                      kHandDelay, kHandGlide, kHandSize, kHandRepeatForever);
}

void Bee_Farming::pressButtons(Vec2 p) {
    if (answeringButton({upgradeButton_}, p) == 0) {
        Tap_Sound();
        pressFeedback(upgradeButton_, kButtonPressSeconds, designScaleX() * Scale_XY, designScaleY());
        pushScene(Upgrade_HoneyNest::createScene());
    }
    if (isOnPauseButton(p)) {
        // The honey of this game joins the lifetime total at every pause.
        isTotalHoneyBees = settings().addInt(savekeys::kTotalHoneyBees, honeyCount_);
        pressPause();
    }
}
