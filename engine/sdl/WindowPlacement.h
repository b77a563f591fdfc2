// WindowPlacement: where a window goes on the screen it opens on. A size saved on a larger
// monitor, or asked for on the command line, must not put the title bar or the game's buttons
// off the screen: the size is shrunk, keeping its proportions, until the window and the frame the
// window manager draws around it fit the screen's usable area (without panels), and the window
// is centred there.
#pragma once

#include <SDL.h>

namespace engine::sdl {

/// The window manager's frame around the window's drawing area, in screen points.
struct FrameExtents {
    int left = 0, right = 0, top = 0, bottom = 0;
};

/// The smallest drawing area a window is given, unless the screen itself is smaller.
inline constexpr int kMinWindowWidth = 320;
inline constexpr int kMinWindowHeight = 240;

/// The drawing area's place and size for a window of `width` x `height` on the usable `area`:
/// the size as asked where it fits with its frame, otherwise the largest one of the same
/// proportions that does; centred in the area, and wholly inside it.
SDL_Rect fitWindow(int width, int height, const SDL_Rect& area, const FrameExtents& frame);

/// The usable area (without panels) of the screen holding the mouse pointer, or of the first
/// screen; false (logged) when SDL knows no screen.
bool usableArea(SDL_Rect& area);

/// The frame the window manager draws around `window`, zero where it draws none or says nothing.
FrameExtents frameOf(SDL_Window* window);

/// The frame of a window just shown: a window manager tells it a moment after the window maps,
/// so this waits for it (half a second at most); at once where no window manager runs.
FrameExtents waitForFrame(SDL_Window* window);

}  // namespace engine::sdl
