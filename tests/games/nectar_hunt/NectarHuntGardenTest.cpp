// The garden: the three pages and 24 flowers scrolling without end in both directions, the
// flower cycle, and the collection of nectar under the bee.
#include "NectarHuntFixture.h"

#include "games/nectar_hunt/NectarHuntTables.h"
#include "common/Session.h"

#include <algorithm>
#include <cmath>
#include <sstream>

using engine::Vec2;

namespace {

/// The pages stand exactly one page apart and cover the screen, and every flower whose centre is
/// on screen lies on its own page, in its own column.
::testing::AssertionResult gardenIsWhole(const NectarHunt& game) {
    std::vector<float> ys;
    for (int p = 1; p <= NectarHunt::kPages; ++p) {
        const engine::Sprite* page = game.pageSprite(p);
        if (page->position().x != 512) return ::testing::AssertionFailure() << "page " << p << " left its column";
        ys.push_back(page->position().y);
    }
    std::sort(ys.begin(), ys.end());
    if (ys[1] - ys[0] != 768 || ys[2] - ys[1] != 768) {
        return ::testing::AssertionFailure() << "pages at " << ys[0] << ", " << ys[1] << ", " << ys[2];
    }
    if (ys[0] - 384 > 0 || ys[2] + 384 < 768) {
        return ::testing::AssertionFailure() << "the screen is not covered: pages from " << ys[0] - 384 << " to " << ys[2] + 384;
    }
    for (int n = 1; n <= NectarHunt::kFlowers; ++n) {
        const Vec2 at = game.flowerSprite(n)->position();
        if (at.x != game.flowerPos(n).x) return ::testing::AssertionFailure() << "flower " << n << " left its column";
        if (at.y < 0 || at.y > 768) continue;
        const float page = game.pageSprite(nectar_hunt::pageOfFlower(n))->position().y;
        if (std::abs(at.y - page) > 384) {
            return ::testing::AssertionFailure() << "flower " << n << " at " << at.y << " is on screen off its page at " << page;
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST_F(NectarHuntTest, TheGardenStartsWithPageTwoOnScreenAndEachFlowerOnItsPage) {
    startGame();
    EXPECT_EQ(pageYs(), (std::vector<float>{0, -384, 384, 1152}));
    EXPECT_EQ(game->pageSprite(1)->name(), "Up");
    for (int n : {1, 10, 11, 17, 18, 24}) {
        const Vec2 table = nectar_hunt::kFlowerPos[n];
        const float offset = n <= 10 ? -768.0f : n <= 17 ? 0.0f : 768.0f;
        EXPECT_EQ(game->flowerSprite(n)->position(), (Vec2{table.x, table.y + offset})) << "flower " << n;
        EXPECT_EQ(game->flowerSprite(n)->name(), "Close");
        EXPECT_GE(game->flowerSprite(n)->tag(), 1);
        EXPECT_LE(game->flowerSprite(n)->tag(), 7);
        EXPECT_EQ(game->flowerSprite(n)->scaleX(), 0);
    }
    EXPECT_TRUE(gardenIsWhole(*game));
}

TEST_F(NectarHuntTest, TenMinutesOfScrollingEachWayLeaveTheGardenWhole) {
    startPlaying();
    // The game would end after 93 s or three hits: this run stops its timer and shields the bee
    // to look at the garden alone, with flowers and the bird going on as usual.
    game->timerBar()->stopAllActions();
    game->beeSprite()->setOpacity(250);
    grabBee();
    moveBy(125, 0);  // the column of flowers 3 and 15, so that open ones pass under the bee
    ASSERT_FALSE(game->isScrolling());

    struct Leg {
        float dy;
        const char* direction;
    };
    for (const Leg& leg : {Leg{51, "Down"}, Leg{-102, "Up"}}) {
        SCOPED_TRACE(leg.direction);
        const int honeyBefore = session().honeyScore;
        moveBy(0, leg.dy);
        ASSERT_EQ(game->pageSprite(1)->name(), leg.direction);
        for (int f = 0; f < 10 * 60 * kFps; ++f) {
            h.step();
            ASSERT_TRUE(gardenIsWhole(*game)) << "after " << f + 1 << " frames";
        }
        EXPECT_TRUE(game->isScrolling());
        EXPECT_GT(session().honeyScore, honeyBefore) << "open flowers keep passing under the bee";
    }
    EXPECT_FALSE(game->isGameOver());
}

TEST_F(NectarHuntTest, TwoOpenFlowersUnderTheBeeAreBothCollectedInOneFrame) {
    startPlaying();
    startScrollingDown();
    // This frame's scroll brings them down onto the bee; a closed one lies there too.
    const Vec2 target = bee();
    openFlowerAt(1, target + Vec2{0, 5});
    openFlowerAt(11, target + Vec2{0, 5});
    game->flowerSprite(12)->setPosition(target + Vec2{0, 5});
    game->flowerSprite(12)->setScale(session().spriteScaleX, 1.0f);
    h.step();

    EXPECT_EQ(session().honeyScore, 2);
    EXPECT_EQ(game->honeyLabel()->string(), "2");
    EXPECT_EQ(effectsPlayed("connect_M1.mp3"), 2);
    for (int n : {1, 11}) {
        EXPECT_EQ(game->flowerSprite(n)->name(), "Close") << n;
        EXPECT_FALSE(game->honeyPoint(n)->isVisible()) << n;
        EXPECT_TRUE(game->flowerShine(n)->isActive()) << n;
    }
    EXPECT_FALSE(game->flowerShine(12)->isActive());
    ASSERT_EQ(plusOnes().size(), 2u);
    for (engine::Label* label : plusOnes()) {
        EXPECT_EQ(label->position(), target);
        EXPECT_EQ(label->localZOrder(), 10);
    }

    // Each "+1" rises 200 in 2 s and goes; the flowers play their closing frames.
    h.step();
    const int t = game->flowerSprite(1)->tag();
    EXPECT_EQ(game->flowerSprite(1)->picture(), "ZQ_BF_Flower_" + std::to_string(t) + "_3.png");
    h.step(2 * kFps - 2);
    ASSERT_EQ(plusOnes().size(), 2u);
    EXPECT_NEAR(plusOnes().front()->position().y, target.y + 200.0f * 119 / 120, 0.01);
    h.step();
    EXPECT_TRUE(plusOnes().empty());
}

TEST_F(NectarHuntTest, ARandomFlowerOpensEveryTwoSecondsHoldsNectarAndClosesAfterElevenAndAHalf) {
    startGame();
    auto growing = [this] {
        std::vector<int> out;
        for (int n = 1; n <= NectarHunt::kFlowers; ++n) {
            if (game->flowerSprite(n)->numberOfRunningActions() > 0) out.push_back(n);
        }
        return out;
    };
    stepTo(2 * kFps - 1);
    EXPECT_TRUE(growing().empty());
    stepTo(2 * kFps);
    ASSERT_EQ(growing().size(), 1u);
    const int n = growing().front();
    engine::Sprite* flower = game->flowerSprite(n);
    const int t = flower->tag();

    stepTo(2 * kFps + 89);
    EXPECT_EQ(flower->name(), "Close");
    EXPECT_FALSE(game->honeyPoint(n)->isVisible());
    stepTo(2 * kFps + 90);
    EXPECT_EQ(flower->name(), "Open");
    EXPECT_TRUE(game->honeyPoint(n)->isVisible());
    EXPECT_FLOAT_EQ(flower->scaleX(), 0.75f);
    EXPECT_FLOAT_EQ(flower->scaleY(), 1.0f);
    EXPECT_EQ(flower->picture(), "ZQ_BF_Flower_" + std::to_string(t) + "_3.png");

    // Collected on the way, it closes at once and replays its closing at 11.5 s all the same.
    // (No more picks from here, so that this flower is left to its own waits.)
    game->unschedule("openFlowerAnimation");
    stepTo(5 * kFps);
    startScrollingDown();
    flower->setPosition(bee() + Vec2{0, 5});
    h.step();
    EXPECT_EQ(session().honeyScore, 1);
    EXPECT_EQ(flower->name(), "Close");
    h.touchUp(game->touchPoint().x, game->touchPoint().y);
    stepTo(2 * kFps + 690);
    EXPECT_EQ(flower->picture(), "ZQ_BF_Flower_" + std::to_string(t) + "_1.png");
    h.step();
    EXPECT_EQ(flower->picture(), "ZQ_BF_Flower_" + std::to_string(t) + "_3.png");
    EXPECT_EQ(flower->name(), "Close");
}
