// The page canvas's buffer: the device's pixels up to twice the design area, in the canvas's
// shape, whatever the pixel ratio.
#include "engine/host/CanvasBuffer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using engine::canvasBuffer;
using engine::Size;

namespace {
constexpr Size kDesign{1024, 768};
// Twice 1024 x 768 is 1,572,864 pixels.
constexpr double kMost = 2.0 * 1024 * 768;
}  // namespace

TEST(CanvasBuffer, TheDevicesPixelsUpToTwiceTheDesignAreaInTheCanvasShape) {
    struct Case {
        const char* screen;
        Size css;
        double ratio;
        Size buffer;
    };
    // The 1180 x 820 tablet at ratio 2 has 2360 x 1640 = 3,870,400 pixels, over the cap. Scaling
    // both sides by the square root of 1,572,864 / 3,870,400, about 0.6375, gives 1504.5 x 1045.5,
    // which is cut down to 1504 x 1045. Ratio 3 ends at the same size, because the cap fixes the
    // area and the canvas the shape. The small phone's 1334 x 750 is under the cap and stays as it
    // is.
    const Case cases[] = {
        {"desktop window", {1024, 768}, 1, {1024, 768}},
        {"small phone, DPR 2", {667, 375}, 2, {1334, 750}},
        {"tablet, DPR 2", {1180, 820}, 2, {1504, 1045}},
        {"tablet, DPR 3", {1180, 820}, 3, {1504, 1045}},
        {"phone, DPR 3", {844, 390}, 3, {1844, 852}},
        {"4:3 tablet, DPR 2", {1024, 768}, 2, {1448, 1086}},
        {"large desktop window, DPR 1", {2560, 1440}, 1, {1672, 940}},
        {"zoomed out, DPR 0.5", {1600, 1200}, 0.5, {800, 600}},
    };
    for (const Case& c : cases) {
        const Size b = canvasBuffer(c.css, c.ratio, kDesign);
        EXPECT_EQ(b, c.buffer) << c.screen << ": " << b.width << " x " << b.height;
        EXPECT_LE(static_cast<double>(b.width) * b.height, kMost) << c.screen;
        // The canvas's shape, to within a pixel of rounding.
        EXPECT_NEAR(b.width / b.height, c.css.width / c.css.height, 1.5 / b.height) << c.screen;
    }
}

TEST(CanvasBuffer, TheCapFollowsTheDesignArea) {
    const Size b = canvasBuffer({1180, 820}, 2, {512, 384});
    EXPECT_LE(static_cast<double>(b.width) * b.height, 2.0 * 512 * 384);
    // The lower bound shows that the cap is nearly used up: 752 x 522 is 392,544 of the 393,216
    // pixels allowed, so only the rounding is lost.
    EXPECT_GT(static_cast<double>(b.width) * b.height, 0.99 * 2.0 * 512 * 384);
}

TEST(CanvasBuffer, NoSizeOrNoRatioGivesAUsableBuffer) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(canvasBuffer({0, 0}, 2, kDesign), Size(1, 1));
    EXPECT_EQ(canvasBuffer({-5, 300}, 2, kDesign), Size(1, 1));
    // A fifth of a pixel would round down to zero, so each side is held at one or more.
    EXPECT_EQ(canvasBuffer({0.2f, 0.2f}, 1, kDesign), Size(1, 1));
    // A ratio of zero, NaN or infinity counts as 1, which leaves the canvas size unchanged.
    EXPECT_EQ(canvasBuffer({800, 600}, 0, kDesign), Size(800, 600));
    EXPECT_EQ(canvasBuffer({800, 600}, nan, kDesign), Size(800, 600));
    EXPECT_EQ(canvasBuffer({800, 600}, std::numeric_limits<double>::infinity(), kDesign), Size(800, 600));
    const Size unmeasured = canvasBuffer({static_cast<float>(nan), 600}, 2, kDesign);
    EXPECT_EQ(unmeasured, Size(1, 1));
}
