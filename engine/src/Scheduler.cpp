/*
 * Runs callbacks tied to nodes: some every frame, some at an interval, some once after a delay.
 * Every-frame entries and timed ones sit in two lists, and a node has at most one live entry per
 * key across both. Cancelling only marks an entry dead, so callbacks may schedule and cancel while
 * the lists are being walked; compact() takes dead entries out after each pass. Each update needs
 * a higher frame number than the last, since entries added in the current frame wait for a later
 * one.
 */
#include "Scheduler.h"

#include "engine/Log.h"
#include "Seconds.h"

#include <algorithm>

namespace engine {

namespace {
// Bad intervals and delays (negative, not a number) count as 0: the next frame.
double safeSeconds(float seconds, const char* what, const std::string& key) {
    if (std::isfinite(seconds) && seconds >= 0.0f) return exactSeconds(seconds);
    log("%s \"%s\": bad time %f, using 0", what, key.c_str(), static_cast<double>(seconds));
    return 0.0;
}
}  // namespace

Scheduler::~Scheduler() { clear(); }

// An entry also lapses when its node's scheduleEpoch_ moves on from the value add() copied, which
// ends all the node's entries without a search.
bool Scheduler::isLive(const Entry& e) { return !e.dead && e.epoch == e.node->scheduleEpoch_; }

bool Scheduler::anyRunning() const {
    const auto running = [](const std::unique_ptr<Entry>& e) { return isLive(*e) && e->node->isRunning(); };
    return std::any_of(everyFrame_.begin(), everyFrame_.end(), running) || std::any_of(timed_.begin(), timed_.end(), running);
}

Scheduler::Entry* Scheduler::find(const Node* node, const std::string& key) const {
    for (const Entries* list : {&everyFrame_, &timed_}) {
        for (const auto& e : *list) {
            if (e->node.get() == node && isLive(*e) && e->key == key) return e.get();
        }
    }
    return nullptr;
}

Scheduler::Entry& Scheduler::add(Entries& list, std::shared_ptr<Node> node, const std::string& key, Kind kind) {
    auto e = std::make_unique<Entry>();
    // Read before the move below empties node.
    e->epoch = node->scheduleEpoch_;
    e->node = std::move(node);
    e->key = key;
    e->kind = kind;
    e->frame = frame_;
    list.push_back(std::move(e));
    return *list.back();
}

void Scheduler::scheduleEveryFrame(std::shared_ptr<Node> node, const std::string& key, std::function<void(float)> fn) {
    if (Entry* old = find(node.get(), key)) {
        // The callback already scheduled stays; the new fn is dropped.
        if (old->kind == Kind::EveryFrame) return;
        old->dead = true;  // one callback per key: a different kind replaces it
        dirty_ = true;
    }
    add(everyFrame_, std::move(node), key, Kind::EveryFrame).repeating = std::move(fn);
}

void Scheduler::schedule(std::shared_ptr<Node> node, const std::string& key, float interval, std::function<void(float)> fn) {
    const double seconds = safeSeconds(interval, "schedule", key);
    if (Entry* old = find(node.get(), key)) {
        if (old->kind == Kind::Interval) {
            // Only the period changes: the time already counted and the old callback are kept.
            old->interval = seconds;
            return;
        }
        old->dead = true;
        dirty_ = true;
    }
    Entry& e = add(timed_, std::move(node), key, Kind::Interval);
    e.interval = seconds;
    e.repeating = std::move(fn);
}

void Scheduler::scheduleOnce(std::shared_ptr<Node> node, const std::string& key, float delay, std::function<void()> fn) {
    const double seconds = safeSeconds(delay, "scheduleOnce", key);
    if (Entry* old = find(node.get(), key)) {
        if (old->kind == Kind::Once) return;  // still pending: the pending time stands
        old->dead = true;
        dirty_ = true;
    }
    Entry& e = add(timed_, std::move(node), key, Kind::Once);
    // For a one-time entry, interval holds the delay.
    e.interval = seconds;
    e.once = std::move(fn);
}

void Scheduler::unschedule(const Node* node, const std::string& key) {
    if (Entry* e = find(node, key)) {
        e->dead = true;
        dirty_ = true;
    }
}

bool Scheduler::isScheduled(const Node* node, const std::string& key) const { return find(node, key) != nullptr; }

void Scheduler::update(double dt, uint64_t frame) {
    frame_ = frame;
    runEveryFrame(dt);
    if (dirty_) compact();
    runTimed(dt);
    if (dirty_) compact();
}

void Scheduler::runEveryFrame(double dt) {
    const float seconds = static_cast<float>(dt);
    // Walked by index because a callback may append and move the vector's storage; e itself stays
    // valid, as each entry is allocated on its own.
    for (size_t i = 0; i < everyFrame_.size(); ++i) {
        Entry* e = everyFrame_[i].get();
        // The break relies on entries being in order of their frame, which appending and compact()
        // preserve.
        if (e->frame >= frame_) break;  // scheduled during this frame, and so is everything after it
        if (!isLive(*e)) {
            dirty_ = true;
            continue;
        }
        if (!e->node->isRunning()) continue;
        e->repeating(seconds);
        if (!isLive(*e)) dirty_ = true;  // it cancelled itself, or its node left
    }
}

void Scheduler::runTimed(double dt) {
    for (size_t i = 0; i < timed_.size(); ++i) {
        Entry* e = timed_[i].get();
        if (e->frame >= frame_) break;
        if (!isLive(*e)) {
            dirty_ = true;
            continue;
        }
        // Time does not count while the node is not running, so a pause delays the callback by its
        // own length.
        if (!e->node->isRunning()) continue;
        e->elapsed += dt;
        if (e->kind == Kind::Once) {
            if (e->elapsed < e->interval - kTimeEpsilon) continue;
            // No longer pending once it starts to run: asking for it again from inside schedules anew.
            e->dead = true;
            dirty_ = true;
            e->once();
            continue;
        }
        // With no period to keep, it runs each frame and receives the real frame time.
        if (e->interval <= 0.0) {
            e->elapsed = 0.0;
            e->repeating(static_cast<float>(dt));
            if (!isLive(*e)) dirty_ = true;
            continue;
        }
        if (e->elapsed < e->interval - kTimeEpsilon) continue;
        // Subtract rather than reset, so the callback never drifts off its period. At most one
        // run per frame: periods shorter than a frame (or just shortened) do not burst.
        e->elapsed -= e->interval;
        // With a period of 0.25 and 0.875 elapsed, the subtraction leaves 0.625 and fmod 0.125:
        // one run now, the missed ones skipped, the phase kept.
        if (e->elapsed >= e->interval - kTimeEpsilon) e->elapsed = std::fmod(e->elapsed, e->interval);
        e->repeating(static_cast<float>(e->interval));
        if (!isLive(*e)) dirty_ = true;
    }
}

void Scheduler::compact(Entries& list, Entries& graveyard) {
    size_t kept = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        if (!isLive(*list[i])) {
            graveyard.push_back(std::move(list[i]));
            continue;
        }
        // Live entries slide down in their old order; resize then cuts off the emptied slots.
        if (kept != i) list[kept] = std::move(list[i]);
        ++kept;
    }
    list.resize(kept);
}

void Scheduler::compact() {
    compact(everyFrame_, graveyard_);
    compact(timed_, graveyard_);
    // Reset before the graveyard is emptied, so that a destructor which unschedules something can
    // set it again.
    dirty_ = false;
    // Callbacks and nodes are released here, after the lists are consistent again.
    graveyard_.clear();
}

void Scheduler::clear() {
    // Entries are destroyed with these locals, so a destructor that calls back into the scheduler
    // finds empty lists.
    Entries a, b;
    a.swap(everyFrame_);
    b.swap(timed_);
    dirty_ = false;
}

}  // namespace engine
