// TutorialHand: a transparent layer of tutorial hints drawn over a game: a pointing hand that
// glides between points, two pulsing rings, a bouncing arrow and two celebration sparkles. It
// takes no input; the hosting scene creates it, keeps a pointer to it and calls its operations.
// Bee farming uses moveOneWay, hideHand and showSparks; the rest belong to the same toolbox.
//
// "Hidden" means opacity 0 and parked at (100000000, 100000000). Sizes are factors of designScale.
// Repeat counts are unsigned 32-bit: -1 means for as long as the scene lives. A new hint on a
// sprite runs on top of any running one; only the hide operations stop a sprite's hints.
#pragma once

#include "engine/Layer.h"

#include <memory>

namespace engine {
class ParticleSystem;
class Scene;
class Sprite;
}  // namespace engine

class TutorialHand : public engine::Layer {
public:
    /// A new hint layer, everything hidden; nullptr when the build fails.
    static std::shared_ptr<TutorialHand> create();
    /// A scene holding one hint layer.
    static std::shared_ptr<engine::Scene> createScene();
    TutorialHand() = default;
    /// Clears tutorialHand when it points at this layer, so the global never dangles.
    ~TutorialHand() override;
    /// Adds the hand, the two rings and the arrow, all hidden.
    bool init();
    const char* className() const override { return "TutorialHand"; }

    /// The hand at `from` (rotation in degrees, scale designScale x size); after `delay` s it glides to `to`
    /// in `glide` s, fades out in 0.5 s and jumps back, `repeats` times; then it is hidden.
    void moveOneWay(engine::Vec2 from, engine::Vec2 to, int rotation, float delay, float glide, float size, int repeats);
    /// Stops the hand's hints at once and hides it.
    void hideHand();
    /// A new sparkle at `point`, started `delay` s from now by way of the arrow sprite: "Tool_Completion.plist"
    /// with "tool_particle.mp3", or, celebrating, "PhaseCompleteParticle.plist" after "cheer.mp3" at once.
    void showSparks(engine::Vec2 point, float delay, bool celebrate);
    /// The hand at `from`; after `delay` s it shows and goes to `to` and back (1 s each way), `repeats` times.
    void moveTwoWays(engine::Vec2 from, engine::Vec2 to, int rotation, float delay, float unused, float size, int repeats);
    /// The hand at `a`; after `delay` s, `repeats` times: shows, goes to `b` then `c` (1 s each), fades out in 0.5 s, back to `a`.
    void moveTwice(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, int rotation, float delay, float size, int repeats);
    /// The hand at `point`; after `delay` s it fades in and out (0.5 s each), `repeats` times.
    void blinkHand(engine::Vec2 point, int rotation, float delay, float size, int repeats);
    /// Ring 1 at `point`; after `delay` s it fades in (0.1 s) and pulses between 1.1 and 0.9 (0.4 s each), `repeats` times.
    void showRing1(engine::Vec2 point, float delay, int repeats);
    /// Ring 2, like showRing1.
    void showRing2(engine::Vec2 point, float delay, int repeats);
    /// Stops ring 1 and hides it.
    void hideRing1();
    /// Stops ring 2 and hides it.
    void hideRing2();
    /// The arrow at `point`; after `delay` s it shows and hops in place (0.5 s, height 5), `repeats` times.
    void showArrow(engine::Vec2 point, int rotation, float delay, float size, int repeats);
    /// Stops the arrow and hides it.
    void hideArrow();

    /// The hand, the two rings and the arrow (hidden = opacity 0, parked).
    engine::Sprite* handSprite() const { return handSprite_; }
    engine::Sprite* ring1() const { return ring1_; }
    engine::Sprite* ring2() const { return ring2_; }
    engine::Sprite* arrowSprite() const { return arrowSprite_; }
    /// The newest "Tool_Completion.plist" emitter, or nullptr before the first.
    engine::ParticleSystem* toolSpark() const { return toolSpark_; }
    /// The newest "PhaseCompleteParticle.plist" emitter, or nullptr before the first.
    engine::ParticleSystem* phaseSpark() const { return phaseSpark_; }

private:
    /// Puts the hand (or arrow) at `at`, turned and sized, for a new hint.
    static void place(engine::Sprite& sprite, engine::Vec2 at, int rotation, float size);
    /// Stops a sprite's hints and hides it.
    static void hideNow(engine::Sprite& sprite);
    /// A pulsing ring hint on one of the rings.
    static void pulse(engine::Sprite& ring, engine::Vec2 point, float delay, int repeats);
    /// A new stopped emitter at `point`, added to the layer.
    engine::ParticleSystem* addSpark(const char* file, engine::Vec2 point);

    engine::Sprite* handSprite_ = nullptr;
    engine::Sprite* ring1_ = nullptr;
    engine::Sprite* ring2_ = nullptr;
    engine::Sprite* arrowSprite_ = nullptr;
    // Emitters are never removed from the layer, so the newest stays valid as long as the layer.
    engine::ParticleSystem* toolSpark_ = nullptr;
    engine::ParticleSystem* phaseSpark_ = nullptr;
};
