// The game's clock: the queen's fire and its slot table, the spiders and their lanes, the big
// spider's arrival, path and webs, and the delays between big spiders.
#include "HiveDefenceFixture.h"

#include "common/Session.h"
#include "engine/Engine.h"
#include "engine/ProgressBar.h"
#include "engine/Random.h"
#include "engine/Sprite.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using namespace hive_defence;
using namespace defence_test;

namespace {

constexpr float kShotStep = kShotFlight.y / (kShotSeconds * 60);  // units a shot rises per frame

}  // namespace

TEST_F(DefenceTest, TheQueenFiresEvery0_3sFromHerRightSideAndAShotFlies800UpIn2s) {
    quieten();
    resumeFire();
    // The first shot 0.3 s after asking, then one every 0.3 s.
    for (int n = 1; n <= 3; ++n) {
        h.step(17);
        EXPECT_EQ(game->nextShotSlot(), n - 1) << "shot " << n << " too early";
        h.step();
        EXPECT_EQ(game->nextShotSlot(), n) << "shot " << n;
    }
    Sprite* shot = game->shot(0);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->picture(), "ZQ_DH_weapon.png");
    EXPECT_EQ(shot->scaleX(), 0.75f);
    EXPECT_EQ(shot->scaleY(), 1.0f);
    EXPECT_EQ(shot->localZOrder(), kGroundZ);

    // It left from (queen x + 62, queen y + 47) 36 frames ago and has flown 36 frames since.
    const Vec2 start = game->queen()->position() + kShotOffset;
    EXPECT_FLOAT_EQ(shot->position().x, start.x);
    EXPECT_NEAR(shot->position().y, start.y + 36 * kShotStep, 1e-3);
    h.step(120 - 36 - 1);
    ASSERT_NE(game->shot(0), nullptr);
    EXPECT_NEAR(game->shot(0)->position().y, start.y + kShotFlight.y - kShotStep, 1e-3);
    h.step();
    EXPECT_EQ(game->shot(0), nullptr) << "gone after 2 s";
}

TEST_F(DefenceTest, After50ShotsTheSlotsWrapFrom49To0AndLeaveTheShotsInFlightAlone) {
    quieten();
    resumeFire();
    std::vector<int> slotsTaken;
    int last = game->nextShotSlot();
    while (slotsTaken.size() < 50) {
        h.step();
        if (game->nextShotSlot() != last) {
            slotsTaken.push_back(last);
            last = game->nextShotSlot();
        }
        EXPECT_LE(usedShots().size(), 7u);
    }
    for (int n = 0; n < 50; ++n) EXPECT_EQ(slotsTaken[static_cast<size_t>(n)], n);
    EXPECT_EQ(game->nextShotSlot(), 0) << "after 49 comes 0";

    // The frame before the 51st shot: shots in flight, slot 0 long free.
    // Shot n leaves in frame 18 n: the 51st in frame 918.
    h.step(static_cast<int>(917 - h.director().frameCount()));
    ASSERT_EQ(game->shot(0), nullptr);
    std::vector<std::pair<int, float>> inFlight;
    for (int s : usedShots()) inFlight.push_back({s, game->shot(s)->position().y});
    ASSERT_EQ(inFlight.size(), 6u);
    EXPECT_EQ(inFlight.front().first, 44);
    EXPECT_EQ(inFlight.back().first, 49);
    h.step();
    ASSERT_NE(game->shot(0), nullptr) << "the 51st shot is in slot 0";
    EXPECT_EQ(game->nextShotSlot(), 1);
    for (const auto& [s, y] : inFlight) {
        ASSERT_NE(game->shot(s), nullptr) << "slot " << s;
        EXPECT_NEAR(game->shot(s)->position().y, y + kShotStep, 1e-3) << "slot " << s;
    }
    EXPECT_EQ(game->shot(50), nullptr) << "slot 50 never holds a shot";
}

TEST_F(DefenceTest, SpidersComeEverySecondDownALaneTheEnginesUniformRandomPicks) {
    // The queen fires from the far left, clear of every lane.
    game->queen()->setPosition(kQueenMinX, kQueenY);
    engine::Random same(1);  // the harness's seed, and nothing else of the game draws from it
    for (int n = 0; n < 4; ++n) {
        SCOPED_TRACE(n);
        ASSERT_EQ(game->nextSpiderSlot(), n + 1) << "spider " << n << " at " << n << " s";
        Sprite* spider = game->spider(n);
        ASSERT_NE(spider, nullptr);
        const float lane = kSpiderLanes[static_cast<size_t>(same.uniformInt(0, 5))];
        EXPECT_FLOAT_EQ(spider->position().x, lane);
        EXPECT_EQ(spider->picture(), "ZQ_DH_Spider_1.png");
        EXPECT_EQ(spider->tag(), kSpiderAlive);
        EXPECT_EQ(spider->localZOrder(), kActorZ);
        EXPECT_EQ(spider->scaleX(), 0.75f);
        Sprite* thread = game->spiderThread(n);
        ASSERT_NE(thread, nullptr);
        EXPECT_EQ(thread->parent(), spider);
        EXPECT_EQ(thread->picture(), "ZQ_DH_WebLine.png");
        EXPECT_EQ(thread->anchorPoint(), (Vec2{0.5f, 0}));
        EXPECT_EQ(thread->localZOrder(), kThreadZ);
        EXPECT_EQ(thread->position(), (Vec2{spider->contentSize().width / 2, spider->contentSize().height / 2}));
        h.step(60);
    }

    // The first spider left y 900 at the build and lands on the hive after 5 s.
    Sprite* first = game->spider(0);
    h.step(59);
    ASSERT_NE(game->spider(0), nullptr);
    EXPECT_GT(first->position().y, kSpiderLandY);
    EXPECT_EQ(hiveTag(), kHiveFirstTag);
    h.step();
    EXPECT_EQ(hiveTag(), kHiveFirstTag + 1);
    EXPECT_EQ(game->spider(0), nullptr);
}

TEST_F(DefenceTest, TheBigSpiderComesAt30sDownItsPathDroppingAWebEverySecond) {
    // Only the big spider's own schedule is left running.
    for (const char* key : {"makeShot", "sendSpider"}) game->unschedule(key);
    for (int s = 0; s < kSlotCount; ++s) game->parkSpider(s);
    Sprite* big = game->bigSpider();
    EXPECT_EQ(big->opacity(), 0);
    h.step(30 * 60 - 1);
    EXPECT_EQ(big->opacity(), 0);
    EXPECT_FALSE(game->hasBigSpiderArrived());
    h.step();
    ASSERT_TRUE(game->hasBigSpiderArrived());
    EXPECT_EQ(big->opacity(), 255);
    EXPECT_EQ(big->position(), kBigSpiderStart);
    EXPECT_EQ(game->bigSpiderBar()->percentage(), 100);
    EXPECT_FALSE(game->isScheduled("sendSpider"));
    h.advance(kBigBarSlideSeconds);
    EXPECT_EQ(game->bigSpiderBarFrame()->position(), kBigBarShown);

    // A web every second, 50 below the big spider, falling 200 a second.
    h.step(60 - 12 - 1);
    EXPECT_TRUE(usedWebs().empty());
    h.step();
    ASSERT_EQ(usedWebs(), std::vector<int>{0});
    EXPECT_EQ(game->web(0)->picture(), "ZQ_DH_Web.png");
    EXPECT_EQ(game->web(0)->position(), (big->position() - Vec2{0, kWebDropBelow}));
    const float webY = game->web(0)->position().y;
    h.step(60);
    EXPECT_NEAR(game->web(0)->position().y, webY - kWebFallSpeed, 1e-3);
    EXPECT_EQ(usedWebs().size(), 2u);

    // The path, leg by leg (seconds after it came, where it is then).
    struct Mark {
        double at;
        Vec2 where;
    };
    const Mark marks[] = {{2, {580, 700}},  {4, {580, 700}},  {6, {780, 700}},  {7, {780, 700}},
                          {9, {580, 650}},  {11, {580, 650}}, {13, {380, 650}}, {15, {380, 650}},
                          {17, {580, 500}}, {19, {580, 500}}, {21, {580, 400}}, {40, {580, 400}}};
    const uint64_t came = 30 * 60;
    for (const Mark& m : marks) {
        h.step(static_cast<int>(came + std::lround(m.at * 60) - h.director().frameCount()));
        EXPECT_NEAR(big->position().x, m.where.x, 1e-3) << m.at << " s";
        EXPECT_NEAR(big->position().y, m.where.y, 1e-3) << m.at << " s";
    }
    EXPECT_TRUE(usedSpiders().empty()) << "no spiders while it is in";
}

TEST_F(DefenceTest, EachBeatenBigSpiderMakesTheNextOneWait15sLonger) {
    for (const int delay : {45, 60, 75}) {
        SCOPED_TRACE(delay);
        quieten();
        holdBigSpiderAt({kBigSpiderColumn, 600});
        game->bigSpiderBar()->setPercentage(kBigSpiderHitPercent);
        placeShot({kBigSpiderColumn, game->bigSpider()->boundingBox().minY()});
        h.step();
        ASSERT_EQ(game->bigSpider()->position(), kParked);
        EXPECT_EQ(game->bigSpiderDelay(), delay);

        // Spiders resume every 0.5 s; the next big spider comes `delay` s later.
        game->unschedule("sendSpider");
        h.step(delay * 60 - 1);
        EXPECT_EQ(game->bigSpider()->position(), kParked);
        h.step();
        EXPECT_EQ(game->bigSpider()->position(), kBigSpiderStart);
        EXPECT_EQ(game->spiderInterval(), kSpiderEveryAfterBigSpider);
    }
}
