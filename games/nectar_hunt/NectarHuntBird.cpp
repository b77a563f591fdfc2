// Nectar hunt, the bird: its six flights, its climb, its touch on the bee (a life, a spark, a
// short vibration, four blinks) and the bee's protection afterwards.
#include "games/nectar_hunt/Neture_Hunt.h"

#include "app/Layout.h"
#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"

#include <string>

using namespace engine;
using namespace nectar_hunt;

void Neture_Hunt::Bird_Fly_Come() {
    // The remainder 0 to 5 becomes 1 to 6, which skips the unused entry 0 of kBirdFlights.
    const int t = static_cast<int>(engine::random().next() % kBirdFlightCount) + 1;
    const BirdFlight& flight = kBirdFlights[t];
    // The tag carries the flight number to Bird_Update.
    birdSprite_->setTag(t);
    birdSprite_->setRotation(flight.rotation);
    birdSprite_->setPosition(designPoint(flight.start.x, flight.start.y));
    if (flight.crossing) {
        birdSprite_->runAction(moveTo(kBirdCrossSeconds, designPoint(flight.end.x, flight.end.y)));
        // Counted from the start of the 15 s move, so the bird rests 10 s off screen before the
        // next flight.
        scheduleOnce("Bird_Fly_Come", kBirdAfterCross, [this] { Bird_Fly_Come(); });
    } else {
        scheduleEveryFrame("Bird_Update", [this](float) { Bird_Update(); });
    }
}

void Neture_Hunt::Bird_Update() {
    const int t = birdSprite_->tag();
    // birdClimb_ is read anew each frame, so a change of scroll direction alters the speed in
    // mid-flight.
    if (t != 4 && t != 5) birdSprite_->setPositionY(birdSprite_->position().y + static_cast<float>(birdClimb_));
    if (birdSprite_->position().y > kBirdTopY) {
        // Stopping first keeps later frames from scheduling the next flight again.
        unschedule("Bird_Update");
        scheduleOnce("Bird_Fly_Come", kBirdAfterRise, [this] { Bird_Fly_Come(); });
    }
}

void Neture_Hunt::checkBirdHit() {
    if (!beeSprite_->boundingBox().intersectsRect(birdSprite_->boundingBox())) return;
    // View_Update calls this every frame; without this check one long overlap would take a life
    // per frame.
    if (beeSprite_->opacity() != kHittableOpacity) return;

    hitSpark_->setPosition(beeSprite_->position());
    hitSpark_->restart();
    device().vibrate(kVibrateSeconds);
    // The bird blinks, not the bee, whose opacity is the hit flag.
    birdSprite_->runAction(repeat(sequence({fadeTo(kBlinkHalfSeconds, kBlinkOpacity), fadeTo(kBlinkHalfSeconds, 255)}), kBlinkTimes));
    beeSprite_->setOpacity(kProtectedOpacity);
    livesLeft_ -= 1;
    if (livesLeft_ <= 0) {
        livesLeft_ = 0;
        endGame();
    }
    // Runs after endGame too, so the last hit shows 0.
    livesLabel_->setString(std::to_string(livesLeft_));
    scheduleOnce("Bee_Allow_freeFly", kProtectSeconds, [this] { Bee_Allow_freeFly(); });
}

void Neture_Hunt::Bee_Allow_freeFly() { beeSprite_->setOpacity(kHittableOpacity); }
