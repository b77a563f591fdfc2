// Layer and Scene: full-window containers. A layer covers the window, is placed by its
// bottom-left corner (children relative to that corner) but scales and turns about its centre.
// A scene is the root of a screen's graph; the director runs scenes.
#pragma once

#include "engine/Node.h"

namespace engine {

class Layer : public Node {
public:
    /// An empty layer the size of the design area.
    static std::shared_ptr<Layer> create();
    Layer();
    const char* className() const override { return "Layer"; }
};

class Scene : public Node {
public:
    /// An empty scene the size of the design area.
    static std::shared_ptr<Scene> create();
    Scene();
    const char* className() const override { return "Scene"; }
};

}  // namespace engine
