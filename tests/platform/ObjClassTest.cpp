// The bridge calls as the host sees them, through the counting host.
#include "platform/Host.h"
#include "platform/ObjClass.h"

#include <gtest/gtest.h>

namespace {

// Checks which bridge calls reach the host, by counting requests under the host's own method
// names. The counting host is shared, so each test resets its counts before it calls ObjClass.
struct LinkCase {
    const char* url;
    bool opened;
};

class MoreGameLinkTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(MoreGameLinkTest, OnlyWebAddressesReachTheHost) {
    loggingHost().resetCounts();
    ObjClass::MoreGameLink(GetParam().url);
    EXPECT_EQ(loggingHost().requestCount("openURL"), GetParam().opened ? 1 : 0) << GetParam().url;
}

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

TEST(ObjClass, EachCallAsksTheHostOnceByItsMethodName) {
    loggingHost().resetCounts();
    ObjClass::exitGame();
    ObjClass::exitGame();
    ObjClass::ShareMyImage();
    // This host answers with an empty version, yet the request is still counted below.
    EXPECT_EQ(ObjClass::checkVersion(), "");
    EXPECT_EQ(loggingHost().requestCount("exitpopup"), 2);
    EXPECT_EQ(loggingHost().requestCount("ShareImageAndroidJNI"), 1);
    EXPECT_EQ(loggingHost().requestCount("getVersionName"), 1);
}

}  // namespace
