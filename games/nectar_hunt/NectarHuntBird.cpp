// Nectar hunt, the bird: its six flights, its climb, its touch on the bee (a life, a spark, a
// short vibration, four blinks) and the bee's protection afterwards.
#include "games/nectar_hunt/NectarHunt.h"

#include "common/Layout.h"
#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"

#include <string>

using namespace engine;
using namespace nectar_hunt;

void NectarHunt::sendBird() {
    // Flights count from 1, so the remainder 0 to 5 becomes 1 to 6, which is both the table index
    // and the tag.
    const int t = static_cast<int>(engine::random().next() % kBirdFlightCount) + 1;
    const BirdFlight& flight = kBirdFlights[t];
    birdSprite_->setTag(t);
    birdSprite_->setRotation(flight.rotation);
    birdSprite_->setPosition(designPoint(flight.start.x, flight.start.y));
    if (flight.crossing) {
        birdSprite_->runAction(moveTo(kBirdCrossSeconds, designPoint(flight.end.x, flight.end.y)));
        scheduleOnce("sendBird", kBirdAfterCross, [this] { sendBird(); });
    } else {
        scheduleEveryFrame("moveBird", [this](float) { moveBird(); });
    }
}

void NectarHunt::moveBird() {
    const int t = birdSprite_->tag();
    // The climb is read anew each frame, so a bird already rising changes speed when the scrolling
    // turns or stops.
    if (t != 4 && t != 5) birdSprite_->setPositionY(birdSprite_->position().y + static_cast<float>(birdClimb_));
    if (birdSprite_->position().y > kBirdTopY) {
        // Stopped first, or every later frame above the limit would ask for the next flight again.
        unschedule("moveBird");
        scheduleOnce("sendBird", kBirdAfterRise, [this] { sendBird(); });
    }
}

void NectarHunt::checkBirdHit() {
    if (!beeSprite_->boundingBox().intersectsRect(birdSprite_->boundingBox())) return;
    // Opacity doubles as the protection flag. Boxes can overlap for many frames, and without this
    // test each one would cost a life.
    if (beeSprite_->opacity() != kHittableOpacity) return;

    hitSpark_->setPosition(beeSprite_->position());
    hitSpark_->restart();
    device().vibrate(kVibrateSeconds);
    birdSprite_->runAction(repeat(sequence({fadeTo(kBlinkHalfSeconds, kBlinkOpacity), fadeTo(kBlinkHalfSeconds, 255)}), kBlinkTimes));
    beeSprite_->setOpacity(kProtectedOpacity);
    livesLeft_ -= 1;
    if (livesLeft_ <= 0) {
        // Held at 0 so that the label, written after endGame, never shows a negative number.
        livesLeft_ = 0;
        endGame();
    }
    livesLabel_->setString(std::to_string(livesLeft_));
    // Protection ends by this one-shot call, which restores the opacity tested above.
    scheduleOnce("letBeeFly", kProtectSeconds, [this] { letBeeFly(); });
}

void NectarHunt::letBeeFly() { beeSprite_->setOpacity(kHittableOpacity); }
