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
    sweep();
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
        e->removed = false;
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
    a->release();
    dirty_ = true;
}

void ActionManager::removeAllActions() {
    for (Element* e : elements_) {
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
    for (Element* e : elements_) n += getNumberOfRunningActionsInTarget(e->target);
    return n;
}

void ActionManager::pauseTarget(Node* target) {
    if (Element* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* e = find(target)) e->paused = false;
}

void ActionManager::update(float dt) {
    updating_ = true;
    // Actions added during the step land at the end of a vector; the loops re-read sizes,
    // and elements_ has room reserved, so new targets wait for the next frame by count.
    const size_t count = elements_.size();
    for (size_t ei = 0; ei < count && ei < elements_.size(); ++ei) {
        Element* e = elements_[ei];
        if (e->paused) continue;
        const size_t n = e->actions.size();
        for (size_t i = 0; i < n; ++i) {
            Action* a = e->actions[i];
            if (!a) continue;
            a->retain();  // a step may remove its own action
            a->step(dt);
            if (e->actions[i] == a && a->isDone()) {
                a->stop();
                removeAt(*e, i);
            }
            a->release();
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
    while (dirty_) {
        dirty_ = false;
        released_.clear();
        size_t w = 0;
        for (size_t r = 0; r < elements_.size(); ++r) {
            Element* e = elements_[r];
            e->actions.erase(std::remove(e->actions.begin(), e->actions.end(), nullptr), e->actions.end());
            if (e->actions.empty()) {
                index_.erase(e->target);
                released_.push_back(e->target);
                e->target = nullptr;
                freeElements_.push_back(e);
            } else {
                elements_[w++] = e;
            }
        }
        elements_.resize(w);
        for (size_t i = 0; i < released_.size(); ++i) released_[i]->release();
    }
    sweeping_ = false;
}

}  // namespace engine
