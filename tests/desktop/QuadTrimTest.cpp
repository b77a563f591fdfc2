// Cutting quads to the visible part of their picture: the cut quad shows exactly the same
// picture points in the same places, and a picture's visible area is found with a texel to spare.
#include "engine/sdl/QuadTrim.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using namespace engine::sdl;

namespace {

// A quad as the draw list writes it, from its corners and the uv rectangle it shows.
void makeQuad(Vertex q[6], Vec2 bl, Vec2 br, Vec2 tr, Vec2 tl, float u0, float v0, float u1, float v1, Color4B c = {}) {
    const Vertex a{bl, {u0, v1}, c}, b{br, {u1, v1}, c}, t{tr, {u1, v0}, c}, l{tl, {u0, v0}, c};
    q[0] = a;
    q[1] = b;
    q[2] = t;
    q[3] = a;
    q[4] = t;
    q[5] = l;
}

// Where the original quad put a texture coordinate (its affine map, from three corners).
Vec2 originalPlace(const Vertex q[6], Vec2 uv) {
    const Vertex &bl = q[0], &br = q[1], &tl = q[5];
    const float s = (uv.x - bl.uv.x) / (br.uv.x - bl.uv.x);
    const float t = (uv.y - bl.uv.y) / (tl.uv.y - bl.uv.y);
    return bl.position + (br.position - bl.position) * s + (tl.position - bl.position) * t;
}

}  // namespace

TEST(QuadTrim, ACutQuadShowsEachPicturePointWhereItWas) {
    const UvRect visible{0.25f, 0.3f, 0.75f, 0.6f};
    struct Case {
        const char* what;
        Vec2 bl, br, tr, tl;
        float u0, v0, u1, v1;
    };
    const Case cases[] = {
        {"upright", {0, 0}, {100, 0}, {100, 50}, {0, 50}, 0, 0, 1, 1},
        {"turned and stretched", {10, 10}, {80, 50}, {55, 93}, {-15, 53}, 0, 0, 1, 1},
        {"mirrored both ways", {0, 0}, {64, 0}, {64, 64}, {0, 64}, 1, 1, 0, 0},
        {"a frame of the picture", {5, 5}, {45, 5}, {45, 25}, {5, 25}, 0.5f, 0.1f, 0.9f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Vertex original[6], cut[6];
        makeQuad(original, c.bl, c.br, c.tr, c.tl, c.u0, c.v0, c.u1, c.v1);
        std::copy(original, original + 6, cut);
        ASSERT_EQ(trimQuad(cut, visible), TrimResult::Trimmed);
        for (const Vertex& v : cut) {
            EXPECT_GE(v.uv.x, visible.u0 - 1e-6f);
            EXPECT_LE(v.uv.x, visible.u1 + 1e-6f);
            EXPECT_GE(v.uv.y, visible.v0 - 1e-6f);
            EXPECT_LE(v.uv.y, visible.v1 + 1e-6f);
            const Vec2 was = originalPlace(original, v.uv);
            EXPECT_NEAR(v.position.x, was.x, 1e-3f);
            EXPECT_NEAR(v.position.y, was.y, 1e-3f);
        }
        // Still a quad in the draw list's order.
        EXPECT_EQ(cut[3].position, cut[0].position);
        EXPECT_EQ(cut[4].position, cut[2].position);
    }
}

TEST(QuadTrim, QuadsOutsideOrInsideOrOfOtherShapesAreLeftAlone) {
    const UvRect visible{0.25f, 0.25f, 0.75f, 0.75f};
    Vertex q[6];
    makeQuad(q, {0, 0}, {10, 0}, {10, 10}, {0, 10}, 0.0f, 0.0f, 0.2f, 0.2f);  // all in the empty margin
    EXPECT_EQ(trimQuad(q, visible), TrimResult::Invisible);
    makeQuad(q, {0, 0}, {10, 0}, {10, 10}, {0, 10}, 0.3f, 0.3f, 0.7f, 0.7f);  // all visible already
    EXPECT_EQ(trimQuad(q, visible), TrimResult::Unchanged);
    makeQuad(q, {0, 0}, {10, 0}, {10, 10}, {0, 10}, 0, 0, 1, 1);
    q[2].color = {255, 0, 0, 255};  // a colour gradient is not one quad colour
    q[4] = q[2];
    EXPECT_EQ(trimQuad(q, visible), TrimResult::Unchanged);
    makeQuad(q, {0, 0}, {10, 0}, {10, 10}, {0, 10}, 0, 0, 1, 1);
    q[4].position = {3, 3};  // two triangles that are no quad
    const Vertex before = q[0];
    EXPECT_EQ(trimQuad(q, visible), TrimResult::Unchanged);
    EXPECT_EQ(q[0].position, before.position);
    // A picture turned a quarter inside its quad (u running up) is not cut either.
    Vertex turned[6] = {{{0, 0}, {0, 0}, {}}, {{10, 0}, {0, 1}, {}}, {{10, 10}, {1, 1}, {}},
                        {{0, 0}, {0, 0}, {}}, {{10, 10}, {1, 1}, {}}, {{0, 10}, {1, 0}, {}}};
    EXPECT_EQ(trimQuad(turned, visible), TrimResult::Unchanged);
}

TEST(QuadTrim, TheVisibleAreaKeepsATexelAroundThePixels) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 100, 50, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, 0);
    EXPECT_TRUE(findVisibleArea(s).empty);
    SDL_Rect block{20, 10, 30, 20};
    SDL_FillRect(s, &block, SDL_MapRGBA(s->format, 9, 9, 9, 1));  // barely visible still counts
    const VisibleArea a = findVisibleArea(s);
    EXPECT_FALSE(a.empty);
    ASSERT_TRUE(a.trim.has_value());
    EXPECT_FLOAT_EQ(a.trim->u0, 19 / 100.0f);
    EXPECT_FLOAT_EQ(a.trim->u1, 51 / 100.0f);
    EXPECT_FLOAT_EQ(a.trim->v0, 9 / 50.0f);
    EXPECT_FLOAT_EQ(a.trim->v1, 31 / 50.0f);
    SDL_Rect most{2, 0, 97, 50};
    SDL_FillRect(s, &most, SDL_MapRGBA(s->format, 9, 9, 9, 255));
    const VisibleArea full = findVisibleArea(s);  // nearly all of it: not worth cutting
    EXPECT_FALSE(full.empty);
    EXPECT_FALSE(full.trim.has_value());
    SDL_FreeSurface(s);
}
