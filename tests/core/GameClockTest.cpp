/*
 * Sets the local time by hand and checks the seconds counter and the calendar fields read from it.
 * The counter starts at the beginning of 2000 and gives every year 366 days, so it jumps at the
 * end of a common year and follows the local clock when that is set back.
 */
#include "core/GameClock.h"
#include "support/CoreFixture.h"
#include "support/GameNamespaces.h"

namespace {

using engine::LocalTime;

struct Moment {
    int year, month, day, hour, minute, second;
};

struct ClockCase {
    Moment at;
    int secs;
};

TEST_F(CoreTest, ClockAtKnownDates) {
    // Whole years count 366 days each: 2026 begins at 26 * 366 * 86400 = 822182400.
    const ClockCase cases[] = {
        {{2000, 1, 1, 0, 0, 0}, 0},
        {{2000, 1, 1, 0, 0, 1}, 1},
        {{2000, 1, 2, 1, 2, 3}, 86400 + 3600 + 120 + 3},
        {{2000, 12, 31, 23, 59, 59}, 31622399},  // leap year: day 365
        {{2001, 1, 1, 0, 0, 0}, 31622400},
        {{2025, 12, 31, 23, 59, 59}, 822095999},
        {{2026, 1, 1, 0, 0, 0}, 822182400},
    };
    for (const auto& c : cases) {
        LocalTime::setLocal(c.at.year, c.at.month, c.at.day, c.at.hour, c.at.minute, c.at.second);
        EXPECT_EQ(getNowSecs(), c.secs) << c.at.year << "-" << c.at.month << "-" << c.at.day;
    }
}

TEST_F(CoreTest, ClockAcrossYearEnds) {
    struct YearEnd {
        int year;
        int step;
    };
    // A 365-day year leaves one day of the 366 unused; a leap year uses them all.
    for (auto [year, step] : {YearEnd{2025, 86401}, YearEnd{2024, 1}, YearEnd{2100, 86401}}) {
        LocalTime::setLocal(year, 12, 31, 23, 59, 59);
        int before = getNowSecs();
        LocalTime::advance(1);
        EXPECT_EQ(getNowSecs() - before, step) << year;
        EXPECT_EQ(getDayOfYear(), 0);
    }
}

TEST_F(CoreTest, ClockFollowsALocalClockChangeBackwardsToo) {
    LocalTime::setLocal(2026, 3, 29, 3, 0, 0);
    int before = getNowSecs();
    // The counter may run backwards, so a difference of two readings can be negative.
    LocalTime::advance(-3600);
    EXPECT_EQ(getNowSecs(), before - 3600);
}

TEST_F(CoreTest, CalendarFields) {
    LocalTime::setLocal(2026, 7, 14, 9, 8, 7);
    EXPECT_EQ(getYear(), 2026);
    EXPECT_EQ(getMonth(), 7);
    EXPECT_EQ(getMonthDay(), 14);
    // Days count from 0: 181 days come before July, and the 14th adds 13.
    EXPECT_EQ(getDayOfYear(), 194);
    EXPECT_EQ(getHour(), 9);
    EXPECT_EQ(getMinute(), 8);
    EXPECT_EQ(getSec(), 7);
}

TEST_F(CoreTest, MonthDays) {
    struct Case {
        int year, month, days;
    };
    const Case cases[] = {{2026, 1, 31}, {2026, 2, 28}, {2024, 2, 29}, {2000, 2, 29}, {2100, 2, 28},
                          {2026, 4, 30}, {2026, 6, 30}, {2026, 8, 31}, {2026, 11, 30}, {2026, 12, 31}};
    for (const auto& c : cases) {
        LocalTime::setLocal(c.year, c.month, 1, 12, 0, 0);
        EXPECT_EQ(getMonthDays(), c.days) << c.year << "-" << c.month;
    }
}

}  // namespace
