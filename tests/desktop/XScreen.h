// The X server's own view of a window and of the screen, for checks that must not trust SDL's
// idea of the window's size. This header includes no X11 (its macros clash with GoogleTest).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

namespace desktop_test {

struct XRect {
    int x = 0, y = 0, w = 0, h = 0;
};

/// The frame a window manager draws around a window (_NET_FRAME_EXTENTS).
struct XFrame {
    int left = 0, right = 0, top = 0, bottom = 0;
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
    /// True when a window manager runs on the display (it names its window on the root).
    bool windowManagerRuns() const;
    /// The screen without the window manager's panels (_NET_WORKAREA), the whole screen without one.
    XRect workArea() const;
    /// The frame around the window titled `title`, zero without one.
    XFrame frameOf(const char* title) const;
    /// True when the window titled `title` is maximized both ways.
    bool maximized(const char* title) const;
    /// How many top-level windows titled `title` are shown.
    int countWindows(const char* title) const;
    /// From now on, startup notification messages sent to the root window are collected.
    void watchStartupMessages();
    /// The startup notification messages collected so far, waiting up to `timeoutMs` for one
    /// that contains `until`.
    std::vector<std::string> startupMessages(const std::string& until, int timeoutMs);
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
    std::vector<std::string> startups_;
    std::string partial_;
};

}  // namespace desktop_test
