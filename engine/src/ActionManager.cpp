#include "ActionManager.h"

#include <algorithm>

namespace engine {

namespace {
constexpr size_t kLookAhead = 8;

void forget(std::vector<Action*>& list, Action* action) {
    auto it = std::find(list.begin(), list.end(), action);
    if (it != list.end()) list.erase(it);
}
}  // namespace

ActionManager::~ActionManager() { clear(); }

void ActionManager::add(std::shared_ptr<Node> node, std::shared_ptr<Action> action) {
    Action* raw = action.get();
    if (raw->target() != nullptr) {
        // The action ran before and may still sit in an entry: that run is over now.
        for (Entry& e : entries_) {
            if (e.action.get() == raw && !e.superseded) {
                e.superseded = true;
                forget(e.node->actions_, raw);
                dirty_ = true;
            }
        }
    }
    raw->start(node.get());
    node->actions_.push_back(raw);
    auto* timed = dynamic_cast<TimedAction*>(raw);
    entries_.push_back(Entry{std::move(action), std::move(node), timed});
}

bool ActionManager::isDead(const Entry& e) { return e.superseded || e.finished || e.action->isDone(); }

void ActionManager::update(double dt) {
    updating_ = true;
    // Actions started during this pass sit beyond `count`: they take their first step next frame.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        // Large scenes are bound by memory latency: ask for the actions and nodes some entries
        // ahead, and, once an action has arrived, for the child it is stepping.
        if (i + kLookAhead < count) {
            const Entry& ahead = entries_[i + kLookAhead];
            __builtin_prefetch(ahead.action.get());
            __builtin_prefetch(ahead.node.get());
            __builtin_prefetch(reinterpret_cast<const char*>(ahead.node.get()) + 64);  // a node spans several lines
        }
        if (i + kLookAhead / 2 < count) {
            if (const TimedAction* t = entries_[i + kLookAhead / 2].timed) __builtin_prefetch(t->active());
        }
        Entry& e = entries_[i];
        if (isDead(e)) {
            dirty_ = true;
            continue;
        }
        if (!e.node->isRunning()) continue;
        // The entry owns the action, and entries are not removed during the pass, so the action
        // outlives its own step even when it stops itself or removes its node.
        Action* action = e.action.get();
        const double left = action->step(dt);
        // `e` may have moved: an action started inside the step can grow the list.
        if (left >= 0.0 || action->isDone()) {
            entries_[i].finished = true;
            dirty_ = true;
        }
    }
    updating_ = false;
    if (dirty_) compact();
}

bool ActionManager::anyRunning() const {
    return std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) { return !isDead(e) && e.node->isRunning(); });
}

void ActionManager::compact() {
    if (updating_) return;
    size_t kept = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (isDead(e)) {
            if (!e.superseded) forget(e.node->actions_, e.action.get());
            graveyard_.push_back(std::move(e));
            continue;
        }
        if (kept != i) entries_[kept] = std::move(e);
        ++kept;
    }
    entries_.resize(kept);
    dirty_ = false;
    // Releasing the last reference to a node or a callback happens here, with the list consistent.
    graveyard_.clear();
}

void ActionManager::clear() {
    std::vector<Entry> old;
    old.swap(entries_);
    for (Entry& e : old) forget(e.node->actions_, e.action.get());
    dirty_ = false;
}

}  // namespace engine
