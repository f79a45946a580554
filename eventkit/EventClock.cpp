/*
 * Reads an event's end time from the user defaults on first use, keeps it in memory, and works out
 * the seconds left on the game clock. After that first read or a set, the stored key is not read
 * again.
 */
#include "eventkit/EventClock.h"

#include "core/GameClock.h"
#include "engine/storage/UserDefault.h"

namespace peaks::eventkit {

int EventClock::endTime() {
    if (!read_) {
        const double end = engine::UserDefault::getInstance()->getDoubleForKey(key_.str().c_str(), 0.0);
        // The range is tested before the cast, as converting an out-of-range double to int is
        // undefined; NaN fails the test and also gives 0.
        end_ = end > -2147483648.0 && end < 2147483647.0 ? static_cast<int>(end) : 0;
        read_ = true;
    }
    return end_;
}

void EventClock::setEndTime(int end) {
    end_ = end;
    read_ = true;
}

void EventClock::storeEndTime(int end) {
    setEndTime(end);
    engine::UserDefault::getInstance()->setDoubleForKey(key_.str().c_str(), static_cast<double>(end));
}

int EventClock::timeLeft() { return timeLeftOf(endTime(), window_); }

int timeLeftOf(int end, int window) {
    // 64-bit: a damaged end time cannot overflow the difference.
    const long long left = static_cast<long long>(end) - getNowSecs();
    // With end 1000 and window 300, now 800 gives 200; now 600 leaves 400, more than the window,
    // and gives -1.
    return left > 0 && left <= window ? static_cast<int>(left) : -1;
}

bool shownLongAgo(int shownAt, int pause) {
    const long long since = static_cast<long long>(getNowSecs()) - shownAt;
    return since > pause;
}

}  // namespace peaks::eventkit
