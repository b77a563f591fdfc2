// Full screen through the window manager, or by covering the screen where there is none.
#include "engine/sdl/FullScreen.h"

#include "engine/Log.h"

#include <SDL_syswm.h>

#if defined(QUORRIN_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace engine::sdl {

// Puts a window into full screen and back by one of two ways, with two X11 questions beside it.
// FullScreen::set asks windowManagerRunning and then either uses SDL's desktop full screen or
// calls coverScreen, and byHand_ carries that choice to the switch back. The two free functions
// ask the X server itself, and both answer true when the window is not on X11 or support for it is
// not built in.
bool windowManagerRunning(SDL_Window* window) {
#if defined(QUORRIN_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return true;
    Display* display = info.info.x11.display;
    // A window manager following the desktop conventions names its own window on the root window.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type, &format,
                                          &count, &after, &data);
    const bool found = status == Success && type == XA_WINDOW && count == 1;
    if (data != nullptr) XFree(data);
    return found;
#else
    (void)window;
    return true;
#endif
}

bool windowAtItsSize(SDL_Window* window) {
#if defined(QUORRIN_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL checks this version before it fills the struct; without it the call fails and the answer
    // is true whatever the sizes are.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return true;
    XWindowAttributes a{};
    if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &a) == 0) return true;
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    return a.width == w && a.height == h;
#else
    (void)window;
    return true;
#endif
}

void FullScreen::set(bool on) {
    if (on == on_) return;
    if (on) {
        // Decided only on the way in, so leaving undoes the way that was used even if a window
        // manager has started or stopped since.
        byHand_ = !windowManagerRunning(window_);
        if (byHand_) {
            coverScreen();
        } else if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
            engine::log("could not switch to full screen: %s", SDL_GetError());
            // on_ stays false, so a later set(true) tries again.
            return;
        }
        on_ = true;
        return;
    }
    if (byHand_) {
        restoreWindow();
    } else if (SDL_SetWindowFullscreen(window_, 0) != 0) {
        engine::log("could not leave full screen: %s", SDL_GetError());
        return;
    }
    on_ = false;
}

void FullScreen::coverScreen() {
    // Read before anything is changed, as restoreWindow has only these values to go back to.
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    const int display = SDL_GetWindowDisplayIndex(window_);
    // Without a display index the window keeps its own size and moves to 0,0.
    SDL_Rect bounds{0, 0, windowed_.w, windowed_.h};
    if (display < 0 || SDL_GetDisplayBounds(display, &bounds) != 0) engine::log("the screen's size is unknown: %s", SDL_GetError());
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, bounds.x, bounds.y);
    SDL_SetWindowSize(window_, bounds.w, bounds.h);
    SDL_RaiseWindow(window_);
}

void FullScreen::restoreWindow() {
    SDL_SetWindowBordered(window_, SDL_TRUE);
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
}

}  // namespace engine::sdl
