/*
 * Packs the device's local calendar time into one number of seconds and also hands out its single
 * fields. Each getter takes its own reading, so two calls in a row can fall on either side of
 * midnight, while getNowSecs64 builds its value from one reading.
 */
#include "core/GameClock.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/platform/LocalTime.h"

namespace peaks {

namespace {
constexpr int64_t kSecsPerYear = 366 * 86400;

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }
}  // namespace

long long getNowSecs64() {
    std::tm t = engine::LocalTime::local();
    // tm_year counts from 1900, so 2000 gives 0. 1 January 2002 gives 732 days although 731 have
    // passed: the clock skips a day at the end of every common year.
    return (t.tm_year - 100) * kSecsPerYear + t.tm_yday * 86400LL + t.tm_hour * 3600LL + t.tm_min * 60LL + t.tm_sec;
}

int getNowSecs() {
    // The clock is a 32-bit value; far dates wrap as they always have.
    return static_cast<int32_t>(static_cast<uint32_t>(getNowSecs64()));
}

long long addSecs(long long a, long long b) {
    long long sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // A sum overflows only when both operands have the same sign, so the sign of b tells which end
    // was passed.
    return b > 0 ? LLONG_MAX : LLONG_MIN;
}

int clampSecs(long long secs) { return static_cast<int>(std::clamp<long long>(secs, INT_MIN, INT_MAX)); }

int getYear() { return engine::LocalTime::local().tm_year + 1900; }
int getMonth() { return engine::LocalTime::local().tm_mon + 1; }
int getMonthDay() { return engine::LocalTime::local().tm_mday; }
int getDayOfYear() { return engine::LocalTime::local().tm_yday; }
int getHour() { return engine::LocalTime::local().tm_hour; }
int getMinute() { return engine::LocalTime::local().tm_min; }
int getSec() { return engine::LocalTime::local().tm_sec; }

int getMonthDays() {
    std::tm t = engine::LocalTime::local();
    switch (t.tm_mon + 1) {
        case 1: case 3: case 5: case 7: case 8: case 10: case 12:
            return 31;
        case 2:
            return isLeapYear(t.tm_year + 1900) ? 29 : 28;
        default:
            return 30;
    }
}

}  // namespace peaks
