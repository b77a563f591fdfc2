// The scene graph: boxes, coordinates, drawing order and the life of a node in the tree.
#include "SceneFixture.h"

#include "engine/Actions.h"
#include "engine/DrawList.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// Turned boxes go through float sines and cosines, so they are compared with a tolerance instead
// of exactly.
void expectRect(const Rect& got, const Rect& want) {
    EXPECT_NEAR(got.origin.x, want.origin.x, 1e-3);
    EXPECT_NEAR(got.origin.y, want.origin.y, 1e-3);
    EXPECT_NEAR(got.size.width, want.size.width, 1e-3);
    EXPECT_NEAR(got.size.height, want.size.height, 1e-3);
}

/// Names of the pictures in a draw list, in drawing order.
std::vector<std::string> drawnPictures(Harness& h, const DrawList& list) {
    // Quads of one picture can share a command, so the name is added once per quad, at six
    // vertices (two triangles) each. Commands that are not triangles, such as text, are left out.
    std::vector<std::string> out;
    for (const auto& c : list.commands()) {
        if (c.kind != DrawCommand::Kind::Triangles) continue;
        for (uint32_t q = 0; q < c.vertexCount / 6; ++q) out.push_back(h.engine().assets().pictureById(c.texture).name);
    }
    return out;
}

}  // namespace

using NodeTest = SceneFixture;

TEST_F(NodeTest, BoundingBoxUnderScaleRotationAndAnchor) {
    struct Case {
        const char* name;
        Vec2 anchor;
        float scaleX, scaleY, rotation;
        bool ignoreAnchor;
        Rect box;  // a 100 x 50 node at (200, 100)
    };
    // Turned by 45 degrees, a 100 x 50 box reaches (100 x cos 45 + 50 x sin 45) / 2 from its
    // centre, about 53.03, the same in x and y.
    const float h45 = 75.0f * 0.70710678f;  // half of (100 + 50) x cos 45
    // Two cases worked through. Quarter turn about the corner: local 0..100 by 0..50 becomes x
    // 0..50 and y -100..0, which at (200, 100) is {200, 0, 50, 100}. Layer-like: the unscaled box
    // starts at (200, 100), its centre is (250, 125), and half the size about that centre starts
    // at (225, 112.5).
    const Case cases[] = {
        {"centre anchor", {0.5f, 0.5f}, 1, 1, 0, false, {150, 75, 100, 50}},
        {"corner anchor", {0, 0}, 1, 1, 0, false, {200, 100, 100, 50}},
        {"scaled about the anchor", {0.5f, 0.5f}, 2, 2, 0, false, {100, 50, 200, 100}},
        {"per-axis scale", {0.5f, 0.5f}, 2, 0.5f, 0, false, {100, 87.5f, 200, 25}},
        {"negative scale mirrors in place", {0.5f, 0.5f}, -1, 1, 0, false, {150, 75, 100, 50}},
        {"quarter turn about the centre", {0.5f, 0.5f}, 1, 1, 90, false, {175, 50, 50, 100}},
        {"quarter turn clockwise about the corner", {0, 0}, 1, 1, 90, false, {200, 0, 50, 100}},
        {"anticlockwise quarter turn about the corner", {0, 0}, 1, 1, -90, false, {150, 100, 50, 100}},
        {"half turn about the top-right corner", {1, 1}, 1, 1, 180, false, {200, 100, 100, 50}},
        {"eighth turn about the centre", {0.5f, 0.5f}, 1, 1, 45, false, {200 - h45, 100 - h45, 2 * h45, 2 * h45}},
        {"layer-like: placed by the corner, scaled about the centre", {0.5f, 0.5f}, 0.5f, 0.5f, 0, true, {225, 112.5f, 50, 25}},
        {"layer-like half turn stays in place", {0.5f, 0.5f}, 1, 1, 180, true, {200, 100, 100, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh node, so no setting carries over from the case before.
        auto node = addNode();
        node->setContentSize({100, 50});
        node->setPosition(200, 100);
        node->setAnchorPoint(c.anchor);
        node->setScale(c.scaleX, c.scaleY);
        node->setRotation(c.rotation);
        node->setIgnoreAnchorForPosition(c.ignoreAnchor);
        auto child = Node::create();  // children never widen the box
        child->setContentSize({1000, 1000});
        child->setPosition(-500, -500);
        node->addChild(child);
        expectRect(node->boundingBox(), c.box);
        expectRect(node->worldBoundingBox(), c.box);  // the scene is the world
    }
}

TEST_F(NodeTest, ChildPositionsStartAtTheParentsBottomLeftCorner) {
    auto parent = addNode();
    parent->setContentSize({50, 50});
    parent->setAnchorPoint({0.5f, 0.5f});
    parent->setPosition(100, 100);
    auto child = Node::create();
    child->setPosition(10, 0);
    parent->addChild(child);
    // The parent's 50 x 50 box is centred on (100, 100), so its corner is at (75, 75). The child's
    // (10, 0) counts from that corner and not from the anchor point.
    EXPECT_EQ(child->convertToWorldSpace({0, 0}), (Vec2{85, 75}));

    // Seen from the parent's anchor the child is at (-15, -25). Doubled that is (-30, -50), the
    // clockwise turn makes it (-50, 30), and adding (100, 100) gives (50, 130).
    parent->setScale(2.0f);
    parent->setRotation(90.0f);  // clockwise: local +x points down the screen
    const Vec2 world = child->convertToWorldSpace({0, 0});
    EXPECT_NEAR(world.x, 50.0f, 1e-3);
    EXPECT_NEAR(world.y, 130.0f, 1e-3);
    // Converting back has to undo the parent's scale and turn as well as the move.
    const Vec2 back = child->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, 0.0f, 1e-3);
    EXPECT_NEAR(back.y, 0.0f, 1e-3);
}

TEST_F(NodeTest, FullWindowContainersScaleAboutTheirCentre) {
    auto layer = Layer::create();
    scene->addChild(layer);
    layer->setPosition(113, 0);  // the popups' compact layout: right by 113, 0.75 of the width
    // The layer is placed by its corner but scaled about its centre. The centre stays at 113 + 512
    // = 625, and half of the new width, 384, puts the left edge at 241, which is 113 + 128.
    layer->setScaleX(0.75f);
    expectRect(layer->worldBoundingBox(), {113 + 128, 0, 768, 768});
    auto child = Node::create();
    layer->addChild(child);
    // The layer's centre is the fixed point of the scaling, so a point there is moved by the 113
    // and nothing else.
    EXPECT_EQ(child->convertToWorldSpace({512, 384}), (Vec2{625, 384}));

    auto menu = Menu::create();
    EXPECT_EQ(menu->position(), (Vec2{512, 384}));
    expectRect(menu->boundingBox(), {512, 384, 1024, 768});  // by default its corner sits at the window centre
    menu->setPosition(0, 0);
    expectRect(menu->boundingBox(), {0, 0, 1024, 768});
}

TEST_F(NodeTest, DrawingOrderByZThenArrivalWithNegativeZBeneathTheParent) {
    auto parent = Sprite::create("order_parent.png");
    scene->addChild(parent);
    auto add = [&](const char* picture, int z) {
        auto s = Sprite::create(picture);
        parent->addChild(s, z);
        return s;
    };
    // Added out of z order on purpose, so that an order by arrival alone would fail the check.
    add("order_a.png", 1);
    auto b = add("order_b.png", 0);
    add("order_under.png", -1);
    add("order_c.png", 0);
    add("order_deep.png", -2);
    // The z stays 0, yet the call counts as a new arrival: b now comes after c, although it was
    // added first.
    parent->reorderChild(b.get(), 0);  // to the end of its z
    DrawList list;
    h.director().render(list);
    EXPECT_EQ(drawnPictures(h, list), (std::vector<std::string>{"order_deep.png", "order_under.png", "order_parent.png",
                                                                "order_c.png", "order_b.png", "order_a.png"}));
    b->setVisible(false);
    parent->setOpacity(0);  // not inherited: children still draw
    // The list is reused. Each render replaces what it held, so the names below come from the
    // latest frame alone.
    h.director().render(list);
    EXPECT_EQ(drawnPictures(h, list), (std::vector<std::string>{"order_deep.png", "order_under.png", "order_c.png", "order_a.png"}));
    parent->setVisible(false);  // a hidden node hides its children
    h.director().render(list);
    EXPECT_TRUE(drawnPictures(h, list).empty());
}

TEST_F(NodeTest, FlipMirrorsOnlyThePicture) {
    auto sprite = Sprite::create("flip.png");
    scene->addChild(sprite);
    sprite->setPosition(100, 100);
    const Rect box = sprite->boundingBox();
    sprite->setFlippedX(true);
    EXPECT_EQ(sprite->boundingBox(), box);
    DrawList list;
    h.director().render(list);
    // Six vertices are one quad, so the sprite is all that was drawn and vertex 0 is its
    // bottom-left corner.
    ASSERT_EQ(list.vertices().size(), 6u);
    EXPECT_EQ(list.vertices()[0].uv, (Vec2{1, 1}));  // bottom-left corner shows the picture's bottom-right
    EXPECT_EQ(list.vertices()[0].position, (Vec2{box.minX(), box.minY()}));
}

// One counter serves both the repeating action and the every-frame callback. Both are set up while
// the child is outside the tree, have to wait until it enters, and are dropped when it leaves.
TEST_F(NodeTest, LeavingTheTreeStopsActionsAndCallbacksAndEnteringStartsThem) {
    auto parent = addNode();
    auto child = Node::create();
    int runs = 0;
    child->runAction(repeatForever(sequence({delayTime(0.1f), callFunc([&] { ++runs; })})));
    child->scheduleEveryFrame("count", [&](float) { ++runs; });
    EXPECT_FALSE(child->hasEntered());
    // Twelve frames are 0.2 s, long enough for the 0.1 s delay to run out if the action were
    // ticking.
    h.step(12);
    EXPECT_EQ(runs, 0);  // not in a running scene yet
    parent->addChild(child);
    EXPECT_TRUE(child->isRunning());
    h.step(6);
    // Six frames are 0.1 s: six calls from the every-frame callback and one from the action, whose
    // delay has just run out.
    EXPECT_EQ(runs, 6 + 1);
    parent->removeChild(child.get());
    EXPECT_FALSE(child->hasEntered());
    // Leaving removes the action and the callback outright instead of pausing them, so they are
    // gone and not just idle. The test's own pointer keeps the child alive for these checks.
    EXPECT_EQ(child->numberOfRunningActions(), 0);
    EXPECT_FALSE(child->isScheduled("count"));
    h.step(60);
    EXPECT_EQ(runs, 7);
    EXPECT_EQ(child->parent(), nullptr);
}

TEST_F(NodeTest, BadTreeRequestsAreLoggedAndIgnored) {
    auto a = addNode();
    auto b = Node::create();
    a->addChild(b);
    // The request is refused, not treated as a move: b stays under its first parent. Moving a node
    // takes a removal first.
    scene->addChild(b);  // already has a parent
    auto root = Node::create();
    auto kid = Node::create();
    root->addChild(kid);
    // Accepting this would close a loop of parents, and a walk up or down the tree would never
    // end.
    kid->addChild(root);  // would be its own ancestor
    a->addChild(nullptr);
    EXPECT_EQ(b->parent(), a.get());
    EXPECT_EQ(root->parent(), nullptr);
    // A null action is refused and null comes back, so callers that use the returned action have
    // to allow for it.
    EXPECT_EQ(a->runAction(nullptr), nullptr);
    EXPECT_TRUE(h.logged("already has a parent"));
    EXPECT_TRUE(h.logged("own descendant"));
}
