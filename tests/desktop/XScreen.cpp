#include "XScreen.h"

#include <SDL_syswm.h>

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
int keepGoing(Display*, XErrorEvent* e) {
    lastError = e->error_code;
    return 0;
}
}  // namespace

XScreen::XScreen() : display_(XOpenDisplay(nullptr)) { XSetErrorHandler(keepGoing); }
XScreen::~XScreen() {
    if (display_ != nullptr) XCloseDisplay(dpy(display_));
}
int XScreen::takeError() {
    const int e = lastError;
    lastError = 0;
    return e;
}
XRect XScreen::rectOfWindowId(unsigned long id) const {
    Display* d = dpy(display_);
    XRect r;
    XWindowAttributes a{};
    if (XGetWindowAttributes(d, static_cast<Window>(id), &a) == 0) return r;
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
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
    if (r.w <= 0 || r.h <= 0 || r.x < 0 || r.y < 0 || r.x + r.w > width() || r.y + r.h > height()) return out;
    Display* d = dpy(display_);
    XImage* image = XGetImage(d, DefaultRootWindow(d), r.x, r.y, static_cast<unsigned>(r.w), static_cast<unsigned>(r.h),
                              AllPlanes, ZPixmap);
    if (image == nullptr) return out;
    out.reserve(static_cast<size_t>(r.w) * static_cast<size_t>(r.h));
    for (int y = 0; y < r.h; ++y) {
        for (int x = 0; x < r.w; ++x) out.push_back(static_cast<uint32_t>(XGetPixel(image, x, y) & 0xFFFFFF));
    }
    XDestroyImage(image);
    return out;
}
int XScreen::width() const { return DisplayWidth(dpy(display_), DefaultScreen(dpy(display_))); }
int XScreen::height() const { return DisplayHeight(dpy(display_), DefaultScreen(dpy(display_))); }

XRect XScreen::windowRect(SDL_Window* window) const {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    XRect r;
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return r;
    Display* d = dpy(display_);
    XSync(d, False);
    XWindowAttributes a{};
    XGetWindowAttributes(d, info.info.x11.window, &a);
    Window child = 0;
    XTranslateCoordinates(d, info.info.x11.window, DefaultRootWindow(d), 0, 0, &r.x, &r.y, &child);
    r.w = a.width;
    r.h = a.height;
    return r;
}

std::vector<uint32_t> XScreen::corners(const XRect& r) const {
    Display* d = dpy(display_);
    XImage* image = XGetImage(d, DefaultRootWindow(d), 0, 0, static_cast<unsigned>(width()), static_cast<unsigned>(height()),
                              AllPlanes, ZPixmap);
    std::vector<uint32_t> out;
    if (image == nullptr) return out;
    const int in = 12;
    const int xs[2] = {r.x + in, r.x + r.w - 1 - in};
    const int ys[2] = {r.y + r.h - 1 - in, r.y + in};  // bottom row first
    for (int y : ys) {
        for (int x : xs) {
            const bool inside = x >= 0 && y >= 0 && x < width() && y < height();
            out.push_back(inside ? static_cast<uint32_t>(XGetPixel(image, x, y) & 0xFFFFFF) : 0xFFFFFFFFu);
        }
    }
    XDestroyImage(image);
    return out;
}
namespace {

// The child of the root window whose name is `title`, or 0.
Window windowNamed(Display* d, const char* title) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count) == 0) return 0;
    const Atom netName = XInternAtom(d, "_NET_WM_NAME", False);
    for (unsigned i = 0; i < count && found == 0; ++i) {
        // the title as WM_NAME, or as _NET_WM_NAME (all SDL's message boxes set)
        char* name = nullptr;
        if (XFetchName(d, children[i], &name) != 0 && name != nullptr) {
            if (std::string(name) == title) found = children[i];
            XFree(name);
        }
        Atom type = None;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        if (found == 0 && XGetWindowProperty(d, children[i], netName, 0, 256, False, AnyPropertyType, &type, &format, &items,
                                             &after, &data) == Success && data != nullptr) {
            if (format == 8 && std::string(reinterpret_cast<const char*>(data), items) == title) found = children[i];
        }
        if (data != nullptr) XFree(data);
    }
    if (children != nullptr) XFree(children);
    return found;
}

}  // namespace

XRect XScreen::findWindow(const char* title) const {
    Display* d = dpy(display_);
    XSync(d, False);
    XRect r;
    const Window w = windowNamed(d, title);
    if (w == 0) return r;
    XWindowAttributes a{};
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
    if (XGetWindowProperty(d, w, icon, 0, 2, False, AnyPropertyType, &type, &format, &count, &after, &data) == Success &&
        count == 2 && format == 32) {
        const auto* values = reinterpret_cast<const unsigned long*>(data);  // 32-bit items come as longs
        r.w = static_cast<int>(values[0]);
        r.h = static_cast<int>(values[1]);
    }
    if (data != nullptr) XFree(data);
    return r;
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
    XSendEvent(d, w, False, NoEventMask, &e);
    XFlush(d);
    return true;
}
#else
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
#endif

}  // namespace desktop_test
