// Touch and key delivery: the global switch, claiming, swallowing and scene-graph priority.
#include "SceneFixture.h"

#include "engine/EventListener.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

/// A node with one touch listener that writes what it hears into a shared journal.
struct Ear {
    std::shared_ptr<Node> node = Node::create();
    TouchListener* listener = nullptr;
    // The callbacks keep a reference to the journal but their own copy of the name, so the journal
    // has to outlive the node while the name need not.
    Ear(const std::string& name, std::vector<std::string>& journal, bool claims, bool swallows) {
        node->setName(name);
        listener = node->addTouchListener();
        listener->setSwallowTouches(swallows);
        // The comma writes the entry first and then returns claims, so a listener that declines
        // the touch still leaves a trace.
        listener->onBegan = [&journal, name, claims](const Touch&) { return journal.push_back(name + ":began"), claims; };
        listener->onMoved = [&journal, name](const Touch&) { journal.push_back(name + ":moved"); };
        listener->onEnded = [&journal, name](const Touch&) { journal.push_back(name + ":ended"); };
    }
};

}  // namespace

using EventDispatcherTest = SceneFixture;

// Listeners are asked in the reverse of the drawing order. Claiming decides who hears Moved and
// Ended, swallowing decides whether those below hear Began at all.
TEST_F(EventDispatcherTest, ClaimSwallowAndPriority) {
    struct Case {
        const char* name;
        bool topClaims, topSwallows;
        std::vector<std::string> expected;
    };
    // Drawing order: "under" (z -1 child of "mid", beneath it), "mid", "top" (added last at z 0).
    const Case cases[] = {
        {"nobody claims: every listener hears Began, top first, and nothing more", false, false,
         {"top:began", "mid:began", "under:began"}},
        {"top claims without swallowing: the others still hear Began", true, false,
         {"top:began", "mid:began", "under:began", "top:moved", "top:ended"}},
        {"top claims and swallows: nobody below hears anything", true, true, {"top:began", "top:moved", "top:ended"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> journal;
        // Neither of these claims, so any "moved" or "ended" of theirs in the journal would be a
        // delivery error.
        Ear mid("mid", journal, false, false), under("under", journal, false, false);
        Ear top("top", journal, c.topClaims, c.topSwallows);
        scene->addChild(mid.node);
        mid.node->addChild(under.node, -1);
        scene->addChild(top.node);
        h.touchDown(5, 5);
        h.touchMove(6, 6);
        h.touchUp(6, 6);
        EXPECT_EQ(journal, c.expected);
        // All cases share the fixture's scene. Without this the ears of one case would still be
        // listening in the next.
        scene->removeAllChildren();
    }
}

TEST_F(EventDispatcherTest, ClaimersGetMovedAndEndedWithCurrentAndPreviousLocation) {
    auto node = addNode();
    std::vector<Vec2> current, previous;
    TouchListener* l = node->addTouchListener();
    // On Began there is no earlier point, so the previous location equals the current one.
    l->onBegan = [&](const Touch& t) { return current.push_back(t.location), previous.push_back(t.previousLocation), true; };
    l->onMoved = [&](const Touch& t) { current.push_back(t.location), previous.push_back(t.previousLocation); };
    l->onEnded = [&](const Touch& t) { current.push_back(t.location), previous.push_back(t.previousLocation); };
    h.touchDown(10, 20);
    h.touchMove(30, 40);
    h.touchUp(50, 60);
    EXPECT_EQ(current, (std::vector<Vec2>{{10, 20}, {30, 40}, {50, 60}}));
    // Each previous location is the current one of the event before: Moved to (30, 40) reports
    // (10, 20), Ended at (50, 60) reports (30, 40).
    EXPECT_EQ(previous, (std::vector<Vec2>{{10, 20}, {10, 20}, {30, 40}}));
}

TEST_F(EventDispatcherTest, GlobalSwitchSilencesEveryTouchAndKey) {
    auto node = addNode();
    int touches = 0, keys = 0;
    node->addTouchListener()->onBegan = [&](const Touch&) { return ++touches, true; };
    node->addKeyListener()->onReleased = [&](int) { ++keys; };
    h.director().events().setEnabled(false);
    h.tap(1, 1);
    h.back();
    EXPECT_EQ(touches + keys, 0);
    h.director().events().setEnabled(true);
    h.tap(1, 1);
    h.back();
    // Exactly one of each: input that came while the switch was off is dropped, not held back and
    // delivered later.
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(keys, 1);
}

// The switch has to be looked at again before each listener, not just once per touch, because a
// handler can turn it off halfway through the delivery.
TEST_F(EventDispatcherTest, SwitchingOffInsideAHandlerStopsDeliveryBelow) {
    std::vector<std::string> journal;
    Ear low("low", journal, true, false);
    auto high = addNode();
    // At z -5 it lies below "high" and is asked second. It would claim the touch if it were
    // reached.
    scene->addChild(low.node, -5);
    high->addTouchListener()->onBegan = [&](const Touch&) {
        h.director().events().setEnabled(false);  // a screen's disableTouch
        return true;
    };
    h.tap(1, 1);
    EXPECT_TRUE(journal.empty());
}

TEST_F(EventDispatcherTest, DisabledListenersPausedOwnersAndDeadOwnersHearNothing) {
    std::vector<std::string> journal;
    Ear disabled("disabled", journal, true, false), paused("paused", journal, true, false);
    Ear doomed("doomed", journal, true, false), killer("killer", journal, true, false);
    // Added from bottom to top, so the killer is asked first and the doomed one last.
    for (Ear* e : {&doomed, &paused, &disabled, &killer}) scene->addChild(e->node);
    disabled.listener->setEnabled(false);
    paused.node->pause();
    // The plain pointer is needed because the test gives up its own reference below. It is valid
    // until the removal in the first Moved.
    Node* doomedRaw = doomed.node.get();
    killer.listener->onMoved = [&](const Touch&) {
        journal.push_back("killer:moved");
        doomedRaw->removeFromParent();  // the lower claimer dies mid-touch
    };
    // Leaves the scene as the node's only owner, so removeFromParent() really destroys it while
    // the Moved event is still being delivered.
    doomed.node.reset();
    h.touchDown(1, 1);
    h.touchMove(2, 2);
    h.touchUp(2, 2);
    // The doomed ear claimed the touch, yet hears neither the Moved that was on its way nor the
    // Ended after it. The disabled and paused ones do not even get Began.
    EXPECT_EQ(journal, (std::vector<std::string>{"killer:began", "doomed:began", "killer:moved", "killer:ended"}));
}

// Keys know no claiming or swallowing here: the popup at z 100 hears the release first and the
// game hears it too. Switching off the popup's listener leaves the game's untouched.
TEST_F(EventDispatcherTest, EveryEnabledKeyListenerOfTheRunningSceneHearsEachRelease) {
    std::vector<std::string> heard;
    auto game = addNode();
    auto popup = addNode(100);
    game->addKeyListener()->onReleased = [&](int code) { heard.push_back("game:" + std::to_string(code)); };
    KeyListener* popupKeys = popup->addKeyListener();
    popupKeys->onReleased = [&](int code) { heard.push_back("popup:" + std::to_string(code)); };
    h.back();
    popupKeys->setEnabled(false);  // a popup switching off only its own back key
    h.back();
    EXPECT_EQ(heard, (std::vector<std::string>{"popup:6", "game:6", "game:6"}));
}

TEST_F(EventDispatcherTest, TouchStartedInAnotherSceneIsDroppedAfterASceneChange) {
    std::vector<std::string> journal;
    Ear old("old", journal, true, false);
    scene->addChild(old.node);
    h.touchDown(1, 1);
    // The replacement applies at the end of the next step, while the finger is still down.
    h.director().replaceScene(Scene::create());
    h.step(1);
    h.touchMove(2, 2);
    h.touchUp(2, 2);
    // The old node claimed the touch and is still alive through the test's reference, but its
    // scene no longer runs, so Moved and Ended are not delivered to it.
    EXPECT_EQ(journal, (std::vector<std::string>{"old:began"}));
}
