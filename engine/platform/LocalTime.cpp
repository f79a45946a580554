#include "engine/platform/LocalTime.h"

#include <cmath>
#include <mutex>

#include "engine/base/Engine.h"

namespace engine {

namespace {

// Kept in whole microseconds so a fixed clock never drifts through float rounding.
struct ClockState {
    std::mutex mutex;
    bool fixed = false;
    int64_t fixedMicros = 0;
    int64_t shiftMicros = 0;  // advance() on the system clock moves it by this much
    bool resetHooked = false;
};

ClockState& state() {
    static ClockState s;
    return s;
}

int64_t systemMicros() {
    auto ts = timespec{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

int64_t nowMicrosLocked(const ClockState& s) { return s.fixed ? s.fixedMicros : systemMicros() + s.shiftMicros; }

int64_t toMicros(double seconds) { return static_cast<int64_t>(std::llround(seconds * 1e6)); }

// A changed clock must not leak into the next test: an engine reset returns to the system clock.
void hookResetLocked(ClockState& s) {
    if (s.resetHooked) return;
    s.resetHooked = true;
    onEngineReset([] { LocalTime::useSystemClock(); });
}

void fixAt(int64_t micros) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.fixed = true;
    s.fixedMicros = micros;
    hookResetLocked(s);
}

}  // namespace

double LocalTime::now() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return static_cast<double>(nowMicrosLocked(s)) / 1e6;
}

int64_t LocalTime::microseconds() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    int64_t us = nowMicrosLocked(s) % 1000000;
    return us < 0 ? us + 1000000 : us;
}

std::tm LocalTime::local() {
    int64_t us;
    {
        auto& s = state();
        std::lock_guard lock(s.mutex);
        us = nowMicrosLocked(s);
    }
    // Floor division keeps times before 1970 on the right second.
    int64_t secs = us / 1000000 - (us % 1000000 < 0 ? 1 : 0);
    time_t t = static_cast<time_t>(secs);
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

void LocalTime::setLocal(int year, int month, int day, int hour, int minute, int second) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;  // let the time zone decide whether summer time applies
    fixAt(static_cast<int64_t>(mktime(&tm)) * 1000000);
}

void LocalTime::setEpoch(double secondsSinceEpoch) { fixAt(toMicros(secondsSinceEpoch)); }

void LocalTime::advance(double seconds) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    if (s.fixed)
        s.fixedMicros += toMicros(seconds);
    else
        s.shiftMicros += toMicros(seconds);
    hookResetLocked(s);
}

void LocalTime::useSystemClock() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.fixed = false;
    s.shiftMicros = 0;
    s.resetHooked = false;
}

bool LocalTime::isFixed() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.fixed;
}

}  // namespace engine
