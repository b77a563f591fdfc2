// The splash and the title screen: timing, the play button, the two sound switches, the back
// key's exit request and the garden's animations.
#include "bridge/Host.h"
#include "common/Session.h"
#include "engine/Engine.h"
#include "screens/MainScreen.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using engine::Vec2;

namespace {

void expectAt(const engine::Node* node, Vec2 where, const char* what) {
    EXPECT_NEAR(node->position().x, where.x, 0.01) << what;
    EXPECT_NEAR(node->position().y, where.y, 0.01) << what;
}

// The main screen just built: the splash is over, no frame of the main screen has run yet.
MainScreen* freshMainScreen(GameHarness& h) {
    h.launch();
    h.advance(2.0);
    return h.screen<MainScreen>();
}

}  // namespace

TEST(Splash, GivesWayToTheMainScreenAtExactlyTwoSecondsWithoutAFade) {
    GameHarness h;
    h.launch();
    EXPECT_EQ(session().currentGame, 7);
    EXPECT_FALSE(engine::director().events().isEnabled());
    // Touches and the back key reach nothing while it shows.
    h.tap(506, 194);
    h.back();
    h.step(119);
    h.tap(512, 384);
    h.back();
    EXPECT_EQ(h.runningScreen(), "SplashScreen");
    EXPECT_FALSE(engine::director().events().isEnabled());
    h.step(1);
    EXPECT_EQ(h.runningScreen(), "MainScreen");
    EXPECT_FALSE(engine::director().isFading());
    EXPECT_EQ(engine::director().sceneStack().size(), 1u);
    EXPECT_EQ(session().currentGame, 1);  // opening the main screen always picks game 1
    EXPECT_EQ(h.tapSounds(), 0);
    EXPECT_EQ(loggingHost().requestCount("exitpopup"), 0);
    // The main screen's own lock lifts its touches one second later.
    h.step(59);
    EXPECT_FALSE(engine::director().events().isEnabled());
    h.step(1);
    EXPECT_TRUE(engine::director().events().isEnabled());
}

TEST(MainScreen, PlayLeadsToTheSelectionUnderAFadeAndIgnoresEverythingMeanwhile) {
    GameHarness h;
    h.toMainScreen();
    h.advance(2.5);  // music button in place, back key live
    auto* main = h.screen<MainScreen>();
    h.tapNode(main->playButton());
    EXPECT_EQ(h.tapSounds(), 1);
    EXPECT_FALSE(engine::director().events().isEnabled());

    // The press animation, then the fade and the selection screen's first second: nothing counts.
    for (int i = 0; i < 8; ++i) {
        h.tapNode(main->musicButton());
        h.back();
        h.advance(0.1);
        if (h.runningScreen() != "MainScreen") break;
    }
    EXPECT_EQ(h.runningScreen(), "SelectionScreen");
    EXPECT_TRUE(engine::director().isFading());
    EXPECT_EQ(session().musicOn, 1);
    EXPECT_EQ(loggingHost().requestCount("exitpopup"), 0);
    EXPECT_EQ(h.tapSounds(), 1);
    h.advance(0.9);
    h.back();
    EXPECT_FALSE(engine::director().events().isEnabled());
    h.advance(0.2);
    EXPECT_TRUE(engine::director().events().isEnabled());
    EXPECT_EQ(h.runningScreen(), "SelectionScreen");
    EXPECT_EQ(engine::director().sceneStack().size(), 1u);
}

TEST(MainScreen, MusicSwitchSilencesTheTrackAndTheTapFollows) {
    GameHarness h;
    h.toMainScreen();
    h.advance(2.5);
    auto* main = h.screen<MainScreen>();
    auto& audio = engine::audio();

    h.tapNode(main->musicButton());
    EXPECT_EQ(session().musicOn, 0);
    EXPECT_EQ(main->musicButton()->picture(), "ZQ_MS_Music_off.png");
    EXPECT_FLOAT_EQ(audio.backgroundMusicVolume(), 0.0f);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());  // silent, not stopped
    EXPECT_EQ(h.tapSounds(), 1);

    h.tapNode(main->musicButton());
    EXPECT_EQ(session().musicOn, 1);
    EXPECT_EQ(main->musicButton()->picture(), "ZQ_MS_Music_on.png");
    EXPECT_FLOAT_EQ(audio.backgroundMusicVolume(), 0.2f);
    EXPECT_EQ(h.tapSounds(), 2);
}

TEST(MainScreen, SoundSwitchUsesANearSilentVolumeAndTheTapPlaysAtTheNewOne) {
    GameHarness h;
    h.toMainScreen();
    h.advance(2.0);
    auto* main = h.screen<MainScreen>();
    auto& audio = engine::audio();
    audio.takeEffectLog();

    h.tapNode(main->soundButton());
    EXPECT_EQ(session().effectsOn, 0);
    EXPECT_EQ(main->soundButton()->picture(), "ZQ_MS_sound_off.png");
    EXPECT_FLOAT_EQ(audio.effectsVolume(), 0.00001f);
    auto plays = audio.takeEffectLog();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].name, "tap button.mp3");
    EXPECT_FLOAT_EQ(plays[0].effectsVolume, 0.00001f);
    EXPECT_EQ((std::vector<float>{plays[0].pitch, plays[0].pan, plays[0].gain}), (std::vector<float>{1, 0, 1}));
    EXPECT_FALSE(plays[0].loop);

    h.tapNode(main->soundButton());
    EXPECT_EQ(session().effectsOn, 1);
    EXPECT_EQ(main->soundButton()->picture(), "ZQ_MS_sound_on.png");
    EXPECT_FLOAT_EQ(audio.effectsVolume(), 1.0f);
    plays = audio.takeEffectLog();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_FLOAT_EQ(plays[0].effectsVolume, 1.0f);
}

TEST(MainScreen, ARebuiltScreenShowsTheSwitchesAsLeftAndSetsNoVolume) {
    GameHarness h;
    h.toMainScreen();
    h.advance(2.5);
    h.tapNode(h.screen<MainScreen>()->musicButton());
    h.tapNode(h.screen<MainScreen>()->soundButton());
    engine::director().replaceScene(MainScreen::createScene());
    h.step(1);
    auto* again = h.screen<MainScreen>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->musicButton()->picture(), "ZQ_MS_Music_off.png");
    EXPECT_EQ(again->soundButton()->picture(), "ZQ_MS_sound_off.png");
    EXPECT_FLOAT_EQ(engine::audio().backgroundMusicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(engine::audio().effectsVolume(), 0.00001f);
}

TEST(MainScreen, BackKeyAsksForTheExitDialogOncePerRelease) {
    GameHarness h;
    h.toMainScreen();
    h.advance(1.0);
    for (int presses = 1; presses <= 3; ++presses) {
        h.back();
        EXPECT_EQ(loggingHost().requestCount("exitpopup"), presses);
    }
    EXPECT_EQ(h.runningScreen(), "MainScreen");
}

TEST(MainScreen, BackKeyDoesNothingWithAHostThatLacksTheExitDialog) {
    // A host that knows none of the bridge's methods.
    struct BareHost : PlatformHost {
        bool callStaticVoid(const std::string&, const std::string&) override {
            ++asked;
            return false;
        }
        int asked = 0;
    };
    GameHarness h;
    h.toMainScreen();
    h.advance(1.0);
    auto bare = std::make_unique<BareHost>();
    BareHost* host = bare.get();
    installPlatformHost(std::move(bare));
    h.back();
    EXPECT_EQ(host->asked, 1);
    EXPECT_EQ(loggingHost().requestCount("exitpopup"), 0);
    EXPECT_EQ(h.runningScreen(), "MainScreen");
    installPlatformHost(nullptr);
}

TEST(MainScreen, GardenAnimatesAsTabled) {
    GameHarness h;
    MainScreen* main = freshMainScreen(h);
    ASSERT_NE(main, nullptr);
    const float bx = 0.75f;  // button scale x: designScaleX x spriteScaleX

    // Play pulse from scale 0: pops in, then 1.1 / 0.9 / 1.0 every 0.2 s.
    EXPECT_FLOAT_EQ(main->playButton()->scaleX(), 0.0f);
    struct PulseStep { int frames; float sx, sy; };
    for (const PulseStep& s : {PulseStep{12, bx * 1.1f, 1.0f}, PulseStep{12, bx * 0.9f, 0.9f}, PulseStep{12, bx, 1.0f},
                               PulseStep{12, bx * 1.1f, 1.0f}}) {
        h.step(s.frames);
        EXPECT_NEAR(main->playButton()->scaleX(), s.sx, 1e-4);
        EXPECT_NEAR(main->playButton()->scaleY(), s.sy, 1e-4);
    }

    // Drop-ins with back-out easing: still waiting, then in place.
    h.step(12);  // t = 1.0
    expectAt(main->title(), {512, 1200}, "title waits 1 s");
    h.step(30);  // t = 1.5
    expectAt(main->soundButton(), {1500, 724}, "sound waits 1.5 s");
    h.step(30);  // t = 2.0
    expectAt(main->title(), {512, 625}, "title in place");
    expectAt(main->musicButton(), {1500, 724}, "music waits 2 s");
    h.step(30);  // t = 2.5
    expectAt(main->soundButton(), {986, 727}, "sound in place");
    h.step(30);  // t = 3.0
    expectAt(main->musicButton(), {915, 727}, "music in place");
    EXPECT_FLOAT_EQ(main->title()->scaleX(), 0.9f * bx);
    EXPECT_FLOAT_EQ(main->title()->scaleY(), 0.9f);
}

TEST(MainScreen, BeesFlapAndTheLastOneHops) {
    GameHarness h;
    MainScreen* main = freshMainScreen(h);
    ASSERT_NE(main, nullptr);
    engine::Sprite* bees[] = {main->titleBee(), main->bee(0), main->bee(1), main->bee(2)};
    EXPECT_EQ(main->titleBee()->parent(), main->title());
    expectAt(main->titleBee(), {324, 164}, "title bee");
    const char* flap[] = {"ZQ_MS_bee_2.png", "ZQ_MS_bee_1.png", "ZQ_MS_bee_2.png", "ZQ_MS_bee_1.png"};
    h.step(3);  // mid-frame of each 0.1 s picture
    for (const char* picture : flap) {
        for (auto* bee : bees) EXPECT_EQ(bee->picture(), picture);
        h.step(6);
    }
    // One 5-unit hop in place every 2 s: at its top half-way through, back down at its end.
    h.advance(1.0 - 27.0 / 60.0);
    EXPECT_NEAR(main->bee(2)->position().y, 578.0f, 1e-3);
    h.advance(1.0);
    EXPECT_NEAR(main->bee(2)->position().y, 573.0f, 1e-3);
    EXPECT_NEAR(main->bee(2)->position().x, 161.0f, 1e-3);
    EXPECT_NEAR(main->bee(0)->position().y, 542.0f, 1e-3);
}

TEST(MainScreen, CloudsPulseAndDriftAcrossWithTheirOwnDelays) {
    GameHarness h;
    MainScreen* main = freshMainScreen(h);
    ASSERT_NE(main, nullptr);
    struct Drift { int cloud; float y; double firstDelay, secondDelay; };
    const Drift drifts[] = {{0, 356, 1, 1}, {1, 718, 3, 2}, {2, 453, 5, 2}};
    // Each cloud: halfway across 10 s after its first wait, back at the right edge after a full
    // pass, halfway again one wait later.
    double now = 0;
    auto at = [&](double t) {
        h.advance(t - now);
        now = t;
    };
    at(5.0);
    for (const Drift& d : drifts) EXPECT_NEAR(main->cloud(d.cloud)->scaleX(), 0.9f, 1e-4);
    at(10.0);
    for (const Drift& d : drifts) EXPECT_NEAR(main->cloud(d.cloud)->scaleX(), 1.0f, 1e-4);
    for (const Drift& d : drifts) {
        at(d.firstDelay + 10.0);
        expectAt(main->cloud(d.cloud), {500, d.y}, "halfway");
    }
    at(21.0 + 1.0 + 1.0 + 10.0);  // cloud 1: its pass ends at 21 s, then waits 1 s and 1 s again
    expectAt(main->cloud(0), {500, 356}, "cloud 1 second pass");
    at(25.0 + 2.0 + 5.0 + 10.0);  // cloud 3: its pass ends at 25 s, then waits 2 s and 5 s
    expectAt(main->cloud(2), {500, 453}, "cloud 3 second pass");
}
