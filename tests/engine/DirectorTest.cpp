// Scene moves and the frame as the screens rely on them.
#include "SceneFixture.h"

#include "engine/Actions.h"
#include "engine/EventListener.h"
#include "engine/Sprite.h"
#include "engine/View.h"

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

/// A scene whose one node counts its frames, moves, and listens to touches and keys.
struct Watched {
    std::shared_ptr<Scene> scene = Scene::create();
    std::shared_ptr<Node> node = Node::create();
    int frames = 0, touches = 0, keys = 0;

    // The callbacks hold this object's address, so a Watched must stay where it is, neither copied
    // nor moved, for as long as its node can still run or hear anything.
    Watched() {
        scene->addChild(node);
        node->scheduleEveryFrame("count", [this](float) { ++frames; });
        TouchListener* t = node->addTouchListener();
        // The comma counts the touch and then returns true, which claims it.
        t->onBegan = [this](const Touch&) { return ++touches, true; };
        node->addKeyListener()->onReleased = [this](int) { ++keys; };
    }
};

}  // namespace

// Compares frame count, position, timer and input of the lower scene before, during and after a
// popup, to show that it loses no time and gains none.
TEST(DirectorTest, PushFreezesTheSceneBelowToTheFrameAndPopResumesIt) {
    Harness h;
    Watched game;
    h.director().runWithScene(game.scene);
    // 600 units in 10 s is one unit per frame of 1/60 s, so the position can be checked against
    // the number of frames run.
    game.node->runAction(moveBy(10.0f, {600, 0}));
    int due = 0;
    game.node->scheduleOnce("due", 1.0f, [&] { ++due; });
    // Half a second: the timer due after 1 s is only halfway when the popup arrives.
    h.step(30);

    Watched popup;
    h.director().pushScene(popup.scene);
    h.step(1);  // the push applies at the end of this frame, which the game still runs
    const int framesAtPush = game.frames;
    const Vec2 positionAtPush = game.node->position();
    EXPECT_EQ(framesAtPush, 31);
    EXPECT_EQ(h.sceneStack(), (std::vector<Scene*>{game.scene.get(), popup.scene.get()}));

    // Two seconds would be plenty for the timer to fire if time still passed in the lower scene.
    h.step(120);
    h.tap(10, 10);
    h.back();
    EXPECT_EQ(game.frames, framesAtPush);
    EXPECT_EQ(game.node->position(), positionAtPush);
    EXPECT_EQ(due, 0);
    EXPECT_EQ(game.touches + game.keys, 0);
    EXPECT_EQ(popup.touches, 1);
    EXPECT_EQ(popup.keys, 1);

    std::weak_ptr<Scene> popupWatch = popup.scene;
    // Drops the test's own share, so the weak pointer expires only if the director lets the scene
    // go as well.
    popup.scene.reset();
    h.director().popScene();
    h.step(1);  // the popup leaves at the end of this frame
    EXPECT_TRUE(popupWatch.expired());
    // The pop applies after this frame's callbacks, so the game gets its first new frame in the
    // next step.
    EXPECT_EQ(game.frames, framesAtPush);
    h.step(29);  // 31 + 29 running frames: the one-shot due after 1 s runs now
    EXPECT_EQ(game.frames, framesAtPush + 29);
    EXPECT_EQ(due, 1);
    // 31 + 29 = 60 frames of the 600 the move takes, so 60 units. The 120 frames under the popup
    // do not count.
    EXPECT_FLOAT_EQ(game.node->position().x, 600.0f * 60.0f / 600.0f);
}

TEST(DirectorTest, FadeRunsTheNewSceneFromItsStartAndReleasesTheOldAtItsEnd) {
    Harness h;
    Watched old;
    old.scene->addChild(Sprite::create("fade_old.png"));
    std::weak_ptr<Scene> oldWatch = old.scene;
    // Moved in, so the test keeps no strong reference to the scene and oldWatch shows when the
    // director releases it. The node stays held by the Watched and can be asked afterwards.
    h.director().runWithScene(std::move(old.scene));
    h.step(10);

    Watched next;
    next.scene->addChild(Sprite::create("fade_new.png"));
    h.director().events().setEnabled(false);  // as the leaving screen's disableTouch left it
    old.node->scheduleOnce("leave", 0.0f, [&] { h.director().replaceSceneWithFade(next.scene); });
    h.step(1);  // asked inside a callback: applied at the end of this frame
    EXPECT_EQ(h.runningScene(), next.scene.get());
    // The stack already names only the new scene, although the old one is still alive and drawn
    // until the fade is done with it.
    EXPECT_EQ(h.sceneStack(), (std::vector<Scene*>{next.scene.get()}));
    EXPECT_TRUE(h.director().isFading());
    EXPECT_EQ(next.frames, 0);

    DrawList list;
    // The only filled rectangle looked for is the fade's black cover; -1 means there is none in
    // the list.
    auto fadeAlpha = [&list] {
        for (const auto& c : list.commands()) {
            if (c.kind == DrawCommand::Kind::FillRect) return static_cast<int>(c.color.a);
        }
        return -1;
    };
    // Looks for a drawn picture by turning the texture id of each triangle command back into its
    // asset name.
    auto shows = [&list, &h](const std::string& picture) {
        for (const auto& c : list.commands()) {
            if (c.kind == DrawCommand::Kind::Triangles && h.engine().assets().pictureById(c.texture).name == picture) return true;
        }
        return false;
    };
    const int oldFramesAtStart = old.frames;
    h.step(10);
    h.director().render(list);
    EXPECT_EQ(next.frames, 10);                     // running from the fade's start
    EXPECT_EQ(old.frames, oldFramesAtStart + 10);   // while the old one keeps running underneath
    EXPECT_TRUE(shows("fade_old.png"));
    EXPECT_FALSE(shows("fade_new.png"));
    // The fade lasts 0.5 s, or 30 frames, and is fully black at frame 15. At frame 10 the alpha is
    // 255 * 10 / 15 = 170.
    EXPECT_EQ(fadeAlpha(), 170);                    // a third of the way: black rising
    h.step(10);
    h.director().render(list);
    EXPECT_TRUE(shows("fade_new.png"));
    EXPECT_FALSE(shows("fade_old.png"));
    // Frame 20 is 10 frames from the end, so the alpha is 170 again on the way down. The picture
    // was exchanged in between.
    EXPECT_EQ(fadeAlpha(), 170);                    // two thirds: black falling over the new scene
    // No longer visible, yet still held: the old scene is released at the fade's end, not at its
    // dark middle.
    EXPECT_FALSE(oldWatch.expired());

    h.step(9);
    EXPECT_TRUE(h.director().isFading());
    h.step(1);  // 0.5 s after it began
    EXPECT_FALSE(h.director().isFading());
    EXPECT_TRUE(oldWatch.expired());
    // The node itself survives through the test's reference, so this shows it really left the
    // running tree and was not merely destroyed.
    EXPECT_FALSE(old.node->hasEntered());
    const int oldFramesAtEnd = old.frames;
    h.step(5);
    EXPECT_EQ(old.frames, oldFramesAtEnd);
    EXPECT_FALSE(h.director().events().isEnabled());  // the fade never touched input
}

// A replace must clear the whole stack, not just its top, both at once and by fade. The second
// round pushes a new scene over the first round's result to get a stack of two again.
TEST(DirectorTest, ReplaceFromAPushedSceneReleasesEveryScene) {
    Harness h;
    auto game = Scene::create();
    auto popup = Scene::create();
    std::weak_ptr<Scene> gameWatch = game, popupWatch = popup;
    h.director().runWithScene(game);
    h.director().pushScene(popup);
    h.step(1);
    for (bool fade : {false, true}) {
        SCOPED_TRACE(fade);
        auto next = Scene::create();
        if (fade) {
            h.director().pushScene(Scene::create());
            h.step(1);
            h.director().replaceSceneWithFade(next);
            // The fade begins only at the end of a frame, so the shared step below gives it the
            // one it needs beyond its 0.5 s.
            h.advance(0.5);
        } else {
            h.director().replaceScene(next);
        }
        h.step(1);
        EXPECT_EQ(h.sceneStack(), (std::vector<Scene*>{next.get()}));
        EXPECT_TRUE(next->isRunning());
    }
    // Without these the test's own references would keep both scenes alive whatever the director
    // does.
    game.reset();
    popup.reset();
    EXPECT_TRUE(gameWatch.expired());
    EXPECT_TRUE(popupWatch.expired());
}

TEST(DirectorTest, SceneChangeAskedInACallbackWaitsForTheFrameToEnd) {
    Harness h;
    auto first = Scene::create();
    auto second = Scene::create();
    h.director().runWithScene(first);
    std::vector<Scene*> seenByLaterCallback;
    auto a = Node::create(), b = Node::create();
    first->addChild(a);
    first->addChild(b);
    a->scheduleOnce("ask", 0.5f, [&] { h.director().replaceScene(second); });
    // Due in the same frame as "ask" but run after it, so it sees whether the request has already
    // changed the running scene.
    b->scheduleOnce("later", 0.5f, [&] { seenByLaterCallback.push_back(h.runningScene()); });
    h.advance(0.5);
    EXPECT_EQ(seenByLaterCallback, (std::vector<Scene*>{first.get()}));
    EXPECT_EQ(h.runningScene(), second.get());
    EXPECT_FALSE(first->hasEntered());
    EXPECT_TRUE(second->isRunning());
}

// Popping here would leave nothing to run, so the request is logged and the scene stays.
TEST(DirectorTest, PoppingTheLastSceneIsIgnored) {
    Harness h;
    auto only = Scene::create();
    h.director().runWithScene(only);
    h.director().popScene();
    h.step(1);
    EXPECT_EQ(h.runningScene(), only.get());
    EXPECT_TRUE(h.logged("popScene"));
}

TEST(DirectorTest, TouchPixelsConvertToDesignUnits) {
    struct Case {
        Size window;    // pixels; no view = 1024 x 768
        Vec2 pixel;     // origin top-left
        Vec2 design;    // origin bottom-left
    };
    // ExactFit scales each axis on its own and the y axis is turned over. For pixel (320, 540) in
    // 1280 x 720: x = 320 * 1024 / 1280 = 256, y = 768 - 540 * 768 / 720 = 192.
    const Case cases[] = {
        {{0, 0}, {0, 0}, {0, 768}},
        {{0, 0}, {1024, 768}, {1024, 0}},
        {{1024, 768}, {256, 192}, {256, 576}},
        {{2048, 1536}, {512, 384}, {256, 576}},
        {{2048, 1536}, {2048, 0}, {1024, 768}},
        {{1280, 720}, {640, 360}, {512, 384}},
        {{1280, 720}, {320, 540}, {256, 192}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.width << "x" << c.window.height << " at " << c.pixel.x << "," << c.pixel.y);
        Harness h;
        if (c.window.width > 0) {
            auto view = std::make_shared<View>("test");
            view->setFrameSize(c.window);
            view->setDesignResolution({1024, 768}, ResolutionPolicy::ExactFit);
            h.director().setView(view);
        }
        auto scene = Scene::create();
        h.director().runWithScene(scene);
        Touch got;
        TouchListener* l = scene->addTouchListener();
        l->onBegan = [&got](const Touch& t) { return got = t, true; };
        h.director().touchAtPixel(TouchPhase::Began, c.pixel);
        EXPECT_NEAR(got.location.x, c.design.x, 1e-3);
        EXPECT_NEAR(got.location.y, c.design.y, 1e-3);
        // The raw pixel is kept beside the converted location, untouched by scaling or flipping.
        EXPECT_EQ(got.locationInView, c.pixel);
    }
}

TEST(DirectorTest, StillOnlyWhenNoStepWouldChangeAnything) {
    Harness h;
    auto game = Scene::create();
    auto node = Node::create();
    game->addChild(node);
    h.director().runWithScene(game);
    h.step(1);
    EXPECT_TRUE(h.director().isStill());

    struct Case {
        const char* what;
        std::function<void()> start;
        std::function<void()> stop;
    };
    const std::vector<Case> cases = {
        {"a running action", [&] { node->runAction(moveBy(1.0f, {10, 0})); }, [&] { node->stopAllActions(); }},
        {"an every-frame callback", [&] { node->scheduleEveryFrame("tick", [](float) {}); }, [&] { node->unschedule("tick"); }},
        {"a callback due later", [&] { node->scheduleOnce("later", 60.0f, [] {}); }, [&] { node->unschedule("later"); }},
    };
    for (const Case& c : cases) {
        c.start();
        // A step on either side of the check lets a start or stop take hold before isStill() is
        // asked.
        h.step(1);
        EXPECT_FALSE(h.director().isStill()) << c.what;
        c.stop();
        h.step(1);
        EXPECT_TRUE(h.director().isStill()) << c.what << " stopped";
    }

    // What the paused scene under a popup would do stands still.
    node->runAction(moveBy(1.0f, {10, 0}));
    h.director().pushScene(Scene::create());
    h.step(1);
    EXPECT_TRUE(h.director().isStill());
    h.director().popScene();
    EXPECT_FALSE(h.director().isStill());  // the change waits for the frame's end
    h.step(1);
    // The popup is gone and the node's unfinished move runs again, so the scene is not still until
    // it is stopped.
    EXPECT_FALSE(h.director().isStill());
    node->stopAllActions();
    h.step(1);

    // A fade runs until its end, then the new scene is as still as it is.
    h.director().replaceSceneWithFade(Scene::create(), 0.5f);
    h.step(1);
    EXPECT_FALSE(h.director().isStill());
    // The fade takes 30 frames, so 40 steps carry it past its end with some to spare.
    h.step(40);
    EXPECT_TRUE(h.director().isStill());
}
