// The Engine: one current at a time, launch order, lifecycle forwarding, and scenes released
// while the services they use still exist.
#include "engine/Engine.h"

#include "EngineFixture.h"

#include <vector>

using servicetest::TestEngine;

namespace {

class RecordingApp : public engine::Application {
public:
    std::vector<std::string> calls;
    void initSurfaceAttributes(engine::SurfaceAttributes& a) override {
        calls.push_back("surface");
        a.depth = 16;
    }
    bool applicationDidFinishLaunching() override {
        calls.push_back("launch");
        return true;
    }
    void applicationDidEnterBackground() override { calls.push_back("background"); }
    void applicationWillEnterForeground() override { calls.push_back("foreground"); }
};

// A node that, as it is destroyed, checks that the engine and its services are still there.
class Witness : public engine::Node {
public:
    explicit Witness(bool& sawEngine) : sawEngine_(sawEngine) {}
    ~Witness() override {
        sawEngine_ = engine::Engine::exists();
        if (sawEngine_) engine::settings().setInt("witness", 1);
    }

private:
    bool& sawEngine_;
};

}  // namespace

TEST(Engine, LaunchesTheAppInOrderAndForwardsTheLifecycle) {
    EXPECT_FALSE(engine::Engine::exists());
    bool sawEngine = false;
    {
        TestEngine t;
        EXPECT_TRUE(engine::Engine::exists());
        EXPECT_EQ(&engine::Engine::get(), &t.engine());
        EXPECT_EQ(&engine::random(), &t.engine().random());
        RecordingApp app;
        EXPECT_TRUE(t.engine().launch(app));
        t.engine().enterBackground();
        t.engine().enterForeground();
        EXPECT_EQ(app.calls, (std::vector<std::string>{"surface", "launch", "background", "foreground"}));
        EXPECT_EQ(t.engine().surfaceAttributes().depth, 16);
        EXPECT_EQ(t.engine().application(), &app);
        t.runScene()->addChild(std::make_shared<Witness>(sawEngine));
    }
    EXPECT_TRUE(sawEngine);  // the scene went before the services
    EXPECT_FALSE(engine::Engine::exists());
}

TEST(Engine, TheSeedFixesTheRandomSource) {
    uint32_t first = 0;
    {
        TestEngine t(42);
        first = engine::random().next();
    }
    TestEngine t(42);
    EXPECT_EQ(engine::random().next(), first);
}

namespace {
// A node that, as it leaves at shutdown, still asks the director and the store for things.
class TidyNode : public engine::Node {
public:
    explicit TidyNode(bool* left) : left_(left) {}
    void onExit() override {
        unschedule("tick");
        engine::settings().setInt("leftAt", static_cast<int>(engine::director().frameCount()));
        *left_ = true;
        Node::onExit();
    }

private:
    bool* left_;
};
}  // namespace

TEST(Engine, NodesLeavingAtShutdownCanStillReachTheEngine) {
    bool left = false;
    {
        servicetest::TestEngine t;
        auto scene = t.runScene();
        auto node = std::make_shared<TidyNode>(&left);
        node->schedule("tick", 1.0f, [](float) {});
        scene->addChild(node);
        t.step(3);
    }
    EXPECT_TRUE(left);
}
