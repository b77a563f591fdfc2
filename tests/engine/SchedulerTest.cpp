// The scheduler rules the games' timing relies on.
#include "SceneFixture.h"

#include "engine/Actions.h"

#include <cmath>
#include <string>
#include <vector>

using namespace engine;

using SchedulerTest = SceneFixture;

// Two seconds are 120 frames. Had the second request restarted the wait, the run would come at
// frame 180, and had it been added, there would be two runs. The 240 frames stepped cover both.
TEST_F(SchedulerTest, OneShotAskedAgainWhilePendingKeepsItsPendingTime) {
    auto node = addNode();
    std::vector<uint64_t> runs;
    auto fn = [&] { runs.push_back(frame()); };
    node->scheduleOnce("flowerCome", 2.0f, fn);
    h.advance(1.0);
    node->scheduleOnce("flowerCome", 2.0f, fn);  // still pending: the first request stands
    EXPECT_TRUE(node->isScheduled("flowerCome"));
    h.advance(3.0);
    EXPECT_EQ(runs, (std::vector<uint64_t>{120}));
    EXPECT_FALSE(node->isScheduled("flowerCome"));
}

TEST_F(SchedulerTest, OneShotAskingForItselfInsideItsRunIsScheduledAnew) {
    auto node = addNode();
    std::vector<uint64_t> runs;
    std::vector<bool> pendingDuringRun;
    // The function is named and captured by reference so that it can pass itself on; it must
    // outlive the steps below.
    std::function<void()> cycle = [&] {
        runs.push_back(frame());
        // The key is already free while the callback runs. If it still counted as pending, the
        // request on the next line would be ignored and the cycle would end after one run.
        pendingDuringRun.push_back(node->isScheduled("cycle"));
        node->scheduleOnce("cycle", 2.0f, cycle);
    };
    node->scheduleOnce("cycle", 2.0f, cycle);
    h.advance(6.0);
    EXPECT_EQ(runs, (std::vector<uint64_t>{120, 240, 360}));
    EXPECT_EQ(pendingDuringRun, (std::vector<bool>{false, false, false}));
    // The third run falls on the last frame stepped, so the request it made is still waiting.
    EXPECT_TRUE(node->isScheduled("cycle"));
}

TEST_F(SchedulerTest, EveryNSecondsFirstRunsAfterNAndNeverDrifts) {
    // Run k is due at k x interval: on the first frame whose time reaches it. 0.125 s falls between
    // frames, so a scheduler that restarts its count at each run (instead of carrying the rest
    // over) slips by half a frame every run.
    for (const double interval : {0.3, 0.1, 0.25, 1.5, 0.05, 0.125, 0.35}) {
        SCOPED_TRACE(interval);
        auto node = addNode();
        // All intervals share one harness whose frame number goes on, so runs are counted from
        // here.
        const uint64_t start = frame();
        std::vector<uint64_t> runs;
        node->schedule("tick", static_cast<float>(interval), [&](float) { runs.push_back(frame() - start); });
        h.advance(600.0);  // ten minutes
        // The small term keeps a quotient just below a whole number from losing a run.
        const auto expectedRuns = static_cast<size_t>(std::floor(600.0 / interval + 1e-9));
        ASSERT_EQ(runs.size(), expectedRuns);
        for (size_t k = 1; k <= runs.size(); ++k) {
            // For 0.125 s, run 1 is due at frame 7.5 and comes at 8, run 2 is due at 15 and comes
            // at 15; a restarted count would give 16. The term taken off keeps rounding noise from
            // asking for a frame too many.
            ASSERT_EQ(runs[k - 1], static_cast<uint64_t>(std::ceil(static_cast<double>(k) * interval * 60.0 - 1e-6))) << k;
        }
        // The callback refers to this round's locals, so it must be gone before the next round
        // steps.
        node->removeFromParent();
    }
}

TEST_F(SchedulerTest, AskingAgainForARepeatingKeyChangesOnlyItsInterval) {
    auto node = addNode();
    int runs = 0;
    node->schedule("tick", 1.0f, [&](float) { ++runs; });
    h.advance(0.5);
    node->schedule("tick", 0.25f, [&](float) { runs += 100; });  // the first function stays
    h.step(1);
    // The 30 frames already waited are kept. Frame 31 is past two periods of 15 frames, yet there
    // is one run: missed periods are not made up.
    EXPECT_EQ(runs, 1);  // 0.5 s + one frame already passed the new 0.25 s period
}

TEST_F(SchedulerTest, CancellingFromInsideACallback) {
    auto node = addNode();
    int selfRuns = 0, victimRuns = 0, killerRuns = 0, everyRuns = 0;
    node->scheduleEveryFrame("self", [&](float) {
        if (++selfRuns == 3) node->unschedule("self");
    });
    // Scheduled before the victim and due in the same frame, so it runs first.
    node->schedule("killer", 0.5f, [&](float) {
        ++killerRuns;
        node->unschedule("victim");  // due in this very frame, after the killer
        node->unschedule("killer");
    });
    node->scheduleOnce("victim", 0.5f, [&] { ++victimRuns; });
    auto other = addNode();
    other->scheduleEveryFrame("every", [&](float) {
        ++everyRuns;
        other->unscheduleAll();
    });
    // Long enough for a failed cancel to show: in 120 frames "self" would run 120 times and
    // "killer" four times.
    h.advance(2.0);
    EXPECT_EQ(selfRuns, 3);
    EXPECT_EQ(killerRuns, 1);
    EXPECT_EQ(victimRuns, 0);
    EXPECT_EQ(everyRuns, 1);
    EXPECT_FALSE(node->isScheduled("killer"));
}

TEST_F(SchedulerTest, FrameRunsActionsThenEveryFrameThenTimedEachInScheduledOrder) {
    auto a = addNode();
    auto b = addNode();
    std::vector<std::string> order;
    // The requests are mixed on purpose: b comes first for actions and every-frame callbacks, a
    // for timed ones, so the order within a group can only come from the requests, not from the
    // nodes.
    a->scheduleOnce("a-timed", 0.0f, [&] { order.push_back("a-timed"); });
    b->scheduleEveryFrame("b-frame", [&](float) { order.push_back("b-frame"); });
    b->schedule("b-timed", 0.0f, [&](float) { order.push_back("b-timed"); });
    a->scheduleEveryFrame("a-frame", [&](float) { order.push_back("a-frame"); });
    b->runAction(callFunc([&] { order.push_back("b-action"); }));
    a->runAction(callFunc([&] { order.push_back("a-action"); }));
    h.step(1);
    EXPECT_EQ(order, (std::vector<std::string>{"b-action", "a-action", "b-frame", "a-frame", "a-timed", "b-timed"}));
}

TEST_F(SchedulerTest, WhatAFrameStartsRunsFromTheNextFrame) {
    auto node = addNode();
    std::vector<std::string> seen;
    node->scheduleOnce("first", 0.0f, [&] {
        seen.push_back("first@" + std::to_string(frame()));
        node->scheduleOnce("later", 0.0f, [&] { seen.push_back("later@" + std::to_string(frame())); });
        node->scheduleEveryFrame("frame", [&](float) {
            seen.push_back("frame@" + std::to_string(frame()));
            // Cancels itself after one run, or the third step would add another entry.
            node->unschedule("frame");
        });
        node->runAction(callFunc([&] { seen.push_back("action@" + std::to_string(frame())); }));
    });
    h.step(3);
    EXPECT_EQ(seen, (std::vector<std::string>{"first@1", "action@2", "frame@2", "later@2"}));
}

TEST_F(SchedulerTest, CallbacksOfANodeStartCountingWhenItStartsRunning) {
    auto node = Node::create();
    int runs = 0;
    node->scheduleOnce("enableTouch", 1.0f, [&] { ++runs; });  // a build schedules before its scene runs
    // These 30 frames must not count: the node is in no scene yet, and the full 60 frames are
    // still needed after it is added.
    h.step(30);
    scene->addChild(node);
    h.step(59);
    EXPECT_EQ(runs, 0);
    h.step(1);
    EXPECT_EQ(runs, 1);
}

TEST_F(SchedulerTest, PausedNodeStandsStill) {
    auto node = addNode();
    int runs = 0;
    node->schedule("tick", 0.5f, [&](float) { ++runs; });
    h.step(20);
    node->pause();
    h.step(600);
    node->resume();
    // 20 frames before the pause and 9 after make 29, one short of the 30 in half a second; the
    // 600 paused frames add nothing.
    h.step(9);
    EXPECT_EQ(runs, 0);
    h.step(1);
    EXPECT_EQ(runs, 1);
}

TEST_F(SchedulerTest, NodeRemovedInsideItsOwnCallbackStopsAndIsFreed) {
    std::weak_ptr<Node> watch;
    int runs = 0;
    {
        auto node = addNode();
        watch = node;
        // The callback gets a plain pointer, since a shared one kept in the node's own callback
        // would hold the node alive and the weak pointer would never expire.
        Node* raw = node.get();
        node->schedule("tick", 0.1f, [&runs, raw](float) {
            ++runs;
            raw->removeFromParent();
        });
        node->scheduleOnce("never", 0.2f, [&runs] { runs += 100; });
    }
    // 0.1 s is 6 frames, so the removal happens in the last of these steps.
    h.step(6);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(watch.expired());  // nothing holds it once its callbacks are gone
    // Well past frame 12, when "never" would have been due and added 100.
    h.step(60);
    EXPECT_EQ(runs, 1);
}
