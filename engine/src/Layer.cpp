#include "engine/Layer.h"

#include "engine/Engine.h"

namespace engine {

namespace {
// Layers and scenes cover the window; without an engine (never in the game) the design size.
Size windowSize() { return Engine::exists() ? director().visibleSize() : kDefaultDesignSize; }

void coverWindow(Node& node) {
    node.setContentSize(windowSize());
    node.setAnchorPoint({0.5f, 0.5f});
    node.setIgnoreAnchorForPosition(true);
}
}  // namespace

std::shared_ptr<Layer> Layer::create() { return std::make_shared<Layer>(); }

Layer::Layer() { coverWindow(*this); }

std::shared_ptr<Scene> Scene::create() { return std::make_shared<Scene>(); }

Scene::Scene() { coverWindow(*this); }

}  // namespace engine
