#include "core/GameClock.h"

#include <cstdint>

#include "engine/platform/LocalTime.h"

namespace peaks {

namespace {
constexpr int64_t kSecsPerYear = 366 * 86400;

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }
}  // namespace

int getNowSecs() {
    std::tm t = engine::LocalTime::local();
    int64_t secs = (t.tm_year - 100) * kSecsPerYear + t.tm_yday * 86400LL + t.tm_hour * 3600LL +
                   t.tm_min * 60LL + t.tm_sec;
    // The clock is a 32-bit value; far dates wrap as they always have.
    return static_cast<int32_t>(static_cast<uint32_t>(secs));
}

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
