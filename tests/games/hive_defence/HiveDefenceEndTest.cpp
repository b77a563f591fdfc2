// The hive's damage, the life bar and the cracks, and the end of the game at the seventh damage
// under exactly one HiveDefenceResult.
#include "HiveDefenceFixture.h"

#include "common/Session.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/ProgressBar.h"
#include "engine/Sprite.h"
#include "games/hive_defence/HiveDefenceResult.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;
using namespace hive_defence;
using namespace defence_test;

namespace {

// Counts every result popup in the scene instead of finding one, so a second popup opened on top
// of the first would fail the tests.
int popups(const GameHarness& h) { return static_cast<int>(h.findAll<HiveDefenceResult>().size()); }

}  // namespace

TEST_F(DefenceTest, LandingSpidersCrackTheHiveAndTheSeventhBreaksIt) {
    // The queen fires from the far left, clear of every lane: every spider lands, one a second from 5 s on.
    game->queen()->setPosition(kQueenMinX, kQueenY);
    struct Crack {
        int tag;
        float life;
        const char* picture;
    };
    // The hive's tag starts at 1 and rises by one per damage, and the picture number follows it.
    // Each damage takes 17 off the bar: 100 - 17 = 83 at tag 2, down to 15 at tag 6. The sixth
    // would give -2, and the bar shows 0 instead.
    const Crack cracks[] = {
        {2, 83, "ZQ_DH_HoneyCrack_2.png"}, {3, 66, "ZQ_DH_HoneyCrack_3.png"}, {4, 49, "ZQ_DH_HoneyCrack_4.png"},
        {5, 32, "ZQ_DH_HoneyCrack_5.png"}, {6, 15, "ZQ_DH_HoneyCrack_6.png"}, {7, 0, "ZQ_DH_HoneyCrack_7.png"},
    };
    EXPECT_EQ(game->lifeBar()->percentage(), 100);
    EXPECT_EQ(game->hive()->picture(), "ZQ_DH_HoneyCrack_1.png");
    session().honeyLife = 0;
    for (const Crack& c : cracks) {
        SCOPED_TRACE(c.picture);
        const int sounds = effectsPlayed("newStar1.mp3");
        // The first landing needs about 300 frames and later ones 60, so 360 frames cover every
        // round.
        ASSERT_GE(stepUntil([&] { return hiveTag() == c.tag; }, 360), 0);
        EXPECT_EQ(game->hive()->picture(), c.picture);
        EXPECT_EQ(effectsPlayed("newStar1.mp3") - sounds, 1);
        // The bar needs a moment to reach its new value. A tenth of a second is 6 frames, well
        // short of the next landing 60 frames later.
        h.advance(0.1);
        EXPECT_EQ(game->lifeBar()->percentage(), c.life);
        EXPECT_EQ(popups(h), 0);
        EXPECT_FALSE(game->isGameOver());
    }

    // A value no spider in this test produced, so finding it again after the break shows that
    // ending the game leaves the score alone.
    session().honeyLife = 3;
    ASSERT_GE(stepUntil([&] { return hiveTag() == 8; }, 90), 0);
    EXPECT_TRUE(game->isGameOver());
    EXPECT_EQ(popups(h), 1);
    const auto* popup = h.find<HiveDefenceResult>();
    EXPECT_EQ(popup->parent(), game);
    EXPECT_EQ(popup->localZOrder(), kResultZ);
    EXPECT_FALSE(session().wellDone);
    EXPECT_EQ(session().honeyLife, 3) << "the score is the spiders shot, set before the popup reads it";
    EXPECT_EQ(game->hive()->picture(), "ZQ_DH_HoneyCrack_7.png");
    EXPECT_EQ(game->lifeBar()->percentage(), 0);
    EXPECT_TRUE(usedSpiders().empty()) << "every spider is taken out of play";

    // Nothing new comes: no spider, no shot, no big spider.
    const int spiders = game->nextSpiderSlot();
    // Slot numbers wrap, but an unchanged number still proves silence here: 40 s of fire would be
    // 133 shots, which moves the slot on by 33 of 50.
    const int shots = game->nextShotSlot();
    // Long enough to pass the 30 s mark at which the first big spider would have come.
    h.advance(40.0);
    EXPECT_EQ(game->nextSpiderSlot(), spiders);
    EXPECT_EQ(game->nextShotSlot(), shots);
    EXPECT_TRUE(usedSpiders().empty());
    EXPECT_TRUE(usedShots().empty());
    EXPECT_EQ(game->bigSpider()->opacity(), 0);
    EXPECT_EQ(popups(h), 1);
}

TEST_F(DefenceTest, TwoCracksAtOnceStillTakeSeventeenPercentEach) {
    quieten();
    game->spiderDamagesHive();
    // Only two frames separate the damages, less than the 0.1 s the bar is given to settle, so the
    // second drop must not start from a half-finished first one.
    h.step(2);
    game->spiderDamagesHive();
    h.advance(0.1);
    EXPECT_EQ(game->lifeBar()->percentage(), lifeAfter(3));
    // Pins the helper itself to 100 - 2 * 17, so a mistake in it cannot hide behind the line
    // above.
    EXPECT_EQ(lifeAfter(3), 66);
}

TEST_F(DefenceTest, AWebCanDealTheSeventhDamageAndWebsStillFallingLandHarmlessly) {
    quieten();
    // Six damages in a single frame take the tag from 1 to 7, one short of the break.
    for (int i = 0; i < 6; ++i) game->spiderDamagesHive();
    ASSERT_EQ(hiveTag(), 7);
    h.advance(0.2);
    ASSERT_EQ(game->lifeBar()->percentage(), 0);

    // The big spider comes as it does after 30 s and drops a web a second while coming down.
    game->sendBigSpider();
    // Waits for two webs in the air at once, so that one is still falling when the other breaks
    // the hive.
    ASSERT_GE(stepUntil([&] { return usedWebs().size() == 2; }, 200), 0);
    ASSERT_GE(stepUntil([&] { return hiveTag() == 8; }, 400), 0);
    EXPECT_TRUE(usedSpiders().empty()) << "no spider was in play: a web broke the hive";
    EXPECT_EQ(popups(h), 1);
    EXPECT_FALSE(game->isScheduled("bigSpiderWeb"));
    const int websMade = game->nextWebSlot();
    const size_t websFalling = usedWebs().size();
    ASSERT_GE(websFalling, 1u);

    // The webs already falling land on the broken hive: it counts them, and nothing else happens.
    ASSERT_GE(stepUntil([&] { return usedWebs().empty(); }, 400), 0);
    // Damage after the end still raises the tag: with one web left falling it reads 9.
    EXPECT_EQ(hiveTag(), 8 + static_cast<int>(websFalling));
    EXPECT_EQ(popups(h), 1);
    EXPECT_EQ(game->lifeBar()->percentage(), 0);
    EXPECT_EQ(game->hive()->picture(), "ZQ_DH_HoneyCrack_7.png");
    h.advance(5.0);
    EXPECT_EQ(game->nextWebSlot(), websMade);
}

TEST_F(DefenceTest, AfterTheBreakAShotStillFlyingCannotBeatTheBigSpiderButStillTakesAWeb) {
    quieten();
    holdBigSpiderAt({kBigSpiderColumn, 600});
    // One more hit would empty the bar, so a hit that still counted would beat the big spider and
    // show at once.
    game->bigSpiderBar()->setPercentage(kBigSpiderHitPercent);
    for (int i = 0; i < 7; ++i) game->spiderDamagesHive();
    ASSERT_TRUE(game->isGameOver());

    const Rect big = game->bigSpider()->boundingBox();
    // Centred on the lower edge of the big spider's box, the shot overlaps it from below its
    // centre, the position that counts as a hit during play.
    const int atBig = placeShot({kBigSpiderColumn, big.minY()});
    h.step();
    EXPECT_NE(game->shot(atBig), nullptr);
    EXPECT_EQ(game->bigSpiderBar()->percentage(), kBigSpiderHitPercent);
    EXPECT_EQ(effectsPlayed("win.mp3"), 0);
    // A beaten big spider brings both of these schedules back, so neither may be running after the
    // break.
    EXPECT_FALSE(game->isScheduled("sendSpider"));
    EXPECT_FALSE(game->isScheduled("sendBigSpider"));

    const int w = placeWeb({200, 400});
    const int atWeb = placeShot({200, 400});
    h.step();
    EXPECT_EQ(game->web(w), nullptr);
    EXPECT_EQ(game->shot(atWeb), nullptr);
    EXPECT_EQ(popups(h), 1);
}
