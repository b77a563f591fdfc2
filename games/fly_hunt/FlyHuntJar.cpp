// Fly hunt, the jar: honey drops falling from the hive, the honey level, full jars flying to the
// bottle panel, the flies that stick to the jar and the fifth one that ends the game.
#include "games/fly_hunt/Fly_Hunt.h"

#include "app/Globals.h"
#include "app/Layout.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressBar.h"
#include "engine/Sprite.h"
#include "results/LC_FlyHunt.h"

#include <string>

using namespace engine;
using namespace fly_hunt;

void Fly_Hunt::Fall_Honey() {
    // A drop already falling starts again from the top; its cut fall never reaches the jar.
    honeyDrop_->stopAllActions();
    honeyDrop_->setPosition(designPoint(kDropTop.x, kDropTop.y));
    honeyDrop_->setVisible(true);
    honeyDrop_->runAction(sequence({moveTo(kDropSeconds, designPoint(kDropBottom.x, kDropBottom.y)), hide(),
                                    callFunc([this] { ProgressBar_HoneyFill(); })}));
}

void Fly_Hunt::ProgressBar_HoneyFill() {
    const float from = honeyBar_->percentage();
    honeyBar_->runAction(
        sequence({progressFromTo(kFillSeconds, from, from + kDropPercent), callFunc([this] { Check_JaarFill(); })}));
}

void Fly_Hunt::Check_JaarFill() {
    if (honeyBar_->percentage() < 100) return;
    honeyBar_->setPercentage(0);
    auto full = Sprite::create("ZQ_FH_JarFull.png");
    full->setPosition(jar_->position());
    // Counted only when it lands in the panel: a jar still flying at the end is not in the score.
    full->runAction(sequence({spawn({moveTo(kJarFlightSeconds, bottlePanel_->position()), scaleTo(kJarFlightSeconds, 0)}),
                              callFunc([this] { Addjaar_Counter(); }), removeSelf()}));
    addChild(std::move(full), kTopZ);
}

void Fly_Hunt::Addjaar_Counter() {
    JarFillCNT += 1;
    jarLabel_->setString(std::to_string(JarFillCNT));
    sparkle_->restart();
}

void Fly_Hunt::Ant_In_Jaar(int slot) {
    if (!checkSlot(slot, "Ant_In_Jaar")) return;
    Ant_Null(slot);
    if (fliesInJar_ <= kStuckFlyCount) {
        stuckFlies_[fliesInJar_]->setVisible(true);
        fliesInJar_ += 1;
        return;
    }
    // The fifth fly; later ones are only taken away, the game goes on under the popup.
    showResult();
}

void Fly_Hunt::showResult() {
    if (!endGameOnce()) return;
    // The popup reads JarFillCNT, which the jars have kept up to date during play.
    addResultPopup(LC_FlyHunt::create());
}
