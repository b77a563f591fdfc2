// The audio facade: keeps the state the game set (track, volumes, pause flags), records every
// effect asked for, and forwards to the device when one is installed.
#include "engine/AudioEngine.h"

#include "History.h"

#include "engine/Assets.h"
#include "engine/Log.h"

#include <algorithm>

namespace engine {

namespace {
// Volumes outside 0..1 (or not a number) are brought back into range.
float clampVolume(float v) { return v >= 0.0f ? std::min(v, 1.0f) : 0.0f; }
}  // namespace

void AudioEngine::setDevice(std::unique_ptr<AudioDevice> device) {
    device_ = std::move(device);
    if (!device_) return;
    applyMusicVolume();
    device_->setEffectsVolume(effectsVolume_);
    // A device that comes after the game started (the browser's, at the first touch) plays the
    // track the game set, as the game left it; effects already over are not played late.
    if (!music_.empty() && !musicMissing_) {
        if (const auto path = assets_.resolve(music_)) {
            device_->playMusic(*path, musicLoop_);
            if (!musicPlaying_) device_->pauseMusic();
        }
    }
    if (effectsPaused_) device_->pauseAllEffects();
}

void AudioEngine::applyMusicVolume() {
    if (device_) device_->setMusicVolume(heardMusicVolume());
}

// Returns an empty string for a missing file, which the callers test for; the message appears once
// per name.
std::string AudioEngine::pathOf(const std::string& name) {
    if (auto path = assets_.resolve(name)) return *path;
    if (missingLogged_.insert(name).second) log("sound \"%s\" not found; it will stay silent", name.c_str());
    return {};
}

void AudioEngine::playBackgroundMusic(const std::string& name, bool loop) {
    music_ = name;
    musicPlaying_ = true;
    musicLoop_ = loop;
    const std::string path = pathOf(name);
    musicMissing_ = path.empty();
    if (!device_) return;
    if (path.empty()) {
        device_->stopMusic();
        return;
    }
    device_->playMusic(path, loop);
}

void AudioEngine::filesArrived() {
    if (!musicMissing_ || music_.empty()) return;
    const auto path = assets_.resolve(music_);
    if (!path) return;
    musicMissing_ = false;
    if (!device_) return;
    device_->playMusic(*path, musicLoop_);
    if (!musicPlaying_) device_->pauseMusic();
}

void AudioEngine::stopBackgroundMusic() {
    music_.clear();
    musicMissing_ = false;
    musicPlaying_ = false;
    if (device_) device_->stopMusic();
}

void AudioEngine::pauseBackgroundMusic() {
    // music_ is kept, unlike in stopBackgroundMusic(), so that resuming knows there is a track.
    musicPlaying_ = false;
    if (device_) device_->pauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    // After a stop there is no track, and resuming leaves the flag false.
    musicPlaying_ = !music_.empty();
    if (device_) device_->resumeMusic();
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = clampVolume(volume);
    applyMusicVolume();
}

// Returns the device's id for the effect, or -1 when nothing was started. The record holds the
// effects volume of this moment, so later volume changes do not alter it.
int AudioEngine::playEffect(const std::string& name, bool loop, float pitch, float pan, float gain) {
    // Recorded even when the file is missing: the game asked for it.
    history_.push_back(EffectPlay{name, loop, pitch, pan, gain, effectsVolume_});
    trimHistory(history_, logStart_);
    const std::string path = pathOf(name);
    if (!device_ || path.empty()) return -1;
    return device_->playEffect(path, loop, pitch, pan, gain);
}

int AudioEngine::playSpeech(const std::string& name, float musicLevel) {
    if (name.empty()) return -1;
    // Never two lines at once: the new one cuts the old one off.
    if (device_ && speechChannel_ >= 0) device_->stopEffect(speechChannel_);
    speech_ = name;
    musicLevel_ = clampVolume(musicLevel);
    applyMusicVolume();
    const std::string path = pathOf(name);
    speechChannel_ = device_ && !path.empty() ? device_->playEffect(path, false, 1.0f, 0.0f, 1.0f) : -1;
    return ++speechSerial_;
}

void AudioEngine::stopSpeech(int serial) {
    if (serial != speechSerial_ || speech_.empty()) return;
    if (device_ && speechChannel_ >= 0) device_->stopEffect(speechChannel_);
    speechChannel_ = -1;
    speech_.clear();
    musicLevel_ = 1.0f;
    applyMusicVolume();
}

void AudioEngine::stopEffect(int id) {
    // Ignores the -1 of an effect that never started, so callers can pass any result of
    // playEffect() back.
    if (device_ && id >= 0) device_->stopEffect(id);
}

void AudioEngine::stopAllEffects() {
    if (device_) device_->stopAllEffects();
}

void AudioEngine::pauseAllEffects() {
    effectsPaused_ = true;
    if (device_) device_->pauseAllEffects();
}

void AudioEngine::resumeAllEffects() {
    effectsPaused_ = false;
    if (device_) device_->resumeAllEffects();
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    if (device_) device_->setEffectsVolume(effectsVolume_);
}

std::vector<AudioEngine::EffectPlay> AudioEngine::takeEffectLog() {
    // Copies the entries from logStart_ on and then moves the mark to the end. With 5 entries and
    // the mark at 3 it returns 2; a second call straight after returns none. The entries
    // themselves stay in history_.
    std::vector<EffectPlay> out(history_.begin() + static_cast<std::ptrdiff_t>(logStart_), history_.end());
    logStart_ = history_.size();
    return out;
}

}  // namespace engine
