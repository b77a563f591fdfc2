#include "engine/WebLink.h"

#include "engine/Log.h"

#include <cctype>
#include <string_view>

namespace engine {

namespace {

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    }
    return true;
}

/// The host part of an authority ("user@host:port"): after the last '@', before the port; a
/// bracketed address ("[::1]") with its brackets. Empty when there is none.
std::string_view hostOf(std::string_view authority) {
    if (const size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    if (!authority.empty() && authority.front() == '[') {
        const size_t close = authority.find(']');
        if (close == std::string_view::npos || close == 1) return {};
        return authority.substr(0, close + 1);
    }
    return authority.substr(0, authority.find(':'));
}

}  // namespace

bool isWebLink(const std::string& url) {
    const std::string_view link(url);
    size_t rest = 0;
    if (startsWithNoCase(link, "https://")) {
        rest = 8;
    } else if (startsWithNoCase(link, "http://")) {
        rest = 7;
    } else {
        return false;
    }
    for (const char ch : link) {
        const auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c == 0x7F) return false;
    }
    // The authority runs up to the path, the query or the fragment; "http:///etc/passwd" names no host.
    const std::string_view authority = link.substr(rest, link.find_first_of("/?#", rest) - rest);
    return !hostOf(authority).empty();
}

bool acceptWebLink(const std::string& url) {
    if (isWebLink(url)) return true;
    log("refused to open \"%s\": only http and https links are opened", url.c_str());
    return false;
}

}  // namespace engine
