#pragma once
#include <unordered_map>
#include <cstddef>
#include <vector>

namespace engine {

class Action;
class Node;

// Runs every action of every node. Actions are kept per target in order of arrival;
// removals during a step only mark, and the sweep after the step frees them. Only
// marked targets are swept, and emptied ones are compacted away in batches, so
// removing many nodes one by one stays linear.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();

    void addAction(Action* action, Node* target, bool paused);
    void removeAllActions();
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    size_t getNumberOfRunningActions() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(float dt);

private:
    struct Element {
        Node* target = nullptr;
        std::vector<Action*> actions;
        bool paused = false;
        bool dirty = false;  // holds removed (null) slots
        bool dead = false;   // no actions left; waits to be compacted away
    };
    Element* find(const Node* target) const;
    void removeAt(Element& e, size_t i);
    void sweep();
    void compact();

    std::vector<Element*> elements_;
    std::unordered_map<const Node*, Element*> index_;
    std::vector<Element*> freeElements_;
    std::vector<Element*> dirtyElements_;
    // Actions removed during a step stay alive until the step is over.
    std::vector<Action*> doomed_;
    std::vector<Node*> released_;
    size_t deadElements_ = 0;
    bool updating_ = false;
    bool sweeping_ = false;
};

}  // namespace engine
