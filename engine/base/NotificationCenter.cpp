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

void NotificationCenter::postNotification(const std::string& name) {
    // Work on a snapshot: callbacks may change the list, or even destroy the centre.
    std::vector<std::shared_ptr<Observer>> receivers;
    for (const auto& o : observers_)
        if (o->name == name) receivers.push_back(o);
    for (const auto& o : receivers)
        if (!o->removed) o->callback();
}

}  // namespace engine
