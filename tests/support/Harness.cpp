/*
 * Runs a whole engine inside a test: step() feeds the director fixed frames, and touches and keys
 * go to it between them. The constructor makes the folder, then captures the log, then builds the
 * engine, so start-up lines are caught too. restart() builds from the same config_, so store path
 * and seed carry over while the log keeps growing. The finders share search(), which yields null
 * when no scene runs.
 */
#include "support/Harness.h"

#include "engine/EventListener.h"
#include "engine/Log.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace {

constexpr double kFrame = 1.0 / 60.0;

// mkdtemp rewrites the trailing X's in place, so the returned string is the real folder name.
std::string makeTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorrin-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

// Tests a node before its children; the first match ends the whole recursion, and without one
// `found` stays untouched.
bool searchFrom(engine::Node* node, const std::function<bool(engine::Node*)>& fn, engine::Node*& found) {
    if (fn(node)) {
        found = node;
        return true;
    }
    for (engine::Node* child : node->childrenInDrawOrder()) {
        if (searchFrom(child, fn, found)) return true;
    }
    return false;
}

}  // namespace

Harness::Harness(uint32_t seed) : dir_(makeTempDir()), log_(std::make_shared<std::vector<std::string>>()) {
    config_.assetRoot = QUORRIN_ASSET_DIR;
    config_.storePath = dir_ + "/settings.db";
    config_.seed = seed;
    // The sink shares ownership of the lines, so it needs no pointer to the harness.
    previousSink_ = engine::setLogSink([log = log_](std::string_view tag, std::string_view message) {
        log->push_back(std::string(tag) + ": " + std::string(message));
    });
    engine_ = std::make_unique<engine::Engine>(config_);
}

Harness::~Harness() {
    // The engine goes first, while the capturing sink and its store folder still exist.
    engine_.reset();
    engine::setLogSink(previousSink_);
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

void Harness::step(int frames) {
    for (int i = 0; i < frames; ++i) director().step(kFrame);
}

// Rounding absorbs floating error; 0.02 s is 1.2 frames and steps one, and under half a frame
// steps none.
void Harness::advance(double seconds) { step(static_cast<int>(std::lround(seconds / kFrame))); }

void Harness::touchDown(float x, float y) { director().touchAtDesign(engine::TouchPhase::Began, {x, y}); }
void Harness::touchMove(float x, float y) { director().touchAtDesign(engine::TouchPhase::Moved, {x, y}); }
void Harness::touchUp(float x, float y) { director().touchAtDesign(engine::TouchPhase::Ended, {x, y}); }

void Harness::tap(float x, float y) {
    touchDown(x, y);
    touchUp(x, y);
}

void Harness::drag(float x1, float y1, float x2, float y2, int steps, int framesPerStep) {
    touchDown(x1, y1);
    step(framesPerStep);
    for (int i = 1; i <= steps; ++i) {
        // Ends at exactly 1: four steps from 0 to 100 move to 25, 50, 75 and 100.
        const float f = static_cast<float>(i) / static_cast<float>(steps);
        touchMove(x1 + (x2 - x1) * f, y1 + (y2 - y1) * f);
        step(framesPerStep);
    }
    touchUp(x2, y2);
}

void Harness::back() { director().keyReleased(engine::kKeyBack); }

void Harness::background() { engine_->enterBackground(); }
void Harness::foreground() { engine_->enterForeground(); }

void Harness::restart() {
    // Without this reset, the assignment would build the new engine while the old one still lived
    // on the same store.
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>(config_);
}

engine::Scene* Harness::runningScene() const { return engine_->director().runningScene(); }

std::vector<engine::Scene*> Harness::sceneStack() const { return engine_->director().sceneStack(); }

engine::Node* Harness::search(const std::function<bool(engine::Node*)>& fn) const {
    engine::Node* found = nullptr;
    if (engine::Scene* scene = runningScene()) searchFrom(scene, fn, found);
    return found;
}

engine::Node* Harness::findByName(const std::string& name) const {
    return search([&name](engine::Node* n) { return n->name() == name; });
}

engine::Node* Harness::findByTag(int tag) const {
    return search([tag](engine::Node* n) { return n->tag() == tag; });
}

engine::Node* Harness::findByPicture(const std::string& picture) const {
    return search([&picture](engine::Node* n) { return n->picture() == picture; });
}

bool Harness::logged(const std::string& text) const {
    for (const auto& line : *log_) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}
