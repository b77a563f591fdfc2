// The big spider: it comes down the middle on its fixed path, drops a web every second while it
// is in, takes 20 hits, and once beaten makes the spiders come twice as often and the next big
// spider wait 15 s longer than the last.
#include "games/hive_defence/Defence_Home.h"

#include "app/Globals.h"
#include "app/Layout.h"
#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/ProgressBar.h"
#include "engine/Sprite.h"

#include <vector>

using namespace engine;
using namespace hive_defence;

namespace {

/// The big spider's way down as one action: each leg's move and wait in turn.
ActionPtr bigSpiderPath() {
    std::vector<ActionPtr> steps;
    for (const PathLeg& leg : kBigSpiderPath) {
        steps.push_back(moveTo(leg.moveSeconds, designPoint(leg.to.x, leg.to.y)));
        if (leg.waitSeconds > 0) steps.push_back(delayTime(leg.waitSeconds));
    }
    return sequence(std::move(steps));
}

}  // namespace

void Defence_Home::ComeBigSpider() {
    bigSpiderBar_->setPercentage(100);
    bigSpider_->setPosition(designPoint(kBigSpiderStart.x, kBigSpiderStart.y));
    // No new spiders while it is in; those already falling go on.
    unschedule("Spider_Come");
    bigSpiderBarFrame_->runAction(moveTo(kBigBarSlideSeconds, designPoint(kBigBarShown.x, kBigBarShown.y)));
    bigSpider_->setOpacity(255);
    bigSpiderArrived_ = true;
    bigSpider_->runAction(bigSpiderPath());
    schedule("BigSpider_Web", kWebEvery, [this](float) { BigSpider_Web(); });
}

void Defence_Home::BigSpider_Web() {
    const int slot = nextWeb_;
    // A web falls for 3.5 s at most and its slot comes round after 51 s; should it still be
    // taken, the old web goes first so that its end can never empty the new one's slot.
    BigSpider_WebNull(slot);

    const Vec2 from{bigSpider_->position().x, bigSpider_->position().y - kWebDropBelow * designScaleY()};
    auto web = Sprite::create("ZQ_DH_Web.png");
    web->setPosition(from);
    web->setScale(designScaleX() * Scale_XY, designScaleY());
    webs_[static_cast<size_t>(slot)] = web.get();
    addChild(web, kActorZ);
    const float fall = from.y - kWebLandY * designScaleY();
    web->runAction(sequence({moveBy(fall / (kWebFallSpeed * designScaleY()), {0, -fall}),
                             callFunc([this] { Spider_Damage_Honey(); }),
                             callFunc([this, slot] { BigSpider_WebNull(slot); })}));

    nextWeb_ = nextSlot(slot, kWebSlotsInTurn);
}

void Defence_Home::BigSpider_WebNull(int slot) {
    if (!validSlot(slot)) return;
    Sprite*& web = webs_[static_cast<size_t>(slot)];
    if (web == nullptr) return;
    web->removeFromParent();
    web = nullptr;
}

void Defence_Home::BigSpider_Null() {
    bigSpider_->stopAllActions();
    bigSpider_->setPosition(kParked);
}

void Defence_Home::bigSpiderBeaten() {
    spiderInterval_ = kSpiderEveryAfterBigSpider;
    BigSpider_Null();

    auto label = Label::createWithTTF("Level Up", kGameFont, kLevelUpFontSize);
    label->setTextColor({0, 0, 0});
    label->setPosition(designPoint(kLevelUpAt.x, kLevelUpAt.y));
    addChild(label);
    label->runAction(sequence({moveBy(kLevelUpSeconds, kLevelUpRise), removeSelf()}));

    unschedule("BigSpider_Web");
    unschedule("Spider_Come");
    // Back at once, even when its slide in is still running.
    bigSpiderBarFrame_->stopAllActions();
    bigSpiderBarFrame_->setPosition(designPoint(kBigBarAway.x, kBigBarAway.y));

    Spider_CallCreate();
    bigSpiderDelay_ += kBigSpiderDelayStep;
    scheduleOnce("ComeBigSpider", static_cast<float>(bigSpiderDelay_), [this] { ComeBigSpider(); });
    engine::audio().playEffect("win.mp3");
}
