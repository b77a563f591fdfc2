// The second hive: bought in the upgrade popup with exactly the price, shown by the game in its
// first frame back with a one-time sparkle, and refused with too few Bee Points.
#include "BeeFarmingFixture.h"

#include "engine/MenuItem.h"
#include "engine/ParticleSystem.h"
#include "games/bee_farming/BeeFarmingTables.h"
#include "games/bee_farming/HiveUpgradePopup.h"
#include "games/bee_farming/TutorialHand.h"
#include "common/Session.h"

using engine::Vec2;

namespace {

// Taken from the game's own table, so the exact-price and one-short cases below move with the
// price.
constexpr int kPrice = bee_farming::kHiveUpgradePrice;

// Returns null when no scene runs, when the scene is empty, or when its first child is another
// layer. Tests can therefore use it to check that the popup is on top as well as to reach it.
HiveUpgradePopup* upgradePopup(Harness& h) {
    engine::Scene* scene = h.runningScene();
    if (scene == nullptr || scene->children().empty()) return nullptr;
    return dynamic_cast<HiveUpgradePopup*>(scene->children().front().get());
}

// Taps the centre of the node's box in world coordinates, so it also works for a button nested
// inside a moved or scaled parent.
void tapWorld(Harness& h, const engine::Node* node) {
    const engine::Rect box = node->worldBoundingBox();
    h.tap(box.midX(), box.midY());
}

}  // namespace

class UpgradeTest : public BeeFarmingTest {
protected:
    /// A game with `points` Bee Points (as start-up would load them), its upgrade popup open and live.
    HiveUpgradePopup* openUpgrade(int points) {
        startGame();
        // The points go into both the session and the saved total. The saved copy matters to the
        // buying test: it reads 0 after a restart only if the purchase wrote the new total over
        // this one.
        session().beePoints = points;
        engine::settings().setInt(savekeys::kTotalScoreBeeNeture, points);
        h.advance(1.1);
        tapWorld(h, game->upgradeButton());
        h.step();
        HiveUpgradePopup* popup = upgradePopup(h);
        // The popup gets the same 1.1 s wait as the game before callers tap it. A popup that did
        // not open is handed back as null for the caller to assert on.
        if (popup != nullptr) h.advance(1.1);
        return popup;
    }
};

TEST_F(UpgradeTest, OnePriceOnBothLabels) {
    startGame();
    EXPECT_EQ(game->priceLabel()->string(), std::to_string(kPrice));
    h.advance(1.1);
    tapWorld(h, game->upgradeButton());
    h.step();
    HiveUpgradePopup* popup = upgradePopup(h);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->price(), kPrice);
    EXPECT_EQ(popup->priceLabel()->string(), std::to_string(kPrice));
}

TEST_F(UpgradeTest, BuyingWithExactlyThePriceShowsTheSecondHiveAndSparklesOnce) {
    // The price itself is the lowest total that may buy, and it leaves kPrice - kPrice = 0 points.
    HiveUpgradePopup* popup = openUpgrade(kPrice);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->buyButton()->isVisible());
    EXPECT_FALSE(popup->messageLabel()->isVisible());

    tapWorld(h, popup->buyButton());
    EXPECT_EQ(session().beePoints, 0);
    EXPECT_TRUE(engine::settings().getBool(savekeys::kBeeFarmUpgrade));
    h.step();  // the popup is popped at the end of this frame
    ASSERT_EQ(h.runningScene()->children().front().get(), game);
    h.step();  // the game's first frame back
    EXPECT_EQ(game->hiveTarget2()->position(), (Vec2{743, 564}));
    EXPECT_EQ(game->hive2Shadow()->position(), (Vec2{873, 615}));
    EXPECT_EQ(game->hive2Honey()->position(), (Vec2{750, 679}));
    EXPECT_EQ(game->hive2HoneyTop()->position(), (Vec2{750, 679}));
    EXPECT_FALSE(game->upgradeButton()->isVisible());
    ASSERT_NE(game->hand()->toolSpark(), nullptr);
    EXPECT_EQ(game->hand()->toolSpark()->position(), game->hiveTarget2()->position());
    // This saved flag is what keeps the sparkle to one showing: with it set, the game started
    // after the restart below creates no tool spark.
    EXPECT_TRUE(engine::settings().getBool(savekeys::kBeeFarmUpgradeParticle));
    h.advance(0.2);
    EXPECT_TRUE(game->hand()->toolSpark()->isActive());
    EXPECT_EQ(effectsPlayed("tool_particle.mp3"), 1);

    // Saved and flushed: the next process starts with the hive and no points, and no sparkle.
    h.restart();
    EXPECT_EQ(engine::settings().getInt(savekeys::kTotalScoreBeeNeture), 0);
    // Sets by hand what start-up would load from the saved total checked just above.
    session().beePoints = 0;
    runGame();
    EXPECT_EQ(game->hiveTarget2()->position(), (Vec2{743, 564}));
    EXPECT_FALSE(game->upgradeButton()->isVisible());
    EXPECT_EQ(game->hand()->toolSpark(), nullptr);
    h.advance(1);
    EXPECT_EQ(effectsPlayed("tool_particle.mp3"), 0);
}

TEST_F(UpgradeTest, TooFewPointsHideTheBuyButtonAndBuyingRefuses) {
    // One point short is the highest total that must still be refused.
    HiveUpgradePopup* popup = openUpgrade(kPrice - 1);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->buyButton()->isVisible());
    EXPECT_TRUE(popup->messageLabel()->isVisible());
    EXPECT_EQ(popup->messageLabel()->string(), "Not enough Bee Points!");

    // Calls the handler directly, past the hidden button, so the refusal itself is tested and not
    // just the hiding.
    popup->buyPressed();
    h.step();
    EXPECT_EQ(session().beePoints, kPrice - 1);
    EXPECT_FALSE(engine::settings().getBool(savekeys::kBeeFarmUpgrade));
    // The same pointer means the refused purchase left the popup open.
    EXPECT_EQ(upgradePopup(h), popup);

    popup->closePressed();
    // One step pops the popup, the second is the game's first frame back, where a bought hive
    // would have been placed.
    h.step(2);
    EXPECT_EQ(h.runningScene()->children().front().get(), game);
    EXPECT_TRUE(game->upgradeButton()->isVisible());
    EXPECT_EQ(game->hiveTarget2()->position(), kParked);
}

TEST_F(UpgradeTest, TooFewPointsSaysSoAloudUntilThePopupCloses) {
    HiveUpgradePopup* popup = openUpgrade(kPrice - 1);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(engine::audio().speech(), "voice_not_enough_bee_points.mp3");
    tapWorld(h, popup->closeButton());
    h.step(2);
    EXPECT_EQ(engine::audio().speech(), "");
}

TEST_F(UpgradeTest, WithEnoughPointsNothingIsSaid) {
    // The silence is checked after the same 1.1 s at which the voice is heard in the test above.
    ASSERT_NE(openUpgrade(kPrice), nullptr);
    EXPECT_EQ(engine::audio().speech(), "");
}
