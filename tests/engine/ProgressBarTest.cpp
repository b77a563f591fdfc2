// Progress bars: the percentage is clamped, a bar shows the part that grows from its midpoint,
// a radial bar sweeps clockwise from 12 o'clock as a fan of triangles.
#include "engine/ProgressBar.h"

#include "engine/DrawList.h"
#include "EngineFixture.h"

#include <cmath>

using engine::ProgressBar;
using engine::Sprite;
using servicetest::TestEngine;

namespace {

struct Drawn {
    std::vector<engine::Vertex> vertices;
    engine::Rect bounds;  // of the positions
};

Drawn drawOf(ProgressBar& bar) {
    engine::DrawList list;
    bar.draw(list, engine::AffineTransform::identity());
    Drawn d{list.vertices(), {}};
    if (d.vertices.empty()) return d;
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const auto& v : d.vertices) {
        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    }
    d.bounds = {x0, y0, x1 - x0, y1 - y0};
    return d;
}

}  // namespace

TEST(ProgressBar, PercentageIsClampedAndSpriteSwapsKeepIt) {
    TestEngine t;
    servicetest::writeFile(t.assets() / "images" / "bar.png", servicetest::png(40, 100));
    servicetest::writeFile(t.assets() / "images" / "other.png", servicetest::png(20, 30));
    auto bar = ProgressBar::create(Sprite::create("bar.png"));
    EXPECT_EQ(bar->type(), ProgressBar::Type::Radial);
    EXPECT_EQ(bar->percentage(), 0.0f);
    const struct {
        float asked, kept;
    } cases[] = {{42, 42}, {-5, 0}, {150, 100}, {100, 100}, {0, 0}, {NAN, 0}, {99.5f, 99.5f}};
    for (const auto& c : cases) {
        bar->setPercentage(c.asked);
        EXPECT_EQ(bar->percentage(), c.kept) << c.asked;
    }
    EXPECT_EQ(bar->contentSize(), engine::Size(40, 100));
    bar->setSprite(Sprite::create("other.png"));
    EXPECT_EQ(bar->percentage(), 99.5f);
    EXPECT_EQ(bar->contentSize(), engine::Size(20, 30));
    EXPECT_EQ(bar->picture(), "other.png");
}

TEST(ProgressBar, BarGrowsFromItsMidpointAlongTheChangingAxis) {
    TestEngine t;
    servicetest::writeFile(t.assets() / "images" / "bar.png", servicetest::png(40, 100));
    auto bar = ProgressBar::create(Sprite::create("bar.png"));
    bar->setType(ProgressBar::Type::Bar);
    const struct {
        engine::Vec2 mid, rate;
        float percent;
        engine::Rect shown;  // in the bar's own space
    } cases[] = {
        {{0, 0}, {0, 1}, 50, {0, 0, 40, 50}},      // the flower timers: bottom to top
        {{0, 0}, {1, 0}, 25, {0, 0, 10, 100}},     // left to right
        {{1, 0}, {1, 0}, 25, {30, 0, 10, 100}},    // right to left
        {{0.5f, 0.5f}, {1, 1}, 50, {10, 25, 20, 50}},
        {{0, 0}, {0, 1}, 100, {0, 0, 40, 100}},
    };
    for (const auto& c : cases) {
        bar->setMidpoint(c.mid);
        bar->setBarChangeRate(c.rate);
        bar->setPercentage(c.percent);
        const Drawn d = drawOf(*bar);
        ASSERT_EQ(d.vertices.size(), 6U);
        EXPECT_EQ(d.bounds, c.shown) << c.percent;
        for (const auto& v : d.vertices) {
            // The picture is cut, not squeezed: uv follows position (v runs down the picture).
            EXPECT_FLOAT_EQ(v.uv.x, v.position.x / 40.0f);
            EXPECT_FLOAT_EQ(v.uv.y, 1.0f - v.position.y / 100.0f);
        }
    }
    bar->setPercentage(0);
    EXPECT_TRUE(drawOf(*bar).vertices.empty());
}

TEST(ProgressBar, RadialSweepIsAFanOfTrianglesInsideThePicture) {
    TestEngine t;
    servicetest::writeFile(t.assets() / "images" / "dial.png", servicetest::png(64, 64));
    auto bar = ProgressBar::create(Sprite::create("dial.png"));
    const struct {
        float percent;
        size_t vertices;  // 3 per triangle: one per rim segment between 12 o'clock, the corners passed and the end
        bool octant;      // a multiple of 45 degrees, where the swept area is the same share of the square
    } cases[] = {{0, 0, true},   {10, 3, false}, {12.5f, 3, true}, {25, 6, true},   {50, 9, true},
                 {60, 9, false}, {75, 12, true}, {90, 15, false},  {100, 15, true}};
    for (const auto& c : cases) {
        bar->setPercentage(c.percent);
        const Drawn d = drawOf(*bar);
        EXPECT_EQ(d.vertices.size(), c.vertices) << c.percent;
        for (const auto& v : d.vertices) {
            EXPECT_GE(v.position.x, -1e-3f);
            EXPECT_LE(v.position.x, 64.001f);
            EXPECT_GE(v.position.y, -1e-3f);
            EXPECT_LE(v.position.y, 64.001f);
            EXPECT_NEAR(v.uv.x, v.position.x / 64.0f, 1e-5);
        }
        if (!c.octant) continue;
        double area = 0;
        for (size_t i = 0; i + 2 < d.vertices.size(); i += 3) {
            const auto a = d.vertices[i].position, b = d.vertices[i + 1].position, e = d.vertices[i + 2].position;
            area += std::abs((b.x - a.x) * (e.y - a.y) - (e.x - a.x) * (b.y - a.y)) / 2.0;
        }
        EXPECT_NEAR(area, 64.0 * 64.0 * c.percent / 100.0, 0.1) << c.percent;
    }
    // At a quarter the sweep has run from 12 o'clock to 3 o'clock: the top-right quarter.
    bar->setPercentage(25);
    const engine::Rect quarter = drawOf(*bar).bounds;
    EXPECT_NEAR(quarter.minX(), 32, 1e-3);
    EXPECT_NEAR(quarter.minY(), 32, 1e-3);
    EXPECT_NEAR(quarter.maxX(), 64, 1e-3);
    EXPECT_NEAR(quarter.maxY(), 64, 1e-3);
}
