// Exact fit: window pixels (top-left origin) map to the 1024 x 768 design area (bottom-left
// origin), each axis on its own.
#include "engine/View.h"

#include "ServiceFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Size;
using engine::Vec2;
using engine::View;

// Each row builds its own view and sends one pixel to design units and back. Both axes scale
// separately and y is flipped: in the 1280 x 720 window, pixel (125, 90) gives x = 125 x 1024 /
// 1280 = 100 and y = 768 - 90 x 768 / 720 = 672.
TEST(View, ExactFitConvertsEachAxisOnItsOwn) {
    const struct {
        Size window;
        Vec2 pixel;
        Vec2 design;
    } cases[] = {
        {{1024, 768}, {0, 0}, {0, 768}},      {{1024, 768}, {1024, 768}, {1024, 0}}, {{1024, 768}, {100, 68}, {100, 700}},
        {{2048, 1536}, {0, 1536}, {0, 0}},    {{2048, 1536}, {1024, 768}, {512, 384}}, {{2048, 1536}, {200, 136}, {100, 700}},
        {{1280, 720}, {640, 360}, {512, 384}}, {{1280, 720}, {1280, 0}, {1024, 768}}, {{1280, 720}, {125, 90}, {100, 672}},
    };
    for (const auto& c : cases) {
        View view("Quorrin");
        view.setFrameSize(c.window);
        view.setDesignResolution({1024, 768}, engine::ResolutionPolicy::ExactFit);
        const Vec2 d = view.toDesign(c.pixel);
        EXPECT_FLOAT_EQ(d.x, c.design.x) << c.window.width;
        EXPECT_FLOAT_EQ(d.y, c.design.y) << c.window.width;
        const Vec2 back = view.toPixel(d);
        // The way back starts from the rounded design point, so it is compared with a small
        // tolerance.
        EXPECT_NEAR(back.x, c.pixel.x, 1e-3);
        EXPECT_NEAR(back.y, c.pixel.y, 1e-3);
        EXPECT_EQ(view.visibleSize(), Size(1024, 768));
    }
}

TEST(View, DegenerateSizesDoNotBreakTheMapping) {
    View view("Quorrin");
    servicetest::LogCapture log;
    view.setDesignResolution({0, -5}, engine::ResolutionPolicy::ExactFit);  // refused
    // A refused size leaves the earlier one in force, here the view's default, and logs exactly
    // one line.
    EXPECT_EQ(view.designSize(), Size(1024, 768));
    EXPECT_EQ(log.lines().size(), 1U);
    view.setFrameSize({0, 0});  // a minimised window
    // With a zero-sized window only finite results are required, not a particular point.
    const Vec2 d = view.toDesign({10, 10});
    EXPECT_TRUE(std::isfinite(d.x) && std::isfinite(d.y));
}
