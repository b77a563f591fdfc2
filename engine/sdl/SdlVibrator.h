// SdlVibrator: a desktop has no vibration motor, so a vibration is logged; when a game controller
// with rumble is plugged in, it rumbles for the same time.
#pragma once

#include "engine/Device.h"

#include <SDL.h>

namespace engine::sdl {

class SdlVibrator : public Vibrator {
public:
    /// `controllers`: look for a rumbling game controller (needs SDL's controller subsystem).
    explicit SdlVibrator(bool controllers) : controllers_(controllers) {}
    ~SdlVibrator() override;
    SdlVibrator(const SdlVibrator&) = delete;
    SdlVibrator& operator=(const SdlVibrator&) = delete;
    void vibrate(float seconds) override;

private:
    SDL_GameController* findController();
    bool controllers_;
    SDL_GameController* controller_ = nullptr;
};

}  // namespace engine::sdl
