// Affine transforms: composition order, inverse, and rectangle bounds.
#include "engine/Math.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::AffineTransform;
using engine::Rect;
using engine::Vec2;

namespace {
// With y pointing up, a clockwise turn is a negative mathematical angle, hence the minus sign. At
// 90 the cosine is about 0 and the sine -1, so x' = y and y' = -x.
AffineTransform rotation(float degreesClockwise) {
    const float r = -degreesClockwise * 3.14159265f / 180.0f;
    return {std::cos(r), std::sin(r), -std::sin(r), std::cos(r), 0, 0};
}
AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
AffineTransform scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
}  // namespace

TEST(Math, AfterAppliesTheFirstTransformFirstAndInverseUndoesIt) {
    // The last case chains three steps that run from right to left: scale, turn, move. The point
    // (7, 11) becomes (21, 11), then (11, -21), then (111, 29).
    const AffineTransform cases[] = {translation(10, -5), scaling(2, 0.5f), rotation(30),
                                     translation(100, 50).after(rotation(90)).after(scaling(3, 1))};
    const Vec2 p{7, 11};
    for (const auto& t : cases) {
        const AffineTransform then = translation(1, 2).after(t);
        const Vec2 expected = t.apply(p) + Vec2{1, 2};
        EXPECT_NEAR(then.apply(p).x, expected.x, 1e-4);
        EXPECT_NEAR(then.apply(p).y, expected.y, 1e-4);
        const Vec2 back = t.inverse().apply(t.apply(p));
        EXPECT_NEAR(back.x, p.x, 1e-3);
        EXPECT_NEAR(back.y, p.y, 1e-3);
    }
    EXPECT_EQ(scaling(0, 1).inverse().apply(p), p);  // singular: the identity
    EXPECT_FLOAT_EQ((Vec2{3, 4}).length(), 5.0f);
}

TEST(Math, ApplyToRectGivesTheAxisAlignedBounds) {
    const Rect r{0, 0, 100, 50};
    const Rect turned = rotation(90).applyToRect(r);  // clockwise: (x, y) -> (y, -x)
    EXPECT_NEAR(turned.minX(), 0, 1e-3);
    EXPECT_NEAR(turned.maxX(), 50, 1e-3);
    EXPECT_NEAR(turned.minY(), -100, 1e-3);
    EXPECT_NEAR(turned.maxY(), 0, 1e-3);
    // The negative scale sends x from 0..100 to -200..0 and the move shifts that to -190..10. The
    // bounds have to be put back in order, or the width would come out as -200.
    const Rect scaled = translation(10, 20).after(scaling(-2, 1)).applyToRect(r);
    EXPECT_EQ(scaled, Rect(-190, 20, 200, 50));
}
