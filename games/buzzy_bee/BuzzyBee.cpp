// Buzzy bee: the factories, the build (pond, HUD, clouds, logs, points, bee) and the start of the
// point cycle. The flight lives in BuzzyBeeLogs.cpp, the taps and the end of the run in
// BuzzyBeeFlight.cpp.
#include "games/buzzy_bee/BuzzyBee.h"

#include "common/Animations.h"
#include "common/Layout.h"
#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"

#include <string>

using namespace engine;
using namespace buzzy_bee;

namespace {

/// A sprite at the uniform scale designScale.
std::shared_ptr<Sprite> makeUniform(const std::string& picture, Vec2 designPos) {
    const float s = designScale();
    return spriteAt(picture, designPos, {s, s});
}

}  // namespace

std::shared_ptr<BuzzyBee> BuzzyBee::create() { return createLayer<BuzzyBee>(); }

std::shared_ptr<Scene> BuzzyBee::createScene() { return sceneOf(create()); }

bool BuzzyBee::init() {
    beePoints_ = 0;
    logSpeed_ = kLogSpeed;

    addBackgroundAndHud();
    addClouds();
    addLogsAndPoints();
    addBee();

    placeBeePoint();
    schedule("placeBeePoint", kGenerateSeconds, [this](float) { placeBeePoint(); });
    scheduleFirstPlayCheck(kInstructionDelay);
    if (!instructionsSeen()) showGestureHand();
    // The logs stand still until the first tap schedules moveLogs.
    finishBuild();
    return true;
}

void BuzzyBee::addBackgroundAndHud() {
    auto background = spriteAt("QV_BB_BG.png", kScreenCentre, plainScale());
    background_ = background.get();
    addChild(background, 0);

    // Reeds and leaves along the edges, drawn over the logs and the bee.
    auto front = spriteAt("QV_BB_Front_BG.png", kScreenCentre, plainScale());
    frontBackground_ = front.get();
    addChild(front, kFrontZ);

    addPauseButton(kPauseButtonZ);

    auto panel = spriteAt("ZQ_CM_HoneyPanal.png", kPointsPanelPos, narrowScale());
    auto label = Label::createWithTTF(std::to_string(beePoints_), kGameFont, kPointsFontSize);
    label->setTextColor(kTextColour);
    label->setPosition(kPointsLabelPos);
    pointsLabel_ = label.get();
    panel->addChild(label);
    pointsPanel_ = panel.get();
    addChild(panel, kPanelZ);
}

void BuzzyBee::addClouds() {
    const float s = designScale();
    for (int i = 0; i < kClouds; ++i) {
        const Cloud& c = clouds[i];
        auto cloud = makeUniform(c.picture, {kCloudStartX, c.y});
        cloud->runAction(repeatForever(
            sequence({scaleTo(kCloudPulseSeconds, s * kCloudPulse), scaleTo(kCloudPulseSeconds, s)})));
        cloud->runAction(repeatForever(sequence({delayTime(c.waitBefore),
                                                 moveTo(kCloudDriftSeconds, designPoint(kCloudEndX, c.y)),
                                                 place(designPoint(kCloudStartX, c.y)), delayTime(c.waitAfter)})));
        clouds_[i] = cloud.get();
        addChild(cloud, 0);
    }
}

void BuzzyBee::addLogsAndPoints() {
    for (int i = 0; i < kPairs; ++i) {
        const float x = kFirstLogX + kLogSpacing * static_cast<float>(i);
        auto top = makeUniform("ZQ_BB_Top_hurdle.png", {x, topLogY[i]});
        top->setVisible(!topLogHidden[i]);
        topLogs_[i] = top.get();
        addChild(top, 0);

        auto bottom = makeUniform("ZQ_BB_Bottom_hurdle.png", {x, bottomLogY[i]});
        bottom->setVisible(!bottomLogHidden[i]);
        bottomLogs_[i] = bottom.get();
        addChild(bottom, 0);
    }
    for (int i = 0; i < kPairs; ++i) {
        const float x = kFirstLogX + kLogSpacing * static_cast<float>(i);
        auto point = makeUniform("ZQ_SC_HoneyPoint_1.png", {x, (topLogY[i] + bottomLogY[i]) / 2});
        point->setVisible(i == kFirstShownPoint);
        beePointSprites_[i] = point.get();
        addChild(point, 0);
    }
}

void BuzzyBee::addBee() {
    // The body is never seen (opacity 0): its box is the hit box, a little smaller than the bee.
    auto body = spriteAt("ZQ_BB_CloseSelected.png", kBeeStart, narrowScale());
    body->setOpacity(0);
    body->setTag(kWaiting);

    auto bee = Sprite::create("ZQ_BB_bee_1.png");
    bee->setPosition(body->contentSize().width / 2, body->contentSize().height / 2);
    bee->runAction(wingFlap("ZQ_BB_bee_1.png", "ZQ_BB_bee_2.png", kWingFrameSeconds));
    bee_ = bee.get();
    body->addChild(bee, kBeeInBodyZ);
    beeBody_ = body.get();
    addChild(body, 0);

    auto sparkle = ParticleSystem::create("sunshineNew.plist");
    sparkle->setPosition(kParked);
    sparkle->stop();
    sparkle_ = sparkle.get();
    addChild(sparkle, 0);
}

int BuzzyBee::runState() const { return beeBody_->tag(); }
