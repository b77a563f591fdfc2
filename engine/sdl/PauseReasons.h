// Why a host holds the game in the background: it is hidden (minimised, unfocused, a hidden tab)
// or the screen stands upright (taller than wide: the turn picture is shown instead). The game
// goes to the background with the first reason and comes back only when the last one has gone,
// so turning a hidden window, or hiding an upright one, never wakes the game early.
#pragma once

namespace engine {
class Engine;
class FrameClock;
}  // namespace engine

namespace engine::sdl {

class InputTranslator;

class PauseReasons {
public:
    enum Reason : unsigned { Hidden = 1U, Upright = 2U };
    /// What the host must do after a change: nothing, send the game to the background, or bring it back.
    enum class Change { None, ToBackground, ToForeground };

    /// Sets or clears one reason.
    Change set(Reason reason, bool on) {
        const bool was = any();
        reasons_ = on ? (reasons_ | reason) : (reasons_ & ~static_cast<unsigned>(reason));
        if (was == any()) return Change::None;
        return any() ? Change::ToBackground : Change::ToForeground;
    }
    bool has(Reason reason) const { return (reasons_ & reason) != 0; }
    /// True while the game is held in the background.
    bool any() const { return reasons_ != 0; }

private:
    unsigned reasons_ = 0;
};

/// Carries a change out on the engine: to the background (a touch in progress cancelled) or back
/// (the clock starting afresh, so that the time away is not caught up). False for no change.
bool applyPauseChange(PauseReasons::Change change, Engine& engine, InputTranslator& input, FrameClock& clock);

}  // namespace engine::sdl
