// The audio facade: what it records, the volumes and pause flags, and what reaches the device.
#include "engine/AudioEngine.h"

#include "engine/Assets.h"
#include "EngineFixture.h"
#include "ServiceFixture.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using engine::AudioEngine;
using servicetest::LogCapture;
using servicetest::TempDir;

namespace {

// Writes down every call it gets, as one line each.
class FakeDevice : public engine::AudioDevice {
public:
    // Keeps a reference to the test's own list, so the test can still read and clear the calls
    // after the device has been moved into the AudioEngine.
    explicit FakeDevice(std::vector<std::string>& calls) : calls_(calls) {}
    void playMusic(const std::string& path, bool loop) override { calls_.push_back("music " + path + (loop ? " loop" : "")); }
    void stopMusic() override { calls_.push_back("stopMusic"); }
    void pauseMusic() override { calls_.push_back("pauseMusic"); }
    void resumeMusic() override { calls_.push_back("resumeMusic"); }
    void setMusicVolume(float v) override { calls_.push_back("musicVolume " + std::to_string(v)); }
    // Writes down only the path. Loop, pitch, pan and gain are dropped here, so the tests check
    // those through effectHistory().
    int playEffect(const std::string& path, bool, float, float, float) override {
        calls_.push_back("effect " + path);
        // The same id for every effect: a test can see that the device's id is handed through, but
        // two effects cannot be told apart by it.
        return 7;
    }
    void stopEffect(int id) override { calls_.push_back("stopEffect " + std::to_string(id)); }
    void stopAllEffects() override { calls_.push_back("stopAllEffects"); }
    void pauseAllEffects() override { calls_.push_back("pauseAllEffects"); }
    void resumeAllEffects() override { calls_.push_back("resumeAllEffects"); }
    void setEffectsVolume(float v) override { calls_.push_back("effectsVolume " + std::to_string(v)); }

private:
    std::vector<std::string>& calls_;
};

}  // namespace

// Runs without a device and without any sound file, so each value read back has to come from the
// state AudioEngine keeps itself.
TEST(AudioEngine, RemembersTrackVolumesAndPauseFlags) {
    TempDir dir;
    engine::Assets assets(dir.path().string());
    LogCapture log;
    AudioEngine audio(assets);
    EXPECT_FLOAT_EQ(audio.effectsVolume(), 1.0f);
    audio.playBackgroundMusic("ThrumbleBG.mp3", true);
    audio.setBackgroundMusicVolume(0.2f);
    EXPECT_EQ(audio.backgroundMusic(), "ThrumbleBG.mp3");
    // True although the folder holds no such file: the flag tells what the game asked for, not
    // whether a sound can be heard.
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_FLOAT_EQ(audio.backgroundMusicVolume(), 0.2f);
    audio.pauseBackgroundMusic();
    audio.pauseAllEffects();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_TRUE(audio.effectsPaused());
    audio.resumeBackgroundMusic();
    audio.resumeAllEffects();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_FALSE(audio.effectsPaused());
    audio.stopBackgroundMusic();
    // Stopping forgets the track's name, while pausing keeps it. That is why the resume below
    // finds nothing to start.
    EXPECT_EQ(audio.backgroundMusic(), "");
    audio.resumeBackgroundMusic();  // nothing to resume
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());

    // Volumes are held within 0 to 1: 1.5 becomes 1 and -1 becomes 0, while 0.00001 must not be
    // rounded down to silence. NAN needs its own row because comparisons with it are false, so a
    // plain range check can let it through; it has to end as 0.
    const struct {
        float asked, kept;
    } volumes[] = {{0.00001f, 0.00001f}, {0, 0}, {1.5f, 1}, {-1, 0}, {NAN, 0}, {0.5f, 0.5f}};
    for (const auto& v : volumes) {
        audio.setEffectsVolume(v.asked);
        EXPECT_FLOAT_EQ(audio.effectsVolume(), v.kept);
        audio.setBackgroundMusicVolume(v.asked);
        EXPECT_FLOAT_EQ(audio.backgroundMusicVolume(), v.kept);
    }
}

// Follows a found and a missing effect down both paths: the history takes both, the device only
// hears of the one whose file exists.
TEST(AudioEngine, EveryEffectAskedForIsRecordedAndOnlyFoundOnesReachTheDevice) {
    TempDir dir;
    servicetest::writeFile(dir.path() / "sounds" / "tap button.mp3", "mp3");
    engine::Assets assets(dir.path().string());
    std::vector<std::string> calls;
    AudioEngine audio(assets);
    audio.setDevice(std::make_unique<FakeDevice>(calls));
    // Attaching a device sends it the current volumes at once. Clearing here leaves only the calls
    // made by the steps below.
    calls.clear();
    LogCapture log;

    audio.setEffectsVolume(0.25f);
    EXPECT_EQ(audio.playEffect("tap button.mp3"), 7);
    // A missing file gives -1 instead of a device id. The unusual loop, pitch, pan and gain values
    // are there to be found again in h[1].
    EXPECT_EQ(audio.playEffect("gone.mp3", true, 1.5f, -0.5f, 0.75f), -1);
    EXPECT_EQ(audio.playEffect("gone.mp3"), -1);
    audio.playBackgroundMusic("missing_track.mp3", true);
    const std::string tap = (dir.path() / "sounds" / "tap button.mp3").string();
    // Neither play of gone.mp3 shows up here. The missing track reaches the device as stopMusic,
    // with no "music" line. The volume has six decimals because std::to_string writes floats that
    // way.
    EXPECT_EQ(calls, (std::vector<std::string>{"effectsVolume 0.250000", "effect " + tap, "stopMusic"}));
    EXPECT_EQ(log.count("gone.mp3"), 1);  // one line per missing name, however often it is asked for
    EXPECT_EQ(log.count("missing_track.mp3"), 1);

    const auto& h = audio.effectHistory();
    // Three entries for three requests, the two failed ones included, in the order they were asked
    // for.
    ASSERT_EQ(h.size(), 3U);
    EXPECT_EQ(h[0].name, "tap button.mp3");
    EXPECT_FALSE(h[0].loop);
    // Each entry carries the effects volume in force when it was played, here the 0.25 set just
    // before.
    EXPECT_FLOAT_EQ(h[0].effectsVolume, 0.25f);
    EXPECT_EQ(h[1].name, "gone.mp3");
    EXPECT_TRUE(h[1].loop);
    EXPECT_FLOAT_EQ(h[1].pitch, 1.5f);
    EXPECT_FLOAT_EQ(h[1].pan, -0.5f);
    EXPECT_FLOAT_EQ(h[1].gain, 0.75f);

    // Taking the log hands out what came since the last take and leaves the history alone. So
    // after one more play the take gives 1 entry while the history has grown from 3 to 4.
    EXPECT_EQ(audio.takeEffectLog().size(), 3U);
    EXPECT_TRUE(audio.takeEffectLog().empty());
    audio.playEffect("tap button.mp3");
    EXPECT_EQ(audio.takeEffectLog().size(), 1U);
    EXPECT_EQ(audio.effectHistory().size(), 4U);
}

TEST(AudioEngine, TheRecordingStaysBoundedInALongGameAndKeepsWhatWasNotTaken) {
    servicetest::TestEngine t;
    auto& audio = t.engine().audio();
    auto& device = t.engine().device();
    // 30000 plays are more than three times the 8192 entries allowed below, so both recordings
    // must drop old entries several times during the loop.
    for (int i = 0; i < 30000; ++i) {
        audio.playEffect("tap button.mp3");
        device.vibrate(0.1f);
        // The take comes after the play of the same round. The last one is at i = 29900, which
        // leaves the plays 29901 to 29999, 99 entries, untaken at the end.
        if (i % 100 == 0) {
            audio.takeEffectLog();
            device.takeVibrationLog();
        }
    }
    EXPECT_LE(audio.effectHistory().size(), 8192u);
    EXPECT_LE(device.vibrationHistory().size(), 8192u);
    EXPECT_EQ(audio.takeEffectLog().size(), 99u);  // the plays since the last take survive the trimming
    EXPECT_EQ(device.takeVibrationLog().size(), 99u);
}

// The engine remembers a track whose file is missing and tries again on filesArrived(), applying
// the pause state of that moment rather than that of the first request.
TEST(AudioEngine, ATrackWhoseFileArrivesLaterStartsThenAsTheGameLeftIt) {
    TempDir dir;
    engine::Assets assets(dir.path().string());
    LogCapture log;
    std::vector<std::string> calls;
    AudioEngine audio(assets);
    audio.setDevice(std::make_unique<FakeDevice>(calls));
    audio.playBackgroundMusic("ThrumbleBG.mp3", true);
    audio.filesArrived();  // still missing: nothing
    const std::string path = (dir.path() / "sounds" / "ThrumbleBG.mp3").string();
    servicetest::writeFile(dir.path() / "sounds" / "ThrumbleBG.mp3", "mp3");
    calls.clear();
    audio.pauseBackgroundMusic();  // the page was hidden meanwhile
    // What the pause itself sends to the device is not the point here, so it is cleared before the
    // file is announced.
    calls.clear();
    audio.filesArrived();
    // The order matters: the track has to be started before it can be paused. The loop flag from
    // the first request must have been kept too.
    EXPECT_EQ(calls, (std::vector<std::string>{"music " + path + " loop", "pauseMusic"}));
    calls.clear();
    audio.filesArrived();  // once only
    EXPECT_TRUE(calls.empty());

    // A track that was stopped before its file came stays stopped.
    audio.playBackgroundMusic("Later.mp3", false);
    // Stopping also ends the wait for the file, so its arrival below must not start music the game
    // no longer wants.
    audio.stopBackgroundMusic();
    servicetest::writeFile(dir.path() / "sounds" / "Later.mp3", "mp3");
    calls.clear();
    audio.filesArrived();
    EXPECT_TRUE(calls.empty());
}

// The browser opens its sound device at the first touch, after the game set its track.
TEST(AudioEngine, ADeviceThatComesLatePlaysTheTrackAsTheGameLeftIt) {
    TempDir dir;
    servicetest::writeFile(dir.path() / "sounds" / "ThrumbleBG.mp3", "mp3");
    const std::string path = (dir.path() / "sounds" / "ThrumbleBG.mp3").string();
    // Both rounds set the track and volume before there is a device. The second also pauses music
    // and effects, to show that those flags are handed over as well.
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused);
        engine::Assets assets(dir.path().string());
        AudioEngine audio(assets);
        audio.playBackgroundMusic("ThrumbleBG.mp3", true);
        audio.setBackgroundMusicVolume(0.2f);
        if (paused) {
            audio.pauseBackgroundMusic();
            audio.pauseAllEffects();
        }
        std::vector<std::string> calls;
        audio.setDevice(std::make_unique<FakeDevice>(calls));
        // The volumes come before the track, so it starts at 0.2 and not at some other loudness.
        // The effects volume was never set and is sent as its default of 1.
        std::vector<std::string> expected = {"musicVolume 0.200000", "effectsVolume 1.000000", "music " + path + " loop"};
        // Pauses follow the start of the track, since a pause sent earlier would have nothing to
        // act on.
        if (paused) expected.insert(expected.end(), {"pauseMusic", "pauseAllEffects"});
        EXPECT_EQ(calls, expected);
    }
}

// Speech goes out through the device's effect calls but is tracked apart from effects: one current
// line, and a handle that stops that line only.
TEST(AudioEngine, OneLineSpeaksAtATimeOverLoweredMusicAndOnlyItsOwnStopEndsIt) {
    TempDir dir;
    servicetest::writeFile(dir.path() / "sounds" / "a.mp3", "mp3");
    servicetest::writeFile(dir.path() / "sounds" / "b.mp3", "mp3");
    engine::Assets assets(dir.path().string());
    std::vector<std::string> calls;
    AudioEngine audio(assets);
    audio.setBackgroundMusicVolume(0.5f);
    audio.setDevice(std::make_unique<FakeDevice>(calls));
    calls.clear();
    const std::string a = (dir.path() / "sounds" / "a.mp3").string();
    const std::string b = (dir.path() / "sounds" / "b.mp3").string();

    const int first = audio.playSpeech("a.mp3", 0.25f);
    EXPECT_EQ(audio.speech(), "a.mp3");
    // The second argument of playSpeech is the share of the music volume left during the line: 0.5
    // * 0.25 = 0.125.
    EXPECT_FLOAT_EQ(audio.heardMusicVolume(), 0.125f);
    EXPECT_FLOAT_EQ(audio.backgroundMusicVolume(), 0.5f);  // the game's own setting is untouched
    EXPECT_TRUE(audio.effectHistory().empty());             // a line is not an effect

    // The music switch during a line: the new volume, still lowered.
    audio.setBackgroundMusicVolume(0.2f);
    // The share is applied to the new setting, 0.2 * 0.25 = 0.05, so changing the volume does not
    // end the lowering.
    EXPECT_FLOAT_EQ(audio.heardMusicVolume(), 0.05f);

    // A second line cuts the first off; the first one's end no longer stops anything.
    const int second = audio.playSpeech("b.mp3", 0.25f);
    // The fake gave both lines the id 7, so the handles cannot simply be device ids: then this
    // late stop would silence b.mp3.
    audio.stopSpeech(first);
    EXPECT_EQ(audio.speech(), "b.mp3");
    audio.stopSpeech(second);
    EXPECT_TRUE(audio.speech().empty());
    EXPECT_FLOAT_EQ(audio.heardMusicVolume(), 0.2f);
    audio.stopSpeech(second);  // a second stop is nothing

    // Starting b.mp3 first stops a.mp3 and then sends the lowered volume again. There are just two
    // stopEffect calls, one for the cut and one for the real stop: the stale stop and the repeated
    // stop send nothing. The last call restores the full 0.2.
    EXPECT_EQ(calls, (std::vector<std::string>{"musicVolume 0.125000", "effect " + a, "musicVolume 0.050000",
                                               "stopEffect 7", "musicVolume 0.050000", "effect " + b, "stopEffect 7",
                                               "musicVolume 0.200000"}));
    // An empty name starts no line and gives -1, the same answer a missing effect gets.
    EXPECT_EQ(audio.playSpeech("", 0.25f), -1);
    EXPECT_TRUE(audio.speech().empty());
}
