// ActionManager: steps every running action once per frame, in the order the actions were
// started, and collects the finished ones after the pass.
//
// Ownership: an entry owns its action and holds its node, so a node stays alive while an action
// of it runs (also when the action removes the node). The node keeps a plain list of its entries'
// actions for stopAllActions; stopping only marks, the manager collects after each pass.
#pragma once

#include "actions/TimedAction.h"
#include "engine/Action.h"
#include "engine/Node.h"

#include <memory>
#include <vector>

namespace engine {

class ActionManager {
public:
    ActionManager() = default;
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    /// Starts the action on the node; it takes its first step in the next pass.
    void add(std::shared_ptr<Node> node, std::shared_ptr<Action> action);
    /// One pass: steps each action of a running node by dt seconds, then collects.
    void update(double dt);
    /// Drops finished and stopped actions (and the node references they held).
    void compact();
    /// Drops everything (the director going away).
    void clear();
    /// True when some action of a running node would step in the next pass.
    bool anyRunning() const;
    /// Number of actions not yet collected.
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::shared_ptr<Action> action;
        std::shared_ptr<Node> node;
        TimedAction* timed = nullptr;  // the action when it is one of the engine's own (for prefetching)
        bool finished = false;    // its last step returned a leftover
        bool superseded = false;  // the action was started again elsewhere; this run is over
    };
    static bool isDead(const Entry& e);

    std::vector<Entry> entries_;
    std::vector<Entry> graveyard_;  // what compact() drops, destroyed once the list is consistent
    bool dirty_ = false;
    bool updating_ = false;
};

}  // namespace engine
