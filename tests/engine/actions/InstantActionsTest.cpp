// Call-backs that remove their node or restart its actions, and remove-self.
#include "../SceneFixture.h"

#include "engine/Actions.h"
#include "engine/Sprite.h"

using namespace engine;

using InstantActionsTest = SceneFixture;

TEST_F(InstantActionsTest, CallBackThatRemovesItsOwnNode) {
    struct Case {
        const char* name;
        bool useRemoveSelf;
    };
    for (const Case c : {Case{"call-back", false}, Case{"remove-self", true}}) {
        SCOPED_TRACE(c.name);
        std::weak_ptr<Node> watch;
        int after = 0, other = 0;
        {
            auto label = addNode();  // like a "+1" label
            watch = label;
            Node* raw = label.get();
            ActionPtr remove = c.useRemoveSelf ? removeSelf() : callFunc([raw] { raw->removeFromParent(); });
            label->runAction(sequence({moveBy(0.5f, {0, 200}), remove, callFunc([&after] { ++after; })}));
            label->runAction(repeatForever(sequence({delayTime(0.1f), callFunc([&other] { ++other; })})));
        }
        h.step(30);
        EXPECT_EQ(scene->children().size(), 0u);
        EXPECT_EQ(after, 0);
        EXPECT_EQ(other, 4);  // its other action stops with it: the fifth would have run after the removal
        h.step(2);
        EXPECT_TRUE(watch.expired());
    }
}

TEST_F(InstantActionsTest, CallBackThatStopsAllActionsOfItsNodeAndStartsNewOnes) {
    auto bee = addNode();
    int cycles = 0, afterStop = 0, parallel = 0;
    std::function<void()> nextMove = [&] {
        // Like a bee's trail: each move ends by resetting the bee and starting the next move.
        ++cycles;
        bee->stopAllActions();
        bee->runAction(sequence({moveBy(0.1f, {10, 0}), callFunc(nextMove), callFunc([&] { ++afterStop; })}));
    };
    bee->runAction(sequence({moveBy(0.1f, {10, 0}), callFunc(nextMove), callFunc([&] { ++afterStop; })}));
    bee->runAction(repeatForever(sequence({delayTime(1.0f / 60.0f), callFunc([&] { ++parallel; })})));
    h.step(6);
    EXPECT_EQ(cycles, 1);
    EXPECT_EQ(parallel, 5);  // started after the move, it is stopped before its step of frame 6
    EXPECT_FLOAT_EQ(bee->position().x, 10.0f);
    h.step(1);  // the new move takes its first step in the next frame
    EXPECT_FLOAT_EQ(bee->position().x, 10.0f + 10.0f / 6.0f);
    h.step(6 * 99 - 1);
    EXPECT_EQ(cycles, 100);
    EXPECT_EQ(afterStop, 0);
    EXPECT_EQ(parallel, 5);
    EXPECT_EQ(bee->numberOfRunningActions(), 1);
    EXPECT_NEAR(bee->position().x, 1000.0f, 1e-2);
}

TEST_F(InstantActionsTest, ShowHidePlaceAndFlip) {
    auto sprite = Sprite::create("instant.png");
    scene->addChild(sprite);
    sprite->runAction(sequence({hide(), place({3, 4}), flipX(true), flipY(true)}));
    h.step(1);
    EXPECT_FALSE(sprite->isVisible());
    EXPECT_EQ(sprite->position(), (Vec2{3, 4}));
    EXPECT_TRUE(sprite->isFlippedX());
    EXPECT_TRUE(sprite->isFlippedY());
    sprite->runAction(sequence({show(), flipX(false)}));
    h.step(1);
    EXPECT_TRUE(sprite->isVisible());
    EXPECT_FALSE(sprite->isFlippedX());
}
