/*
 * Carries out what PauseReasons::set returns, keeping no state itself.
 */
#include "engine/sdl/PauseReasons.h"

#include "engine/Engine.h"
#include "engine/host/FrameClock.h"
#include "engine/sdl/InputTranslator.h"

namespace engine::sdl {

bool applyPauseChange(PauseReasons::Change change, Engine& engine, InputTranslator& input, FrameClock& clock) {
    switch (change) {
        case PauseReasons::Change::ToBackground:
            input.cancelTouch();
            engine.enterBackground();
            return true;
        case PauseReasons::Change::ToForeground:
            engine.enterForeground();
            // Follows enterForeground, so the time that call takes is left out too.
            clock.reset();
            return true;
        // Also when Hidden goes but Upright stays: reasons 3 to 2.
        case PauseReasons::Change::None: break;
    }
    return false;
}

}  // namespace engine::sdl
