#include "engine/director/SceneTeardown.h"

#include <array>
#include <cstdint>

#include "engine/actions/ActionManager.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Node.h"
#include "engine/scheduler/Scheduler.h"

namespace engine {

namespace {

// Sorts addresses a byte at a time from the lowest, with one counting pass for each byte that
// differs among them (two to four for a tree's nodes): a tree of thousands of nodes sorts in a
// fraction of a comparison sort's time. `room` keeps its capacity for the next tree.
void sortAddresses(std::vector<const void*>& addresses, std::vector<const void*>& room) {
    if (addresses.size() < 2) return;
    const auto bits = [](const void* p) { return reinterpret_cast<uintptr_t>(p); };
    uintptr_t differing = 0;
    for (const void* p : addresses) differing |= bits(p) ^ bits(addresses[0]);
    room.resize(addresses.size());
    for (unsigned shift = 0; shift < sizeof(uintptr_t) * 8; shift += 8) {
        if (((differing >> shift) & 0xff) == 0) continue;
        std::array<size_t, 257> starts{};
        for (const void* p : addresses) ++starts[((bits(p) >> shift) & 0xff) + 1];
        for (size_t i = 1; i < starts.size(); ++i) starts[i] += starts[i - 1];
        for (const void* p : addresses) room[starts[(bits(p) >> shift) & 0xff]++] = p;
        addresses.swap(room);
    }
}

}  // namespace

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
    sortAddresses(sorted_, room_);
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
