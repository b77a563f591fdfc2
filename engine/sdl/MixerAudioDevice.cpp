// SDL_mixer behind the engine's audio facade.
#include "engine/sdl/MixerAudioDevice.h"

#include "engine/Log.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
// The page's build has no threads: an effect is decoded in the call, as before there were workers.
constexpr bool kDecodeOnWorker = false;
#else
constexpr bool kDecodeOnWorker = true;
#endif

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
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        waiting_.clear();
    }
    // The workers finish with the lock free; then no effect starts any more.
    for (auto& [path, decode] : decoding_) decode.wait();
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

int MixerAudioDevice::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    (void)pitch;
    if (!std::isfinite(pan)) pan = 0.0f;
    gain = std::isfinite(gain) ? std::max(0.0f, gain) : 1.0f;
    std::unique_lock<std::mutex> lock(mutex_);
    if (const auto it = chunks_.find(path); it != chunks_.end()) return start(it->second, nextId_++, loop, pan, gain);
    if (failed_.count(path) != 0) return -1;
    const int id = nextId_++;
    waiting_.push_back(Waiting{id, path, loop, pan, gain});
    if (decoding_.count(path) != 0) return id;
    // Opened here, so that a missing file says so at once; read and decoded on the worker.
    SDL_RWops* file = path.empty() ? nullptr : SDL_RWFromFile(path.c_str(), "rb");
    if (file == nullptr) {
        engine::log("sound \"%s\" could not be loaded: %s", path.c_str(), path.empty() ? "no file name" : SDL_GetError());
        failed_.insert(path);
        waiting_.pop_back();
        return -1;
    }
    if (!kDecodeOnWorker) {
        lock.unlock();
        decode(path, file);
        return id;
    }
    decoding_[path] = std::async(std::launch::async, [this, path, file] {
        decode(path, file);
        // The thread is not SDL's: what SDL keeps for it (its error message) is freed here.
        SDL_TLSCleanup();
    });
    return id;
}

// On the worker: the whole file to samples, then the effects that wait for it start.
void MixerAudioDevice::decode(const std::string& path, SDL_RWops* file) {
    Mix_Chunk* c = Mix_LoadWAV_RW(file, SDL_FALSE);
    const std::string why = c == nullptr ? Mix_GetError() : "";
    // Closed here: SDL_mixer leaks the file when it cannot read the sound.
    SDL_RWclose(file);
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (c == nullptr) {
            engine::log("sound \"%s\" could not be loaded: %s", path.c_str(), why.c_str());
            failed_.insert(path);
        } else {
            chunks_[path] = c;
        }
        std::erase_if(waiting_, [&](const Waiting& w) {
            if (w.path != path) return false;
            if (c != nullptr) start(c, w.id, w.loop, w.pan, w.gain);
            return true;
        });
    }
}

// The decodes are started and kept by the caller's thread alone; they finish with the lock free.
void MixerAudioDevice::finishDecoding() {
    for (auto& [path, decode] : decoding_) decode.wait();
}

// With the lock held: plays the decoded effect on a free channel under the id given.
int MixerAudioDevice::start(Mix_Chunk* c, int id, bool loop, float pan, float gain) {
    const int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return -1;
    Playing& p = channels_[static_cast<size_t>(channel)];
    p.id = id;
    p.gain = gain;
    p.chunk = c;
    applyVolume(channel);
    pan = std::clamp(pan, -1.0f, 1.0f);
    const auto left = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f - pan)));
    const auto right = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f + pan)));
    Mix_SetPanning(channel, left, right);
    if (paused_) Mix_Pause(channel);
    return p.id;
}

void MixerAudioDevice::applyVolume(int channel) {
    // The product is clamped, not the gain, so a gain of 2 at effects volume 0.5 plays at full
    // level.
    Mix_Volume(channel, mixVolume(channels_[static_cast<size_t>(channel)].gain * effectsVolume_));
}

void MixerAudioDevice::stopEffect(int id) {
    const std::lock_guard<std::mutex> lock(mutex_);
    std::erase_if(waiting_, [id](const Waiting& w) { return w.id == id; });
    for (size_t ch = 0; ch < channels_.size(); ++ch) {
        Playing& p = channels_[ch];
        // The channel may have finished and been given to another effect since: check it is still ours.
        if (p.id == id && Mix_Playing(static_cast<int>(ch)) != 0 && Mix_GetChunk(static_cast<int>(ch)) == p.chunk) {
            Mix_HaltChannel(static_cast<int>(ch));
        }
        if (p.id == id) p.id = -1;
    }
}

void MixerAudioDevice::stopAllEffects() {
    const std::lock_guard<std::mutex> lock(mutex_);
    waiting_.clear();
    Mix_HaltChannel(-1);
}

void MixerAudioDevice::pauseAllEffects() {
    const std::lock_guard<std::mutex> lock(mutex_);
    paused_ = true;
    Mix_Pause(-1);
}

void MixerAudioDevice::resumeAllEffects() {
    const std::lock_guard<std::mutex> lock(mutex_);
    paused_ = false;
    Mix_Resume(-1);
}

void MixerAudioDevice::setEffectsVolume(float volume) {
    const std::lock_guard<std::mutex> lock(mutex_);
    effectsVolume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
    for (int ch = 0; ch < kChannels; ++ch) applyVolume(ch);
}

}  // namespace engine::sdl
