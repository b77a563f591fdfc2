// Spiders and the hive: a spider every 1 s (0.5 s once a big spider is beaten) down one of six
// lanes, the cracks a landing spider or web leaves in the hive, and the break at the seventh.
#include "games/hive_defence/HiveDefence.h"

#include "common/Layout.h"
#include "common/Session.h"
#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/ProgressBar.h"
#include "engine/Sprite.h"
#include "games/hive_defence/HiveDefenceResult.h"

#include <cstdio>

using namespace engine;
using namespace hive_defence;

void HiveDefence::sendSpiders() { scheduleOnce("sendSpider", spiderInterval_, [this] { sendSpider(); }); }

void HiveDefence::sendSpider() {
    const int lane = engine::random().uniformInt(0, static_cast<int>(kSpiderLanes.size()) - 1);
    const float x = kSpiderLanes[static_cast<size_t>(lane)];
    const int slot = nextSpider_;
    // The slot comes round after 25 s or more and a spider lives at most 5.4 s; should it still
    // be taken, that spider goes first so that its end can never empty the new one's slot.
    parkSpider(slot);

    auto spider = Sprite::create("ZQ_DH_Spider_1.png");
    spider->setPosition(designPoint(x, kSpiderStartY));
    spider->setScale(designScaleX() * session().spriteScaleX, designScaleY());
    spider->setTag(kSpiderAlive);
    auto thread = Sprite::create("ZQ_DH_WebLine.png");
    thread->setAnchorPoint({0.5f, 0});
    thread->setPosition(spider->contentSize().width / 2, spider->contentSize().height / 2);
    spiderThreads_[static_cast<size_t>(slot)] = thread.get();
    spider->addChild(thread, kThreadZ);
    spiders_[static_cast<size_t>(slot)] = spider.get();
    addChild(spider, kActorZ);
    spider->runAction(sequence({moveTo(kSpiderDescentSeconds, designPoint(x, kSpiderLandY)),
                                callFunc([this] { spiderDamagesHive(); }),
                                callFunc([this, slot] { parkSpider(slot); })}));

    nextSpider_ = nextSlot(slot, kSpiderSlotsInTurn);
    sendSpiders();
}

void HiveDefence::parkSpider(int slot) {
    if (!validSlot(slot)) return;
    Sprite*& spider = spiders_[static_cast<size_t>(slot)];
    if (spider == nullptr) return;
    // The thread is the spider's child and leaves with it.
    spider->removeFromParent();
    spider = nullptr;
    spiderThreads_[static_cast<size_t>(slot)] = nullptr;
}

void HiveDefence::spiderDamagesHive() {
    const int tag = hive_->tag() + 1;
    hive_->setTag(tag);
    lifeBar_->stopAllActions();
    if (tag <= kHiveLastCrack) {
        engine::audio().playEffect("newStar1.mp3");
        // The bar aims at the value this crack stands for, so two cracks in quick succession
        // (a spider and a web together) cannot leave it short of 17 % each.
        lifeBar_->runAction(progressTo(kLifeBarSeconds, lifeAfter(tag)));
        char picture[48];
        std::snprintf(picture, sizeof picture, "ZQ_DH_HoneyCrack_%d.png", tag);
        hive_->setPicture(picture);
        return;
    }
    lifeBar_->setPercentage(0);
    breakHive();
}

void HiveDefence::breakHive() {
    unschedule("bigSpiderWeb");
    unschedule("sendSpider");
    unschedule("makeShot");
    if (endGameOnce()) {
        session().wellDone = false;
        unschedule("sendBigSpider");
        addResultPopup(HiveDefenceResult::create());
    }
    // Webs already falling go on and land on the broken hive, where they change nothing.
    for (int slot = 0; slot < kSlotCount; ++slot) parkSpider(slot);
}
