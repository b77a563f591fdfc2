// Comparing two frames' draw lists: the same list is a still frame; a change anywhere (picture,
// corners, colour, opacity, text, clip) is seen, and the changed region covers where the changed
// command was and is, cut to its clip, and nothing that stayed.
#include "engine/FrameDiff.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

namespace {

void quad(DrawList& list, int texture, Rect r, Color4B color = {}) {
    const Vec2 c[4] = {{r.minX(), r.minY()}, {r.maxX(), r.minY()}, {r.maxX(), r.maxY()}, {r.minX(), r.maxY()}};
    list.addQuad(texture, c, Rect{0, 0, 1, 1}, color, false);
}

void text(DrawList& list, const std::string& s, Rect r, uint8_t opacity = 255, float size = 20) {
    const Vec2 c[4] = {{r.minX(), r.minY()}, {r.maxX(), r.minY()}, {r.maxX(), r.maxY()}, {r.minX(), r.maxY()}};
    TextStyle style;
    style.font = "a.ttf";
    style.size = size;
    list.addText(s, style, opacity, c);
}

// A scene: a background, a sprite, a label, and a clipped sprite.
struct Scene {
    Rect background{0, 0, 1024, 768};
    Rect bee{100, 100, 50, 40};
    int beePicture = 2;
    Color4B beeColor{};
    std::string label = "12";
    uint8_t labelOpacity = 255;
    Rect clip{600, 0, 200, 200};
    Rect clipped{650, 150, 100, 100};
    bool fade = false;
    DrawList build() const {
        DrawList l;
        quad(l, 1, background);
        quad(l, beePicture, bee, beeColor);
        text(l, label, {400, 700, 60, 30}, labelOpacity);
        l.pushClip(clip);
        quad(l, 3, clipped);
        l.popClip();
        if (fade) l.addFill(background, {0, 0, 0, 128});
        return l;
    }
};

}  // namespace

TEST(FrameDiffTest, TheSameListIsAStillFrame) {
    const Scene s;
    const DrawList a = s.build(), b = s.build();
    EXPECT_TRUE(sameFrame(a, b));
    EXPECT_FALSE(changedRegion(a, b).has_value());
    EXPECT_TRUE(sameFrame(DrawList{}, DrawList{}));
}

TEST(FrameDiffTest, EachKindOfChangeGivesTheAreaItTouches) {
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
        Rect region;
    };
    const Case cases[] = {
        {"moved sprite: old and new place", [](Scene& s) { s.bee.origin = {120, 90}; }, {100, 90, 70, 50}},
        {"other picture", [](Scene& s) { s.beePicture = 4; }, {100, 100, 50, 40}},
        {"tint", [](Scene& s) { s.beeColor = {255, 0, 0, 255}; }, {100, 100, 50, 40}},
        {"opacity", [](Scene& s) { s.beeColor.a = 200; }, {100, 100, 50, 40}},
        {"label text", [](Scene& s) { s.label = "13"; }, {400, 700, 60, 30}},
        {"label opacity", [](Scene& s) { s.labelOpacity = 10; }, {400, 700, 60, 30}},
        {"clipped sprite: only what the clip shows", [](Scene& s) { s.clipped.origin = {700, 150}; }, {650, 150, 150, 50}},
        {"clip moved: the clipped sprite, old and new clip", [](Scene& s) { s.clip.origin = {600, 100}; }, {650, 150, 100, 100}},
        {"fade over everything", [](Scene& s) { s.fade = true; }, {0, 0, 1024, 768}},
    };
    for (const Case& c : cases) {
        Scene s;
        const DrawList before = s.build();
        c.change(s);
        const DrawList after = s.build();
        EXPECT_FALSE(sameFrame(before, after)) << c.what;
        const auto region = changedRegion(before, after);
        ASSERT_TRUE(region.has_value()) << c.what;
        EXPECT_EQ(*region, c.region) << c.what;
    }
}

TEST(FrameDiffTest, ACommandOnOneSideOnlyAddsItsAreaAndShiftsWhatFollows) {
    DrawList before, after;
    quad(before, 1, {0, 0, 10, 10});
    quad(before, 2, {500, 500, 10, 10});
    quad(after, 1, {0, 0, 10, 10});
    quad(after, 5, {50, 50, 10, 10});  // a new sprite: everything after it is drawn in another order
    quad(after, 2, {500, 500, 10, 10});
    ASSERT_TRUE(changedRegion(before, after).has_value());
    EXPECT_EQ(*changedRegion(before, after), (Rect{50, 50, 460, 460}));
    EXPECT_EQ(*changedRegion(after, before), (Rect{50, 50, 460, 460}));

    // Drawn under a clip that hides it: a change, but nothing to redraw.
    DrawList hiddenA, hiddenB;
    hiddenA.pushClip({0, 0, 10, 10});
    hiddenB.pushClip({0, 0, 10, 10});
    quad(hiddenB, 1, {100, 100, 10, 10});
    const auto hidden = changedRegion(hiddenA, hiddenB);
    ASSERT_TRUE(hidden.has_value());
    EXPECT_EQ(hidden->size, (Size{0, 0}));
}

TEST(FrameDiffTest, SpritesSharingAPictureChangeOneQuadAtATime) {
    // Sprites of one picture share a command: moving one redraws that one only...
    DrawList before, after;
    quad(before, 1, {0, 0, 10, 10});
    quad(before, 1, {100, 0, 10, 10});
    quad(after, 1, {0, 0, 10, 10});
    quad(after, 1, {100, 5, 10, 10});
    ASSERT_EQ(before.commands().size(), 1U);
    EXPECT_EQ(*changedRegion(before, after), (Rect{100, 0, 10, 15}));
    // ... unless the command turns translucent (it is then blended as a whole) or gains a quad.
    DrawList faded, more;
    quad(faded, 1, {0, 0, 10, 10});
    quad(faded, 1, {100, 0, 10, 10}, {255, 255, 255, 128});
    EXPECT_EQ(*changedRegion(before, faded), (Rect{0, 0, 110, 10}));
    quad(more, 1, {0, 0, 10, 10});
    quad(more, 1, {100, 0, 10, 10});
    quad(more, 1, {200, 0, 10, 10});
    EXPECT_EQ(*changedRegion(before, more), (Rect{0, 0, 210, 10}));
}

TEST(FrameDiffTest, ChangesFarApartStayApartAndTooManyAreJoined) {
    DrawList before, after;
    for (int i = 0; i < 12; ++i) {
        const float x = static_cast<float>(i) * 80.0f;
        quad(before, i + 1, {x, 0, 20, 20});
        quad(after, i + 1, {x + 2, 1, 20, 20});  // each moved a little: old and new overlap
    }
    EXPECT_EQ(changedRects(before, after, 20).size(), 12U);
    const std::vector<Rect> few = changedRects(before, after, 4);
    ASSERT_EQ(few.size(), 4U);
    // Together they still cover every change.
    for (int i = 0; i < 12; ++i) {
        const Rect moved{static_cast<float>(i) * 80.0f, 0, 22, 21};
        bool covered = false;
        for (const Rect& r : few) {
            covered = covered || (r.minX() <= moved.minX() && r.maxX() >= moved.maxX() && r.minY() <= moved.minY() &&
                                  r.maxY() >= moved.maxY());
        }
        EXPECT_TRUE(covered) << i;
    }
    EXPECT_TRUE(changedRects(before, before).empty());
}
