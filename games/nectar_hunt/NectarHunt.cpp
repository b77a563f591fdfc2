// Nectar hunt: the build (garden pages, flowers, HUD, bee, timer, bird, countdown and the
// first-play overlay), the start of play, the overlay's pages and the touch handlers. The
// scrolling garden, the bird and the timer live in their own files.
#include "games/nectar_hunt/NectarHunt.h"

#include "common/Animations.h"
#include "common/Layout.h"
#include "common/Session.h"
#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressBar.h"
#include "engine/Sprite.h"

#include <iterator>
#include <string>
#include <vector>

using namespace engine;
using namespace nectar_hunt;

namespace {

/// A sprite at a window position (the pages and the overlay are centred on the window).
std::shared_ptr<Sprite> spriteOnWindow(const std::string& picture, Vec2 at, Vec2 scale) {
    auto sprite = Sprite::create(picture);
    sprite->setPosition(at);
    sprite->setScale(scale.x, scale.y);
    return sprite;
}

/// A HUD counter: the game font at size 30 in the game's yellow, placed unscaled inside its icon.
std::shared_ptr<Label> makeCounter(int value) {
    auto label = Label::createWithTTF(std::to_string(value), kGameFont, kHudFontSize);
    label->setTextColor(kTextColor);
    label->setPosition(kCounterLabelPos);
    return label;
}

/// The picture names of a table, in order.
template <size_t N>
std::vector<std::string> pictureList(const char* const (&names)[N]) {
    // Taking the array by reference keeps its length N, which std::end needs; a plain pointer
    // would lose it.
    return {std::begin(names), std::end(names)};
}

Vec2 contentCentre(const Node& node) { return {node.contentSize().width / 2, node.contentSize().height / 2}; }

}  // namespace

std::shared_ptr<NectarHunt> NectarHunt::create() { return createLayer<NectarHunt>(); }

std::shared_ptr<Scene> NectarHunt::createScene() { return sceneOf(create()); }

bool NectarHunt::init() {
    scrollStep_ = kScrollStep;
    // The session outlives this layer, so the score of an earlier game is cleared here, before
    // addHudAndBee copies it into the honey counter. The lives must also be set before that step.
    session().honeyScore = 0;
    isScrolling_ = false;
    livesLeft_ = kStartLives;
    birdClimb_ = kBirdClimbScrollingDown;

    // The order of these steps is also the drawing order for nodes added without a z-order: pages
    // first, then flowers, bee and bird above them.
    addPagesAndPause();
    addFlowers();
    addHudAndBee();
    addTimerAndBird();
    addCountdownAndOverlay();

    // Play begins by one of two ways: at once here, or after the first-play check, when the
    // overlay's last page turn calls startPlay.
    if (instructionsSeen()) {
        startPlay();
    } else {
        scheduleFirstPlayCheck(kInstructionAfter);
    }
    finishBuild();
    return true;
}

void NectarHunt::addPagesAndPause() {
    for (int p = 1; p <= kPages; ++p) {
        auto page = spriteOnWindow(kPagePictures[p], {winCenter().x, kPageStartY[p]}, plainScale());
        // The layer holds the page once it is added; the array keeps a plain pointer for later
        // use. Slot 0 stays empty because pages count from 1.
        pageSprite_[p] = page.get();
        addChild(page);
    }
    // A starting value only: onTouchMoved writes the real direction before it schedules the first
    // scrollGarden.
    pageSprite_[1]->setName("Up");

    addPauseButton(kButtonZ);
}

void NectarHunt::addFlowers() {
    for (int n = 1; n <= kFlowers; ++n) {
        // Kept without the page's offset, because scrollFlowers adds the page's current height to
        // it when a flower wraps.
        flowerPos_[n] = designPoint(kFlowerPos[n].x, kFlowerPos[n].y);
        // The remainder starts at 0, so 1 is added to match the picture numbers. With seven kinds,
        // a random 9 leaves 2 and gives picture 3. The tag keeps this number for the opening and
        // closing frames.
        const int kind = static_cast<int>(engine::random().next() % kFlowerKinds) + 1;
        auto flower = Sprite::create("ZQ_BF_Flower_" + std::to_string(kind) + "_1.png");
        // At scale 0 the flower can't be seen until openFlowerAnimation grows it, and the name
        // "Close" keeps collectNectar from counting it.
        flower->setScale(0);
        flower->setTag(kind);
        flower->setName("Close");

        auto marker = Sprite::create(kHoneyPointFrames[0]);
        marker->setPosition(contentCentre(*flower));
        marker->setVisible(false);
        // This loop runs from the start, even while the marker is hidden, so showing the marker is
        // enough. openFlowerAnimation adds its waits to the same marker; stopping all the marker's
        // actions would end this loop too.
        marker->runAction(repeatForever(
            animate(Animation::of(pictureList(kHoneyPointFrames), kHoneyPointFrameSeconds))));
        honeyPoint_[n] = marker.get();
        flower->addChild(marker);

        flower->setPosition(flowerPos_[n].x, flowerPos_[n].y + kPageFlowerOffset[pageOfFlower(n)]);

        auto shine = ParticleSystem::create("sunshineNew.plist");
        shine->setPosition(contentCentre(*flower));
        // Silent until collectNectar restarts it for a collected flower.
        shine->stop();
        flowerShine_[n] = shine.get();
        flower->addChild(shine);

        flowerSprite_[n] = flower.get();
        addChild(flower);
    }
}

void NectarHunt::addHudAndBee() {
    const Vec2 s1 = narrowScale();
    auto panel = spriteAt("ZQ_CM_HoneyPanal.png", kHoneyPanelPos, s1);
    auto honey = makeCounter(session().honeyScore);
    honeyLabel_ = honey.get();
    panel->addChild(honey);
    honeyPanel_ = panel.get();
    addChild(panel, kHudZ);

    auto icon = spriteAt("ZQ_CM_HoneyLife.png", kLivesIconPos, s1);
    auto lives = makeCounter(livesLeft_);
    livesLabel_ = lives.get();
    icon->addChild(lives);
    icon->runAction(livesIconBeat(s1));
    livesIcon_ = icon.get();
    addChild(icon, kHudZ);

    auto bee = spriteAt("ZQ_BF_bee_1_1.png", kBeeStart, s1);
    bee->runAction(wingFlap("ZQ_BF_bee_1_2.png", "ZQ_BF_bee_1_1.png", kWingFrameSeconds));
    beeSprite_ = bee.get();
    addChild(bee);
}

void NectarHunt::addTimerAndBird() {
    const Vec2 s1 = narrowScale();
    auto back = spriteAt("ZQ_NH_TimerProgress_Back.png", kTimerBackPos, s1);
    // The bar starts full at 100; startTimer takes it to 50, changes its picture, then takes it to
    // 0.
    auto bar = ProgressBar::createBar("ZQ_NH_TimerProgress_Yellow.png", {0, 0}, {0, 1}, 100);
    bar->setPosition(kTimerBarPos);
    timerBar_ = bar.get();
    back->addChild(bar);
    timerBack_ = back.get();
    addChild(back, kButtonZ);

    auto bird = spriteAt(kBirdFrames[0], kBirdParked, s1);
    // With the anchor at the top middle, the bird's position is that of its top edge before
    // rotation, and moveBird compares this height with kBirdTopY.
    bird->setAnchorPoint({0.5f, 1.0f});
    bird->runAction(repeatForever(animate(Animation::of(pictureList(kBirdFrames), kBirdFrameSeconds))));
    birdSprite_ = bird.get();
    addChild(bird);
}

void NectarHunt::addCountdownAndOverlay() {
    // Scale 0 hides the first picture until runCountdown grows it. The sprite still counts as
    // visible, which keeps the bee from being picked up before the countdown hides it.
    auto countdown = spriteAt(kCountdownPictures[0], kCountdownPos, {0, 0});
    countdownSprite_ = countdown.get();
    addChild(countdown, kCountdownZ);

    auto spark = ParticleSystem::create("Tap_on_number_particale.plist");
    spark->setPosition(kParked);
    spark->stop();
    hitSpark_ = spark.get();
    addChild(spark, kSparkZ);

    auto back = spriteOnWindow("blackBg.png", winCenter(), plainScale());
    back->setOpacity(kOverlayOpacity);
    // The tag is the page counter read by turnPage: 1 for the first page, 2 for the second.
    back->setTag(1);
    back->setVisible(false);
    overlayBack_ = back.get();
    addChild(back, kOverlayZ);

    auto picture = spriteOnWindow("NH_Instruction_1.png", winCenter(), plainScale());
    picture->setVisible(false);
    overlayPicture_ = picture.get();
    addChild(picture, kOverlayZ);

    auto next = spriteAt("FH_HP_Next.png", kNextButtonPos, plainScale());
    next->setVisible(false);
    nextButton_ = next.get();
    addChild(next, kOverlayZ);
}

void NectarHunt::startPlay() {
    runCountdown();
    // The flower cycle and the wait for the first bird start together with the countdown, not
    // after it.
    schedule("openFlowerAnimation", kFlowerEvery, [this](float) { openFlowerAnimation(); });
    scheduleOnce("sendBird", kBirdFirstAfter, [this] { sendBird(); });
}

bool NectarHunt::checkFlower(int n, const char* operation) {
    if (validFlower(n)) return true;
    log("NectarHunt::%s: no flower %d", operation, n);
    return false;
}

// --- first play -------------------------------------------------------------------------------

void NectarHunt::openInstructions() {
    if (!pushInstructionsUnlessSeen()) return;
    // All three parts appear together, and turnPage hides them together. The back's visibility is
    // what onTouchBegan tests to know that the overlay is open.
    overlayBack_->setVisible(true);
    overlayPicture_->setVisible(true);
    nextButton_->setVisible(true);
    turnPageLater();
}

void NectarHunt::pressNext() {
    playTapSound();
    turnPage();
}

void NectarHunt::turnPageLater() {
    // Counted in game time: it waits while the instructions cover the overlay.
    unschedule("OverlayPageTurn");
    scheduleOnce("OverlayPageTurn", kOverlayPageSeconds, [this] { turnPage(); });
}

void NectarHunt::turnPage() {
    // A tap may come before the timed turn. Without this, the old timer would still fire and turn
    // the second page too early, or start play a second time after the overlay has closed.
    unschedule("OverlayPageTurn");
    overlayPicture_->setPicture("NH_Instruction_2.png");
    // The first turn finds tag 1, shows page 2 and waits again; the second finds tag 2, closes the
    // overlay and starts play.
    if (overlayBack_->tag() == 1) {
        overlayBack_->setTag(2);
        turnPageLater();
        return;
    }
    overlayBack_->setVisible(false);
    overlayPicture_->setVisible(false);
    nextButton_->setVisible(false);
    startPlay();
}

// --- touches ----------------------------------------------------------------------------------

bool NectarHunt::onTouchBegan(const Touch& touch) {
    recordTouch(touch);
    const Vec2 p = touchPoint();
    // While the overlay is open it takes every touch, so neither the bee nor the pause button
    // reacts.
    if (overlayBack_->isVisible()) {
        if (nextButton_->boundingBox().containsPoint(p)) pressNext();
        return true;
    }
    // With x fixed at 0 in both reference points, their distance measures vertical movement only.
    lastDirPoint_ = {0, p.y};
    // A finger already down when the countdown ends does not pick up the bee; it needs a new
    // touch.
    if (!isDragging_ && beeSprite_->boundingBox().containsPoint(p) && !countdownSprite_->isVisible()) isDragging_ = true;
    if (isOnPauseButton(p)) pressPause();
    return true;
}

void NectarHunt::onTouchMoved(const Touch& touch) {
    recordTouch(touch);
    if (!isDragging_) return;
    const Vec2 p = touchPoint();
    beeSprite_->setPosition(p);
    // Only the first side crossed is corrected: a corner beyond x 992 and y 632 keeps its y.
    if (p.x > kBeeMaxX) {
        beeSprite_->setPosition(kBeeMaxX, p.y);
    } else if (p.x < kBeeMinX) {
        beeSprite_->setPosition(kBeeMinX, p.y);
    } else if (p.y < kBeeMinY) {
        beeSprite_->setPosition(p.x, kBeeMinY);
    } else if (p.y > kBeeMaxY) {
        beeSprite_->setPosition(p.x, kBeeMaxY);
    }

    curDirPoint_ = {0, p.y};
    // The reference moves only when the threshold of 50 is passed, so slow moves add up. From y
    // 300, a finger at 340 changes nothing; at 351 the direction becomes "Down" and 351 is the new
    // reference.
    if (curDirPoint_.distance(lastDirPoint_) > kDirectionThreshold) {
        // Finger up: the garden scrolls down under a bee flying up; finger down: the other way.
        pageSprite_[1]->setName(lastDirPoint_.y < curDirPoint_.y ? "Down" : "Up");
        lastDirPoint_ = curDirPoint_;
        // Scheduled once per drag; a later turn only changes page 1's name, which scrollGarden
        // reads on its next frame.
        if (!isScrolling_) {
            isScrolling_ = true;
            scheduleEveryFrame("scrollGarden", [this](float) { scrollGarden(); });
        }
    }
}

void NectarHunt::onTouchEnded(const Touch& touch) {
    recordTouch(touch);
    if (isScrolling_) {
        isScrolling_ = false;
        unschedule("scrollGarden");
        // scrollGarden sets the climb on each frame it runs, so once it stops the resting value
        // has to be set here.
        birdClimb_ = kBirdClimbResting;
    }
    // Cleared outside the test above, since a bee may be picked up and dropped without any
    // scrolling.
    isDragging_ = false;
}
