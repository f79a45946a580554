#pragma once
#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/SmallPool.h"
#include "engine/actions/ActionStore.h"
#include "engine/base/InlineFunction.h"

namespace engine {

class Action;
class Node;

// Runs every action of every node. Actions are kept per target in order of arrival;
// removals during a step only mark, and the sweep after the step frees them. Only
// marked targets are swept, and emptied ones are compacted away before a step once they
// are half of all, so removing many nodes one by one stays linear. Actions made only of
// the built-in interval actions run as flat records of the action store, stepped first in
// one loop; the others (custom actions, instants, eases, spawns) are stepped as objects.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();

    void addAction(Action* action, Node* target, bool paused);
    void removeAllActions();
    void removeAllActionsFromTarget(Node* target);
    // Every action and delayed call of many targets (sorted by address), in one pass.
    void removeAllFromTargets(const std::vector<const void*>& sortedTargets);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    // The target's running actions in order of arrival, appended to `out`.
    void runningActionsOf(const Node* target, std::vector<const Action*>& out) const;
    size_t getNumberOfRunningActions() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    // Calls fn once `seconds` have passed on frames where the owner is in the running scene,
    // from the step after this one on, as a delay action on a child of the owner would. A
    // call is no action and no node: it is a record here, so making one does not allocate.
    // Node::callAfter is the way in; Node drops its calls when it is cleaned up or goes.
    void callAfter(Node* owner, float seconds, InlineFunction<void(), 64> fn);
    void dropCallsOf(const Node* owner);
    size_t getNumberOfPendingCalls(const Node* owner) const;

    void update(float dt);

private:
    // A target's actions in order of arrival; the first is kept inline, since most
    // targets run one action at a time. Removed slots hold null until the sweep.
    class ActionList {
    public:
        size_t size() const { return size_; }
        bool empty() const { return size_ == 0; }
        Action*& operator[](size_t i) { return i == 0 ? first_ : rest_[i - 1]; }
        Action* operator[](size_t i) const { return i == 0 ? first_ : rest_[i - 1]; }
        void push_back(Action* a);
        void removeNulls();
        void clear();

    private:
        Action* first_ = nullptr;
        // From the pool: a target that comes and goes takes the room another one left.
        std::vector<Action*, smallpool::Allocator<Action*>> rest_;
        size_t size_ = 0;
    };
    // Elements sit in one array in order of arrival and are found by index, so the step
    // walks memory in order; indices change only when dead elements are compacted away.
    struct Element {
        Node* target = nullptr;
        ActionList actions;
        size_t objects = 0;  // actions stepped as objects, not by the store
        bool paused = false;
        bool dirty = false;  // holds removed (null) slots
        bool dead = false;   // no actions left; waits to be compacted away
    };
    static constexpr size_t kNone = static_cast<size_t>(-1);
    // Index of the target's element, kNone if it has none.
    size_t find(const Node* target) const;
    void removeAt(size_t element, size_t i);
    void removeFinished(Action* action);
    void setPaused(Node* target, bool paused);
    void sweep();
    void compact();

    struct DelayedCall {
        Node* owner = nullptr;  // null once called or dropped
        double elapsed = 0;
        double delay = 0;
        InlineFunction<void(), 64> fn;
    };
    void stepCalls(size_t count, float dt);

    ActionStore store_;
    // In order of arrival, so calls due on one frame run in the order they were made.
    std::vector<DelayedCall> calls_;
    size_t spentCalls_ = 0;
    // Store actions that ended in this step, reused from frame to frame.
    std::vector<Action*> finished_;
    size_t objectActions_ = 0;
    std::vector<Element> elements_;
    // Its entries come from the pool, so a new target does not reach the heap.
    std::unordered_map<const Node*, size_t, std::hash<const Node*>, std::equal_to<const Node*>,
                       smallpool::Allocator<std::pair<const Node* const, size_t>>>
        index_;
    std::vector<size_t> dirtyElements_;
    // Actions removed during a step stay alive until the step is over.
    std::vector<Action*> doomed_;
    std::vector<Node*> released_;
    size_t deadElements_ = 0;
    bool updating_ = false;
    bool sweeping_ = false;
};

}  // namespace engine
