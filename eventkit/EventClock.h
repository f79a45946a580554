#pragma once
#include "core/names/Names.h"

namespace peaks::eventkit {

// An event's end time on the game clock, read once from its double key and cached, and the
// seconds left of its window. Kept in the event's engine-reset state.
class EventClock {
public:
    EventClock(StoredKey endKey, int window) : key_(std::move(endKey)), window_(window) {}

    // A stored value outside the clock's range reads as 0 (not running).
    int endTime();
    // The cache only: the calendar writes the key when it starts a run.
    void setEndTime(int end);
    // The cache and the key, for an event that starts its own runs.
    void storeEndTime(int end);
    // Seconds left while 0 < end - now <= window, else -1.
    int timeLeft();
    bool isRunning() { return timeLeft() > 0; }
    int window() const { return window_; }

private:
    StoredKey key_;
    int window_;
    int end_ = 0;
    bool read_ = false;
};

// Seconds left of a window ending at end: 0 < end - now <= window, else -1.
int timeLeftOf(int end, int window);

// The auto-show rule by show time: more than `pause` seconds since the last show.
bool shownLongAgo(int shownAt, int pause);

}  // namespace peaks::eventkit
