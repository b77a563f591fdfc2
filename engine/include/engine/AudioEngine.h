// AudioEngine: one looping background track with its own volume, and sound effects with one
// shared effects volume. It remembers what it was asked (so tests and the scripted mode can see
// it) and forwards to an AudioDevice when a backend has installed one; without one it is silent.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

/// The sound device behind the facade (the desktop backend's SDL_mixer, or none).
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;
    /// Plays an effect; returns a channel id, or -1 when it could not play.
    virtual int playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) = 0;
    virtual void stopEffect(int id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;
};

class Assets;

class AudioEngine {
public:
    /// One effect start, as recorded.
    struct EffectPlay {
        std::string name;
        bool loop;
        float pitch, pan, gain;
        float effectsVolume;  ///< the effects volume when it started
    };

    explicit AudioEngine(Assets& assets) : assets_(assets) {}
    /// Installs the device (nullptr = silent).
    void setDevice(std::unique_ptr<AudioDevice> device);

    /// Starts the background track by file name (replacing any other).
    void playBackgroundMusic(const std::string& name, bool loop);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    /// Background volume 0..1.
    void setBackgroundMusicVolume(float volume);
    float backgroundMusicVolume() const { return musicVolume_; }
    /// Name of the current track, or empty.
    const std::string& backgroundMusic() const { return music_; }
    /// True while a track is set and not paused or stopped.
    bool isBackgroundMusicPlaying() const { return musicPlaying_; }
    /// Files that were missing may have arrived (the browser fetches some after the start): a
    /// background track whose file was missing when it was asked for starts now, paused if it
    /// was paused meanwhile. Nothing happens for a track that plays or was stopped.
    void filesArrived();

    /// Plays an effect once or looping; returns its id (-1 without a device).
    int playEffect(const std::string& name, bool loop = false, float pitch = 1.0f, float pan = 0.0f, float gain = 1.0f);
    void stopEffect(int id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    bool effectsPaused() const { return effectsPaused_; }
    /// Effects volume 0..1 (default 1).
    void setEffectsVolume(float volume);
    float effectsVolume() const { return effectsVolume_; }

    /// Speaks a line: a sound file played like an effect (under the effects volume), one line at a
    /// time: a new line stops the one speaking. While a line speaks the device plays the music at
    /// `musicLevel` times its volume. Returns the line's serial for stopSpeech (-1 for an empty name).
    int playSpeech(const std::string& name, float musicLevel);
    /// Ends the line with this serial if it is still the one speaking, and brings the music back
    /// to its full volume; a line already replaced is left alone.
    void stopSpeech(int serial);
    /// The line speaking now, or empty.
    const std::string& speech() const { return speech_; }
    /// The music's volume as heard: its volume, lowered while a line speaks.
    float heardMusicVolume() const { return musicVolume_ * musicLevel_; }

    /// Every effect started since the last takeEffectLog(), and empties that log.
    std::vector<EffectPlay> takeEffectLog();
    /// The most recent effects started (up to a few thousand; for tests).
    const std::vector<EffectPlay>& effectHistory() const { return history_; }

private:
    /// The file of a sound, or empty (logged once per name) when it is missing.
    std::string pathOf(const std::string& name);
    void applyMusicVolume();
    Assets& assets_;
    std::unique_ptr<AudioDevice> device_;
    std::string music_;
    bool musicPlaying_ = false;
    bool musicMissing_ = false;  // music_ was asked for before its file was there
    bool musicLoop_ = false;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    bool effectsPaused_ = false;
    std::string speech_;
    int speechSerial_ = 0;
    int speechChannel_ = -1;  // the device's id of the line playing, -1 when none
    float musicLevel_ = 1.0f;  // below 1 while a line speaks
    std::vector<EffectPlay> history_;
    size_t logStart_ = 0;
    std::set<std::string> missingLogged_;
};

}  // namespace engine
