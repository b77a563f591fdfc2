// Sequence, spawn and repeat timing on the 1/60 s clock, zero-length steps included.
#include "../SceneFixture.h"

#include "engine/Actions.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// Runs actions on scene nodes frame by frame and checks when their parts act and where they leave
// the node. Call-backs made by mark() append to a journal shared by the whole fixture, stamped
// with the frame counter at the moment they run, so both order and timing can be compared. An
// action does nothing until the clock is stepped; at 60 frames a second, 0.1 s is 6 steps.
class CompositeActionsTest : public SceneFixture {
public:
    /// A call-back that writes "name@frame" into the journal.
    ActionPtr mark(const std::string& name) {
        return callFunc([this, name] { journal.push_back(name + "@" + std::to_string(frame())); });
    }
    std::vector<std::string> journal;
};

}  // namespace

TEST_F(CompositeActionsTest, TimingsWithZeroLengthSteps) {
    struct Case {
        const char* name;
        // A factory rather than a finished action, because the marks must be bound to the fixture
        // that is running.
        std::function<ActionPtr(CompositeActionsTest&)> make;
        int frames;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"zero-length steps act at once, in the frame the time before them ends",
         [](auto& t) { return sequence({delayTime(0.5f), t.mark("a"), t.mark("b"), delayTime(0.25f), t.mark("c")}); },
         60, {"a@30", "b@30", "c@45"}},
        {"a sequence of instant steps acts on its first step",
         [](auto& t) { return sequence({t.mark("a"), place({1, 1}), t.mark("b")}); }, 3, {"a@1", "b@1"}},
        {"time left over by one step passes to the next",
         [](auto& t) { return sequence({delayTime(0.1f), delayTime(0.15f), t.mark("end"), delayTime(0.0f), t.mark("after")}); },
         30, {"end@15", "after@15"}},
        {"a spawn ends with its longest part",
         [](auto& t) {
             // The longest part lasts 1 s, so "end" waits for frame 60 although "now" acts in
             // frame 1 and "half" in frame 30.
             return sequence({spawn({delayTime(1.0f), sequence({delayTime(0.5f), t.mark("half")}), t.mark("now")}), t.mark("end")});
         },
         90, {"now@1", "half@30", "end@60"}},
        {"repeat runs its count and stops",
         [](auto& t) { return sequence({repeat(sequence({delayTime(0.1f), t.mark("r")}), 3), t.mark("done")}); }, 60,
         {"r@6", "r@12", "r@18", "done@18"}},
        {"repeat of an instant action acts its count at once",
         [](auto& t) { return sequence({delayTime(0.05f), repeat(t.mark("i"), 3), t.mark("done")}); }, 10,
         {"i@3", "i@3", "i@3", "done@3"}},
        {"repeat 0 times does nothing", [](auto& t) { return sequence({repeat(t.mark("never"), 0), t.mark("done")}); }, 2,
         {"done@1"}},
        {"an endless repeat of an instant action acts once per frame", [](auto& t) { return repeatForever(t.mark("f")); }, 3,
         {"f@1", "f@2", "f@3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        auto node = addNode();
        node->runAction(c.make(*this));
        // The counter runs on from case to case, so the start is read before stepping and
        // subtracted below: with a start of 100, "b@130" becomes "b@30".
        const uint64_t start = frame();
        h.step(c.frames);
        std::vector<std::string> relative;
        for (const auto& entry : journal) {
            const auto at = entry.find('@');
            relative.push_back(entry.substr(0, at + 1) + std::to_string(std::stoull(entry.substr(at + 1)) - start));
        }
        EXPECT_EQ(relative, c.expected);
        // An endless repeat would otherwise go on writing into the journal of any case after it.
        node->removeFromParent();
    }
}

TEST_F(CompositeActionsTest, RepeatOfTheLargestCountRunsForAsLongAsTheNodeLives) {
    auto node = addNode();
    int runs = 0;
    Action* action = node->runAction(repeat(sequence({delayTime(0.1f), callFunc([&] { ++runs; })}), 4294967295u));
    // The count is treated as endless instead of being multiplied out to 0.1 s x 4294967295.
    EXPECT_EQ(action->duration(), Action::kForever);
    h.advance(600.0);
    // One run per 6 frames over 36000 frames; an exact count shows that no time is lost or gained
    // between rounds.
    EXPECT_EQ(runs, 6000);
    EXPECT_EQ(node->numberOfRunningActions(), 1);
    node->removeFromParent();
    // Six frames are one full round, enough for another run if the action had outlived its node's
    // removal.
    h.step(6);
    EXPECT_EQ(runs, 6000);
}

TEST_F(CompositeActionsTest, MovesOfASequenceLandExactlyFrameAfterFrame) {
    auto node = addNode();
    node->runAction(repeatForever(sequence({moveBy(0.1f, {60, 0}), moveBy(0.1f, {-60, 30})})));
    std::vector<Vec2> at;
    for (int i = 0; i < 4; ++i) {
        h.step(6);
        at.push_back(node->position());
    }
    // Relative moves start from where the node stands, so the second round adds to the first: each
    // round nets (0, 30).
    EXPECT_EQ(at, (std::vector<Vec2>{{60, 0}, {0, 30}, {60, 30}, {0, 60}}));
    // Half of the next 6-frame move, from x = 0 towards 60.
    h.step(3);
    EXPECT_FLOAT_EQ(node->position().x, 30.0f);
}

TEST_F(CompositeActionsTest, SeveralActionsOnOneNodeApplyInTheOrderAdded) {
    auto node = addNode();
    node->runAction(moveTo(1.0f, {100, 0}));
    node->runAction(place({7, 7}));  // added later: wins in the frame both act
    h.step(1);
    EXPECT_EQ(node->position(), (Vec2{7, 7}));
    h.step(1);
    // The move works from its own start, not from the 7 that place() left: two frames of 60 give
    // 100 x 2 / 60.
    EXPECT_FLOAT_EQ(node->position().x, 200.0f / 60.0f);
}

TEST_F(CompositeActionsTest, StoppingOneOrAllActions) {
    auto node = addNode();
    Action* move = node->runAction(moveBy(1.0f, {60, 0}));
    Action* tagged = node->runAction(scaleTo(1.0f, 2.0f));
    tagged->setTag(7);
    node->runAction(rotateBy(1.0f, 60.0f));
    h.step(1);
    node->stopAction(move);
    node->stopActionByTag(7);
    EXPECT_EQ(node->numberOfRunningActions(), 1);
    h.step(1);
    // The stopped move keeps its one frame of progress, 60 / 60 = 1, while the rotation has had
    // two.
    EXPECT_FLOAT_EQ(node->position().x, 1.0f);
    EXPECT_FLOAT_EQ(node->rotation(), 2.0f);
    node->stopAllActions();
    h.step(1);
    // Stopping neither undoes the turn nor jumps to its end value.
    EXPECT_FLOAT_EQ(node->rotation(), 2.0f);
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}
