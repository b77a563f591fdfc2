// Vibration as a log line, and as a rumble on the first controller that can.
#include "engine/sdl/SdlVibrator.h"

#include "engine/Log.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

// Logs each vibration and, if controllers are enabled, plays it on one that can rumble. vibrate
// cleans the duration and asks findController for a handle, which is kept open between calls. When
// that controller is unplugged, the next call closes it and searches again; the destructor closes
// the last one.
SdlVibrator::~SdlVibrator() {
    if (controller_ != nullptr) SDL_GameControllerClose(controller_);
}

SDL_GameController* SdlVibrator::findController() {
    if (controller_ != nullptr && SDL_GameControllerGetAttached(controller_) == SDL_TRUE) return controller_;
    if (controller_ != nullptr) {
        SDL_GameControllerClose(controller_);
        controller_ = nullptr;
    }
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_IsGameController(i) != SDL_TRUE) continue;
        SDL_GameController* c = SDL_GameControllerOpen(i);
        if (c != nullptr && SDL_GameControllerHasRumble(c) == SDL_TRUE) {
            controller_ = c;
            break;
        }
        if (c != nullptr) SDL_GameControllerClose(c);
    }
    return controller_;
}

void SdlVibrator::vibrate(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0f) seconds = 0.0f;
    engine::log("vibrate %.2f s", static_cast<double>(seconds));
    if (!controllers_) return;
    if (SDL_GameController* c = findController()) {
        // The rumble is capped at five seconds, though the log shows the full time: 1.5 s gives
        // 1500 ms, 8 s gives 5000.
        const auto ms = static_cast<Uint32>(std::min(seconds, 5.0f) * 1000.0f);
        SDL_GameControllerRumble(c, 0xC000, 0xC000, ms);
    }
}

}  // namespace engine::sdl
