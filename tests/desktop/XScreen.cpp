/*
 * Asks the X server directly about windows and the screen, over a connection of its own beside
 * SDL's. Lookups by title walk the window tree down from the root, then read attributes or
 * properties of the window found. A window can close between two requests; the failure then goes
 * to one process-wide error handler that stores its code, and the lookup answers with zero, false
 * or an empty list. Startup messages need watchStartupMessages before the sender starts, and
 * startupMessages afterwards to gather them. Without SDL's X11 driver, stubs with the same
 * signatures take the place of all this.
 */
#include "XScreen.h"

#include <SDL_syswm.h>

#include <algorithm>
#include <string>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

namespace desktop_test {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {
Display* dpy(void* d) { return static_cast<Display*>(d); }

// Windows of other programs come and go while the tests look at them: a call about a window
// that has just closed fails with BadWindow (or BadDrawable, BadMatch), and Xlib's default
// handler would end the whole test program. Such a call counts as "no such window".
int lastError = 0;
// Keeps just the newest code, so a second failure before takeError overwrites the first. Xlib
// ignores the value returned here.
int keepGoing(Display*, XErrorEvent* e) {
    lastError = e->error_code;
    return 0;
}
}  // namespace

// A null name makes Xlib take the display from DISPLAY. If that fails, display_ stays null, and
// the queries do not check for it, so ok() has to be asked first. The handler holds for the whole
// process, SDL's connection included, and outlives this object.
XScreen::XScreen() : display_(XOpenDisplay(nullptr)) { XSetErrorHandler(keepGoing); }
XScreen::~XScreen() {
    if (display_ != nullptr) XCloseDisplay(dpy(display_));
}
int XScreen::takeError() {
    const int e = lastError;
    lastError = 0;
    return e;
}
// Fills in the size alone; x and y stay 0 whatever the window's position.
XRect XScreen::rectOfWindowId(unsigned long id) const {
    Display* d = dpy(display_);
    XRect r;
    XWindowAttributes a{};
    if (XGetWindowAttributes(d, static_cast<Window>(id), &a) == 0) return r;
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    // The property's value is thrown away. The call is a second request about a window that may
    // have closed since the first one, and such a failure must end up in lastError too.
    XGetWindowProperty(d, static_cast<Window>(id), XInternAtom(d, "_NET_WM_NAME", False), 0, 256, False, AnyPropertyType,
                       &type, &format, &items, &after, &data);
    if (data != nullptr) XFree(data);
    XSync(d, False);
    r.w = a.width;
    r.h = a.height;
    return r;
}
std::vector<uint32_t> XScreen::pixels(const XRect& r) const {
    std::vector<uint32_t> out;
    // XGetImage fails with BadMatch when the area leaves the root window, so such a rectangle is
    // turned away first: on a screen 1280 wide, x = 1000 with w = 300 ends at 1300 and gives an
    // empty list.
    if (r.w <= 0 || r.h <= 0 || r.x < 0 || r.y < 0 || r.x + r.w > width() || r.y + r.h > height()) return out;
    Display* d = dpy(display_);
    XImage* image = XGetImage(d, DefaultRootWindow(d), r.x, r.y, static_cast<unsigned>(r.w), static_cast<unsigned>(r.h),
                              AllPlanes, ZPixmap);
    if (image == nullptr) return out;
    out.reserve(static_cast<size_t>(r.w) * static_cast<size_t>(r.h));
    for (int y = 0; y < r.h; ++y) {
        // Pixel (x, y) of the rectangle ends up at index y * r.w + x. The mask drops whatever lies
        // above the 24 colour bits.
        for (int x = 0; x < r.w; ++x) out.push_back(static_cast<uint32_t>(XGetPixel(image, x, y) & 0xFFFFFF));
    }
    XDestroyImage(image);
    return out;
}
int XScreen::width() const { return DisplayWidth(dpy(display_), DefaultScreen(dpy(display_))); }
int XScreen::height() const { return DisplayHeight(dpy(display_), DefaultScreen(dpy(display_))); }

XRect XScreen::windowRect(SDL_Window* window) const {
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo fails unless the caller has filled in the version it was built against.
    SDL_VERSION(&info.version);
    XRect r;
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return r;
    Display* d = dpy(display_);
    // This waits for requests on this connection only; what SDL still has queued on its own is not
    // sent by it.
    XSync(d, False);
    XWindowAttributes a{};
    XGetWindowAttributes(d, info.info.x11.window, &a);
    Window child = 0;
    // The attributes give a position relative to the parent, which may be a window manager's
    // frame. Translating the window's own (0, 0) gives the place on the screen: in a frame at
    // (100, 50) with a 4 pixel border and a 24 pixel title, that is (104, 74).
    XTranslateCoordinates(d, info.info.x11.window, DefaultRootWindow(d), 0, 0, &r.x, &r.y, &child);
    r.w = a.width;
    r.h = a.height;
    return r;
}

std::vector<uint32_t> XScreen::corners(const XRect& r) const {
    Display* d = dpy(display_);
    // One picture of the whole screen serves all four corners, so they show the same moment, and a
    // rectangle partly off the screen does not make the request fail.
    XImage* image = XGetImage(d, DefaultRootWindow(d), 0, 0, static_cast<unsigned>(width()), static_cast<unsigned>(height()),
                              AllPlanes, ZPixmap);
    std::vector<uint32_t> out;
    if (image == nullptr) return out;
    const int in = 12;
    // For a rectangle at (100, 50) of 800x600 the columns are 112 and 887, the rows 637 and 62.
    // The -1 is there because the last pixel lies at x + w - 1.
    const int xs[2] = {r.x + in, r.x + r.w - 1 - in};
    const int ys[2] = {r.y + r.h - 1 - in, r.y + in};  // bottom row first
    for (int y : ys) {
        for (int x : xs) {
            const bool inside = x >= 0 && y >= 0 && x < width() && y < height();
            // Colours are masked to 24 bits, so the off-screen mark can never equal a real one.
            out.push_back(inside ? static_cast<uint32_t>(XGetPixel(image, x, y) & 0xFFFFFF) : 0xFFFFFFFFu);
        }
    }
    XDestroyImage(image);
    return out;
}
namespace {

// The children of the root window whose name is `title`.
bool named(Display* d, Window w, const char* title, Atom netName) {
    // the title as WM_NAME, or as _NET_WM_NAME (all SDL's message boxes set)
    bool found = false;
    char* name = nullptr;
    if (XFetchName(d, w, &name) != 0 && name != nullptr) {
        found = std::string(name) == title;
        XFree(name);
    }
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    // The length counts 32-bit units, so up to 1024 bytes of the title are read.
    if (!found && XGetWindowProperty(d, w, netName, 0, 256, False, AnyPropertyType, &type, &format, &items, &after, &data) ==
                      Success && data != nullptr) {
        // Only with format 8 does `items` count bytes, which the string's length relies on.
        found = format == 8 && std::string(reinterpret_cast<const char*>(data), items) == title;
    }
    if (data != nullptr) XFree(data);
    return found;
}

// The windows named `title` among the children of `parent`, and, `depth` levels down, inside the
// frames a window manager puts around them.
void collectNamed(Display* d, Window parent, const char* title, int depth, std::vector<Window>& all) {
    Window root = 0, up = 0;
    Window* children = nullptr;
    unsigned count = 0;
    // Fails when `parent` has closed meanwhile; that branch then adds nothing and the search goes
    // on with its siblings.
    if (XQueryTree(d, parent, &root, &up, &children, &count) == 0) return;
    const Atom netName = XInternAtom(d, "_NET_WM_NAME", False);
    for (unsigned i = 0; i < count; ++i) {
        // A match is not searched any deeper, so a frame bearing the same title as the window
        // inside it counts once, and it is the frame that is returned.
        if (named(d, children[i], title, netName)) {
            all.push_back(children[i]);
        } else if (depth > 0) {
            collectNamed(d, children[i], title, depth - 1, all);
        }
    }
    if (children != nullptr) XFree(children);
}

// The top-level windows whose name is `title` (inside their frames where a window manager runs).
std::vector<Window> windowsNamed(Display* d, const char* title) {
    std::vector<Window> all;
    // Depth 2 looks at the root's children, their children and their grandchildren.
    collectNamed(d, DefaultRootWindow(d), title, 2, all);
    return all;
}

// The first child of the root window whose name is `title`, or 0.
Window windowNamed(Display* d, const char* title) {
    const std::vector<Window> all = windowsNamed(d, title);
    // XQueryTree lists siblings from the bottom of the stack up, so among several matching
    // siblings this is the lowest one.
    return all.empty() ? 0 : all.front();
}

}  // namespace

XRect XScreen::findWindow(const char* title) const {
    Display* d = dpy(display_);
    XSync(d, False);
    XRect r;
    const Window w = windowNamed(d, title);
    if (w == 0) return r;
    XWindowAttributes a{};
    // IsViewable means that the window and all its ancestors are mapped. A window that exists but
    // is hidden therefore looks the same as none.
    if (XGetWindowAttributes(d, w, &a) == 0 || a.map_state != IsViewable) return r;
    Window child = 0;
    XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &r.x, &r.y, &child);
    r.w = a.width;
    r.h = a.height;
    return r;
}

XRect XScreen::iconSize(const char* title) const {
    Display* d = dpy(display_);
    XRect r;
    const Window w = windowNamed(d, title);
    if (w == 0) return r;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom icon = XInternAtom(d, "_NET_WM_ICON", False);
    // The property begins with the first icon's width and height, followed by its pixels, so two
    // items are enough. A property that is not set still returns Success, with count 0, hence the
    // checks on count and format.
    if (XGetWindowProperty(d, w, icon, 0, 2, False, AnyPropertyType, &type, &format, &count, &after, &data) == Success &&
        count == 2 && format == 32) {
        const auto* values = reinterpret_cast<const unsigned long*>(data);  // 32-bit items come as longs
        r.w = static_cast<int>(values[0]);
        r.h = static_cast<int>(values[1]);
    }
    if (data != nullptr) XFree(data);
    return r;
}

bool XScreen::windowManagerRuns() const {
    Display* d = dpy(display_);
    const Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const bool found = XGetWindowProperty(d, DefaultRootWindow(d), check, 0, 1, False, AnyPropertyType, &type, &format, &count,
                                          &after, &data) == Success && count == 1;
    if (data != nullptr) XFree(data);
    return found;
}

namespace {

// The first `n` 32-bit items of a window's property, or none.
std::vector<long> cardinals(Display* d, Window w, const char* property, long n) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<long> out;
    if (XGetWindowProperty(d, w, XInternAtom(d, property, False), 0, n, False, AnyPropertyType, &type, &format, &count, &after,
                           &data) == Success && format == 32) {
        const auto* values = reinterpret_cast<const long*>(data);  // 32-bit items come as longs
        // May hold fewer than `n` items, so callers check the size before indexing.
        out.assign(values, values + count);
    }
    if (data != nullptr) XFree(data);
    return out;
}

}  // namespace

XRect XScreen::workArea() const {
    Display* d = dpy(display_);
    // The property holds four numbers for each virtual desktop; these are the first desktop's.
    const std::vector<long> v = cardinals(d, DefaultRootWindow(d), "_NET_WORKAREA", 4);
    if (v.size() < 4) return XRect{0, 0, width(), height()};
    return XRect{static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]), static_cast<int>(v[3])};
}

XFrame XScreen::frameOf(const char* title) const {
    Display* d = dpy(display_);
    const Window w = windowNamed(d, title);
    XFrame f;
    if (w == 0) return f;
    const std::vector<long> v = cardinals(d, w, "_NET_FRAME_EXTENTS", 4);
    // The property's order is left, right, top, bottom, the same as XFrame's fields: 4, 4, 24, 4
    // is a 24 pixel title bar with thin borders.
    if (v.size() == 4) f = XFrame{static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]), static_cast<int>(v[3])};
    return f;
}

bool XScreen::maximized(const char* title) const {
    Display* d = dpy(display_);
    const Window w = windowNamed(d, title);
    if (w == 0) return false;
    const std::vector<long> states = cardinals(d, w, "_NET_WM_STATE", 16);
    const long vert = static_cast<long>(XInternAtom(d, "_NET_WM_STATE_MAXIMIZED_VERT", False));
    const long horz = static_cast<long>(XInternAtom(d, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
    // Both atoms are required, since a window stretched in one direction carries just one of them.
    return std::find(states.begin(), states.end(), vert) != states.end() && std::find(states.begin(), states.end(), horz) != states.end();
}

int XScreen::countWindows(const char* title) const {
    Display* d = dpy(display_);
    XSync(d, False);
    int shown = 0;
    for (Window w : windowsNamed(d, title)) {
        XWindowAttributes a{};
        // A window that closed after it was listed fails here and is not counted.
        if (XGetWindowAttributes(d, w, &a) != 0 && a.map_state == IsViewable) ++shown;
    }
    return shown;
}

void XScreen::watchStartupMessages() {
    Display* d = dpy(display_);
    XSelectInput(d, DefaultRootWindow(d), PropertyChangeMask);
    // Makes sure the server has the selection before this returns; a message sent earlier than
    // that would not be delivered here.
    XSync(d, False);
}

std::vector<std::string> XScreen::startupMessages(const std::string& until, int timeoutMs) {
    Display* d = dpy(display_);
    const Atom begin = XInternAtom(d, "_NET_STARTUP_INFO_BEGIN", False);
    const Atom more = XInternAtom(d, "_NET_STARTUP_INFO", False);
    // Adds up the sleeps, not the time that really passed: a timeout of 100 gives six looks, at 0,
    // 20, 40, 60, 80 and 100.
    for (int waited = 0; waited <= timeoutMs; waited += 20) {
        // XNextEvent blocks on an empty queue, so it is called only while something is pending.
        while (XPending(d) > 0) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type != ClientMessage || (e.xclient.message_type != begin && e.xclient.message_type != more)) continue;
            if (e.xclient.message_type == begin) partial_.clear();
            // A text arrives in pieces of 20 bytes and ends at its zero byte: 45 characters take
            // three messages, the last with 5 characters and the zero. partial_ is a member so
            // that a text cut off by one call's timeout can be completed in the next.
            for (int i = 0; i < 20; ++i) {
                const char c = e.xclient.data.b[i];
                if (c == '\0') {
                    startups_.push_back(partial_);
                    partial_.clear();
                    break;
                }
                partial_ += c;
            }
        }
        // startups_ is never emptied, so a match from an earlier call returns at once.
        for (const std::string& m : startups_) {
            if (m.find(until) != std::string::npos) return startups_;
        }
        SDL_Delay(20);
    }
    // On timeout the list comes back without a match, so the caller must look for `until` itself.
    return startups_;
}

bool XScreen::closeWindow(const char* title) const {
    Display* d = dpy(display_);
    const Window w = windowNamed(d, title);
    if (w == 0) return false;
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the message goes to the client that created the window. That
    // program decides what to do, so true means asked, not closed.
    XSendEvent(d, w, False, NoEventMask, &e);
    // The request has no reply to wait for; without the flush it could stay in Xlib's buffer.
    XFlush(d);
    return true;
}
#else
// The null display makes ok() false, which lets a test stop before it takes the stubs' zeros for
// answers.
XScreen::XScreen() : display_(nullptr) {}
XScreen::~XScreen() = default;
int XScreen::takeError() { return 0; }
XRect XScreen::rectOfWindowId(unsigned long) const { return {}; }
std::vector<uint32_t> XScreen::pixels(const XRect&) const { return {}; }
int XScreen::width() const { return 0; }
int XScreen::height() const { return 0; }
XRect XScreen::windowRect(SDL_Window*) const { return {}; }
std::vector<uint32_t> XScreen::corners(const XRect&) const { return {}; }
XRect XScreen::findWindow(const char*) const { return {}; }
XRect XScreen::iconSize(const char*) const { return {}; }
bool XScreen::closeWindow(const char*) const { return false; }
int XScreen::countWindows(const char*) const { return 0; }
bool XScreen::windowManagerRuns() const { return false; }
XRect XScreen::workArea() const { return {}; }
XFrame XScreen::frameOf(const char*) const { return {}; }
bool XScreen::maximized(const char*) const { return false; }
void XScreen::watchStartupMessages() {}
std::vector<std::string> XScreen::startupMessages(const std::string&, int) { return {}; }
#endif

}  // namespace desktop_test
