// Startup notification over X11 client messages: the text goes to the root window 20 bytes at a
// time, the first piece as _NET_STARTUP_INFO_BEGIN and the rest as _NET_STARTUP_INFO, ending with
// its terminating zero byte.
#include "engine/sdl/StartupNotification.h"

#include "engine/Log.h"

#include <SDL_syswm.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#if defined(QUORRIN_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace engine::sdl {

std::string takeStartupId() {
    // The value is copied into a string before unsetenv, because getenv returns a pointer into the
    // environment that must not be read after the variable is removed.
    const char* id = std::getenv("DESKTOP_STARTUP_ID");
    std::string taken = id != nullptr ? id : "";
    unsetenv("DESKTOP_STARTUP_ID");
    return taken;
}

// An id with no space, double quote or backslash is sent bare. Any other id, the empty one
// included, is wrapped in quotes, with a backslash put before each quote or backslash inside: a
// b"c becomes ID="a b\"c".
std::string removeMessage(const std::string& id) {
    bool plain = !id.empty();
    for (char c : id) plain = plain && c != ' ' && c != '"' && c != '\\';
    if (plain) return "remove: ID=" + id;
    std::string quoted = "\"";
    for (char c : id) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return "remove: ID=" + quoted + "\"";
}

#if defined(QUORRIN_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)

namespace {

bool x11Window(SDL_Window* window, Display*& display, Window& xwindow) {
    SDL_SysWMinfo info;
    // SDL reads the version from the struct to know which layout the caller was built with, so it
    // must be filled in before the query.
    SDL_VERSION(&info.version);
    // The subsystem is checked before the x11 members are read: they sit in a union, and the same
    // build may be running on another video driver such as Wayland.
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return false;
    display = info.info.x11.display;
    xwindow = info.info.x11.window;
    return true;
}

}  // namespace

void markStartup(SDL_Window* window, const std::string& id) {
    Display* display = nullptr;
    Window xwindow = 0;
    if (id.empty() || !x11Window(window, display, xwindow)) return;
    const Atom property = XInternAtom(display, "_NET_STARTUP_ID", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    // With format 8 the length counts bytes, and the terminating zero is left out of the property.
    XChangeProperty(display, xwindow, property, utf8, 8, PropModeReplace, reinterpret_cast<const unsigned char*>(id.c_str()),
                    static_cast<int>(id.size()));
    XFlush(display);
}

void completeStartup(SDL_Window* window, const std::string& id) {
    Display* display = nullptr;
    Window xwindow = 0;
    if (id.empty() || !x11Window(window, display, xwindow)) return;
    const std::string text = removeMessage(id);
    const Atom begin = XInternAtom(display, "_NET_STARTUP_INFO_BEGIN", False);
    const Atom more = XInternAtom(display, "_NET_STARTUP_INFO", False);
    // The zero byte can need a message of its own: a text of 20 characters makes a total of 21,
    // sent as 20 bytes and then 1.
    const size_t total = text.size() + 1;  // with its zero byte
    for (size_t at = 0; at < total; at += 20) {
        XEvent e;
        // Zeroing the event also leaves the unused bytes after a short last piece at zero.
        std::memset(&e, 0, sizeof e);
        e.xclient.type = ClientMessage;
        e.xclient.display = display;
        e.xclient.window = xwindow;
        e.xclient.message_type = at == 0 ? begin : more;
        e.xclient.format = 8;
        const size_t n = std::min<size_t>(20, total - at);
        std::memcpy(e.xclient.data.b, text.c_str() + at, n);
        XSendEvent(display, DefaultRootWindow(display), False, PropertyChangeMask, &e);
    }
    // Xlib only queues the events; the flush sends them now instead of at some later X call.
    XFlush(display);
}

#else

void markStartup(SDL_Window*, const std::string&) {}
void completeStartup(SDL_Window*, const std::string&) {}

#endif

}  // namespace engine::sdl
