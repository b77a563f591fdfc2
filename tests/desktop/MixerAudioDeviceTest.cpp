// Sound on SDL_mixer, on SDL's dummy sound driver (a device that plays at real speed into
// nothing): effect ids stay with their effect, volumes multiply, an effect decoded on the worker
// keeps what was asked of it meanwhile, bad files and a missing device stay silent.
#include "DesktopFixture.h"
#include "engine/sdl/MixerAudioDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

using namespace engine;
using desktop_test::DesktopEngine;

namespace {

// Two seconds (or more) of silence as a 16-bit mono WAV file.
void writeSilence(const std::string& path, uint32_t seconds = 2) {
    const uint32_t rate = 22050, samples = rate * seconds, bytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&out](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&out](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    const std::string zeros(bytes, '\0');
    out.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
}

sdl::DesktopOptions withSound() {
    sdl::DesktopOptions o;
    o.headless = false;
    return o;
}

// Gives the lowest busy channel, or -1 when all are idle, so it identifies an effect only while a
// single one plays.
int playingChannel() {
    for (int ch = 0; ch < sdl::MixerAudioDevice::kChannels; ++ch) {
        if (Mix_Playing(ch) != 0) return ch;
    }
    return -1;
}

struct MixerTest : ::testing::Test {
    // SDL reads these when it starts, so they are set before any test here builds an engine. The 1
    // replaces a value already in the environment.
    static void SetUpTestSuite() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    }
};

}  // namespace

TEST_F(MixerTest, AnEffectIdNeverStopsALaterEffectOnTheSameChannel) {
    DesktopEngine desk(withSound());
    ASSERT_TRUE(desk.runtime().hasAudio());
    const std::string wav = desk.assetDir() + "/silence.wav";
    writeSilence(wav);
    sdl::MixerAudioDevice device;
    const int first = device.playEffect(wav, false, 1, 0, 1);
    ASSERT_GE(first, 0);
    device.finishDecoding();  // met for the first time: it starts once decoded
    const int channel = playingChannel();
    Mix_HaltChannel(-1);  // the first effect ends; its channel is free again
    const int second = device.playEffect(wav, false, 1, 0, 1);
    ASSERT_GE(second, 0);
    EXPECT_NE(first, second);
    EXPECT_EQ(playingChannel(), channel);
    device.stopEffect(first);
    EXPECT_EQ(Mix_Playing(-1), 1);
    device.stopEffect(second);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(MixerTest, EffectVolumeIsGainTimesTheEffectsVolume) {
    DesktopEngine desk(withSound());
    ASSERT_TRUE(desk.runtime().hasAudio());
    const std::string wav = desk.assetDir() + "/silence.wav";
    writeSilence(wav);
    sdl::MixerAudioDevice device;
    device.setEffectsVolume(0.5f);
    ASSERT_GE(device.playEffect(wav, true, 1, -0.5f, 0.5f), 0);
    device.finishDecoding();
    const int channel = playingChannel();
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 4);
    device.setEffectsVolume(1.0f);  // also reaches effects already playing
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);
    device.setEffectsVolume(0.00001f);  // the main screen's "sound off"
    EXPECT_EQ(Mix_Volume(channel, -1), 0);
    device.pauseAllEffects();
    EXPECT_EQ(Mix_Paused(channel), 1);
    device.resumeAllEffects();
    EXPECT_EQ(Mix_Paused(channel), 0);
}

TEST_F(MixerTest, AnEffectDecodedOnTheWorkerKeepsWhatWasAskedOfItMeanwhile) {
    DesktopEngine desk(withSound());
    ASSERT_TRUE(desk.runtime().hasAudio());
    // Long files, so that the calls below come while they are decoded (the outcome is the same
    // when a decode is done first).
    const std::string a = desk.assetDir() + "/a.wav", b = desk.assetDir() + "/b.wav", c = desk.assetDir() + "/c.wav";
    for (const std::string& file : {a, b, c}) writeSilence(file, 60);
    sdl::MixerAudioDevice device;
    const int stopped = device.playEffect(a, true, 1, 0, 1);
    const int twice = device.playEffect(a, true, 1, 0, 1);  // one decode, two effects
    const int all = device.playEffect(b, true, 1, 0, 1);
    ASSERT_GE(stopped, 0);
    EXPECT_NE(stopped, twice);
    device.stopEffect(stopped);
    device.pauseAllEffects();
    device.finishDecoding();
    EXPECT_EQ(Mix_Playing(-1), 2);  // `twice` and `all`, paused as the others were
    const int paused = playingChannel();
    EXPECT_EQ(Mix_Paused(paused), 1);
    device.resumeAllEffects();
    EXPECT_EQ(Mix_Paused(paused), 0);
    device.stopEffect(all);
    EXPECT_EQ(Mix_Playing(-1), 1);
    device.stopEffect(twice);
    EXPECT_EQ(Mix_Playing(-1), 0);
    // Stopping every effect stops those that wait too.
    ASSERT_GE(device.playEffect(c, false, 1, 0, 1), 0);
    device.stopAllEffects();
    device.finishDecoding();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(MixerTest, TheTrackPlaysPausesAndTakesItsVolume) {
    DesktopEngine desk(withSound());
    ASSERT_TRUE(desk.runtime().hasAudio());
    const std::string wav = desk.assetDir() + "/track.wav";
    writeSilence(wav);
    sdl::MixerAudioDevice device;
    device.playMusic(wav, true);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    device.setMusicVolume(0.2f);
    // 25.6 has to round to 26; cutting off the fraction would give 25.
    EXPECT_EQ(Mix_VolumeMusic(-1), 26);  // 0.2 of 128
    device.pauseMusic();
    EXPECT_EQ(Mix_PausedMusic(), 1);
    device.resumeMusic();
    EXPECT_EQ(Mix_PausedMusic(), 0);
    SDL_Delay(50);  // the track is read from its file while it plays
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    device.playMusic(wav, false);  // a new track replaces the old one
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    device.stopMusic();
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST_F(MixerTest, FilesThatCannotPlayStaySilent) {
    DesktopEngine desk(withSound());
    ASSERT_TRUE(desk.runtime().hasAudio());
    const std::string text = desk.assetDir() + "/not_a_sound.mp3";
    std::ofstream(text) << "hello";
    sdl::MixerAudioDevice device;
    EXPECT_EQ(device.playEffect(desk.assetDir() + "/missing.wav", false, 1, 0, 1), -1);
    EXPECT_EQ(device.playEffect("", false, 1, 0, 1), -1);
    // A file that is there but no sound is found out on the worker: silent, and -1 from then on.
    EXPECT_GE(device.playEffect(text, false, 1, 0, 1), 0);
    device.finishDecoding();
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(device.playEffect(text, false, 1, 0, 1), -1);
    device.playMusic(text, true);
    device.playMusic("", true);
    device.pauseMusic();
    device.resumeMusic();
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST_F(MixerTest, WithoutASoundDeviceTheGameIsSilentAndStillCounts) {
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    DesktopEngine desk(withSound());
    // The environment belongs to the whole process, so the working driver is put back as soon as
    // the engine has tried the bad one.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_FALSE(desk.runtime().hasAudio());
    audio().playBackgroundMusic("ThrumbleBG.mp3", true);
    EXPECT_EQ(audio().playEffect("tap button.mp3"), -1);
    EXPECT_EQ(audio().backgroundMusic(), "ThrumbleBG.mp3");
    EXPECT_EQ(audio().effectHistory().size(), 1u);
}

TEST_F(MixerTest, MutedMeansNoDevice) {
    sdl::DesktopOptions o = withSound();
    // The dummy driver would work here, so the missing audio comes from `mute` alone.
    o.mute = true;
    DesktopEngine desk(o);
    EXPECT_FALSE(desk.runtime().hasAudio());
}
