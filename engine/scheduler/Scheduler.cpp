/*
 * Runs per-frame callbacks, interval timers and queued functions, all driven by update. Each
 * update runs the queued functions, then the frame callbacks in priority order, then the timers
 * that are due. While callbacks and timers run, the two main lists keep their length: new entries
 * wait in the pending lists and unscheduled ones are only marked as removed. Once both loops are
 * done, update merges the pending entries and sweep erases the marked ones. Paused targets are
 * also kept in a sorted list of their own, so that entries scheduled later start paused too.
 */
#include "engine/scheduler/Scheduler.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {
// Frame times are summed in double; this absorbs the rounding of 1/60 steps.
constexpr double kEpsilon = 1e-6;

// In priority order, equal priorities in the order they came: what std::stable_sort gives, without
// the buffer it takes from the heap. The list is nearly always in order already: one pass.
template <class Entries>
void sortByPriority(Entries& list) {
    for (size_t i = 1; i < list.size(); ++i) {
        // Strictly less, so equal priorities never pass each other: for 0, 5, 0 the last entry
        // moves ahead of the 5 and stops behind the first 0.
        if (!(list[i].priority < list[i - 1].priority)) continue;
        auto moved = std::move(list[i]);
        size_t j = i;
        for (; j > 0 && moved.priority < list[j - 1].priority; --j) list[j] = std::move(list[j - 1]);
        list[j] = std::move(moved);
    }
}
}  // namespace

Scheduler::Scheduler() {
    updates_.reserve(64);
    pendingUpdates_.reserve(64);
    timers_.reserve(256);
    pendingTimers_.reserve(64);
    pausedTargets_.reserve(256);
}

Scheduler::~Scheduler() {
    // A callback may hold the last reference to a node, which unschedules itself here as it
    // goes: empty the lists before the callbacks are let go.
    auto updates = std::move(updates_), pendingUpdates = std::move(pendingUpdates_);
    // These locals die at the end of the destructor body, while the members still exist, so a node
    // that unschedules itself then finds valid, empty lists.
    auto timers = std::move(timers_), pendingTimers = std::move(pendingTimers_);
    auto functions = std::move(functions_);
    auto running = std::move(running_);
}

void Scheduler::scheduleUpdate(void* target, int priority, SchedulerFunc fn, bool paused) {
    for (auto* list : {&updates_, &pendingUpdates_}) {
        for (auto& e : *list) {
            // A target has one live entry at most. Scheduling again replaces its priority and
            // callback but leaves its paused state alone. Entries marked as removed do not count,
            // so a target unscheduled earlier in the same update gets a new entry.
            if (e.target == target && !e.removed) {
                e.priority = priority;
                e.fn = std::move(fn);
                return;
            }
        }
    }
    UpdateEntry e{target, priority, order_++, std::move(fn), paused || isTargetPaused(target), false};
    // An append during update could move the vector's storage under the callback being run.
    if (updating_) {
        pendingUpdates_.push_back(std::move(e));
    } else {
        updates_.push_back(std::move(e));
        sortByPriority(updates_);
    }
}

void Scheduler::unscheduleUpdate(void* target) {
    for (auto* list : {&updates_, &pendingUpdates_})
        for (auto& e : *list)
            if (e.target == target) e.removed = true;
    // Set even if nothing matched; that costs one extra pass in the next sweep.
    dirty_ = true;
}

void Scheduler::schedule(SchedulerFunc fn, void* target, float interval, unsigned repeat, float delay,
                         bool paused, const std::string& key) {
    for (auto* list : {&timers_, &pendingTimers_}) {
        for (auto& t : *list) {
            // For a live key only the interval changes: the old callback, the elapsed time and the
            // repeat count stay, and the new fn is dropped.
            if (t.target == target && t.key == key && !t.removed) {
                t.interval = interval;
                return;
            }
        }
    }
    Timer t{target, key, std::move(fn), interval, delay, 0.0, repeat, 0, delay > 0.0f,
            paused || isTargetPaused(target), false};
    if (updating_)
        pendingTimers_.push_back(std::move(t));
    else
        timers_.push_back(std::move(t));
}

void Scheduler::unschedule(const std::string& key, void* target) {
    for (auto* list : {&timers_, &pendingTimers_})
        for (auto& t : *list)
            if (t.target == target && t.key == key) t.removed = true;
    dirty_ = true;
}

void Scheduler::unscheduleAllForTarget(void* target) {
    for (auto* list : {&timers_, &pendingTimers_})
        for (auto& t : *list)
            if (t.target == target) t.removed = true;
    // Also sets dirty_, which the timers marked above need in order to be swept.
    unscheduleUpdate(target);
    forgetPaused(target);
}

// The targets must be in ascending address order, since they are looked up by binary search. Each
// list is walked once, however many targets there are.
void Scheduler::unscheduleAllForTargets(const std::vector<const void*>& sortedTargets) {
    if (sortedTargets.empty()) return;
    auto listed = [&sortedTargets](const void* t) {
        return std::binary_search(sortedTargets.begin(), sortedTargets.end(), t);
    };
    for (auto* list : {&timers_, &pendingTimers_})
        for (auto& t : *list)
            if (listed(t.target)) t.removed = true;
    for (auto* list : {&updates_, &pendingUpdates_})
        for (auto& e : *list)
            if (listed(e.target)) e.removed = true;
    // Can be erased at once, even during update, as the loops there do not walk this list. The
    // rest stays sorted.
    std::erase_if(pausedTargets_, listed);
    dirty_ = true;
    // Outside update this frees the callbacks now; during update it returns at once and the sweep
    // at the end of update does it.
    sweep();
}

// Functions already queued for the next update are not dropped.
void Scheduler::unscheduleAll() {
    for (auto* list : {&timers_, &pendingTimers_})
        for (auto& t : *list) t.removed = true;
    for (auto* list : {&updates_, &pendingUpdates_})
        for (auto& e : *list) e.removed = true;
    pausedTargets_.clear();
    dirty_ = true;
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    for (auto* list : {&timers_, &pendingTimers_})
        for (auto& t : *list)
            if (t.target == target && t.key == key && !t.removed) return true;
    return false;
}

void Scheduler::forgetPaused(void* target) {
    auto it = std::lower_bound(pausedTargets_.begin(), pausedTargets_.end(), target);
    if (it != pausedTargets_.end() && *it == target) pausedTargets_.erase(it);
}

void Scheduler::pauseTarget(void* target) {
    auto it = std::lower_bound(pausedTargets_.begin(), pausedTargets_.end(), target);
    // Inserting at the lower bound keeps the list sorted and free of duplicates, which the binary
    // searches rely on.
    if (it == pausedTargets_.end() || *it != target) pausedTargets_.insert(it, target);
    for (auto* list : {&timers_, &pendingTimers_})
        for (auto& t : *list)
            if (t.target == target) t.paused = true;
    for (auto* list : {&updates_, &pendingUpdates_})
        for (auto& e : *list)
            if (e.target == target) e.paused = true;
}

// Also starts entries that were scheduled with paused set, whether or not the target was in the
// paused list.
void Scheduler::resumeTarget(void* target) {
    forgetPaused(target);
    for (auto* list : {&timers_, &pendingTimers_})
        for (auto& t : *list)
            if (t.target == target) t.paused = false;
    for (auto* list : {&updates_, &pendingUpdates_})
        for (auto& e : *list)
            if (e.target == target) e.paused = false;
}

bool Scheduler::isTargetPaused(void* target) const {
    return std::binary_search(pausedTargets_.begin(), pausedTargets_.end(), target);
}

void Scheduler::performFunctionInCocosThread(std::function<void()> fn) { functions_.push_back(std::move(fn)); }

void Scheduler::update(float dtIn) {
    double dt = static_cast<double>(dtIn) * timeScale_;
    if (!functions_.empty()) {
        // A function may queue more for the next update; both lists keep their room.
        running_.swap(functions_);
        // Runs before updating_ is set, so whatever a function schedules goes straight into the
        // main lists and is already part of this update.
        for (auto& f : running_) f();
        running_.clear();
    }
    updating_ = true;
    // Index loops: callbacks may append to the pending lists but never to these vectors.
    for (size_t i = 0; i < updates_.size(); ++i) {
        UpdateEntry& e = updates_[i];
        // The marks are read when an entry's turn comes, so one that an earlier callback
        // unscheduled or paused is skipped in this same pass.
        if (!e.removed && !e.paused) e.fn(static_cast<float>(dt));
    }
    for (size_t i = 0; i < timers_.size(); ++i) {
        if (timers_[i].removed || timers_[i].paused) continue;
        timers_[i].elapsed += dt;
        // Catches up after a long frame: with interval 0.25 and 0.6 elapsed the callback runs
        // twice and 0.1 is carried over.
        for (;;) {
            Timer& t = timers_[i];
            // The callback may have unscheduled this timer in the previous round.
            if (t.removed) break;
            // The delay comes on top of the first interval: delay 2 and interval 0.5 give calls at
            // 2.5, 3.0, 3.5 and so on.
            double due = t.useDelay ? t.delay + t.interval : t.interval;
            if (t.elapsed + kEpsilon < due) break;
            t.elapsed -= due;
            t.useDelay = false;
            ++t.timesExecuted;
            // repeat counts the calls after the first: 0 gives one call, 2 gives three.
            bool last = t.repeat != REPEAT_FOREVER && t.timesExecuted > t.repeat;
            if (last) {
                // Marked before the call, so a callback that schedules its own key again gets a
                // new timer instead of changing the interval of this finished one.
                t.removed = true;
                dirty_ = true;
            }
            float arg = static_cast<float>(t.interval > 0 ? t.interval : dt);
            // Entries are only marked during update, so the callback may unschedule itself safely.
            t.fn(arg);
            // With interval 0 the due time is 0 and the loop would not end, so such a timer runs
            // once per update and carries no time over.
            if (timers_[i].interval <= 0) {
                timers_[i].elapsed = 0;
                break;
            }
        }
    }
    updating_ = false;
    if (!pendingUpdates_.empty()) {
        // Merged after both loops, so an entry added by a callback first runs in the next update,
        // and a timer counts no time from this one. Entries unscheduled while pending come along
        // marked and go in the sweep.
        for (auto& e : pendingUpdates_) updates_.push_back(std::move(e));
        pendingUpdates_.clear();
        sortByPriority(updates_);
    }
    if (!pendingTimers_.empty()) {
        for (auto& t : pendingTimers_) timers_.push_back(std::move(t));
        pendingTimers_.clear();
    }
    sweep();
}

void Scheduler::sweep() {
    // Erasing during update would shift entries under the running loops and could destroy the
    // callback being called.
    if (!dirty_ || updating_) return;
    updates_.erase(std::remove_if(updates_.begin(), updates_.end(), [](const UpdateEntry& e) { return e.removed; }),
                   updates_.end());
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const Timer& t) { return t.removed; }),
                  timers_.end());
    dirty_ = false;
}

}  // namespace engine
