// Bee farming, the hives and the shell around the play: deliveries, lost bees and the end of the
// game, the second hive, the tutorial and the two HUD buttons.
#include "games/bee_farming/BeeFarming.h"

#include "common/Layout.h"
#include "common/SaveKeys.h"
#include "common/Session.h"
#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/ProgressBar.h"
#include "engine/Sprite.h"
#include "games/bee_farming/HiveUpgradePopup.h"
#include "games/bee_farming/TutorialHand.h"
#include "results/HoneyScoreResult.h"

#include <algorithm>
#include <string>

using namespace engine;
using namespace bee_farming;

void BeeFarming::beeIntoHive(int k) {
    if (!checkBee(k, "beeIntoHive")) return;
    Sprite* bee = beeSprite_[k];
    const Rect box = bee->boundingBox();
    const bool atHive = box.intersectsRect(hiveTarget1_->boundingBox()) || box.intersectsRect(hiveTarget2_->boundingBox());
    if (!atHive || beeLoad_[k] != 1) return;

    beeLoad_[k] = 0;
    beeTimer_[k]->stopAllActions();
    resetBeePath(k);
    // A delivered bee leaves play hidden; its slot can be spawned again.
    bee->setOpacity(0);
    bee->setVisible(false);
    honeyCount_ += 1;
    honeyLabel_->setString(std::to_string(honeyCount_));
    session().beePoints = settings().addInt(savekeys::kTotalScoreBeeNeture, 1);
}

void BeeFarming::dropBee(int k) {
    if (!checkBee(k, "dropBee")) return;
    Sprite* bee = beeSprite_[k];
    bee->setName("Stop");
    audio().playEffect("newStar1.mp3");
    // 250, not 255: the falling bee can no longer be steered. It stays visible, so its slot is never reused.
    bee->setOpacity(kFallenOpacity);
    beeLoad_[k] = 0;
    resetBeePath(k);
    beeTimerBack_[k]->setVisible(false);
    bee->runAction(sequence({moveBy(kDropSeconds, kDropOffset), fadeTo(0, 0)}));

    livesLeft_ = std::max(0, livesLeft_ - 1);
    livesLabel_->setString(std::to_string(livesLeft_));
    if (livesLeft_ == 0) showResult();
}

void BeeFarming::showResult() {
    if (!endGameOnce()) return;
    // No new bees; the flowers and the bees already out go on under the popup.
    unschedule("sendRandomBee");
    session().honeyScore = honeyCount_;
    addResultPopup(HoneyScoreResult::create());
}

void BeeFarming::showSecondHive() {
    if (!settings().getBool(savekeys::kBeeFarmUpgrade)) return;
    unschedule("showSecondHive");
    hive2Shadow_->setPosition(designPoint(kHive2ShadowPos.x, kHive2ShadowPos.y));
    hive2Honey_->setPosition(designPoint(kHive2HoneyPos.x, kHive2HoneyPos.y));
    hive2HoneyTop_->setPosition(designPoint(kHive2HoneyPos.x, kHive2HoneyPos.y));
    hiveTarget2_->setPosition(designPoint(kHiveTarget2Pos.x, kHiveTarget2Pos.y));
    upgradeButton_->setVisible(false);
    if (!settings().getBool(savekeys::kBeeFarmUpgradeParticle)) {
        // The new hive sparkles once, the first time it is shown.
        writeFlushed(savekeys::kBeeFarmUpgradeParticle, true);
        if (hand_) hand_->showSparks(hiveTarget2_->position(), kSparkleDelay, false);
    }
}

void BeeFarming::showTutorial() {
    if (!hand_ || !validBee(tutorialBee_) || !validFlower(tutorialFlower_)) return;
    hand_->moveOneWay(beeSprite_[tutorialBee_]->position(), flowerSprite_[tutorialFlower_]->position(), kHandRotation,
                      kHandDelay, kHandGlide, kHandSize, kHandRepeatForever);
}

void BeeFarming::pressButtons(Vec2 p) {
    if (upgradeButton_->isVisible() && upgradeButton_->boundingBox().containsPoint(p)) {
        playTapSound();
        pressFeedback(upgradeButton_, kButtonPressSeconds, designScaleX() * session().spriteScaleX, designScaleY());
        pushScene(HiveUpgradePopup::createScene());
    }
    if (isOnPauseButton(p)) {
        // The honey of this game joins the lifetime total at every pause.
        session().totalHoney = settings().addInt(savekeys::kTotalHoneyBees, honeyCount_);
        pressPause();
    }
}
