// Only web links may reach a browser: nothing that could open a local file or run a program. The
// host bridge (HostCalls::openWebLink) and the desktop host (openUrl) both ask this one rule.
#include "engine/WebLink.h"

#include <gtest/gtest.h>

TEST(WebLink, OnlyHttpAndHttpsLinksWithAHostAreWebLinks) {
    struct Case {
        const char* url;
        bool web;
    };
    const Case cases[] = {
        {"https://example.org/games", true},
        {"http://example.org", true},
        {"HTTP://example.org", true},
        {"HTTPS://Example.org/Bee?x=1#top", true},
        {"https://example.org:8443/x", true},
        {"http://player@example.org/", true},
        {"https://[::1]:8080/", true},
        // other schemes, and no scheme at all
        {"file:///etc/passwd", false},
        {"/usr/bin/xterm", false},
        {"javascript:alert(1)", false},
        {"intent://scan/#Intent;end", false},
        {"ftp://example.org", false},
        {"httpx://example.org", false},
        {"", false},
        // no host
        {"http://", false},
        {"https://", false},
        {"http:///etc/passwd", false},
        {"https://?q=1", false},
        {"https://#top", false},
        {"http://:80/", false},
        {"https://player@/x", false},
        {"https://[]/", false},
        {"https://[::1/", false},
        // spaces and control characters, anywhere
        {"https://exa mple.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--help", false},
        {"https://example.org/\n--flag", false},
        {" https://example.org", false},
        {"https://example.org/\x7f", false},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::isWebLink(c.url), c.web) << c.url;
}
