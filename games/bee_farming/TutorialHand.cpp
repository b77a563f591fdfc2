/*
 * Plays tutorial hints by running action sequences on four sprites that init creates once and the
 * hints reuse. A hint puts its sprite in position, then runs a delay, a repeated body and
 * hideSteps, which parks the sprite again; the hide calls cut this short through hideNow. Sparkles
 * work differently: addSpark makes a new emitter for each call, and the arrow sprite acts as the
 * clock that starts it. The layer's destructor clears the shared session pointer if it still
 * refers to this layer.
 */
#include "games/bee_farming/TutorialHand.h"

#include "common/Layout.h"
#include "common/Session.h"
#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "games/bee_farming/BeeFarmingSession.h"
#include "games/bee_farming/BeeFarmingTables.h"

using namespace engine;

namespace {

constexpr float kFadeOutSeconds = 0.5f;
constexpr float kLegSeconds = 1.0f;
constexpr float kBlinkSeconds = 0.5f;
constexpr float kRingFadeInSeconds = 0.1f;
constexpr float kRingPulseSeconds = 0.4f;
constexpr float kArrowHopSeconds = 0.5f;
constexpr float kArrowHopHeight = 5.0f;

/// The repeat count as the unsigned 32-bit number the hints take (-1 = for as long as the node lives).
unsigned times(int repeats) { return static_cast<unsigned>(repeats); }

/// The last steps of every hint: invisible and parked.
ActionPtr hideSteps() { return sequence({fadeTo(0, 0), engine::place(kParked)}); }

}  // namespace

std::shared_ptr<TutorialHand> TutorialHand::create() {
    auto layer = std::make_shared<TutorialHand>();
    // On failure the local pointer is the only owner, so the half-built layer is destroyed on
    // return.
    if (!layer->init()) return nullptr;
    return layer;
}

std::shared_ptr<Scene> TutorialHand::createScene() {
    auto scene = Scene::create();
    // Without a layer the scene is still returned, just empty.
    if (auto layer = create()) scene->addChild(layer);
    return scene;
}

TutorialHand::~TutorialHand() {
    // The comparison matters when a newer layer has been registered: an older one destroyed later
    // must leave that pointer alone.
    if (beeFarmingSession().tutorialHand == this) beeFarmingSession().tutorialHand = nullptr;
}

bool TutorialHand::init() {
    auto hand = Sprite::create("Hand_Indication.png");
    // The anchor lies on the top edge, 30% from the left, so that point of the picture, not its
    // centre, lands on a hint's target.
    hand->setAnchorPoint({0.3f, 1.0f});
    hand->setScale(0);
    hand->setOpacity(0);
    hand->setPosition(kParked);
    handSprite_ = hand.get();
    addChild(hand, 0);

    auto ring = Sprite::create("round_indication.png");
    ring->setScale(designScaleX(), designScaleY());
    ring->setOpacity(0);
    ring->setPosition(kParked);
    ring1_ = ring.get();
    addChild(ring, 0);

    auto ringB = Sprite::create("round_indication.png");
    // pulse does not reset the scale, so this ring's first beat grows from nothing, while ring 1
    // starts from its design scale.
    ringB->setScale(0);
    ringB->setOpacity(0);
    ringB->setPosition(kParked);
    ring2_ = ringB.get();
    addChild(ringB, 0);

    auto arrow = Sprite::create("arrow.png");
    arrow->setAnchorPoint({0.5f, 0.0f});
    arrow->setScale(0);
    arrow->setOpacity(0);
    arrow->setPosition(kParked);
    arrowSprite_ = arrow.get();
    addChild(arrow, 0);
    return true;
}

// Opacity is left alone, so a hidden sprite stays unseen through the delay until the hint's own
// fade shows it.
void TutorialHand::place(Sprite& sprite, Vec2 at, int rotation, float size) {
    sprite.setPosition(at);
    sprite.setRotation(static_cast<float>(rotation));
    sprite.setScale(designScale() * size);
}

void TutorialHand::hideNow(Sprite& sprite) {
    // Stopping comes first: a move or fade still running would overwrite the hidden state on its
    // next step.
    sprite.stopAllActions();
    sprite.setOpacity(0);
    sprite.setPosition(kParked);
}

// One round lasts glide + 0.5 s and the delay comes only once: with delay 0.2, glide 1 and 2
// repeats the hand is parked after 3.2 s. With -1 the count becomes 4294967295, so the hiding
// steps are not reached in practice.
void TutorialHand::moveOneWay(Vec2 from, Vec2 to, int rotation, float delay, float glide, float size, int repeats) {
    place(*handSprite_, from, rotation, size);
    // The engine:: prefix is needed because plain place here means the member function. The jump
    // back comes after the fade-out, so it is not seen.
    auto glideOnce = sequence({fadeTo(0, 255), moveTo(glide, to), fadeTo(kFadeOutSeconds, 0), engine::place(from)});
    handSprite_->runAction(sequence({delayTime(delay), repeat(glideOnce, times(repeats)), hideSteps()}));
}

void TutorialHand::hideHand() { hideNow(*handSprite_); }

ParticleSystem* TutorialHand::addSpark(const char* file, Vec2 point) {
    auto spark = ParticleSystem::create(file);
    spark->setScale(designScale());
    spark->setPosition(point);
    // Kept stopped so that the delayed callback in showSparks decides when it emits.
    spark->stop();
    // Taken before the std::move below, which leaves spark empty.
    ParticleSystem* raw = spark.get();
    addChild(std::move(spark));
    return raw;
}

void TutorialHand::showSparks(Vec2 point, float delay, bool celebrate) {
    // The delayed start reads the member when the delay ends, so of two quick calls only the
    // newer emitter starts (twice) and the older one never does.
    if (!celebrate) {
        toolSpark_ = addSpark("Tool_Completion.plist", point);
        // The arrow only lends its action queue and is not made visible. Calling hideArrow during
        // the delay therefore also cancels the pending start.
        arrowSprite_->runAction(sequence({delayTime(delay), callFunc([this] {
                                              audio().playEffect("tool_particle.mp3");
                                              toolSpark_->start();
                                          })}));
        return;
    }
    audio().playEffect("cheer.mp3");
    phaseSpark_ = addSpark("PhaseCompleteParticle.plist", point);
    arrowSprite_->runAction(sequence({delayTime(delay), callFunc([this] { phaseSpark_->start(); })}));
}

void TutorialHand::moveTwoWays(Vec2 from, Vec2 to, int rotation, float delay, float /*unused*/, float size,
                                 int repeats) {
    place(*handSprite_, from, rotation, size);
    auto there = sequence({moveTo(kLegSeconds, to), moveTo(kLegSeconds, from)});
    // The fade to full opacity stands outside the repeat, so the hand stays visible between
    // rounds. Each round ends at `from`, where the next begins; 2 repeats take 4 s.
    handSprite_->runAction(sequence({delayTime(delay), fadeTo(0, 255), repeat(there, times(repeats)), hideSteps()}));
}

void TutorialHand::moveTwice(Vec2 a, Vec2 b, Vec2 c, int rotation, float delay, float size, int repeats) {
    place(*handSprite_, a, rotation, size);
    // A round takes 1 + 1 + 0.5 = 2.5 s. The fade to full opacity is inside it because the
    // previous round ends invisible.
    auto round =
        sequence({fadeTo(0, 255), moveTo(kLegSeconds, b), moveTo(kLegSeconds, c), fadeTo(kFadeOutSeconds, 0), engine::place(a)});
    handSprite_->runAction(sequence({delayTime(delay), repeat(round, times(repeats)), hideSteps()}));
}

void TutorialHand::blinkHand(Vec2 point, int rotation, float delay, float size, int repeats) {
    place(*handSprite_, point, rotation, size);
    // The blink brings its own fade-in and ends transparent, so no separate step is needed to show
    // the hand.
    auto blink = sequence({fadeIn(kBlinkSeconds), fadeOut(kBlinkSeconds)});
    handSprite_->runAction(sequence({delayTime(delay), repeat(blink, times(repeats)), hideSteps()}));
}

void TutorialHand::pulse(Sprite& ring, Vec2 point, float delay, int repeats) {
    ring.setPosition(point);
    const float s = designScale();
    // Both targets are absolute scales, so repeated beats do not add up; the first one starts from
    // whatever scale the ring has.
    auto beat = sequence({scaleTo(kRingPulseSeconds, s * 1.1f), scaleTo(kRingPulseSeconds, s * 0.9f)});
    ring.runAction(sequence({delayTime(delay), fadeIn(kRingFadeInSeconds), repeat(beat, times(repeats)), hideSteps()}));
}

void TutorialHand::showRing1(Vec2 point, float delay, int repeats) { pulse(*ring1_, point, delay, repeats); }

void TutorialHand::showRing2(Vec2 point, float delay, int repeats) { pulse(*ring2_, point, delay, repeats); }

void TutorialHand::hideRing1() { hideNow(*ring1_); }

void TutorialHand::hideRing2() { hideNow(*ring2_); }

void TutorialHand::showArrow(Vec2 point, int rotation, float delay, float size, int repeats) {
    place(*arrowSprite_, point, rotation, size);
    // A jump with zero offset lands where it started, so repeated hops do not drift.
    auto hop = jumpBy(kArrowHopSeconds, {0, 0}, kArrowHopHeight, 1);
    arrowSprite_->runAction(sequence({delayTime(delay), fadeTo(0, 255), repeat(hop, times(repeats)), hideSteps()}));
}

void TutorialHand::hideArrow() { hideNow(*arrowSprite_); }
