// The one rule for links handed to the browser.
#include "engine/sdl/HostServices.h"

#include <cctype>

namespace engine::sdl {

namespace {

bool startsWithNoCase(const std::string& s, const char* prefix, size_t n) {
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; ++i) {
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool isWebAddress(const std::string& url) {
    size_t rest = 0;
    if (startsWithNoCase(url, "https://", 8)) {
        rest = 8;
    } else if (startsWithNoCase(url, "http://", 7)) {
        rest = 7;
    } else {
        return false;
    }
    if (url.size() == rest) return false;
    // The host name must come first: "http:///etc/passwd" names no host.
    if (url[rest] == '/' || url[rest] == '?' || url[rest] == '#') return false;
    for (const char ch : url) {
        const auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c == 0x7F) return false;
    }
    return true;
}

}  // namespace engine::sdl
