// Scheduler: the per-node callbacks keyed by name: every frame, every N seconds, once after N
// seconds. Each frame runs the every-frame callbacks, then the timed ones, each kind in the
// order it was scheduled. A callback scheduled during a frame runs from the next frame; the
// callbacks of a node that is not running (not entered, or paused) stand still.
//
// Ownership: an entry holds its node (kept alive while scheduled). Cancelling only marks the
// entry; the scheduler collects after each pass, so cancelling from inside any callback is safe.
#pragma once

#include "engine/Node.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scheduler {
public:
    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// fn every frame with the frame time; asking again for a scheduled key keeps it as it is.
    void scheduleEveryFrame(std::shared_ptr<Node> node, const std::string& key, std::function<void(float)> fn);
    /// fn every `interval` seconds, first `interval` seconds from now; asking again changes only the interval.
    void schedule(std::shared_ptr<Node> node, const std::string& key, float interval, std::function<void(float)> fn);
    /// fn once after `delay` seconds; asking again while pending keeps the pending time.
    void scheduleOnce(std::shared_ptr<Node> node, const std::string& key, float delay, std::function<void()> fn);
    /// Cancels one callback of the node.
    void unschedule(const Node* node, const std::string& key);
    /// True while the key is scheduled for the node (a one-shot until it starts to run).
    bool isScheduled(const Node* node, const std::string& key) const;

    /// True when some callback of a running node is scheduled (it would run or count time).
    bool anyRunning() const;
    /// One frame: every-frame callbacks, then timed callbacks; `frame` is the frame's number (from 1).
    void update(double dt, uint64_t frame);
    /// Drops cancelled and finished entries.
    void compact();
    /// Drops everything (the director going away).
    void clear();

private:
    enum class Kind { EveryFrame, Interval, Once };
    struct Entry {
        std::shared_ptr<Node> node;
        std::string key;
        Kind kind = Kind::EveryFrame;
        double interval = 0.0;  // seconds: the period, or the delay of a one-shot
        double elapsed = 0.0;   // seconds counted while the node was running
        std::function<void(float)> repeating;
        std::function<void()> once;
        uint64_t frame = 0;     // frame in which it was scheduled; it runs from the next one
        uint32_t epoch = 0;     // the node's schedule epoch when it was scheduled
        bool dead = false;
    };
    using Entries = std::vector<std::unique_ptr<Entry>>;

    static bool isLive(const Entry& e);
    Entry* find(const Node* node, const std::string& key) const;
    Entry& add(Entries& list, std::shared_ptr<Node> node, const std::string& key, Kind kind);
    void runEveryFrame(double dt);
    void runTimed(double dt);
    static void compact(Entries& list, Entries& graveyard);

    // Entries live on the heap so a callback running from one stays put while others are added.
    Entries everyFrame_;
    Entries timed_;
    Entries graveyard_;
    uint64_t frame_ = 0;
    bool dirty_ = false;
};

}  // namespace engine
