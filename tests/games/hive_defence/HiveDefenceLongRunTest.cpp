// A child who never lets the hive break: half an hour of game time with the queen dodging under
// whatever comes, big spiders included. The scene, the running actions and the slot tables must
// stay as small at the end as they were at the start.
#include "HiveDefenceFixture.h"

#include "common/Session.h"
#include "engine/Engine.h"
#include "engine/ProgressBar.h"
#include "engine/Sprite.h"
#include "games/hive_defence/HiveDefenceResult.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;
using namespace hive_defence;
using namespace defence_test;

TEST_F(DefenceTest, HalfAnHourOfPlayKeepsTheSceneBoundedAndEveryTableWrapping) {
    toTouchesLive();
    QueenBot bot(h, *game);
    constexpr int kFrames = 30 * 60 * 60;
    int bigSpidersBeaten = 0;
    int shotSlotWraps = 0;
    int spiderSlotWraps = 0;
    int webSlotWraps = 0;
    int maxNodes = 0;
    int maxActions = 0;
    int lastShotSlot = game->nextShotSlot();
    int lastSpiderSlot = game->nextSpiderSlot();
    int lastWebSlot = game->nextWebSlot();
    int lastDelay = game->bigSpiderDelay();
    for (int frame = 0; frame < kFrames; ++frame) {
        bot.play();
        h.step();
        ASSERT_FALSE(game->isGameOver()) << "the bot let the hive break after " << frame / 60 << " s";
        shotSlotWraps += game->nextShotSlot() < lastShotSlot ? 1 : 0;
        spiderSlotWraps += game->nextSpiderSlot() < lastSpiderSlot ? 1 : 0;
        webSlotWraps += game->nextWebSlot() < lastWebSlot ? 1 : 0;
        lastShotSlot = game->nextShotSlot();
        lastSpiderSlot = game->nextSpiderSlot();
        lastWebSlot = game->nextWebSlot();
        if (game->bigSpiderDelay() != lastDelay) {
            ++bigSpidersBeaten;
            lastDelay = game->bigSpiderDelay();
        }
        maxNodes = std::max(maxNodes, nodesInScene());
        maxActions = std::max(maxActions, actionsInScene());
    }

    // Big spiders every 30 s, then 45, 60 … after each is beaten: about a dozen in half an hour.
    EXPECT_GE(bigSpidersBeaten, 10);
    EXPECT_EQ(game->bigSpiderDelay(), kBigSpiderFirstDelay + kBigSpiderDelayStep * bigSpidersBeaten);
    EXPECT_GT(shotSlotWraps, 100);
    EXPECT_GT(spiderSlotWraps, 40);
    EXPECT_GT(webSlotWraps, 1);
    EXPECT_GT(session().honeyLife, 2000) << "spiders shot down";
    // Fixed nodes (scene, layer, HUD, hive, queen, big spider and their children) are 13; then at
    // most 7 shots, a dozen spiders with their threads, a few webs and one label.
    EXPECT_LE(maxNodes, 60);
    EXPECT_LE(maxActions, 80);
    EXPECT_LE(usedShots().size(), 7u);
    EXPECT_EQ(h.find<HiveDefenceResult>(), nullptr);
}
