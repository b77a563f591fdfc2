// The bridge calls as the host sees them, through the counting host.
#include "bridge/Host.h"
#include "bridge/HostCalls.h"

#include <gtest/gtest.h>

namespace {

// One address and whether a request for it should reach the host.
struct LinkCase {
    const char* url;
    bool opened;
};

class MoreGameLinkTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(MoreGameLinkTest, OnlyWebAddressesReachTheHost) {
    // The counting host is shared by the tests in this program, so counts left by an earlier case
    // are cleared first.
    loggingHost().resetCounts();
    HostCalls::openWebLink(GetParam().url);
    EXPECT_EQ(loggingHost().requestCount("openURL"), GetParam().opened ? 1 : 0) << GetParam().url;
}

// The accepted pair shows that the scheme is matched without regard to case. The refused ones
// cover other schemes, a scheme with nothing after it, a space or line break inside the address,
// and the empty string.
INSTANTIATE_TEST_SUITE_P(Links, MoreGameLinkTest,
                         ::testing::Values(LinkCase{"https://example.org/games", true},
                                           LinkCase{"HTTP://example.org", true},
                                           LinkCase{"file:///etc/passwd", false},
                                           LinkCase{"javascript:alert(1)", false},
                                           LinkCase{"intent://scan/#Intent;end", false},
                                           LinkCase{"https://", false},
                                           LinkCase{"https://example.org/a b", false},
                                           LinkCase{"https://example.org/\n--flag", false},
                                           LinkCase{"", false}));

TEST(HostCalls, EachCallAsksTheHostOnceByItsMethodName) {
    loggingHost().resetCounts();
    HostCalls::askToQuit();
    HostCalls::askToQuit();
    HostCalls::shareScreenshot();
    // The counting host has no version to give, so the answer is empty, yet the request is still
    // counted below.
    EXPECT_EQ(HostCalls::versionName(), "");
    EXPECT_EQ(loggingHost().requestCount("exitpopup"), 2);
    EXPECT_EQ(loggingHost().requestCount("ShareImageAndroidJNI"), 1);
    EXPECT_EQ(loggingHost().requestCount("getVersionName"), 1);
}

}  // namespace
