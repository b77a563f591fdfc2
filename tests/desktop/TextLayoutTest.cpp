// Line breaking of labels, with a font where every character is 10 units wide.
#include "engine/host/TextLayout.h"

#include <gtest/gtest.h>

using engine::breakLines;
using Lines = std::vector<std::string>;

namespace {
float tenPerChar(std::string_view s) { return 10.0f * static_cast<float>(s.size()); }
}  // namespace

TEST(TextLayout, BreaksAtNewlinesAndWrapsAtSpaces) {
    struct Case {
        const char* text;
        float wrap;
        Lines lines;
    };
    const Case cases[] = {
        {"", 0, {}},
        {"Honey", 0, {"Honey"}},
        {"Tap the bee", 0, {"Tap the bee"}},
        {"Tap\nthe bee", 0, {"Tap", "the bee"}},
        {"a\n\nb", 0, {"a", "", "b"}},
        {"Tap the bee", 70, {"Tap the", "bee"}},       // "Tap the" is exactly 70
        {"Tap the bee", 69, {"Tap", "the", "bee"}},
        {"Buzzing bumblebee", 50, {"Buzzing", "bumblebee"}},  // a long word keeps its own line
        {"one two\nthree four", 90, {"one two", "three", "four"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(breakLines(c.text, c.wrap, tenPerChar), c.lines) << c.text << " @ " << c.wrap;
    }
}
