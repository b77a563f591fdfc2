// The headless text estimate: 0.55 x size per character (UTF-8 aware), 1.25 x size per line,
// greedy word wrap.
#include "engine/TextMeasurer.h"

#include <gtest/gtest.h>

TEST(TextMeasurer, EstimatesCharactersLinesAndWrapping) {
    const struct {
        const char* text;
        float wrap;
        float chars;  // widest line
        float lines;
    } cases[] = {
        {"", 0, 0, 0},
        {"123", 0, 3, 1},
        {"Not enough Bee Points!", 0, 22, 1},
        {"\xC3\xA9t\xC3\xA9", 0, 3, 1},       // UTF-8: two-byte letters count once
        {"ab\ncdef\n", 0, 4, 3},              // a trailing break opens an empty last line
        {"aaa bbb ccc", 7 * 11.0f, 7, 2},     // "aaa bbb" / "ccc"
        {"aaa bbb ccc", 6 * 11.0f, 3, 3},
        {"aaaaaaaaaa b", 3 * 11.0f, 10, 2},   // a word longer than the width keeps its own line
    };
    engine::EstimatingTextMeasurer m;
    engine::TextStyle style;
    style.size = 20;  // 11 units per character, 25 per line
    for (const auto& c : cases) {
        style.wrapWidth = c.wrap;
        const engine::Size s = m.measure(c.text, style);
        EXPECT_FLOAT_EQ(s.width, c.chars * 11.0f) << c.text;
        EXPECT_FLOAT_EQ(s.height, c.lines * 25.0f) << c.text;
    }
}
