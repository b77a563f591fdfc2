// Fly hunt: the build (garden, hive, bottle panel, jar, probe and help), the start of play, the
// first-play help. Flies and bees live in FlyHuntCritters.cpp, the touches in
// FlyHuntTouches.cpp, the honey, the jar and the end of the game in FlyHuntJar.cpp.
#include "games/fly_hunt/FlyHunt.h"

#include "common/Layout.h"
#include "common/Session.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressBar.h"
#include "engine/Sprite.h"

#include <string>

using namespace engine;
using namespace fly_hunt;

std::shared_ptr<Scene> FlyHunt::createScene() { return createSceneWith<FlyHunt>(); }

// Builds the layer in drawing order, then takes one of two routes into play. If the instructions
// were seen, startPlay runs at once. Otherwise the delayed check leads through openInstructions to
// the two help pages, and turnHelpPage calls startPlay after the second.
bool FlyHunt::init() {
    flyCursor_ = 0;
    beeCursor_ = 0;
    fliesInJar_ = 1;
    // Reset before addPanel, which builds the jar label's text from this count.
    session().jarsFilled = 0;

    addGarden();
    addHive();
    addPanel();
    addJar();
    addProbeAndHelp();

    if (instructionsSeen()) {
        startPlay();
    } else {
        scheduleFirstPlayCheck(kInstructionDelay);
    }
    finishBuild();
    return true;
}

// The background goes in first, so later children at the same z-order are drawn over it.
void FlyHunt::addGarden() {
    auto background = Sprite::create("ZQ_FH_BG.png");
    background->setPosition(winCenter());
    background->setScale(designScaleX(), designScaleY());
    background_ = background.get();
    addChild(background);

    addPauseButton(kTopZ);
}

void FlyHunt::addHive() {
    // The drop hangs between the two halves of the hive, so it seems to drip from inside it.
    auto back = spriteAt("ZQ_FH_HiveBack.png", kHivePos, narrowScale());
    hiveBack_ = back.get();
    addChild(back);
    auto drop = spriteAt("ZQ_FH_Honey_Drop.png", kHoneyDropPos, narrowScale());
    honeyDrop_ = drop.get();
    addChild(drop);
    auto front = spriteAt("ZQ_FH_HiveFront.png", kHivePos, narrowScale());
    hiveFront_ = front.get();
    addChild(front);

    // Never drawn: only its box matters, as the target for a held bee. The last argument of
    // addChild below starts its tag at 0, the count of deliveries since the last drop.
    auto zone = spriteAt("ZQ_FH_Dummy.png", kHiveZonePos, plainScale());
    zone->setVisible(false);
    hiveZone_ = zone.get();
    addChild(zone, kZoneZ, 0);
}

void FlyHunt::addPanel() {
    auto panel = spriteAt("ZQ_CM_BottlePanal.png", kBottlePanelPos, narrowScale());
    auto label = Label::createWithTTF(std::to_string(session().jarsFilled), kGameFont, kLabelFontSize);
    label->setTextColor(kLabelColour);
    label->setPosition(kJarLabelPos);
    jarLabel_ = label.get();
    panel->addChild(label);
    bottlePanel_ = panel.get();
    addChild(panel, kPanelZ);

    auto sparkle = ParticleSystem::create("sunshineNew.plist");
    sparkle->setPosition(designPoint(kBottlePanelPos.x, kBottlePanelPos.y));
    // Stays quiet until countJar needs it.
    sparkle->stop();
    sparkle_ = sparkle.get();
    addChild(sparkle, kTopZ);
}

// The honey, the back and the stuck flies are children of the jar, so their positions are in the
// jar's own space and they travel with it when it flies to the panel.
void FlyHunt::addJar() {
    auto jar = spriteAt("ZQ_FH_JarFront.png", kJarPos, narrowScale());
    // The honey, the jar's back and the stuck flies are drawn beneath the see-through front.
    auto bar = ProgressBar::createBar("ZQ_FH_Jar_Honey.png", {0, 0}, {0, 1}, 0);
    bar->setPosition(kHoneyBarPos);
    honeyBar_ = bar.get();
    jar->addChild(bar, kInJarZ);

    auto top = Sprite::create("ZQ_FH_JarTop.png");
    top->setPosition(jar->contentSize().width / 2, jar->contentSize().height / 2);
    jarBack_ = top.get();
    jar->addChild(top, kJarBackZ);

    // Numbered from 1 to match stuckFly(n): the array has one extra entry, and entry 0 stays null.
    for (int n = 1; n <= kStuckFlyCount; ++n) {
        auto fly = Sprite::create("ZQ_FH_ant_2.png");
        fly->setPosition(stuckFlyPos[n]);
        fly->setVisible(false);
        stuckFlies_[n] = fly.get();
        jar->addChild(fly, kInJarZ);
    }
    jar_ = jar.get();
    addChild(jar);
}

void FlyHunt::addProbeAndHelp() {
    auto probe = Sprite::create("CloseSelected.png");
    probe->setPosition(kParked);
    // Both factors start from designScaleX, so the box keeps the proportion set by spriteScaleX
    // whatever the screen's height.
    probe->setScale(designScaleX(), designScaleX() * session().spriteScaleX);
    probe->setVisible(false);
    probe_ = probe.get();
    addChild(probe, kHelpZ);

    auto dim = Sprite::create("FH_HP_Black_1.png");
    dim->setPosition(winCenter());
    dim->setScale(designScaleX(), designScaleY());
    dim->setVisible(false);
    helpDim_ = dim.get();
    // Tag 1 means help page 1; turnHelpPage reads it to choose between the next page and the start
    // of play.
    addChild(dim, kHelpZ, 1);

    auto panel = spriteAt("FH_HP_Popup_1.png", kHelpPanelPos1, plainScale());
    panel->setVisible(false);
    helpPanel_ = panel.get();
    addChild(panel, kHelpZ);

    auto next = spriteAt("FH_HP_Next.png", kHelpNextPos1, plainScale());
    next->setVisible(false);
    helpNext_ = next.get();
    addChild(next, kHelpZ);
}

// sendFlies only schedules the first fly, while sendBee launches a bee immediately.
void FlyHunt::startPlay() {
    sendFlies();
    sendBee();
    scheduleEveryFrame("moveBees", [this](float) { moveBees(); });
}

void FlyHunt::openInstructions() {
    if (!pushInstructionsUnlessSeen()) return;
    // Shown now, under the instructions: once they close, help page 1 is what the player sees.
    helpDim_->setVisible(true);
    helpPanel_->setVisible(true);
    helpNext_->setVisible(true);
    turnHelpPageLater();
}

// Shares turnHelpPage with the timer, so a tap and a timeout have the same effect.
void FlyHunt::pressHelpNext() {
    playTapSound();
    turnHelpPage();
}

void FlyHunt::turnHelpPageLater() {
    // Counted in game time: it waits while the instructions cover the help.
    unschedule("HelpPageTurn");
    scheduleOnce("HelpPageTurn", kHelpPageSeconds, [this] { turnHelpPage(); });
}

// Call only while the help is shown: the tag stays 2 afterwards, so a further call would start
// play again.
void FlyHunt::turnHelpPage() {
    // Drops the pending automatic turn. Without this, a tap on page 2 would leave the timer
    // running, and it would start play a second time.
    unschedule("HelpPageTurn");
    helpDim_->setPicture("FH_HP_Black_2.png");
    helpPanel_->setPicture("FH_HP_Popup_2.png");
    helpPanel_->setPosition(designPoint(kHelpPanelPos2.x, kHelpPanelPos2.y));
    helpNext_->setPosition(designPoint(kHelpNextPos2.x, kHelpNextPos2.y));
    // First call: tag 1 becomes 2, the timer restarts and page 2 stays up. Second call: tag is 2,
    // so the help hides and play starts.
    if (helpDim_->tag() == 1) {
        helpDim_->setTag(2);
        turnHelpPageLater();
        return;
    }
    helpDim_->setVisible(false);
    helpPanel_->setVisible(false);
    helpNext_->setVisible(false);
    startPlay();
}

// Slots 0 to 50 pass silently; -1 or 51 is logged with the caller's operation name, and the false
// result tells the caller to stop before indexing a table.
bool FlyHunt::checkSlot(int i, const char* operation) {
    if (validSlot(i)) return true;
    log("FlyHunt::%s: no slot %d", operation, i);
    return false;
}
