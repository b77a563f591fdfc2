// Harness: a fresh headless engine for one test. A temporary store file, the recording audio and
// vibration of the engine, a fixed seed and a captured log; time moves only when the test steps
// frames of 1/60 s. Touches are sent at design coordinates (origin bottom-left).
#pragma once

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Harness {
public:
    /// Boots an engine with the given random seed on a new temporary folder.
    explicit Harness(uint32_t seed = 1);
    /// Shuts the engine down, restores the log and removes the temporary folder.
    virtual ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    engine::Engine& engine() const { return *engine_; }
    engine::Director& director() const { return engine_->director(); }
    /// Path of the settings store file.
    const std::string& storePath() const { return config_.storePath; }

    // --- time --------------------------------------------------------------------------------
    /// Steps frames of 1/60 s.
    void step(int frames = 1);
    /// Steps the whole number of frames nearest to `seconds`.
    void advance(double seconds);

    // --- input (design coordinates) ----------------------------------------------------------
    void touchDown(float x, float y);
    void touchMove(float x, float y);
    void touchUp(float x, float y);
    /// Down and up at one point, within one frame.
    void tap(float x, float y);
    /// Down at the start, `steps` moves to the end with `framesPerStep` frames after each, up at the end.
    void drag(float x1, float y1, float x2, float y2, int steps = 10, int framesPerStep = 1);
    /// Releases the back key.
    void back();

    // --- lifecycle ---------------------------------------------------------------------------
    /// The app goes to the background / comes back.
    void background();
    void foreground();
    /// A new process on the same store: the engine is destroyed and a new one made.
    void restart();

    // --- finding -----------------------------------------------------------------------------
    engine::Scene* runningScene() const;
    std::vector<engine::Scene*> sceneStack() const;
    /// Calls fn on every node of the running scene, depth-first in drawing order, until it returns true.
    /// Returns the node it stopped at, or nullptr.
    engine::Node* search(const std::function<bool(engine::Node*)>& fn) const;
    /// The first node of the running scene with this name / tag / picture, or nullptr.
    engine::Node* findByName(const std::string& name) const;
    engine::Node* findByTag(int tag) const;
    engine::Node* findByPicture(const std::string& picture) const;
    /// The first node of the running scene that is a T, or nullptr.
    template <class T>
    T* find() const {
        return dynamic_cast<T*>(search([](engine::Node* n) { return dynamic_cast<T*>(n) != nullptr; }));
    }
    /// Every node of the running scene that is a T, in search order.
    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> out;
        search([&out](engine::Node* n) {
            if (auto* t = dynamic_cast<T*>(n)) out.push_back(t);
            return false;
        });
        return out;
    }

    // --- log -----------------------------------------------------------------------------------
    /// Every log line since the harness started, as "tag: message".
    const std::vector<std::string>& logLines() const { return *log_; }
    /// True when some log line contains the text.
    bool logged(const std::string& text) const;

protected:
    engine::EngineConfig config_;
    std::string dir_;
    std::shared_ptr<std::vector<std::string>> log_;
    engine::LogSink previousSink_;
    std::unique_ptr<engine::Engine> engine_;
};
