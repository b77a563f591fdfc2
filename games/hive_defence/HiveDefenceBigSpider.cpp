// The big spider: it comes down the middle on its fixed path, drops a web every second while it
// is in, takes 20 hits, and once beaten makes the spiders come twice as often and the next big
// spider wait 15 s longer than the last.
#include "games/hive_defence/HiveDefence.h"

#include "common/Layout.h"
#include "common/Session.h"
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

void HiveDefence::sendBigSpider() {
    bigSpiderBar_->setPercentage(100);
    bigSpider_->setPosition(designPoint(kBigSpiderStart.x, kBigSpiderStart.y));
    // No new spiders while it is in; those already falling go on.
    unschedule("sendSpider");
    bigSpiderBarFrame_->runAction(moveTo(kBigBarSlideSeconds, designPoint(kBigBarShown.x, kBigBarShown.y)));
    bigSpider_->setOpacity(255);
    bigSpiderArrived_ = true;
    bigSpider_->runAction(bigSpiderPath());
    schedule("bigSpiderWeb", kWebEvery, [this](float) { bigSpiderWeb(); });
}

void HiveDefence::bigSpiderWeb() {
    const int slot = nextWeb_;
    // A web falls for 3.5 s at most and its slot comes round after 51 s; should it still be
    // taken, the old web goes first so that its end can never empty the new one's slot.
    parkBigSpiderWeb(slot);

    const Vec2 from{bigSpider_->position().x, bigSpider_->position().y - kWebDropBelow * designScaleY()};
    auto web = Sprite::create("ZQ_DH_Web.png");
    web->setPosition(from);
    web->setScale(designScaleX() * session().spriteScaleX, designScaleY());
    webs_[static_cast<size_t>(slot)] = web.get();
    addChild(web, kActorZ);
    const float fall = from.y - kWebLandY * designScaleY();
    web->runAction(sequence({moveBy(fall / (kWebFallSpeed * designScaleY()), {0, -fall}),
                             callFunc([this] { spiderDamagesHive(); }),
                             callFunc([this, slot] { parkBigSpiderWeb(slot); })}));

    nextWeb_ = nextSlot(slot, kWebSlotsInTurn);
}

void HiveDefence::parkBigSpiderWeb(int slot) {
    if (!validSlot(slot)) return;
    Sprite*& web = webs_[static_cast<size_t>(slot)];
    if (web == nullptr) return;
    web->removeFromParent();
    web = nullptr;
}

void HiveDefence::parkBigSpider() {
    bigSpider_->stopAllActions();
    bigSpider_->setPosition(kParked);
}

void HiveDefence::bigSpiderBeaten() {
    spiderInterval_ = kSpiderEveryAfterBigSpider;
    parkBigSpider();

    auto label = Label::createWithTTF("Level Up", kGameFont, kLevelUpFontSize);
    label->setTextColor({0, 0, 0});
    label->setPosition(designPoint(kLevelUpAt.x, kLevelUpAt.y));
    addChild(label);
    label->runAction(sequence({moveBy(kLevelUpSeconds, kLevelUpRise), removeSelf()}));

    unschedule("bigSpiderWeb");
    unschedule("sendSpider");
    // Back at once, even when its slide in is still running.
    bigSpiderBarFrame_->stopAllActions();
    bigSpiderBarFrame_->setPosition(designPoint(kBigBarAway.x, kBigBarAway.y));

    sendSpiders();
    bigSpiderDelay_ += kBigSpiderDelayStep;
    scheduleOnce("sendBigSpider", static_cast<float>(bigSpiderDelay_), [this] { sendBigSpider(); });
    engine::audio().playEffect("win.mp3");
}
