#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace engine {

ActionManager::ActionManager() {
    elements_.reserve(1024);
    index_.reserve(1024);
}

ActionManager::~ActionManager() {
    removeAllActions();
    for (Element* e : elements_) delete e;
    for (Element* e : freeElements_) delete e;
}

ActionManager::Element* ActionManager::find(const Node* target) const {
    auto it = index_.find(target);
    return it == index_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Element* e = find(target);
    if (!e) {
        if (freeElements_.empty()) {
            e = new Element();
        } else {
            e = freeElements_.back();
            freeElements_.pop_back();
        }
        e->target = target;
        e->paused = paused;
        e->dirty = false;
        e->dead = false;
        e->actions.clear();
        target->retain();
        elements_.push_back(e);
        index_[target] = e;
    }
    action->retain();
    e->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeAt(Element& e, size_t i) {
    Action* a = e.actions[i];
    if (!a) return;
    e.actions[i] = nullptr;
    if (!e.dirty) {
        e.dirty = true;
        dirtyElements_.push_back(&e);
    }
    // Stopped even when removed mid-step, so a sequence whose part removed the node
    // hands out no more time.
    a->stop();
    if (updating_) {
        doomed_.push_back(a);
    } else {
        a->release();
    }
}

void ActionManager::removeAllActions() {
    for (size_t ei = 0; ei < elements_.size(); ++ei) {
        Element* e = elements_[ei];
        for (size_t i = 0; i < e->actions.size(); ++i) removeAt(*e, i);
    }
    sweep();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* e = find(target);
    if (!e) return;
    for (size_t i = 0; i < e->actions.size(); ++i) removeAt(*e, i);
    sweep();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Element* e = find(action->getOriginalTarget());
    if (!e) return;
    for (size_t i = 0; i < e->actions.size(); ++i) {
        if (e->actions[i] == action) {
            removeAt(*e, i);
            break;
        }
    }
    sweep();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Element* e = find(target);
    if (!e) return;
    for (size_t i = 0; i < e->actions.size(); ++i) {
        if (e->actions[i] && e->actions[i]->getTag() == tag) {
            removeAt(*e, i);
            break;
        }
    }
    sweep();
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    Element* e = find(target);
    if (!e) return;
    for (size_t i = 0; i < e->actions.size(); ++i)
        if (e->actions[i] && e->actions[i]->getTag() == tag) removeAt(*e, i);
    sweep();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Element* e = find(target);
    if (!e) return nullptr;
    for (Action* a : e->actions)
        if (a && a->getTag() == tag) return a;
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Element* e = find(target);
    if (!e) return 0;
    return static_cast<size_t>(std::count_if(e->actions.begin(), e->actions.end(), [](Action* a) { return a; }));
}

size_t ActionManager::getNumberOfRunningActions() const {
    size_t n = 0;
    for (const Element* e : elements_)
        n += static_cast<size_t>(std::count_if(e->actions.begin(), e->actions.end(), [](Action* a) { return a; }));
    return n;
}

void ActionManager::pauseTarget(Node* target) {
    if (Element* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* e = find(target)) e->paused = false;
}

void ActionManager::update(float dt) {
    if (deadElements_ > 0) compact();
    updating_ = true;
    // Actions and targets added during the step land at the ends of the vectors and
    // wait for the next frame: the loops run to the sizes taken here.
    const size_t count = elements_.size();
    for (size_t ei = 0; ei < count; ++ei) {
        // Targets and actions are scattered on the heap: fetch a few targets ahead, one
        // level deeper each step, so that large scenes do not wait on every pointer.
        if (ei + 12 < count) __builtin_prefetch(elements_[ei + 12]);
        if (ei + 8 < count) __builtin_prefetch(elements_[ei + 8]->actions.data());
        if (ei + 4 < count) {
            const Element* ahead = elements_[ei + 4];
            __builtin_prefetch(ahead->target);
            if (!ahead->actions.empty()) __builtin_prefetch(ahead->actions[0]);
        }
        Element* e = elements_[ei];
        if (e->paused || e->dead) continue;
        const size_t n = e->actions.size();
        for (size_t i = 0; i < n; ++i) {
            Action* a = e->actions[i];
            if (!a) continue;
            a->step(dt);
            // A step may have removed its own action; it is then in doomed_, not freed.
            if (e->actions[i] == a && a->isDone()) removeAt(*e, i);
        }
    }
    updating_ = false;
    sweep();
}

void ActionManager::sweep() {
    if (updating_ || sweeping_) return;
    sweeping_ = true;
    // Releasing a target can destroy it and, through its children, mark more actions;
    // those are picked up by the next round instead of re-entering this loop.
    while (!dirtyElements_.empty() || !doomed_.empty()) {
        released_.clear();
        for (Element* e : dirtyElements_) {
            e->dirty = false;
            e->actions.erase(std::remove(e->actions.begin(), e->actions.end(), nullptr), e->actions.end());
            if (e->actions.empty() && !e->dead) {
                index_.erase(e->target);
                released_.push_back(e->target);
                e->target = nullptr;
                e->dead = true;
                ++deadElements_;
            }
        }
        dirtyElements_.clear();
        for (size_t i = 0; i < doomed_.size(); ++i) doomed_[i]->release();
        doomed_.clear();
        for (size_t i = 0; i < released_.size(); ++i) released_[i]->release();
    }
    if (deadElements_ * 2 > elements_.size()) compact();
    sweeping_ = false;
}

void ActionManager::compact() {
    size_t w = 0;
    for (Element* e : elements_) {
        if (e->dead) {
            freeElements_.push_back(e);
        } else {
            elements_[w++] = e;
        }
    }
    elements_.resize(w);
    deadElements_ = 0;
}

}  // namespace engine
