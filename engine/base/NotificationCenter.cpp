#include "engine/base/NotificationCenter.h"

#include <algorithm>

#include "engine/base/Engine.h"

namespace engine {

namespace {
NotificationCenter* s_instance = nullptr;
}

NotificationCenter* NotificationCenter::getInstance() {
    return engineInstance(s_instance, [] { return new NotificationCenter(); }, &NotificationCenter::destroyInstance);
}

void NotificationCenter::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

NotificationCenter::~NotificationCenter() {
    for (auto& o : observers_) o->removed = true;
}

void NotificationCenter::addObserver(void* target, const std::string& name, std::function<void()> callback) {
    if (!callback) return;
    observers_.push_back(std::make_shared<Observer>(Observer{target, name, std::move(callback)}));
}

template <class Pred>
void NotificationCenter::removeIf(Pred pred) {
    auto split = std::stable_partition(observers_.begin(), observers_.end(),
                                       [&](const std::shared_ptr<Observer>& o) { return !pred(*o); });
    for (auto it = split; it != observers_.end(); ++it) (*it)->removed = true;
    observers_.erase(split, observers_.end());
}

void NotificationCenter::removeObserver(void* target, const std::string& name) {
    removeIf([&](const Observer& o) { return o.target == target && o.name == name; });
}

void NotificationCenter::removeAllObservers(void* target) {
    removeIf([&](const Observer& o) { return o.target == target; });
}

void NotificationCenter::postNotification(std::string_view name) {
    // Work on a snapshot: callbacks may change the list, or even destroy the centre. The
    // snapshots of nested posts share one stack outside the centre, so a post takes no memory.
    static std::vector<std::shared_ptr<Observer>> snapshots = [] {
        std::vector<std::shared_ptr<Observer>> room;
        // Room for a busy notice's observers, so even the first such post takes none.
        room.reserve(256);
        return room;
    }();
    const size_t first = snapshots.size();
    for (const auto& o : observers_)
        if (o->name == name) snapshots.push_back(o);
    const size_t end = snapshots.size();
    for (size_t i = first; i < end; ++i) {
        // By pointer: a nested post may move the stack, which still keeps the observer alive.
        Observer* o = snapshots[i].get();
        if (!o->removed) o->callback();
    }
    snapshots.resize(first);
}

}  // namespace engine
