// A running scene on a fresh harness, for the tests of the scene graph, actions and scheduler.
#pragma once

#include "engine/Engine.h"
#include "engine/Layer.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <memory>

class SceneFixture : public ::testing::Test {
protected:
    SceneFixture() : scene(engine::Scene::create()) { h.director().runWithScene(scene); }

    /// A plain node added to the running scene.
    std::shared_ptr<engine::Node> addNode(int z = 0) {
        auto n = engine::Node::create();
        scene->addChild(n, z);
        return n;
    }
    /// Number of the frame last stepped (1 for the first).
    uint64_t frame() const { return h.director().frameCount(); }

    Harness h;
    std::shared_ptr<engine::Scene> scene;
};
