// The hit rules of every frame: which shots take which spiders, what a spider does to the queen,
// webs, and the big spider's 20 hits.
#include "HiveDefenceFixture.h"

#include "common/Session.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/ProgressBar.h"
#include "engine/Sprite.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;
using namespace hive_defence;
using namespace defence_test;

namespace {

/// Where a shot stands against its target: under its centre, level with it, or above it (all
/// with the boxes meeting).
enum class From { Below, Level, Above };

// Puts the shot's centre on the target's lower edge, centre or upper edge, in the same column. The
// boxes overlap in all three cases whatever the picture sizes, so only the height of the shot
// against the target's centre differs.
Vec2 shotSpot(const Sprite& target, From from) {
    const Rect box = target.boundingBox();
    const float x = target.position().x;
    switch (from) {
        case From::Below:
            return {x, box.minY()};
        case From::Level:
            return {x, target.position().y};
        case From::Above:
            return {x, box.maxY()};
    }
    // Reached only with a value outside the enum.
    return {};
}

struct SpiderCase {
    const char* name;
    float spiderY;
    From from;
    int tag;
    bool hit;
};

// Searches by the text shown, as the label has no slot or getter used here. Returns null when no
// such label is in the scene.
const Label* levelUpLabel(const GameHarness& h) {
    return dynamic_cast<const Label*>(
        h.search([](Node* n) { return n->text() != nullptr && *n->text() == "Level Up"; }));
}

}  // namespace

// Each case stops one spider and one shot with their boxes meeting and steps a single frame, so
// the outcome comes from the hit rule alone and not from movement.
TEST_F(DefenceTest, AShotTakesASpiderOnlyFromBelowItsCentreOnScreenAndWhileItCanBeShot) {
    // The top edge at 768 is itself out of reach: a spider centred at 767.5 can be hit, one at 768
    // cannot.
    const SpiderCase cases[] = {
        {"on screen, from below", 500, From::Below, kSpiderAlive, true},
        {"just under the top edge", 767.5f, From::Below, kSpiderAlive, true},
        {"on the top edge", 768, From::Below, kSpiderAlive, false},
        {"above the screen", 850, From::Below, kSpiderAlive, false},
        {"shot level with the spider", 500, From::Level, kSpiderAlive, false},
        {"shot above the spider's centre", 500, From::Above, kSpiderAlive, false},
        {"spider already dying", 500, From::Below, kSpiderDying, false},
    };
    for (const SpiderCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one game, so what the previous case left is cleared, the score is zeroed
        // and the sound is counted as a difference.
        quieten();
        session().honeyLife = 0;
        const int ouches = effectsPlayed("ouch.mp3");
        const int s = placeSpider({kSpiderLanes[1], c.spiderY});
        game->spider(s)->setTag(c.tag);
        const int b = placeShot(shotSpot(*game->spider(s), c.from));
        h.step();

        // A hit does not empty the spider's slot at once; the spider stays there, dying, while the
        // shot is gone in the same frame.
        ASSERT_NE(game->spider(s), nullptr);
        EXPECT_EQ(game->spider(s)->tag(), c.hit ? kSpiderDying : c.tag);
        EXPECT_EQ(game->shot(b) == nullptr, c.hit);
        EXPECT_EQ(session().honeyLife, c.hit ? 1 : 0);
        EXPECT_EQ(effectsPlayed("ouch.mp3") - ouches, c.hit ? 1 : 0);
    }
}

TEST_F(DefenceTest, AShotLevelWithASpiderFliesOnPastIt) {
    quieten();
    const int s = placeSpider({kSpiderLanes[2], 500});
    const int b = placeShot(shotSpot(*game->spider(s), From::Level), true);
    // Half a second lifts the shot by 200. It starts level and only rises, so it is never below
    // the spider's centre and cannot hit on any of these frames.
    h.advance(0.5);
    ASSERT_NE(game->shot(b), nullptr);
    EXPECT_GT(game->shot(b)->boundingBox().minY(), game->spider(s)->boundingBox().maxY()) << "the shot is past";
    EXPECT_EQ(game->spider(s)->tag(), kSpiderAlive);
    EXPECT_EQ(session().honeyLife, 0);
}

TEST_F(DefenceTest, AShotSpiderStopsFlashesAndLeavesWithoutReachingTheHive) {
    quieten();
    const int s = game->nextSpiderSlot();
    // Sent by the game and not by placeSpider, because its descent must still be running for the
    // test to show that a hit stops it.
    game->sendSpider();
    game->unschedule("sendSpider");
    Sprite* spider = game->spider(s);
    ASSERT_GE(stepUntil([&] { return spider->position().y < 600; }, 600), 0);
    const int first = placeShot(shotSpot(*spider, From::Below), true);
    h.step();
    ASSERT_EQ(spider->tag(), kSpiderDying);
    EXPECT_EQ(game->shot(first), nullptr);
    const Vec2 stoppedAt = spider->position();

    // While it dies a second shot goes through it, and it stays where it was hit.
    const int second = placeShot(shotSpot(*spider, From::Below));
    int lowest = 255;
    // Two flashes of 0.2 s take 24 frames. The slot is read again each frame and the loop ends
    // early once it is empty, since the sprite must not be touched after that.
    for (int frame = 0; frame < 24; ++frame) {
        h.step();
        if (game->spider(s) == nullptr) break;
        lowest = std::min<int>(lowest, game->spider(s)->opacity());
        EXPECT_EQ(game->spider(s)->position(), stoppedAt);
    }
    EXPECT_EQ(lowest, kSpiderFlashOpacity);
    // The second shot overlapped the dying spider throughout and was not used up.
    EXPECT_NE(game->shot(second), nullptr);
    // Two flashes of 0.2 s, then the slot is empty and the spider gone from the scene.
    EXPECT_EQ(game->spider(s), nullptr);
    EXPECT_EQ(h.findByPicture("ZQ_DH_Spider_1.png"), nullptr);

    // Longer than the 5 s descent, so a landing that had not been cancelled would have cracked the
    // hive by now.
    h.advance(6.0);
    EXPECT_EQ(hiveTag(), kHiveFirstTag);
    EXPECT_EQ(effectsPlayed("newStar1.mp3"), 0);
    // The spider scores once, when it is hit, and not again when it leaves.
    EXPECT_EQ(session().honeyLife, 1);
}

// First checks a touch of a single frame, then one that goes on, because the buzz is given per
// frame of contact while the flashes run on after it.
TEST_F(DefenceTest, ASpiderOnTheQueenOnlyMakesHerFlashAndTheDeviceBuzz) {
    quieten();
    const Vec2 queenAt = game->queen()->position();
    // Empties the log, so the buzzes read below are this test's own.
    engine::device().takeVibrationLog();

    // One frame of touching: one buzz of 0.1 s and two flashes down to 150, 0.2 s each.
    int s = placeSpider(queenAt);
    h.step();
    // Taken away after exactly one frame of contact, so one buzz is expected however long the
    // flashes last.
    game->parkSpider(s);
    std::vector<int> opacity;
    for (int frame = 0; frame < 24; ++frame) {
        h.step();
        opacity.push_back(game->queen()->opacity());
    }
    EXPECT_EQ(engine::device().takeVibrationLog(), std::vector<float>{kQueenTouchVibration});
    // Entry i is the opacity i + 1 frames after the touch. A flash lasts 12 frames, 6 down and 6
    // up, so the low points are at entries 5 and 17 and full opacity returns at 11 and 23.
    EXPECT_EQ(opacity[5], kQueenFlashOpacity);
    EXPECT_EQ(opacity[11], 255);
    EXPECT_EQ(opacity[17], kQueenFlashOpacity);
    EXPECT_EQ(opacity[23], 255);

    // A spider that stays on her buzzes on every frame it touches her, and harms nothing.
    s = placeSpider(queenAt);
    h.step(12);
    // Twelve frames of contact give twelve entries. Reading the log also empties it, which the
    // last check of the test needs.
    EXPECT_EQ(engine::device().takeVibrationLog(), std::vector<float>(12, kQueenTouchVibration));
    EXPECT_LT(game->queen()->opacity(), 255);
    EXPECT_EQ(game->queen()->position(), queenAt);
    EXPECT_EQ(game->spider(s)->tag(), kSpiderAlive);
    EXPECT_EQ(hiveTag(), kHiveFirstTag);
    EXPECT_EQ(session().honeyLife, 0);
    game->parkSpider(s);
    // Outlasts the 0.4 s of two flashes, so flashes started on many frames in a row must still
    // leave her fully opaque.
    h.advance(0.5);
    EXPECT_EQ(game->queen()->opacity(), 255);
    EXPECT_TRUE(engine::device().takeVibrationLog().empty());
}

// Lets the queen fire at her normal rate at a big spider held still, and recognises each hit by
// the drop of the bar. The twentieth hit empties it, as 100 / 20 is 5 a hit.
TEST_F(DefenceTest, TwentyHitsBeatTheBigSpiderAndBeatingItScoresNothing) {
    // Needed before the drag below, which does nothing while touches are off.
    toTouchesLive();
    quieten();
    const Vec2 held{kBigSpiderColumn, 600};
    holdBigSpiderAt(held);
    // Shots leave to the right of the queen's centre, so she stands that much to the left of the
    // column to hit its middle.
    dragQueenTo(kBigSpiderColumn - kShotOffset.x);
    resumeFire();
    // Any value other than zero would do: it shows that the score is neither raised nor reset by
    // the win.
    session().honeyLife = 7;

    std::vector<int> hitFrames;
    float bar = game->bigSpiderBar()->percentage();
    ASSERT_EQ(bar, 100);
    // Twenty hits 18 frames apart take about 360 frames plus the first flight, so 600 is only a
    // limit against waiting for ever.
    for (int frame = 0; frame < 60 * 10 && hitFrames.size() < 20; ++frame) {
        h.step();
        if (game->bigSpiderBar()->percentage() < bar) {
            EXPECT_EQ(game->bigSpiderBar()->percentage(), bar - kBigSpiderHitPercent);
            bar = game->bigSpiderBar()->percentage();
            hitFrames.push_back(frame);
            if (hitFrames.size() == 19) {
                EXPECT_EQ(game->bigSpider()->position(), held) << "19 hits do not beat it";
                EXPECT_EQ(levelUpLabel(h), nullptr);
                EXPECT_EQ(effectsPlayed("win.mp3"), 0);
            }
        }
    }
    ASSERT_EQ(hitFrames.size(), 20u);
    // Every shot hits, one every 0.3 s: its flashes do not shield it.
    for (size_t i = 1; i < hitFrames.size(); ++i) EXPECT_EQ(hitFrames[i] - hitFrames[i - 1], 18);
    EXPECT_EQ(effectsPlayed("BeetoHurdle.mp3"), 20);

    EXPECT_EQ(game->bigSpider()->position(), kParked);
    EXPECT_EQ(effectsPlayed("win.mp3"), 1);
    EXPECT_EQ(session().honeyLife, 7) << "the big spider is worth nothing";
    EXPECT_EQ(game->spiderInterval(), kSpiderEveryAfterBigSpider);
    // The wait grows from 30 s to 45 s with the first win.
    EXPECT_EQ(game->bigSpiderDelay(), kBigSpiderFirstDelay + kBigSpiderDelayStep);
    EXPECT_EQ(game->bigSpiderBarFrame()->position(), kBigBarAway);
    EXPECT_FALSE(game->isScheduled("bigSpiderWeb"));
    EXPECT_TRUE(game->isScheduled("sendBigSpider"));

    // "Level Up" rises 300 in 1 s and goes.
    const Label* label = levelUpLabel(h);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->position(), kLevelUpAt);
    EXPECT_EQ(label->style().size, kLevelUpFontSize);
    EXPECT_EQ(label->style().color, (Color3B{0, 0, 0}));
    h.advance(0.5);
    EXPECT_GT(levelUpLabel(h)->position().y, kLevelUpAt.y);
    // Together with the half second above this makes 1.05 s, just past the label's 1 s rise.
    h.advance(0.55);
    EXPECT_EQ(levelUpLabel(h), nullptr);

    // Spiders come back, now every 0.5 s.
    const int next = game->nextSpiderSlot();
    // One second holds exactly two spiders at 0.5 s apart, wherever in the cycle it begins.
    h.advance(1.0);
    EXPECT_EQ(game->nextSpiderSlot(), next + 2);

    // Webs still falling can be shot after their big spider is beaten.
    quieten();
    const int w = placeWeb({300, 500});
    const int b = placeShot({300, 500});
    h.step();
    EXPECT_EQ(game->web(w), nullptr);
    EXPECT_EQ(game->shot(b), nullptr);
}

TEST_F(DefenceTest, TheBigSpiderIsHitOnlyFromBelowItsCentreOnScreen) {
    struct Case {
        const char* name;
        float y;
        From from;
        bool hit;
    };
    const Case cases[] = {
        {"on screen, from below", 600, From::Below, true},
        {"on the top edge", 768, From::Below, false},
        {"shot level with it", 600, From::Level, false},
        {"shot above its centre", 600, From::Above, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        quieten();
        // Also sets the bar back to 100, so the hit of the first case does not carry over into the
        // next ones.
        holdBigSpiderAt({kBigSpiderColumn, c.y});
        const int b = placeShot(shotSpot(*game->bigSpider(), c.from));
        h.step();
        EXPECT_EQ(game->bigSpiderBar()->percentage(), c.hit ? 100 - kBigSpiderHitPercent : 100);
        EXPECT_EQ(game->shot(b) == nullptr, c.hit);
    }
}

// Webs follow a looser rule than spiders: the side the shot meets them from does not matter, so
// the cases vary both the place and the side.
TEST_F(DefenceTest, FromTheFirstBigSpiderOnAnyShotMeetingAWebRemovesBoth) {
    struct Case {
        const char* name;
        Vec2 web;
        From from;
    };
    const Case cases[] = {
        {"low on the left, from below", {100, 300}, From::Below},
        {"high on the right, from above", {900, 700}, From::Above},
        {"under the top edge, level", {512, 760}, From::Level},
        {"right over the queen", {600, 230}, From::Below},
    };
    quieten();
    // Webs are checked against shots once a big spider has come, so one is brought in first. Its
    // bar must still be full at the end.
    holdBigSpiderAt(kBigSpiderStart);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int sounds = effectsPlayed("BeetoHurdle.mp3");
        const int w = placeWeb(c.web);
        const int b = placeShot(shotSpot(*game->web(w), c.from));
        h.step();
        EXPECT_EQ(game->web(w), nullptr);
        EXPECT_EQ(game->shot(b), nullptr);
        EXPECT_EQ(effectsPlayed("BeetoHurdle.mp3") - sounds, 1);
    }
    // A web that is shot must neither damage the hive nor score, so both are checked after all the
    // cases.
    EXPECT_EQ(hiveTag(), kHiveFirstTag);
    EXPECT_EQ(game->bigSpiderBar()->percentage(), 100);
    EXPECT_EQ(session().honeyLife, 0);

    // One shot takes one web: of two webs in the same spot the first slot goes.
    const int first = placeWeb({400, 400});
    // Same spot but a later slot, so only slot order can decide which of the two webs the shot
    // takes.
    const int second = placeWeb({400, 400});
    placeShot({400, 400});
    h.step();
    EXPECT_EQ(game->web(first), nullptr);
    EXPECT_NE(game->web(second), nullptr);
}
