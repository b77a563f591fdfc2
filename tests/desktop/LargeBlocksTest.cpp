// SDL's memory through LargeBlocks: contents kept across growing and shrinking, zeroed blocks
// zero even when a used block is handed out again, and no more kept than the cap.
#include "engine/sdl/LargeBlocks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace lb = engine::sdl::large_blocks;

namespace {

uint8_t at(size_t i, uint8_t seed) { return static_cast<uint8_t>(seed + i * 31); }

void fill(void* block, size_t size, uint8_t seed) {
    auto* p = static_cast<uint8_t*>(block);
    for (size_t i = 0; i < size; ++i) p[i] = at(i, seed);
}

bool holds(const void* block, size_t size, uint8_t seed) {
    const auto* p = static_cast<const uint8_t*>(block);
    for (size_t i = 0; i < size; ++i) {
        if (p[i] != at(i, seed)) return false;
    }
    return true;
}

}  // namespace

TEST(LargeBlocks, ContentsSurviveEveryResize) {
    struct Case {
        size_t from, to;
    };
    const Case cases[] = {
        {100, 200},                          // small to small: the C library's
        {1000, lb::kLeast * 3},              // small grown into a large block
        {lb::kLeast, lb::kLeast + 10},       // large, grown within its pages
        {lb::kLeast * 2, lb::kLeast * 9},    // large grown past its pages
        {lb::kLeast * 5, lb::kLeast + 1},    // large shrunk, still large
        {lb::kLeast * 3, 4000},              // large shrunk into a small one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        void* block = lb::allocate(c.from);
        ASSERT_NE(block, nullptr);
        fill(block, c.from, 7);
        void* resized = lb::reallocate(block, c.to);
        ASSERT_NE(resized, nullptr);
        const size_t kept = c.from < c.to ? c.from : c.to;
        EXPECT_TRUE(holds(resized, kept, 7));
        fill(resized, c.to, 9);  // the whole new size is writable
        lb::release(resized);
    }
}

TEST(LargeBlocks, AZeroedBlockIsZeroAlsoWhenAUsedOneComesBack) {
    const size_t size = lb::kLeast * 2 + 12345;
    void* dirty = lb::allocate(size);
    ASSERT_NE(dirty, nullptr);
    std::memset(dirty, 0xAB, size);
    lb::release(dirty);
    EXPECT_GT(lb::bytesKept(), 0u);
    // The same size again: the kept block, cleared.
    auto* zeroed = static_cast<uint8_t*>(lb::allocateZeroed(size, 1));
    ASSERT_NE(zeroed, nullptr);
    EXPECT_EQ(static_cast<void*>(zeroed), dirty);
    std::vector<uint8_t> none(size, 0);
    EXPECT_EQ(std::memcmp(zeroed, none.data(), size), 0);
    lb::release(zeroed);
}

TEST(LargeBlocks, KeepsNoMoreThanItsCapAndLetsTheRestGo) {
    const size_t inUse = lb::bytesInUse();
    std::vector<void*> blocks;
    for (int i = 0; i < 12; ++i) {
        blocks.push_back(lb::allocate(lb::kLeast * (2 + static_cast<size_t>(i))));
        ASSERT_NE(blocks.back(), nullptr);
    }
    EXPECT_GT(lb::bytesInUse(), inUse);
    for (void* b : blocks) lb::release(b);
    EXPECT_EQ(lb::bytesInUse(), inUse);
    EXPECT_LE(lb::bytesKept(), lb::kKeptBytes);
}

TEST(LargeBlocks, RefusesWhatCannotBeAskedAndTakesBackTheLibrarysBlocks) {
    EXPECT_EQ(lb::allocateZeroed(SIZE_MAX / 2, 4), nullptr);
    // A block the C library made before SDL came here is freed there.
    void* theirs = std::malloc(64);
    ASSERT_NE(theirs, nullptr);
    lb::release(theirs);
    lb::release(nullptr);
    auto* small = static_cast<uint8_t*>(lb::allocateZeroed(16, 16));
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small[255], 0);
    lb::release(small);
}
