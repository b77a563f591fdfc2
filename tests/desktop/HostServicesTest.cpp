// Only web links may reach the browser: nothing that could open a local file or run a program.
#include "engine/sdl/HostServices.h"

#include <gtest/gtest.h>

TEST(HostServices, OnlyHttpAndHttpsLinksAreWebAddresses) {
    struct Case {
        const char* url;
        bool web;
    };
    const Case cases[] = {
        {"https://example.org/games", true},
        {"http://example.org", true},
        {"HTTPS://Example.org/Bee?x=1#top", true},
        {"file:///etc/passwd", false},
        {"/usr/bin/xterm", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org", false},
        {"http://", false},
        {"http:///etc/passwd", false},
        {"https://exa mple.org", false},
        {"https://example.org/\n--help", false},
        {"httpx://example.org", false},
        {"", false},
        {" https://example.org", false},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::sdl::isWebAddress(c.url), c.web) << c.url;
}
