#pragma once
#include <unordered_map>
#include <cstddef>
#include <vector>

namespace engine {

class Action;
class Node;

// Runs every action of every node. Actions are kept per target in order of arrival;
// removals during a step only mark, and the sweep after the step frees them.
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
        bool removed = false;
    };
    Element* find(const Node* target) const;
    void removeAt(Element& e, size_t i);
    void sweep();

    std::vector<Element*> elements_;
    std::unordered_map<const Node*, Element*> index_;
    std::vector<Element*> freeElements_;
    std::vector<Node*> released_;
    bool updating_ = false;
    bool sweeping_ = false;
    bool dirty_ = false;
};

}  // namespace engine
