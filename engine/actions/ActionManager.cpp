#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace engine {

void ActionManager::ActionList::push_back(Action* a) {
    if (size_ == 0) {
        first_ = a;
    } else {
        rest_.push_back(a);
    }
    ++size_;
}

void ActionManager::ActionList::removeNulls() {
    rest_.erase(std::remove(rest_.begin(), rest_.end(), nullptr), rest_.end());
    if (!first_ && !rest_.empty()) {
        first_ = rest_.front();
        rest_.erase(rest_.begin());
    }
    size_ = first_ ? rest_.size() + 1 : 0;
}

void ActionManager::ActionList::clear() {
    first_ = nullptr;
    rest_.clear();
    size_ = 0;
}

ActionManager::ActionManager() {
    elements_.reserve(1024);
    index_.reserve(1024);
    // Room for the actions that end or go in one frame, so such frames do not allocate.
    finished_.reserve(256);
    dirtyElements_.reserve(256);
    doomed_.reserve(256);
    released_.reserve(256);
    calls_.reserve(256);
}

ActionManager::~ActionManager() { removeAllActions(); }

size_t ActionManager::find(const Node* target) const {
    auto it = index_.find(target);
    return it == index_.end() ? kNone : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    size_t ei = find(target);
    if (ei == kNone) {
        ei = elements_.size();
        Element& e = elements_.emplace_back();
        e.target = target;
        e.paused = paused;
        target->retain();
        index_[target] = ei;
    }
    action->retain();
    Element& e = elements_[ei];
    e.actions.push_back(action);
    action->startWithTarget(target);
    // An action already running from the store elsewhere is stepped as an object here.
    if (action->flatSlot_ >= 0 || !store_.tryAdd(action, target, e.paused)) {
        ++e.objects;
        ++objectActions_;
    }
}

void ActionManager::removeAt(size_t ei, size_t i) {
    Element& e = elements_[ei];
    Action* a = e.actions[i];
    if (!a) return;
    e.actions[i] = nullptr;
    if (a->flatSlot_ >= 0) {
        store_.remove(a);
    } else {
        --e.objects;
        --objectActions_;
    }
    if (!e.dirty) {
        e.dirty = true;
        dirtyElements_.push_back(ei);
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
    calls_.clear();
    spentCalls_ = 0;
    for (size_t ei = 0; ei < elements_.size(); ++ei)
        for (size_t i = 0; i < elements_[ei].actions.size(); ++i) removeAt(ei, i);
    sweep();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    size_t ei = find(target);
    if (ei == kNone) return;
    for (size_t i = 0; i < elements_[ei].actions.size(); ++i) removeAt(ei, i);
    sweep();
}

void ActionManager::removeAllFromTargets(const std::vector<const void*>& sortedTargets) {
    auto listed = [&sortedTargets](const Node* t) {
        return t && std::binary_search(sortedTargets.begin(), sortedTargets.end(), static_cast<const void*>(t));
    };
    for (size_t i = 0; i < calls_.size(); ++i) {
        if (!listed(calls_[i].owner)) continue;
        calls_[i].owner = nullptr;
        ++spentCalls_;
        InlineFunction<void(), 64> dropped = std::move(calls_[i].fn);
    }
    for (size_t ei = 0; ei < elements_.size(); ++ei) {
        if (elements_[ei].dead || !listed(elements_[ei].target)) continue;
        for (size_t i = 0; i < elements_[ei].actions.size(); ++i) removeAt(ei, i);
    }
    sweep();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    size_t ei = find(action->getOriginalTarget());
    if (ei == kNone) return;
    for (size_t i = 0; i < elements_[ei].actions.size(); ++i) {
        if (elements_[ei].actions[i] == action) {
            removeAt(ei, i);
            break;
        }
    }
    sweep();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    size_t ei = find(target);
    if (ei == kNone) return;
    for (size_t i = 0; i < elements_[ei].actions.size(); ++i) {
        Action* a = elements_[ei].actions[i];
        if (a && a->getTag() == tag) {
            removeAt(ei, i);
            break;
        }
    }
    sweep();
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    size_t ei = find(target);
    if (ei == kNone) return;
    for (size_t i = 0; i < elements_[ei].actions.size(); ++i) {
        Action* a = elements_[ei].actions[i];
        if (a && a->getTag() == tag) removeAt(ei, i);
    }
    sweep();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    size_t ei = find(target);
    if (ei == kNone) return nullptr;
    const ActionList& actions = elements_[ei].actions;
    for (size_t i = 0; i < actions.size(); ++i)
        if (actions[i] && actions[i]->getTag() == tag) return actions[i];
    return nullptr;
}

namespace {
template <class List>
size_t countRunning(const List& actions) {
    size_t n = 0;
    for (size_t i = 0; i < actions.size(); ++i)
        if (actions[i]) ++n;
    return n;
}
}  // namespace

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    size_t ei = find(target);
    return ei == kNone ? 0 : countRunning(elements_[ei].actions);
}

void ActionManager::runningActionsOf(const Node* target, std::vector<const Action*>& out) const {
    const size_t ei = find(target);
    if (ei == kNone) return;
    const ActionList& actions = elements_[ei].actions;
    for (size_t i = 0; i < actions.size(); ++i)
        if (actions[i]) out.push_back(actions[i]);
}

size_t ActionManager::getNumberOfRunningActions() const {
    size_t n = 0;
    for (const Element& e : elements_) n += countRunning(e.actions);
    return n;
}

void ActionManager::setPaused(Node* target, bool paused) {
    size_t ei = find(target);
    if (ei == kNone) return;
    Element& e = elements_[ei];
    e.paused = paused;
    for (size_t i = 0; i < e.actions.size(); ++i)
        if (e.actions[i] && e.actions[i]->flatSlot_ >= 0) store_.setPaused(e.actions[i], paused);
}

void ActionManager::pauseTarget(Node* target) { setPaused(target, true); }

void ActionManager::resumeTarget(Node* target) { setPaused(target, false); }

void ActionManager::removeFinished(Action* action) {
    if (action->flatSlot_ < 0) return;
    size_t ei = find(action->getOriginalTarget());
    if (ei == kNone) return;
    for (size_t i = 0; i < elements_[ei].actions.size(); ++i) {
        if (elements_[ei].actions[i] == action) {
            removeAt(ei, i);
            return;
        }
    }
}

void ActionManager::callAfter(Node* owner, float seconds, InlineFunction<void(), 64> fn) {
    if (!owner || !fn) return;
    // The float a delay action keeps, for the same frame of the call.
    calls_.push_back({owner, 0, static_cast<double>(seconds < 0 ? 0.0f : seconds), std::move(fn)});
}

void ActionManager::dropCallsOf(const Node* owner) {
    // By index: dropping a callback ends its captures, which may make or drop other calls.
    for (size_t i = 0; i < calls_.size(); ++i) {
        if (calls_[i].owner != owner) continue;
        calls_[i].owner = nullptr;
        ++spentCalls_;
        InlineFunction<void(), 64> dropped = std::move(calls_[i].fn);
    }
}

size_t ActionManager::getNumberOfPendingCalls(const Node* owner) const {
    size_t n = 0;
    for (const DelayedCall& c : calls_)
        if (c.owner == owner) ++n;
    return n;
}

// The calls made before this step, in order; a call's own callback may make or drop more.
void ActionManager::stepCalls(size_t count, float dt) {
    for (size_t i = 0; i < count && i < calls_.size(); ++i) {
        DelayedCall& c = calls_[i];
        if (!c.owner || !c.owner->isRunning()) continue;
        c.elapsed += dt;
        if (c.elapsed + FiniteTimeAction::kFrameEpsilon < c.delay) continue;
        c.owner = nullptr;
        ++spentCalls_;
        InlineFunction<void(), 64> fn = std::move(c.fn);
        fn();
    }
}

void ActionManager::update(float dt) {
    // Compacting moves elements, so it waits for here, where no removal is under way.
    if (deadElements_ * 2 > elements_.size()) compact();
    if (spentCalls_ * 2 > calls_.size()) {
        calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](const DelayedCall& c) { return !c.owner; }),
                     calls_.end());
        spentCalls_ = 0;
    }
    const size_t calls = calls_.size();
    updating_ = true;
    finished_.clear();
    store_.step(dt, finished_);
    for (Action* a : finished_) removeFinished(a);
    // Actions and targets added during the step land at the ends of the arrays and
    // wait for the next frame: the loops run to the sizes taken here. A step may add
    // targets and so move the elements: they are looked up by index after each step.
    const size_t count = objectActions_ > 0 ? elements_.size() : 0;
    for (size_t ei = 0; ei < count; ++ei) {
        // Targets and actions are scattered on the heap: fetch them a few elements ahead.
        if (ei + 4 < count) {
            const Element& ahead = elements_[ei + 4];
            __builtin_prefetch(ahead.target);
            __builtin_prefetch(ahead.actions[0]);
        }
        if (elements_[ei].paused || elements_[ei].dead || elements_[ei].objects == 0) continue;
        const size_t n = elements_[ei].actions.size();
        for (size_t i = 0; i < n; ++i) {
            Action* a = elements_[ei].actions[i];
            if (!a || a->flatSlot_ >= 0) continue;
            a->step(dt);
            // A step may have removed its own action; it is then in doomed_, not freed.
            if (elements_[ei].actions[i] == a && a->isDone()) removeAt(ei, i);
        }
    }
    if (calls > 0) stepCalls(calls, dt);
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
        for (size_t ei : dirtyElements_) {
            Element& e = elements_[ei];
            e.dirty = false;
            e.actions.removeNulls();
            if (e.actions.empty() && !e.dead) {
                index_.erase(e.target);
                released_.push_back(e.target);
                e.target = nullptr;
                e.dead = true;
                ++deadElements_;
            }
        }
        dirtyElements_.clear();
        for (size_t i = 0; i < doomed_.size(); ++i) doomed_[i]->release();
        doomed_.clear();
        for (size_t i = 0; i < released_.size(); ++i) released_[i]->release();
    }
    sweeping_ = false;
}

void ActionManager::compact() {
    size_t w = 0;
    for (size_t r = 0; r < elements_.size(); ++r) {
        if (elements_[r].dead) continue;
        if (w != r) {
            elements_[w] = std::move(elements_[r]);
            index_[elements_[w].target] = w;
        }
        ++w;
    }
    elements_.resize(w);
    deadElements_ = 0;
}

}  // namespace engine
