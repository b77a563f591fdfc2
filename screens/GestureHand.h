// GestureHand: the tutorial hand of the games that have no picture help. Over the real scene it
// shows the one gesture that plays the game, round after round, until the game tells it the child
// has done it. It is bee farming's hand: the same picture held by its fingertip, turned by -30
// degrees at 0.8 of the design scale, that shows at once, glides and fades out in 0.5 s. Each
// round asks the game where to show the gesture, since the scene moves on between rounds. It
// takes no input, and it is a plain node, not a layer: nothing takes it for a popup.
#pragma once

#include "engine/Math.h"
#include "engine/Node.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Sprite;
}

class GestureHand : public engine::Node {
public:
    enum class Kind {
        Drag,   ///< from `from` to `to` in 1 s, carrying a faint copy of `carried` when one is named
        Swipe,  ///< a quick stroke from `from` to `to` (0.45 s)
        Sway,   ///< to `to` and back to `from`, 0.8 s each way
        Tap,    ///< two presses on `from`, each with a ring going out from the fingertip
    };
    struct Gesture {
        Kind kind = Kind::Tap;
        engine::Vec2 from;
        engine::Vec2 to;
        std::string carried;        ///< picture that rides under the finger (Drag), or empty
        float carriedRotation = 0;  ///< its rotation in degrees
        engine::Vec2 carriedScale{1, 1};
    };
    /// Where this round's gesture goes; nothing when there is none to show now (asked again in a moment).
    using Planner = std::function<std::optional<Gesture>()>;

    /// Seconds between two rounds, and before asking again when the planner had nothing.
    static constexpr float kRestSeconds = 0.6f;

    static std::shared_ptr<GestureHand> create();
    bool init();
    const char* className() const override { return "GestureHand"; }

    /// Starts the rounds after `delay` s (game time: nothing runs while a popup covers the game),
    /// replacing any rounds running.
    void start(Planner plan, float delay);
    /// The child did the gesture: hidden at once, and no round follows.
    void stop();
    /// Hides this round at once (the child is trying); the next one comes after the rest.
    void hideRound();
    /// True between start and stop.
    bool isActive() const { return active_; }

    /// The gesture of the round showing now, or of the last one shown.
    const std::optional<Gesture>& shown() const { return shown_; }
    engine::Sprite* handSprite() const { return hand_; }
    engine::Sprite* carriedSprite() const { return carried_; }
    engine::Sprite* ringSprite() const { return ring_; }

private:
    void round();
    void nextRoundIn(float seconds);
    void play(const Gesture& g);
    void hideAll();

    Planner plan_;
    std::optional<Gesture> shown_;
    bool active_ = false;
    engine::Sprite* hand_ = nullptr;
    engine::Sprite* carried_ = nullptr;
    engine::Sprite* ring_ = nullptr;
};
