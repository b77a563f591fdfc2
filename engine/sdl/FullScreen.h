// FullScreen: switches a window between full screen and its own size, with or without a window
// manager. A window manager is asked through SDL; on an X display without one (a kiosk, a bare
// virtual display) nobody would act on that request while SDL already reports the screen's size,
// so the window is moved and sized to cover the screen itself instead, and back again.
#pragma once

#include <SDL.h>

namespace engine::sdl {

class FullScreen {
public:
    explicit FullScreen(SDL_Window* window) : window_(window) {}
    /// True while the window covers the screen.
    bool isOn() const { return on_; }
    /// Switches to full screen or back to the window's own size; nothing when already so.
    void set(bool on);
    void toggle() { set(!on_); }

private:
    void coverScreen();
    void restoreWindow();
    SDL_Window* window_;
    bool on_ = false;
    bool byHand_ = false;   // covering the screen by size and place, not through SDL's mode
    SDL_Rect windowed_{};   // the window's place and size before it covered the screen
};

/// True when a window manager runs on the window's display (or when it cannot be told: then
/// SDL's own full screen is used as everywhere else).
bool windowManagerRunning(SDL_Window* window);

/// True when the display server has the window at the size SDL reports. SDL reports a size it
/// asked for at once; on a busy X server the window and its drawing buffer follow later, and a
/// frame drawn before that shows only in part. Always true where it cannot be told.
bool windowAtItsSize(SDL_Window* window);

}  // namespace engine::sdl
