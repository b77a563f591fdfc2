// Fly hunt, the jar: honey drops falling from the hive, the honey level, full jars flying to the
// bottle panel, the flies that stick to the jar and the fifth one that ends the game.
#include "games/fly_hunt/FlyHunt.h"

#include "common/Layout.h"
#include "common/Session.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressBar.h"
#include "engine/Sprite.h"
#include "games/fly_hunt/FlyHuntResult.h"

#include <string>

using namespace engine;
using namespace fly_hunt;

void FlyHunt::dropHoney() {
    // A drop already falling starts again from the top; its cut fall never reaches the jar.
    honeyDrop_->stopAllActions();
    honeyDrop_->setPosition(designPoint(kDropTop.x, kDropTop.y));
    honeyDrop_->setVisible(true);
    honeyDrop_->runAction(sequence({moveTo(kDropSeconds, designPoint(kDropBottom.x, kDropBottom.y)), hide(),
                                    callFunc([this] { fillHoneyBar(); })}));
}

void FlyHunt::fillHoneyBar() {
    const float from = honeyBar_->percentage();
    honeyBar_->runAction(
        sequence({progressFromTo(kFillSeconds, from, from + kDropPercent), callFunc([this] { checkJarFull(); })}));
}

void FlyHunt::checkJarFull() {
    if (honeyBar_->percentage() < 100) return;
    honeyBar_->setPercentage(0);
    auto full = Sprite::create("ZQ_FH_JarFull.png");
    full->setPosition(jar_->position());
    // Counted only when it lands in the panel: a jar still flying at the end is not in the score.
    full->runAction(sequence({spawn({moveTo(kJarFlightSeconds, bottlePanel_->position()), scaleTo(kJarFlightSeconds, 0)}),
                              callFunc([this] { countJar(); }), removeSelf()}));
    addChild(std::move(full), kTopZ);
}

void FlyHunt::countJar() {
    session().jarsFilled += 1;
    jarLabel_->setString(std::to_string(session().jarsFilled));
    sparkle_->restart();
}

void FlyHunt::flyIntoJar(int slot) {
    if (!checkSlot(slot, "flyIntoJar")) return;
    parkFly(slot);
    if (fliesInJar_ <= kStuckFlyCount) {
        stuckFlies_[fliesInJar_]->setVisible(true);
        fliesInJar_ += 1;
        return;
    }
    // The fifth fly; later ones are only taken away, the game goes on under the popup.
    showResult();
}

void FlyHunt::showResult() {
    if (!endGameOnce()) return;
    // The popup reads jarsFilled, which the jars have kept up to date during play.
    addResultPopup(FlyHuntResult::create());
}
