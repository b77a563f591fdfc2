// Where the window goes: a size that fits the screen's usable area with the window manager's
// frame stays as it is and is centred; a larger one shrinks with its proportions kept until the
// frame fits too; the window is never placed off the usable area.
#include "engine/sdl/WindowPlacement.h"

#include <gtest/gtest.h>

using engine::sdl::FrameExtents;
using engine::sdl::fitWindow;

namespace {

bool inside(const SDL_Rect& r, const SDL_Rect& area, const FrameExtents& f) {
    return r.x - f.left >= area.x && r.y - f.top >= area.y && r.x + r.w + f.right <= area.x + area.w &&
           r.y + r.h + f.bottom <= area.y + area.h;
}

}  // namespace

TEST(WindowPlacement, TheWindowAndItsFrameFitTheUsableArea) {
    const FrameExtents none{};
    const FrameExtents titled{4, 4, 24, 4};  // a title bar and thin borders
    const SDL_Rect laptop{0, 0, 1366, 740};  // 1366x768 with a 28 px panel at the bottom
    struct Case {
        const char* what;
        int w, h;
        SDL_Rect area;
        FrameExtents frame;
        SDL_Rect expected;
    };
    const Case cases[] = {
        {"fits: kept and centred", 800, 600, {0, 0, 1280, 1024}, none, {240, 212, 800, 600}},
        {"the first window on a laptop: shrunk to fit with its title bar", 1024, 768, laptop, titled,
         {208, 24, 949, 712}},
        {"saved on a bigger monitor", 1900, 1000, laptop, titled, {7, 24, 1352, 712}},
        {"--size 5000x5000", 5000, 5000, {0, 0, 1280, 1024}, none, {128, 0, 1024, 1024}},
        {"a second monitor to the right, a panel on top", 1024, 768, {1920, 30, 1280, 994}, titled,
         {2048, 153, 1024, 768}},
        {"a screen smaller than the smallest window", 1024, 768, {0, 0, 300, 200}, none, {0, 0, 300, 200}},
    };
    for (const Case& c : cases) {
        const SDL_Rect r = fitWindow(c.w, c.h, c.area, c.frame);
        EXPECT_EQ(r.x, c.expected.x) << c.what;
        EXPECT_EQ(r.y, c.expected.y) << c.what;
        EXPECT_EQ(r.w, c.expected.w) << c.what;
        EXPECT_EQ(r.h, c.expected.h) << c.what;
        EXPECT_TRUE(inside(r, c.area, c.frame)) << c.what;
    }
}

TEST(WindowPlacement, AShrunkWindowKeepsItsProportions) {
    const SDL_Rect r = fitWindow(1900, 1000, SDL_Rect{0, 0, 1366, 740}, FrameExtents{4, 4, 24, 4});
    EXPECT_NEAR(static_cast<double>(r.w) / r.h, 1.9, 0.01);
}
