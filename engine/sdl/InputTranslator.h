// InputTranslator: SDL's window events become the engine's input. The left mouse button and a
// real touch screen make the single touch (the first finger down owns it until it lifts); Escape,
// Backspace and the Android back key are the back key (code 6), sent on the release of a press
// the window saw (a release left over from a closed dialog is not a new press). The mouse wheel
// and a touchpad's scroll become a scroll as long as a drag of one notch (64 points) per notch.
#pragma once

#include "engine/Math.h"

#include <SDL.h>

#include <cstdint>

namespace engine {
class Engine;
}

namespace engine::sdl {

class InputTranslator {
public:
    /// Input for the director of this engine.
    explicit InputTranslator(Engine& engine) : engine_(engine) {}
    /// Handles one event; returns true when it was input the engine took (touch or key).
    bool handle(const SDL_Event& event);
    /// Ends a touch in progress as cancelled (the window lost focus mid-press).
    void cancelTouch();
    /// Forgets keys held down (after a dialog took the keyboard).
    void forgetKeys() { heldBackKeys_ = 0; }
    /// True while the mouse button or the owning finger is down.
    bool touching() const { return source_ != Source::None; }
    /// The view's window points per unit of SDL's mouse positions, on each axis: 1 where SDL's
    /// window is measured in the view's points; in the page, where SDL's window is the canvas's
    /// buffer and the view's points are CSS pixels, the one over the other. Fingers come as
    /// shares of the window and need none.
    void setMouseScale(Vec2 pointsPerUnit) { mouseScale_ = pointsPerUnit; }

private:
    enum class Source { None, Mouse, Finger };
    void send(int phase, Vec2 pixel);
    Vec2 fingerPixel(float x, float y) const;
    Vec2 mousePixel(int x, int y) const;
    Engine& engine_;
    Source source_ = Source::None;
    SDL_FingerID finger_ = 0;
    Vec2 last_;
    Vec2 mouseScale_{1.0f, 1.0f};
    uint32_t heldBackKeys_ = 0;  // one bit per back key: Escape, Backspace, AC Back
};

}  // namespace engine::sdl
