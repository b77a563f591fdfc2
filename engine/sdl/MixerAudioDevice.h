// MixerAudioDevice: the engine's sound device on SDL_mixer. The background track is a Mix_Music;
// each effect plays on a free mixer channel with volume = its gain x the effects volume and its
// pan as left/right levels. Pitch is not supported (effects play at their own pitch). A file
// that cannot be loaded logs one line and stays silent.
#pragma once

#include "engine/AudioEngine.h"

#include <SDL_mixer.h>

#include <map>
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

private:
    struct Playing {
        int id = -1;  // the id handed out; channels are reused, ids never
        float gain = 1.0f;
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* chunk(const std::string& path);
    void freeMusic();
    void applyVolume(int channel);

    Mix_Music* music_ = nullptr;
    SDL_RWops* musicFile_ = nullptr;  // the open track file; the music reads it while it plays
    std::map<std::string, Mix_Chunk*> chunks_;  // kept for the run: a few short files
    std::map<std::string, bool> failed_;
    std::vector<Playing> channels_;
    float effectsVolume_ = 1.0f;
    int nextId_ = 1;
};

}  // namespace engine::sdl
