// The random source: a seed fixes the whole sequence; uniform integers stay in their bounds
// and are unbiased.
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <vector>

using engine::Random;

TEST(Random, ASeedRepeatsItsSequence) {
    const auto draw = [](Random& r) {
        std::vector<uint32_t> v;
        for (int i = 0; i < 64; ++i) v.push_back(r.next());
        return v;
    };
    Random a(1), b(1), c(2);
    const auto first = draw(a);
    EXPECT_EQ(first, draw(b));
    EXPECT_NE(first, draw(c));
    a.setSeed(1);
    EXPECT_EQ(first, draw(a));
    // Not stuck: 64 draws are (almost surely) all different.
    std::map<uint32_t, int> seen;
    for (uint32_t v : first) ++seen[v];
    EXPECT_EQ(seen.size(), first.size());
}

TEST(Random, UniformIntStaysInBoundsAndCoversTheRange) {
    const struct {
        int low, high;
    } cases[] = {{0, 0}, {1, 6}, {-3, 3}, {0, 1}, {5, 3}, {INT_MIN, INT_MAX}, {INT_MAX - 1, INT_MAX}, {INT_MIN, INT_MIN + 2}};
    Random r(7);
    for (const auto& c : cases) {
        const int hi = c.high < c.low ? c.low : c.high;
        std::map<int, int> counts;
        for (int i = 0; i < 3000; ++i) {
            const int v = r.uniformInt(c.low, c.high);
            ASSERT_GE(v, c.low);
            ASSERT_LE(v, hi);
            ++counts[v];
        }
        if (static_cast<long long>(hi) - c.low < 10) {
            EXPECT_EQ(counts.size(), static_cast<size_t>(hi - c.low + 1)) << c.low;
        }
    }
}

TEST(Random, UniformIntIsUnbiased) {
    // A range of 3 x 2^30 values: taken plainly modulo the range, the first 2^30 values would
    // come up half the time instead of a third. Rejection keeps them at a third.
    Random r(3);
    constexpr int kLow = INT_MIN;
    constexpr int kHigh = (1 << 30) - 1;  // INT_MIN + 3 x 2^30 - 1
    constexpr int kDraws = 30000;
    int firstQuarter = 0;
    for (int i = 0; i < kDraws; ++i) firstQuarter += r.uniformInt(kLow, kHigh) < INT_MIN + (1 << 30) ? 1 : 0;
    EXPECT_NEAR(firstQuarter, kDraws / 3, 500);
    for (int i = 0; i < 10000; ++i) {
        const float f = r.uniform01();
        ASSERT_GE(f, 0.0f);
        ASSERT_LT(f, 1.0f);
    }
}
