#pragma once
#include <vector>

namespace engine {

class ActionManager;
class EventDispatcher;
class Node;
class Scheduler;

// Takes a leaving scene's tree apart with one pass per owner: its nodes still get their exit and
// cleanup calls, but their callbacks, actions, delayed calls and listeners are dropped by the
// scheduler, the action manager and the event dispatcher in one sweep each, not node by node
// (each of which searched the owner's whole list). Its lists keep their room for the next scene.
class SceneTeardown {
public:
    SceneTeardown(Scheduler& scheduler, ActionManager& actions, EventDispatcher& events)
        : scheduler_(scheduler), actions_(actions), events_(events) {}

    // Exits and cleans up the tree under root, holding each of its nodes meanwhile.
    void leave(Node* root);
    // Lets the held nodes go, parents before children: the ones nobody else holds end without
    // asking the owners again; the others are ordinary nodes again.
    void release();

private:
    Scheduler& scheduler_;
    ActionManager& actions_;
    EventDispatcher& events_;
    std::vector<Node*> nodes_;       // the tree, parents before children
    std::vector<const void*> sorted_;  // the same, by address, for the owners' lookups
    std::vector<const void*> room_;    // the sort's second array
};

}  // namespace engine
