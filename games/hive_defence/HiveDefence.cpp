// Hive defence: the build of the scene, the start of the cycles and the touch handlers (dragging
// the queen, the pause button). Shots, spiders, the big spider and the collisions live in their
// own files.
#include "games/hive_defence/HiveDefence.h"

#include "common/Animations.h"
#include "common/Layout.h"
#include "common/Session.h"
#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/ProgressBar.h"
#include "engine/Sprite.h"

#include <algorithm>

using namespace engine;
using namespace hive_defence;

namespace {

/// A sprite at a design position with scale (designScaleX x xFactor, designScaleY).
std::shared_ptr<Sprite> makeSprite(const char* picture, Vec2 at, float xFactor) {
    // Only the width takes the extra factor; the height follows designScaleY alone.
    return spriteAt(picture, at, {designScaleX() * xFactor, designScaleY()});
}

/// A full bar-type progress bar of the picture that grows from `midpoint` along `rate`.
std::shared_ptr<ProgressBar> makeBar(const char* picture, Vec2 midpoint, Vec2 rate, Vec2 at) {
    auto bar = ProgressBar::createBar(picture, midpoint, rate, 100);
    // Set as given, without designPoint, because callers pass a place inside the parent sprite,
    // whose scale the bar inherits.
    bar->setPosition(at);
    return bar;
}

}  // namespace

std::shared_ptr<Scene> HiveDefence::createScene() { return createSceneWith<HiveDefence>(); }

// Resets the play state, builds the sprites and only then starts the cycles, so these find the
// counters at 0 and the sprite pointers set.
bool HiveDefence::init() {
    nextShot_ = 0;
    nextSpider_ = 0;
    nextWeb_ = 0;
    // The session outlives this scene, so its values from an earlier game must be cleared here as
    // well as the members.
    session().honeyLife = 0;
    spiderInterval_ = kSpiderEveryAtStart;
    session().wellDone = false;
    bigSpiderDelay_ = kBigSpiderFirstDelay;
    bigSpiderArrived_ = false;

    addBackgroundAndHud();
    addBigSpiderBar();
    addHiveAndQueen();
    addBigSpider();

    shootCycle();
    sendSpider();
    scheduleEveryFrame("checkShotHits", [this](float) { checkShotHits(); });
    scheduleOnce("sendBigSpider", static_cast<float>(bigSpiderDelay_), [this] { sendBigSpider(); });
    scheduleFirstPlayCheck(kInstructionAfter);
    if (!instructionsSeen()) showGestureHand();
    finishBuild();
    return true;
}

void HiveDefence::addBackgroundAndHud() {
    auto background = makeSprite("ZQ_DH_BG.png", kBackgroundAt, 1.0f);
    // The member is a plain pointer; the sprite stays alive because the layer holds it as a child.
    // The other build steps follow the same pattern.
    background_ = background.get();
    addChild(background, kGroundZ);

    addPauseButton(kPauseZ);

    auto panel = makeSprite("ZQ_DH_life_back.png", kLifePanelAt, session().spriteScaleX);
    // The life drains from the right: the bar fills from its left edge.
    auto life = makeBar("ZQ_DH_life_Progress.png", {0, 0.5f}, {1, 0}, kLifeBarInPanel);
    lifeBar_ = life.get();
    panel->addChild(life);
    lifePanel_ = panel.get();
    addChild(panel, kLifePanelZ);
}

void HiveDefence::addBigSpiderBar() {
    auto frame = makeSprite("ZQ_NH_TimerProgress_Back.png", kBigBarAway, session().spriteScaleX);
    // Midpoint at the bottom edge and growth along y only: the level sinks from the top as the
    // percentage falls.
    auto bar = makeBar("ZQ_NH_TimerProgress_Yellow.png", {0.5f, 0}, {0, 1}, kBigBarInFrame);
    bigSpiderBar_ = bar.get();
    frame->addChild(bar);
    bigSpiderBarFrame_ = frame.get();
    addChild(frame, kGroundZ);
}

void HiveDefence::addHiveAndQueen() {
    auto hive = makeSprite("ZQ_DH_HoneyCrack_1.png", kHiveAt, 1.0f);
    hive->setTag(kHiveFirstTag);
    hive_ = hive.get();
    addChild(hive, kGroundZ);

    auto queen = makeSprite("ZQ_DH_bee_1.png", kQueenStart, session().spriteScaleX);
    queen_ = queen.get();
    addChild(queen, kActorZ);
    queen_->runAction(wingFlap("ZQ_DH_bee_2.png", "ZQ_DH_bee_1.png", kQueenFrameSeconds));
}

void HiveDefence::addBigSpider() {
    auto big = makeSprite("ZQ_DH_Spider_2.png", kBigSpiderStart, session().spriteScaleX);
    // Fully transparent at build, although it already stands at its start point.
    big->setOpacity(0);
    auto thread = Sprite::create("ZQ_DH_WebLine.png");
    // Anchored at its bottom centre and placed on the spider's middle, the thread reaches upwards
    // from there and, as a child, moves with the spider.
    thread->setAnchorPoint({0.5f, 0});
    thread->setPosition(big->contentSize().width / 2, big->contentSize().height / 2);
    bigSpiderThread_ = thread.get();
    big->addChild(thread, kThreadZ);
    bigSpider_ = big.get();
    addChild(big, kActorZ);
}

// --- touches --------------------------------------------------------------------------------

bool HiveDefence::onTouchBegan(const Touch& touch) {
    recordTouch(touch);
    const Vec2 p = touchPoint();
    if (queen_->boundingBox().containsPoint(p)) {
        queenHeld_ = true;
        gestureTried();
    }
    if (isOnPauseButton(p)) pressPause();
    return true;
}

void HiveDefence::onTouchMoved(const Touch& touch) {
    recordTouch(touch);
    if (!queenHeld_) return;
    // The finger's step since the last event, not its position, so a queen grabbed off-centre does
    // not jump under the finger.
    const float dx = touchPoint().x - convertToNodeSpace(touch.previousLocation).x;
    // The height is fixed, so vertical movement is ignored. At a limit the queen stops while the
    // finger may go on; a finger 30 units past it that turns back by 10 moves her 10 inwards at
    // once.
    queen_->setPosition(std::clamp(queen_->position().x + dx, kQueenMinX * designScaleX(), kQueenMaxX * designScaleX()),
                        kQueenY * designScaleY());
    // Passes on the finger's full step, even when the clamp has shortened or stopped the queen's
    // own.
    queenMovedBy(dx);
}

void HiveDefence::onTouchEnded(const Touch& touch) {
    recordTouch(touch);
    // Let go wherever the finger lifts; otherwise a later touch starting away from the queen would
    // still drag her.
    queenHeld_ = false;
}
