/*
 * Turns a wished-for window size into a rectangle that fits one screen. The screen's area and the
 * widths of the window's frame are queried from SDL, and the fitting itself is plain arithmetic on
 * them. Nothing here moves or resizes a window: the rectangle is only returned.
 */
#include "engine/sdl/WindowPlacement.h"

#include "engine/Log.h"
#include "engine/sdl/FullScreen.h"

#include <algorithm>

namespace engine::sdl {

SDL_Rect fitWindow(int width, int height, const SDL_Rect& area, const FrameExtents& frame) {
    const int roomW = std::max(1, area.w - frame.left - frame.right);
    const int roomH = std::max(1, area.h - frame.top - frame.bottom);
    int w = std::max(1, width), h = std::max(1, height);
    // A 1600 x 1200 window in a 1000 x 630 area with a 30-point title bar has 1000 x 600 of room:
    // the scale is min(0.625, 0.5), giving 800 x 600 at offset (100, 30).
    if (w > roomW || h > roomH) {
        // One factor for both sides, so the picture keeps the proportions the player chose.
        const double scale = std::min(static_cast<double>(roomW) / w, static_cast<double>(roomH) / h);
        w = std::max(1, static_cast<int>(w * scale));
        h = std::max(1, static_cast<int>(h * scale));
    }
    // The room is applied after the minimum, so it wins on a tiny screen. Raising one side to its
    // minimum can change the proportions.
    w = std::min(std::max(w, kMinWindowWidth), roomW);
    h = std::min(std::max(h, kMinWindowHeight), roomH);
    const int x = area.x + frame.left + (roomW - w) / 2;
    const int y = area.y + frame.top + (roomH - h) / 2;
    return SDL_Rect{x, y, w, h};
}

bool usableArea(SDL_Rect& area) {
    int display = 0;
    int mx = 0, my = 0;
    SDL_GetGlobalMouseState(&mx, &my);
    const SDL_Point pointer{mx, my};
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_PointInRect(&pointer, &bounds)) {
            display = i;
            break;
        }
    }
    if (SDL_GetDisplayUsableBounds(display, &area) == 0 && area.w > 0 && area.h > 0) return true;
    if (SDL_GetDisplayBounds(display, &area) == 0 && area.w > 0 && area.h > 0) return true;
    engine::log("the screen's size is unknown: %s", SDL_GetError());
    return false;
}

FrameExtents frameOf(SDL_Window* window) {
    FrameExtents f;
    // SDL fills the borders in the order top, left, bottom, right, unlike the struct's own order.
    if (SDL_GetWindowBordersSize(window, &f.top, &f.left, &f.bottom, &f.right) != 0) return FrameExtents{};
    // A window manager that reports nonsense is not trusted with the window's size.
    if (f.top < 0 || f.left < 0 || f.bottom < 0 || f.right < 0 || f.top > 200 || f.left > 200 || f.bottom > 200 || f.right > 200)
        return FrameExtents{};
    return f;
}

FrameExtents waitForFrame(SDL_Window* window) {
    if (!windowManagerRunning(window)) return FrameExtents{};
    const Uint64 end = SDL_GetTicks64() + 500;
    FrameExtents f;
    for (;;) {
        SDL_PumpEvents();  // the window manager's answer arrives as a property change
        f = frameOf(window);
        // An all-zero frame looks the same as no answer yet, so a window without borders waits the
        // full 500 ms.
        if (f.top > 0 || f.left > 0 || f.bottom > 0 || f.right > 0 || SDL_GetTicks64() >= end) return f;
        SDL_Delay(10);
    }
}

}  // namespace engine::sdl
