// The X server's own view of a window and of the screen, for checks that must not trust SDL's
// idea of the window's size. This header includes no X11 (its macros clash with GoogleTest).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace desktop_test {

struct XRect {
    int x = 0, y = 0, w = 0, h = 0;
};

class XScreen {
public:
    XScreen();
    ~XScreen();
    XScreen(const XScreen&) = delete;
    XScreen& operator=(const XScreen&) = delete;
    bool ok() const { return display_ != nullptr; }
    int width() const;
    int height() const;
    /// Where the X server has the window (position on the screen, size), zero when unknown.
    XRect windowRect(SDL_Window* window) const;
    /// Colours (0xRRGGBB) 12 pixels inside the corners of the rectangle, as the screen shows
    /// them: bottom-left, bottom-right, top-left, top-right; 0xFFFFFFFF for a corner off screen.
    std::vector<uint32_t> corners(const XRect& r) const;
    /// Where the top-level window titled `title` is (zero size when there is none).
    XRect findWindow(const char* title) const;
    /// Width and height of the first icon the window titled `title` shows (0, 0 without one).
    XRect iconSize(const char* title) const;
    /// Asks the window titled `title` to close, as its close button would; false when none.
    bool closeWindow(const char* title) const;
    /// The colours (0xRRGGBB) of the screen inside the rectangle, row by row from the top; empty
    /// when the rectangle is not wholly on the screen.
    std::vector<uint32_t> pixels(const XRect& r) const;
    /// The size of the window with this X id as the calls above ask it (zero when it is gone).
    XRect rectOfWindowId(unsigned long id) const;
    /// The X error code of the last failed request since the last call (0: none), and forgets it.
    /// Failed requests about windows that have gone never end the program.
    static int takeError();

private:
    void* display_;
};

}  // namespace desktop_test
