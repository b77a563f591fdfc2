// Bee farming: the build (meadow, HUD, hives, flowers, bees), the start of the cycles, the touch
// handlers. The cycles themselves live in BeeFarmingFlowers.cpp,
// BeeFarmingBees.cpp and BeeFarmingHive.cpp.
#include "games/bee_farming/BeeFarming.h"

#include "common/Animations.h"
#include "common/Layout.h"
#include "common/SaveKeys.h"
#include "common/Session.h"
#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressBar.h"
#include "engine/Sprite.h"
#include "games/bee_farming/BeeFarmingSession.h"
#include "games/bee_farming/TutorialHand.h"

#include <string>

using namespace engine;
using namespace bee_farming;

namespace {

/// A HUD counter: the game font at size 30 in the HUD colour, placed unscaled inside its parent.
std::shared_ptr<Label> makeCounter(const std::string& text, Vec2 at) {
    auto label = Label::createWithTTF(text, kGameFont, kHudFontSize);
    label->setTextColor(kHudColor);
    label->setPosition(at);
    return label;
}

/// A bar-type timer that fills from the bottom, full, centred in its back.
std::shared_ptr<ProgressBar> makeTimer(const std::string& picture, Sprite& back) {
    auto timer = ProgressBar::createBar(picture, {0, 0}, {0, 1}, 100);
    timer->setPosition(back.contentSize().width / 2, back.contentSize().height / 2);
    return timer;
}

}  // namespace

std::shared_ptr<Scene> BeeFarming::createScene() { return createSceneWith<BeeFarming>(); }

// The build runs in a fixed order: the counters must be set before addHandAndHud prints them, and
// the cycles must start last, because sendRandomBee and its like use the sprite arrays without
// null checks.
bool BeeFarming::init() {
    honeyCount_ = 0;
    livesLeft_ = kStartLives;
    isDrawing_ = false;
    drawingBee_ = 0;
    session().honeyScore = 0;

    addHandAndHud();
    addHives();
    addFlowers();
    addBees();
    startCycles();
    return true;
}

void BeeFarming::addHandAndHud() {
    auto hand = TutorialHand::create();
    // Without a hand hand_ stays null and the game goes on, so code that uses it has to test it
    // first, as onTouchBegan does.
    if (hand) {
        hand_ = hand.get();
        beeFarmingSession().tutorialHand = hand_;
        addChild(hand, kOverlayZ);
    } else {
        log("BeeFarming: the tutorial hand could not be built; playing without it");
    }

    auto background = Sprite::create("ZQ_BF_Bg.png");
    background->setPosition(winCenter());
    background->setScale(designScaleX(), designScaleY());
    addChild(background);
    background_ = background.get();

    addPauseButton(kPauseButtonZ);

    auto panel = spriteAt("ZQ_CM_HoneyPanal.png", kHoneyPanelPos, narrowScale());
    auto honey = makeCounter(std::to_string(honeyCount_), kCounterLabelPos);
    honeyLabel_ = honey.get();
    panel->addChild(honey);
    addChild(panel);
    honeyPanel_ = panel.get();

    auto icon = spriteAt("ZQ_CM_HoneyBee.png", kBeeIconPos, narrowScale());
    auto lives = makeCounter(std::to_string(livesLeft_), kCounterLabelPos);
    livesLabel_ = lives.get();
    icon->addChild(lives);
    addChild(icon);
    beeIcon_ = icon.get();
    const Vec2 s1 = narrowScale();
    icon->runAction(livesIconBeat(s1));

    auto upgrade = spriteAt("UHN_AddHoneyBtn.png", kUpgradeButtonPos, narrowScale());
    auto price = makeCounter(std::to_string(kHiveUpgradePrice), kPriceLabelPos);
    priceLabel_ = price.get();
    upgrade->addChild(price);
    addChild(upgrade);
    upgradeButton_ = upgrade.get();
}

void BeeFarming::addHives() {
    const Vec2 s0 = plainScale();
    const Vec2 target = s0 * kHiveTargetScale;
    auto add = [this](std::shared_ptr<Sprite> sprite) {
        // The raw pointer is read before the move, since the shared pointer may be empty
        // afterwards. The layer then owns the sprite, and the member is only a view of it.
        Sprite* raw = sprite.get();
        addChild(std::move(sprite));
        return raw;
    };
    hive1Shadow_ = add(spriteAt("ZQ_BF_Hiv_shadow.png", kHive1ShadowPos, s0));
    hive1Honey_ = add(spriteAt("ZQ_BF_Hiv_Honey.png", kHive1HoneyPos, s0));
    hive1HoneyTop_ = add(spriteAt("ZQ_BF_Hiv_HoneyUpper.png", kHive1HoneyPos, s0));
    hiveTarget1_ = add(spriteAt("CloseSelected.png", kHiveTarget1Pos, target));
    hiveTarget1_->setVisible(false);

    // The second hive waits off screen until it is bought (showSecondHive).
    hive2Shadow_ = add(spriteAt("ZQ_BF_Hiv_shadow_2.png", kParked, s0));
    hive2Honey_ = add(spriteAt("ZQ_BF_Hiv_Honey_2.png", kParked, s0));
    hive2HoneyTop_ = add(spriteAt("ZQ_BF_Hiv_HoneyUpper_2.png", kParked, s0));
    // extendTrail tests both targets without asking whether the second hive was bought, so this
    // one must exist from the start; parked off screen, it is out of the finger's reach.
    hiveTarget2_ = add(spriteAt("CloseSelected.png", kParked, target));
    hiveTarget2_->setVisible(false);
}

void BeeFarming::addFlowers() {
    // Indices start at 1 to match the picture names (flower 3 loads ZQ_BF_Flower_3_1.png); slot 0
    // of each array stays null.
    for (int i = 1; i <= kFlowers; ++i) {
        auto flower = spriteAt("ZQ_BF_Flower_" + std::to_string(i) + "_1.png", flowerPos[i], narrowScale());
        flower->setTag(1);

        auto back = Sprite::create("ZQ_BF_Flower_Progressback.png");
        back->setPosition(flowerTimerPos[i].x * designScaleX(), flowerTimerPos[i].y * designScaleY());
        // This visibility is also a game state: extendTrail lets a trail end on a flower only
        // while its timer back shows.
        back->setVisible(false);
        auto timer = makeTimer("ZQ_BF_Flower_progress.png", *back);
        flowerTimer_[i] = timer.get();
        back->addChild(timer);
        flowerTimerBack_[i] = back.get();
        flower->addChild(back);
        flowerSprite_[i] = flower.get();
        addChild(flower);

        // The hit box is a child of the layer, not of the flower, so scaling the flower leaves the
        // touch area unchanged.
        auto hitBox = spriteAt("ZQ_Flower_Dummy.png", flowerPos[i], plainScale());
        hitBox->setVisible(false);
        flowerHitBox_[i] = hitBox.get();
        addChild(hitBox);

        auto shine = ParticleSystem::create("sunshine.plist");
        shine->setPosition(designPoint(flowerPos[i].x, flowerPos[i].y));
        shine->stop();
        flowerShine_[i] = shine.get();
        addChild(shine);
    }
}

void BeeFarming::addBees() {
    for (int k = 1; k <= kBees; ++k) {
        // Touches test every bee's box, hidden or not; parking keeps a slot that has not spawned
        // away from the finger.
        auto bee = spriteAt("ZQ_BF_bee_1_1.png", kParked, narrowScale());
        bee->setTag(0);
        bee->setName("Stop");
        // Hidden means free: sendRandomBee spawns only into a slot whose sprite is invisible.
        bee->setVisible(false);

        auto back = Sprite::create("ZQ_BF_Bee_progressback.png");
        // Measured in the bee's own unscaled units, 20 right of its middle and 10 above its top:
        // for a picture of 100 by 80 that is (70, 90).
        back->setPosition(20 + bee->contentSize().width / 2, bee->contentSize().height + 10);
        auto timer = makeTimer("ZQ_BF_Bee_progress.png", *back);
        beeTimer_[k] = timer.get();
        back->addChild(timer);
        beeTimerBack_[k] = back.get();
        bee->addChild(back);
        beeSprite_[k] = bee.get();
        addChild(bee);
        // With -1 the first dot gets index 0, equal to the bee's tag, so moveBeeOnPath finds
        // nothing ahead (0 < 0 fails). The second dot raises the end to 1, and the bee flies to
        // it.
        trailEnd_[k] = -1;
    }
}

void BeeFarming::startCycles() {
    scheduleEveryFrame("showSecondHive", [this](float) { showSecondHive(); });
    showSecondHive();
    flowerComeCycle();
    // All slots are still hidden here, so this first call spawns a bee whichever slot it draws.
    sendRandomBee();
    // Already pending for 5 s at this point; a pending one-shot keeps its time, so this asks for nothing new.
    scheduleOnce("sendRandomBee", kBeeRetrySeconds, [this] { sendRandomBee(); });
    scheduleFirstPlayCheck(kInstructionDelay);
    // Has to follow the first flower and bee, because the hand glides between the newest of each.
    if (!settings().getBool(savekeys::kBeeFarmFirst)) showTutorial();
    finishBuild();
}

bool BeeFarming::checkFlower(int i, const char* operation) {
    if (validFlower(i)) return true;
    log("BeeFarming::%s: no flower %d", operation, i);
    return false;
}

bool BeeFarming::checkBee(int k, const char* operation) {
    // Slot 0 is refused as well as anything above kBees: checkBee(11, "flyBee") logs
    // "BeeFarming::flyBee: no bee 11", and the caller returns before indexing.
    if (validBee(k)) return true;
    log("BeeFarming::%s: no bee %d", operation, k);
    return false;
}

const std::deque<Sprite*>& BeeFarming::trailDots(int k) const {
    static const std::deque<Sprite*> none;
    // The result refers to the live list, which changes as dots are drawn or flown past; a bad
    // index gets a shared empty list, so the reference is valid either way.
    return validBee(k) ? trailDots_[k] : none;
}

// --- touches --------------------------------------------------------------------------------

bool BeeFarming::onTouchBegan(const Touch& touch) {
    recordTouch(touch);
    const Vec2 p = touchPoint();
    // Tested once, before the loop, so the flag startTrail sets does not stop later bees: with
    // bees 3 and 7 under the finger both are reset and 7 is drawn for.
    if (!isDrawing_) {
        // Every bee under the finger is taken in turn (overlapping bees are all reset); the last wins.
        for (int k = 1; k <= kBees; ++k) {
            if (!beeSprite_[k]->boundingBox().containsPoint(p)) continue;
            startTrail(k);
            if (hand_) hand_->hideHand();
        }
    }
    pressButtons(p);
    return true;
}

void BeeFarming::onTouchMoved(const Touch& touch) {
    recordTouch(touch);
    const Vec2 p = touchPoint();
    // isDrawing_ must be tested first: drawingBee_ is 0 until the first trail, and slot 0 holds no
    // sprite.
    if (isDrawing_ && beeSprite_[drawingBee_]->opacity() == kSteerableOpacity && p.y > kTrailFloorY) {
        extendTrail(p);
        return;
    }
    for (int k = 1; k <= kBees; ++k) {
        Sprite* bee = beeSprite_[k];
        // Also reached when extendTrail has ended a trail with the finger still down, so one drag
        // can go on to another bee. Here the lowest index wins: of bees 3 and 7, bee 3.
        if (bee->opacity() == kSteerableOpacity && bee->boundingBox().containsPoint(p)) {
            startTrail(k);
            break;
        }
    }
}

void BeeFarming::onTouchEnded(const Touch& touch) {
    recordTouch(touch);
    // Only the drawing stops. The dots stay, and a bee already flying goes on, since each step of
    // moveBeeOnPath calls the next.
    isDrawing_ = false;
}
