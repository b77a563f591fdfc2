// Start-up, saved progress and the background/foreground handlers, through the real GameApp.
#include "common/SaveKeys.h"
#include "common/Session.h"
#include "engine/Engine.h"
#include "engine/SettingsStore.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::SettingsStore;

namespace {

// What the first launch leaves in the store, by key (the store lists keys sorted).
std::vector<SettingsStore::Entry> seededStore() {
    // Each entry is the key, whether it is a boolean, and its value, with booleans held as 1 or 0.
    // With the sixteen level keys added below, the list has 7 + 16 = 23 entries.
    std::vector<SettingsStore::Entry> keys{
        {"PG_FirstTimeLaunch", true, 1},        {"isBestBeeFarm", false, 0},
        {"isTotalScore_BeeeNeture", false, 0},  {"isTotalScore_DefenceHome", false, 0},
        {"isTotalHoneyBees", false, 0},         {"Bee_FarmUpgrade", true, 0},
        {"Bee_FarmUpgradeParticle", true, 0},
    };
    for (int i = 0; i < 16; ++i) keys.push_back({"isLevelBestScore" + std::to_string(i), false, 0});
    // The order is plain byte order: the Bee_ and PG_ keys come before those starting with a small
    // i, and isLevelBestScore10 comes before isLevelBestScore2.
    std::sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
    return keys;
}

void expectSameEntries(const std::vector<SettingsStore::Entry>& actual, const std::vector<SettingsStore::Entry>& expected) {
    // The loop indexes both lists by the expected size, so unequal sizes must end the helper here.
    // ASSERT leaves only this function; the calling test carries on.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].key, expected[i].key);
        EXPECT_EQ(actual[i].isBool, expected[i].isBool) << expected[i].key;
        EXPECT_EQ(actual[i].value, expected[i].value) << expected[i].key;
    }
}

}  // namespace

TEST(GameAppStartUp, FirstLaunchSeedsExactlyTheListedKeysDurably) {
    GameHarness h;
    ASSERT_TRUE(h.launch());
    // The whole store is compared, so a key too many fails the test just as a missing one does.
    expectSameEntries(engine::settings().entries(), seededStore());
    // Flushed, not just pending: a second reader of the file sees every seeded key.
    SettingsStore other(engine::settings().path());
    expectSameEntries(other.entries(), seededStore());
}

TEST(GameAppStartUp, SecondLaunchRewritesNothingAndLoadsTheSavedValues) {
    GameHarness h;
    ASSERT_TRUE(h.launch());
    auto& store = engine::settings();
    store.setInt("isBestBeeFarm", 5);  // seeded only: a reseed would put 0 back
    // This key is seeded as false, so like the 5 above it would reveal a second seeding.
    store.setBool("Bee_FarmUpgrade", true);
    store.setInt("isTotalHoneyBees", 77);
    store.setInt("isTotalScore_BeeeNeture", 12);
    store.setInt("isLevelBestScore3", 42);
    store.setInt("isLevelBestScore15", 15);
    store.setInt("isLevelBestScore16", 9);
    // The changes are made durable here, so what the relaunch finds does not depend on writes
    // still pending.
    store.flush();

    ASSERT_TRUE(h.relaunch());
    // The store is asked for anew after the relaunch; the reference taken before it is not used
    // again.
    EXPECT_EQ(engine::settings().getInt("isBestBeeFarm"), 5);
    EXPECT_TRUE(engine::settings().getBool("Bee_FarmUpgrade"));
    EXPECT_EQ(session().totalHoney, 77);
    EXPECT_EQ(session().beePoints, 12);
    // Slots 3 and 15 stand for the inside and the upper end of the loaded range, and 16 is the
    // first one beyond it.
    EXPECT_EQ(session().bestScores[3], 42);
    EXPECT_EQ(session().bestScores[15], 15);
    EXPECT_EQ(session().bestScores[16], 0);  // saved under 16, but only 0 to 15 are ever loaded
}

TEST(GameAppStartUp, SetsUpTheEngineTheWayEveryScreenExpects) {
    GameHarness h;
    ASSERT_TRUE(h.launch());
    const auto& surface = engine::Engine::get().surfaceAttributes();
    // Eight bits for each colour channel and for alpha, then 24 for depth and 8 for stencil.
    EXPECT_EQ((std::vector<int>{surface.red, surface.green, surface.blue, surface.alpha, surface.depth, surface.stencil}),
              (std::vector<int>{8, 8, 8, 8, 24, 8}));
    auto& dir = engine::director();
    ASSERT_NE(dir.view(), nullptr);
    EXPECT_EQ(dir.view()->title(), "Quorrin");
    EXPECT_EQ(dir.view()->designSize(), (engine::Size{1024, 768}));
    EXPECT_TRUE(session().compactLayout);
    EXPECT_FLOAT_EQ(session().spriteScaleX, 0.75f);
    EXPECT_EQ(engine::audio().backgroundMusic(), "ThrumbleBG.mp3");
    EXPECT_TRUE(engine::audio().isBackgroundMusicPlaying());
    EXPECT_FLOAT_EQ(engine::audio().backgroundMusicVolume(), 0.2f);
    EXPECT_FLOAT_EQ(engine::audio().effectsVolume(), 1.0f);
    EXPECT_FALSE(dir.displayStats());
    EXPECT_DOUBLE_EQ(dir.animationInterval(), 1.0 / 60.0);
    EXPECT_EQ(h.runningScreen(), "SplashScreen");
    // The splash is the only scene on the stack, with nothing waiting beneath it.
    EXPECT_EQ(dir.sceneStack().size(), 1u);
}

TEST(GameAppStartUp, ReusesARenderViewTheHostAlreadyMade) {
    GameHarness h;
    auto view = std::make_shared<engine::View>("host surface");
    // The frame is 16:9 while the design area is 4:3, so a visible size taken from the window
    // would differ from the 1024 x 768 expected below.
    view->setFrameSize({1280, 720});
    // The view has to be set before the launch, since the test is about what start-up does when it
    // finds one.
    engine::director().setView(view);
    ASSERT_TRUE(h.launch());
    // Comparing addresses proves that it is the same object and not a new view with equal
    // settings.
    EXPECT_EQ(engine::director().view(), view.get());
    // Whatever the window, the screens read the design area and the same device flags.
    EXPECT_EQ(engine::director().visibleSize(), (engine::Size{1024, 768}));
    EXPECT_TRUE(session().compactLayout);
    EXPECT_FLOAT_EQ(session().spriteScaleX, 0.75f);
}

TEST(GameAppLifecycle, BackgroundPausesAndForegroundResumesEvenSilencedMusic) {
    GameHarness h;
    ASSERT_TRUE(h.launch());
    auto& audio = engine::audio();
    // Silencing sets the volume to zero and does not stop the track. The music therefore still
    // counts as playing, and there is something to pause and resume.
    audio.setBackgroundMusicVolume(0.0f);  // music switched off in a menu
    session().musicOn = 0;

    // Going to the background has three effects, each checked on its own: the director stops
    // animating, the music stops playing and the effects are paused.
    h.background();
    EXPECT_FALSE(engine::director().isAnimating());
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_TRUE(audio.effectsPaused());

    h.foreground();
    EXPECT_TRUE(engine::director().isAnimating());
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_FLOAT_EQ(audio.backgroundMusicVolume(), 0.0f);  // back, but still silent
    EXPECT_FALSE(audio.effectsPaused());

    // The switch is not saved: the next launch plays at 0.2 again.
    ASSERT_TRUE(h.relaunch());
    // Both the flag and the volume were changed above, so their return to 1 and 0.2 shows that
    // neither was carried over from the earlier run.
    EXPECT_EQ(session().musicOn, 1);
    EXPECT_TRUE(engine::audio().isBackgroundMusicPlaying());
    EXPECT_FLOAT_EQ(engine::audio().backgroundMusicVolume(), 0.2f);
}
