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

TEST(View, KeepShapeUsesOneScaleAndShowsMoreAroundTheDesignArea) {
    const struct {
        Size window;
        engine::SafeInsets insets;
        engine::Rect shown;  // design units the whole window covers
    } cases[] = {
        {{1024, 768}, {}, {0, 0, 1024, 768}},
        {{2048, 1536}, {}, {0, 0, 1024, 768}},
        {{1920, 1080}, {}, {-512.0f / 3, 0, 4096.0f / 3, 768}},            // 16:9: wider on both sides
        {{2340, 1080}, {}, {-320, 0, 1664, 768}},                          // 19.5:9
        {{1024, 1024}, {}, {0, -128, 1024, 1024}},                         // narrower than 4:3: more above and below
        {{2340, 1080}, {400, 0, 0, 0}, {-320, 0, 1664, 768}},              // a notch inside the extra width changes nothing
        {{1200, 768}, {176, 0, 0, 0}, {-176, 0, 1200, 768}},               // one that is not moves the design area clear of it
        {{1024, 768}, {0, 0, 0, 96}, {-512.0f / 7, -768.0f / 7, 8192.0f / 7, 6144.0f / 7}},  // a bottom bar: 7/8 the scale
    };
    for (const auto& c : cases) {
        View view("Quorrin");
        view.setDesignResolution({1024, 768}, engine::ResolutionPolicy::KeepShape);
        view.setFrameSize(c.window);
        view.setSafeInsets(c.insets);
        SCOPED_TRACE(testing::Message() << c.window.width << "x" << c.window.height << " left " << c.insets.left);
        const engine::Rect shown = view.shownArea();
        EXPECT_NEAR(shown.minX(), c.shown.minX(), 1e-3);
        EXPECT_NEAR(shown.minY(), c.shown.minY(), 1e-3);
        EXPECT_NEAR(shown.size.width, c.shown.size.width, 1e-3);
        EXPECT_NEAR(shown.size.height, c.shown.size.height, 1e-3);
        const Vec2 per = view.pixelsPerUnit();
        EXPECT_FLOAT_EQ(per.x, per.y);
        // The window's corners are the shown area's; a pixel and back is the same pixel.
        const Vec2 topLeft = view.toDesign({0, 0});
        EXPECT_NEAR(topLeft.x, shown.minX(), 1e-3);
        EXPECT_NEAR(topLeft.y, shown.maxY(), 1e-3);
        const Vec2 back = view.toPixel(view.toDesign({123, 45}));
        EXPECT_NEAR(back.x, 123, 1e-3);
        EXPECT_NEAR(back.y, 45, 1e-3);
        EXPECT_EQ(view.visibleSize(), Size(1024, 768));  // the screens still lay out on the design area
    }
}

TEST(View, InsetsTakingHalfTheWindowAreLeftOutAndOnlyATallWindowIsUpright) {
    View view("Quorrin");
    view.setDesignResolution({1024, 768}, engine::ResolutionPolicy::KeepShape);
    view.setFrameSize({1024, 768});
    view.setSafeInsets({300, 0, 300, -20});
    EXPECT_EQ(view.safeInsets(), (engine::SafeInsets{300, 0, 300, 0}));
    EXPECT_EQ(view.shownArea(), (engine::Rect{0, 0, 1024, 768}));
    EXPECT_FALSE(view.upright());
    view.setFrameSize({768, 768});
    EXPECT_FALSE(view.upright());
    view.setFrameSize({600, 900});
    EXPECT_TRUE(view.upright());
}
