// The hit test of every frame, in its fixed order: each spider against the queen (a flash and a
// buzz, no harm) and against the shots; then, from the first big spider on, each shot against
// the webs and against the big spider. Boxes are the sprites' bounding boxes; a shot counts
// only from below its target's centre, and only targets below the top edge can be hit.
#include "games/hive_defence/HiveDefence.h"

#include "common/Layout.h"
#include "common/Session.h"
#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/ProgressBar.h"
#include "engine/Sprite.h"

using namespace engine;
using namespace hive_defence;

namespace {

/// Fade to `low` and back to 255, each half 0.1 s, twice.
ActionPtr flash(int low) {
    return repeat(sequence({fadeTo(kFlashHalfSeconds, static_cast<uint8_t>(low)), fadeTo(kFlashHalfSeconds, 255)}),
                  kFlashes);
}

/// The shot is under the target's centre and the target is on screen.
bool hitsFromBelow(const Sprite& shot, const Sprite& target) {
    return shot.position().y < target.position().y && target.position().y < kScreenTopY * designScaleY();
}

}  // namespace

void HiveDefence::checkShotHits() {
    const Rect queenBox = queen_->boundingBox();
    for (int s = 0; s < kSlotCount; ++s) {
        Sprite* spider = spiders_[static_cast<size_t>(s)];
        if (spider == nullptr) continue;
        const Rect spiderBox = spider->boundingBox();
        if (spiderBox.intersectsRect(queenBox)) {
            queen_->runAction(flash(kQueenFlashOpacity));
            engine::device().vibrate(kQueenTouchVibration);
        }
        for (int b = 0; b < kSlotCount; ++b) {
            const Sprite* shot = shots_[static_cast<size_t>(b)];
            if (shot == nullptr || !shot->boundingBox().intersectsRect(spiderBox)) continue;
            if (hitsFromBelow(*shot, *spider) && spider->tag() == kSpiderAlive) {
                shootSpider(s, b);
                break;
            }
        }
    }

    if (!bigSpiderArrived_) return;
    for (int b = 0; b < kSlotCount; ++b) {
        if (shots_[static_cast<size_t>(b)] == nullptr) continue;
        const Rect shotBox = shots_[static_cast<size_t>(b)]->boundingBox();
        // Webs are shot down anywhere on screen; one shot takes one web.
        for (int w = 0; w < kSlotCount; ++w) {
            const Sprite* web = webs_[static_cast<size_t>(w)];
            if (web == nullptr || !web->boundingBox().intersectsRect(shotBox)) continue;
            engine::audio().playEffect("BeetoHurdle.mp3");
            parkBigSpiderWeb(w);
            parkShot(b);
            break;
        }
        const Sprite* shot = shots_[static_cast<size_t>(b)];
        // A broken hive ends the fight: a shot still flying must not bring on a new round.
        if (shot == nullptr || isGameOver()) continue;
        if (shot->boundingBox().intersectsRect(bigSpider_->boundingBox()) && hitsFromBelow(*shot, *bigSpider_)) {
            hitBigSpider(b);
            return;
        }
    }
}

void HiveDefence::shootSpider(int spiderSlot, int shotSlot) {
    Sprite* spider = spiders_[static_cast<size_t>(spiderSlot)];
    engine::audio().playEffect("ouch.mp3");
    spider->setTag(kSpiderDying);
    // Stopped where it is, it never reaches the hive.
    spider->stopAllActions();
    spider->runAction(
        sequence({flash(kSpiderFlashOpacity), callFunc([this, spiderSlot] { parkSpider(spiderSlot); })}));
    parkShot(shotSlot);
    ++session().honeyLife;
}

void HiveDefence::hitBigSpider(int shotSlot) {
    engine::audio().playEffect("BeetoHurdle.mp3");
    bigSpider_->runAction(flash(kBigSpiderFlashOpacity));
    bigSpiderBar_->setPercentage(bigSpiderBar_->percentage() - kBigSpiderHitPercent);
    if (bigSpiderBar_->percentage() <= 0) bigSpiderBeaten();
    parkShot(shotSlot);
}
