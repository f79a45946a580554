#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

using SchedulerFunc = std::function<void(float)>;

// Per-frame updates (ordered by priority, then by order of scheduling) and interval
// callbacks keyed by (target, key). Entries added or removed during update() take effect
// safely: a removed entry is not called again, an added one starts on the next frame.
class Scheduler {
public:
    static constexpr unsigned REPEAT_FOREVER = 0xfffffffe;

    Scheduler();
    ~Scheduler();

    void update(float dt);

    void scheduleUpdate(void* target, int priority, SchedulerFunc fn, bool paused = false);
    void unscheduleUpdate(void* target);

    // Calls fn every interval seconds (0 = every frame), repeat+1 times in all (REPEAT_FOREVER
    // for no end), the first after delay+interval. Scheduling an existing key again only
    // changes its interval.
    void schedule(SchedulerFunc fn, void* target, float interval, unsigned repeat, float delay,
                  bool paused, const std::string& key);
    void schedule(SchedulerFunc fn, void* target, float interval, bool paused, const std::string& key) {
        schedule(std::move(fn), target, interval, REPEAT_FOREVER, 0.0f, paused, key);
    }
    void unschedule(const std::string& key, void* target);
    void unscheduleAllForTarget(void* target);
    // The same for many targets at once (sorted by address), in one pass over the lists.
    void unscheduleAllForTargets(const std::vector<const void*>& sortedTargets);
    void unscheduleAll();
    bool isScheduled(const std::string& key, const void* target) const;

    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(void* target) const;

    // Runs fn at the start of the next update, on the engine thread.
    void performFunctionInCocosThread(std::function<void()> fn);

    void setTimeScale(float s) { timeScale_ = s; }
    float getTimeScale() const { return timeScale_; }

private:
    struct UpdateEntry {
        void* target;
        int priority;
        unsigned long long order;
        SchedulerFunc fn;
        bool paused;
        bool removed;
    };
    struct Timer {
        void* target;
        std::string key;
        SchedulerFunc fn;
        double interval;
        double delay;
        double elapsed;
        unsigned repeat;
        unsigned timesExecuted;
        bool useDelay;
        bool paused;
        bool removed;
    };
    void sweep();
    void forgetPaused(void* target);

    std::vector<UpdateEntry> updates_;
    std::vector<UpdateEntry> pendingUpdates_;
    std::vector<Timer> timers_;
    std::vector<Timer> pendingTimers_;
    std::vector<std::function<void()>> functions_;
    // The batch of functions_ being run; kept so its room is reused.
    std::vector<std::function<void()>> running_;
    // Sorted, so a lookup bisects; a vector keeps its room, where a node-based set allocates on
    // every pause (every node that leaves the scene pauses).
    std::vector<void*> pausedTargets_;
    bool updating_ = false;
    bool dirty_ = false;
    unsigned long long order_ = 0;
    float timeScale_ = 1.0f;
};

}  // namespace engine
