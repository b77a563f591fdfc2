// SDL_mixer behind the engine's audio facade.
#include "engine/sdl/MixerAudioDevice.h"

#include "engine/Log.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

int mixVolume(float v) {
    // NaN would pass through clamp unchanged, so it is turned into silence first. A volume of 0.5
    // gives 64 of the mixer's 128 steps.
    if (!std::isfinite(v)) v = 0.0f;
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

MixerAudioDevice::MixerAudioDevice() {
    Mix_AllocateChannels(kChannels);
    // One record per mixer channel, so a channel number is also the index into channels_.
    channels_.resize(kChannels);
}

MixerAudioDevice::~MixerAudioDevice() {
    // Channels stop before their chunks are freed, as a playing channel still reads its chunk.
    Mix_HaltChannel(-1);
    freeMusic();
    for (auto& [path, c] : chunks_) Mix_FreeChunk(c);
}

void MixerAudioDevice::freeMusic() {
    Mix_HaltMusic();
    // The music goes before its file because it reads from that file. Clearing both pointers lets
    // this run again with nothing loaded.
    if (music_ != nullptr) Mix_FreeMusic(music_);
    if (musicFile_ != nullptr) SDL_RWclose(musicFile_);
    music_ = nullptr;
    musicFile_ = nullptr;
}

void MixerAudioDevice::playMusic(const std::string& path, bool loop) {
    freeMusic();
    // Opened and closed here, as for effects; the music reads the file while it plays.
    musicFile_ = path.empty() ? nullptr : SDL_RWFromFile(path.c_str(), "rb");
    music_ = musicFile_ != nullptr ? Mix_LoadMUS_RW(musicFile_, SDL_FALSE) : nullptr;
    if (music_ == nullptr) {
        if (musicFile_ != nullptr) SDL_RWclose(musicFile_);
        musicFile_ = nullptr;
        engine::log("music \"%s\" could not be loaded: %s", path.c_str(), Mix_GetError());
        return;
    }
    // The music call counts plays, so 1 means once, while the channel call in playEffect counts
    // repeats, so 0 means once there.
    if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) engine::log("music \"%s\" could not play: %s", path.c_str(), Mix_GetError());
}

void MixerAudioDevice::stopMusic() { Mix_HaltMusic(); }
void MixerAudioDevice::pauseMusic() { Mix_PauseMusic(); }
void MixerAudioDevice::resumeMusic() { Mix_ResumeMusic(); }
void MixerAudioDevice::setMusicVolume(float volume) { Mix_VolumeMusic(mixVolume(volume)); }

Mix_Chunk* MixerAudioDevice::chunk(const std::string& path) {
    if (const auto it = chunks_.find(path); it != chunks_.end()) return it->second;
    // A path that failed once is not tried again during the life of this device, which also limits
    // the log to one line per path.
    if (failed_.count(path) != 0) return nullptr;
    // Opened and closed here: SDL_mixer leaks the file when it cannot read the sound.
    SDL_RWops* file = path.empty() ? nullptr : SDL_RWFromFile(path.c_str(), "rb");
    Mix_Chunk* c = file != nullptr ? Mix_LoadWAV_RW(file, SDL_FALSE) : nullptr;
    if (file != nullptr) SDL_RWclose(file);
    if (c == nullptr) {
        engine::log("sound \"%s\" could not be loaded: %s", path.c_str(), Mix_GetError());
        failed_[path] = true;
        return nullptr;
    }
    chunks_[path] = c;
    return c;
}

int MixerAudioDevice::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    (void)pitch;
    Mix_Chunk* c = chunk(path);
    if (c == nullptr) return -1;
    const int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    // With every channel busy the mixer returns -1, and the effect is dropped without an id.
    if (channel < 0 || channel >= kChannels) return -1;
    Playing& p = channels_[static_cast<size_t>(channel)];
    p.id = nextId_++;
    p.gain = std::isfinite(gain) ? std::max(0.0f, gain) : 1.0f;
    p.chunk = c;
    // Reads the gain back from the channel's record, so it must follow the assignment above.
    applyVolume(channel);
    if (!std::isfinite(pan)) pan = 0.0f;
    pan = std::clamp(pan, -1.0f, 1.0f);
    // Panning only lowers the far side: 0 leaves both at 255, and 0.5 gives left 128 and right
    // 255.
    const auto left = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f - pan)));
    const auto right = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f + pan)));
    Mix_SetPanning(channel, left, right);
    return p.id;
}

void MixerAudioDevice::applyVolume(int channel) {
    // The product is clamped, not the gain, so a gain of 2 at effects volume 0.5 plays at full
    // level.
    Mix_Volume(channel, mixVolume(channels_[static_cast<size_t>(channel)].gain * effectsVolume_));
}

void MixerAudioDevice::stopEffect(int id) {
    for (size_t ch = 0; ch < channels_.size(); ++ch) {
        Playing& p = channels_[ch];
        // The channel may have finished and been given to another effect since: check it is still ours.
        if (p.id == id && Mix_Playing(static_cast<int>(ch)) != 0 && Mix_GetChunk(static_cast<int>(ch)) == p.chunk) {
            Mix_HaltChannel(static_cast<int>(ch));
        }
        // The id is forgotten even if the sound had already ended.
        if (p.id == id) p.id = -1;
    }
}

void MixerAudioDevice::stopAllEffects() { Mix_HaltChannel(-1); }
void MixerAudioDevice::pauseAllEffects() { Mix_Pause(-1); }
void MixerAudioDevice::resumeAllEffects() { Mix_Resume(-1); }

void MixerAudioDevice::setEffectsVolume(float volume) {
    // Unlike the music volume, a value that is not finite means full volume here. All channels are
    // updated, so sounds already playing change too.
    effectsVolume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
    for (int ch = 0; ch < kChannels; ++ch) applyVolume(ch);
}

}  // namespace engine::sdl
