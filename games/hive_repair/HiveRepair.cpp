// HiveRepair: the build of the scene, the touch flow, this game's tap sound, the honey drips and
// the flying bee. The wall, the conveyor, the fit test and the clock live in their own files.
#include "games/hive_repair/HiveRepair.h"

#include "common/Animations.h"
#include "common/Layout.h"
#include "common/Session.h"
#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "games/hive_repair/HiveRepairSession.h"

#include <string>

using namespace engine;
using namespace hive_repair;

namespace {

// Centre of the 1024 x 768 design; the hive sprite is placed here as well as the background.
constexpr Vec2 kBackgroundAt{512, 384};
constexpr Vec2 kClockPanelAt{60, 749};
/// On the compact layout the clock panel sits this much further left.
constexpr float kClockPanelCompactShift = 12.0f;
constexpr Vec2 kClockLabelAt{53, 21};  // in the panel's own coordinates
constexpr float kClockFontSize = 25.0f;
constexpr Color3B kClockColour{230, 158, 34};
constexpr std::array<Vec2, 3> kHoneyDropsAt{{{305, 346}, {558, 343}, {973, 379}}};
// Both ends lie well outside the 1024-wide design, so the bee turns round off screen. The 2000
// units between them in 10 s make 200 units a second, and 20 s for a full round.
constexpr Vec2 kBeeStart{1500, 597};
constexpr Vec2 kBeeLeftEnd{-500, 597};
constexpr float kBeeCrossSeconds = 10.0f;
constexpr float kFrameSeconds = 0.1f;
// Ten frames of 0.1 s make a drip of about 1 s, which is over before the next starts 5 s later,
// even when the same drop is picked twice running.
constexpr int kHoneyDripFrames = 10;
constexpr float kHoneyDripEvery = 5.0f;
constexpr float kInstructionAfter = 0.5f;
constexpr int kPanelZ = 10;

}  // namespace

std::shared_ptr<Scene> HiveRepair::createScene() { return createSceneWith<HiveRepair>(); }

void HiveRepair::stateValues(const GameEntry::ValueWriter& write) { write("hiveShape", hiveRepairSession().shape); }

bool HiveRepair::init() {
    addBackgroundAndPanels();
    addHoneyDropsAndHive();
    addBee();
    addWall();
    addConveyor();
    addProbes();

    dropBlock();
    schedule("dripHoney", kHoneyDripEvery, [this](float) { dripHoney(); });
    schedule("countTime", 1.0f, [this](float) { countTime(); });
    scheduleFirstPlayCheck(kInstructionAfter);
    if (!instructionsSeen()) showGestureHand();
    finishBuild();
    return true;
}

void HiveRepair::addBackgroundAndPanels() {
    auto background = Sprite::create("ZQ_RH_BG.png");
    background->setPosition(designPoint(kBackgroundAt.x, kBackgroundAt.y));
    background->setScale(designScaleX(), designScaleY());
    // The member is a plain pointer: the layer keeps the sprite alive once it is added, while the
    // local shared pointer ends with this function.
    background_ = background.get();
    addChild(background, 0);

    addPauseButton(kPanelZ);

    auto panel = Sprite::create("ZQ_RH_TimerPanal.png");
    panel->setPosition(designPoint(kClockPanelAt.x, kClockPanelAt.y));
    panel->setScale(designScaleX() * session().spriteScaleX, designScaleY());
    if (session().compactLayout) panel->setPositionX(panel->position().x - kClockPanelCompactShift);
    clockPanel_ = panel.get();
    addChild(panel, kPanelZ);

    auto label = Label::createWithTTF("00:00:00", kGameFont, kClockFontSize);
    label->setTextColor(kClockColour);
    // No designPoint here: as a child of the panel the label follows the panel's position and
    // scale, the compact shift included.
    label->setPosition(kClockLabelAt);
    clockLabel_ = label.get();
    clockPanel_->addChild(label);
}

// honeyDrops_ needs exactly as many entries as kHoneyDropsAt: a shorter array would be overrun
// here, and a longer one would leave entries without a sprite for dripHoney to pick.
void HiveRepair::addHoneyDropsAndHive() {
    for (size_t i = 0; i < kHoneyDropsAt.size(); ++i) {
        auto drop = Sprite::create("ZQ_RH_Honey_1.png");
        drop->setPosition(designPoint(kHoneyDropsAt[i].x, kHoneyDropsAt[i].y));
        drop->setScale(designScaleX(), designScaleY());
        drop->setVisible(false);
        honeyDrops_[i] = drop.get();
        addChild(drop, 0);
    }

    auto hive = Sprite::create("ZQ_RV_hive.png");
    hive->setPosition(designPoint(kBackgroundAt.x, kBackgroundAt.y));
    hive->setScale(designScaleX(), designScaleY());
    hive_ = hive.get();
    addChild(hive, 0);
}

void HiveRepair::addBee() {
    auto bee = Sprite::create("ZQ_RH_bee_1.png");
    bee->setPosition(designPoint(kBeeStart.x, kBeeStart.y));
    bee->setScale(designScaleX(), designScaleY());
    bee_ = bee.get();
    addChild(bee, 0);
    // Across the screen to the left, turn round, back to the right, for ever; wings beating.
    bee_->runAction(repeatForever(sequence({flipX(false), moveTo(kBeeCrossSeconds, designPoint(kBeeLeftEnd.x, kBeeLeftEnd.y)),
                                            flipX(true), moveTo(kBeeCrossSeconds, designPoint(kBeeStart.x, kBeeStart.y))})));
    // Runs beside the flight as an action of its own, so the wings keep their 0.1 s beat whichever
    // way the bee is going.
    bee_->runAction(wingFlap("ZQ_RH_bee_2.png", "ZQ_RH_bee_1.png", kFrameSeconds));
}

// Probes start parked and invisible; the picture gives them their size, reduced or enlarged by
// kProbeScale. placeProbes moves them when a held block is dragged, so they must exist before the
// first drag.
void HiveRepair::addProbes() {
    for (auto& probe : probes_) {
        auto sprite = Sprite::create("ZQ_RH_HonyDie_2.png");
        sprite->setPosition(kParked);
        sprite->setScale(kProbeScale * designScaleX(), kProbeScale * designScaleY());
        sprite->setVisible(false);
        probe = sprite.get();
        addChild(sprite, 0);
    }
}

void HiveRepair::playTapSound() { engine::audio().playEffect("PickHoneyDie.mp3", false, 1.0f, 0.0f, 1.0f); }

bool HiveRepair::onTouchBegan(const Touch& touch) {
    // The base class goes first because it stores the touch that touchPoint() returns below.
    ScreenLayer::onTouchBegan(touch);
    const Vec2 point = touchPoint();
    if (!holding_) {
        // Blocks count from 1, not 0. Where boxes overlap the lowest number wins, and the break
        // keeps one touch from picking up two. While a block is held the whole search is skipped,
        // so another touch cannot replace it.
        for (int k = 1; k <= kBlockCount; ++k) {
            // A placed block waits hidden on the conveyor and can be taken again.
            if (block(k)->boundingBox().containsPoint(point)) {
                pickUp(k);
                break;
            }
        }
    }
    if (isOnPauseButton(point)) pressPause();
    return true;
}

void HiveRepair::onTouchMoved(const Touch& touch) {
    ScreenLayer::onTouchMoved(touch);
    // heldBlock_ is used only while holding_ is set; a drag that began on no block ends here.
    if (!holding_) return;
    placeProbes(touchPoint());
    // The block is set on the finger itself, not moved by the finger's travel, so the point where
    // it was grabbed makes no difference.
    block(heldBlock_)->setPosition(touchPoint());
}

void HiveRepair::dripHoney() {
    std::vector<std::string> frames;
    frames.reserve(kHoneyDripFrames);
    for (int i = 1; i <= kHoneyDripFrames; ++i) frames.push_back("ZQ_RH_Honey_" + std::to_string(i) + ".png");
    // The remainder keeps the index within the array: with three drops, a random 7 gives 1, the
    // drop at x 558.
    Sprite* drop = honeyDrops_[engine::random().next() % honeyDrops_.size()];
    drop->runAction(sequence({show(), animate(Animation::of(std::move(frames), kFrameSeconds)), hide()}));
}
