#include "engine/director/SceneTeardown.h"

#include <algorithm>

#include "engine/actions/ActionManager.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Node.h"
#include "engine/scheduler/Scheduler.h"

namespace engine {

void SceneTeardown::leave(Node* root) {
    nodes_.clear();
    if (!root) return;
    nodes_.push_back(root);
    for (size_t i = 0; i < nodes_.size(); ++i)
        for (Node* c : nodes_[i]->getChildren()) nodes_.push_back(c);
    for (Node* n : nodes_) {
        n->retain();
        n->ownersDropped_ = true;
    }
    root->onExitTransitionDidStart();
    root->onExit();
    // A node its owner took out of the tree while it left, without cleaning it up, is kept
    // as such a node always was: paused, its callbacks, actions and listeners waiting for it.
    sorted_.clear();
    for (Node* n : nodes_) {
        const Node* top = n;
        while (top->getParent() != nullptr) top = top->getParent();
        if (top == root) {
            sorted_.push_back(n);
            continue;
        }
        n->ownersDropped_ = false;
        n->pause();
    }
    root->cleanup();
    std::sort(sorted_.begin(), sorted_.end());
    scheduler_.unscheduleAllForTargets(sorted_);
    actions_.removeAllFromTargets(sorted_);
    events_.removeEventListenersForTargets(sorted_);
}

void SceneTeardown::release() {
    // Breadth first, so a node's parent has ended or stayed by its turn: a count above one then
    // means someone else keeps the node, and it may be given callbacks again.
    for (Node* n : nodes_) {
        if (n->getReferenceCount() > 1) n->ownersDropped_ = false;
        n->release();
    }
    nodes_.clear();
    sorted_.clear();
}

}  // namespace engine
