// MixerAudioDevice: the engine's sound device on SDL_mixer. The background track is a Mix_Music;
// each effect plays on a free mixer channel with volume = its gain x the effects volume and its
// pan as left/right levels. Pitch is not supported (effects play at their own pitch). A file
// that cannot be loaded logs one line and stays silent.
// An effect is decoded whole before it plays, and a spoken line takes 6-11 ms to decode: more than
// a frame can spare. So an effect met for the first time is decoded on a worker and starts the
// moment it is ready (a few milliseconds late); its id works from the call on, so stopping or
// pausing it meanwhile holds. Decoded effects are kept for the run and start in the call.
#pragma once

#include "engine/AudioEngine.h"

#include <SDL_mixer.h>

#include <future>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace engine::sdl {

class MixerAudioDevice : public AudioDevice {
public:
    /// Mixer channels for effects.
    static constexpr int kChannels = 32;

    /// Uses the mixer opened by the Runtime.
    MixerAudioDevice();
    ~MixerAudioDevice() override;

    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float volume) override;
    int playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(int id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;
    /// Waits until every effect asked for so far is decoded and started (for tests).
    void finishDecoding();

private:
    struct Playing {
        int id = -1;  // the id handed out; channels are reused, ids never
        float gain = 1.0f;
        Mix_Chunk* chunk = nullptr;
    };
    /// An effect asked for while its file is decoded: it starts once the file is ready.
    struct Waiting {
        int id;
        std::string path;
        bool loop;
        float pan, gain;
    };
    int start(Mix_Chunk* chunk, int id, bool loop, float pan, float gain);
    void decode(const std::string& path, SDL_RWops* file);
    void freeMusic();
    void applyVolume(int channel);

    Mix_Music* music_ = nullptr;
    SDL_RWops* musicFile_ = nullptr;  // the open track file; the music reads it while it plays
    // The effects' state, shared with the decoding workers (the music stays on the caller's thread).
    std::mutex mutex_;
    std::map<std::string, Mix_Chunk*> chunks_;  // kept for the run: a few short files
    std::set<std::string> failed_;
    std::map<std::string, std::future<void>> decoding_;  // each file's decode, done or under way (the caller's thread's)
    std::vector<Waiting> waiting_;
    std::vector<Playing> channels_;
    float effectsVolume_ = 1.0f;
    bool paused_ = false;  // effects paused: one that starts meanwhile starts paused
    int nextId_ = 1;
};

}  // namespace engine::sdl
