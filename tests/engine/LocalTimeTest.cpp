/*
 * Exercises the engine's clock in its two modes, following the system time or holding a fixed one.
 * The clock and the TZ variable are process-wide state, so the fixture sets UTC before a test and
 * puts both back afterwards; a test may leave either one changed.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <ctime>
#include <optional>
#include <string>

#include "engine/base/Engine.h"
#include "engine/platform/LocalTime.h"

using engine::LocalTime;

namespace {

// Runs each test in a known time zone and puts the caller's zone back afterwards.
class LocalTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Copied into a string because the pointer from getenv may not survive the setenv in
        // useZone. An unset TZ leaves the optional empty, so TearDown unsets it again rather than
        // setting it to an empty value.
        if (const char* tz = std::getenv("TZ")) savedTz = tz;
        useZone("UTC");
    }
    void TearDown() override {
        LocalTime::useSystemClock();
        if (savedTz)
            setenv("TZ", savedTz->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    static void useZone(const char* tz) {
        setenv("TZ", tz, 1);
        tzset();
    }
    std::optional<std::string> savedTz;
};

TEST_F(LocalTimeTest, FollowsTheSystemClockByDefault) {
    EXPECT_FALSE(LocalTime::isFixed());
    // The 2 s tolerance covers time() dropping the fraction and the second turning between the two
    // reads.
    EXPECT_NEAR(LocalTime::now(), static_cast<double>(std::time(nullptr)), 2.0);
    EXPECT_GE(LocalTime::microseconds(), 0);
    EXPECT_LT(LocalTime::microseconds(), 1000000);
}

TEST_F(LocalTimeTest, FixedLocalTimeGivesItsCalendarFieldsInAnyZone) {
    struct Case {
        const char* tz;
        double epoch;  // of 2024-03-15 10:20:30 local time
    };
    // POSIX zones count westward: EST5 is 5 hours behind UTC, so 10:20:30 there is 15:20:30 UTC, a
    // larger epoch.
    const Case cases[] = {{"UTC", 1710498030.0}, {"EST5", 1710498030.0 + 5 * 3600}, {"JST-9", 1710498030.0 - 9 * 3600}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tz);
        useZone(c.tz);
        LocalTime::setLocal(2024, 3, 15, 10, 20, 30);
        EXPECT_TRUE(LocalTime::isFixed());
        EXPECT_DOUBLE_EQ(LocalTime::now(), c.epoch);
        std::tm t = LocalTime::local();
        EXPECT_EQ(t.tm_year, 124);
        EXPECT_EQ(t.tm_mon, 2);
        EXPECT_EQ(t.tm_mday, 15);
        EXPECT_EQ(t.tm_hour, 10);
        EXPECT_EQ(t.tm_min, 20);
        EXPECT_EQ(t.tm_sec, 30);
        // Counted from 0 in a leap year: 31 + 29 + 14 = 74.
        EXPECT_EQ(t.tm_yday, 74);
    }
}

TEST_F(LocalTimeTest, AdvanceMovesAFixedClockAcrossDaysAndYears) {
    LocalTime::setLocal(1999, 12, 31, 23, 59, 30);
    LocalTime::advance(45.25);
    std::tm t = LocalTime::local();
    EXPECT_EQ(t.tm_year, 100);
    EXPECT_EQ(t.tm_yday, 0);
    EXPECT_EQ(t.tm_hour, 0);
    EXPECT_EQ(t.tm_sec, 15);
    EXPECT_EQ(LocalTime::microseconds(), 250000);
    // 2000 has 366 days, so this lands on 1 January 2001.
    LocalTime::advance(86400 * 366);
    EXPECT_EQ(LocalTime::local().tm_year, 101);
    EXPECT_EQ(LocalTime::local().tm_yday, 0);
}

TEST_F(LocalTimeTest, EpochKeepsMicrosecondsExactly) {
    struct Case {
        double epoch;
        int64_t micros;
        int sec;
    };
    // Near 1.7e9 a double stores .000001 as about .00000095, so truncating would give 0
    // microseconds instead of 1. -0.5 must floor to second -1 plus 500000 microseconds, which
    // reads as 23:59:59.
    const Case cases[] = {{100.25, 250000, 40}, {1700000000.000001, 1, 20}, {-0.5, 500000, 59}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.epoch);
        LocalTime::setEpoch(c.epoch);
        EXPECT_EQ(LocalTime::microseconds(), c.micros);
        EXPECT_EQ(LocalTime::local().tm_sec, c.sec);
    }
}

TEST_F(LocalTimeTest, AdvanceOnTheSystemClockShiftsIt) {
    LocalTime::advance(3600);
    EXPECT_FALSE(LocalTime::isFixed());
    EXPECT_NEAR(LocalTime::now() - static_cast<double>(std::time(nullptr)), 3600.0, 2.0);
    LocalTime::useSystemClock();
    EXPECT_NEAR(LocalTime::now(), static_cast<double>(std::time(nullptr)), 2.0);
}

TEST_F(LocalTimeTest, EngineResetReturnsToTheSystemClock) {
    LocalTime::setEpoch(5.0);
    engine::resetEngine();
    EXPECT_FALSE(LocalTime::isFixed());
    EXPECT_NEAR(LocalTime::now(), static_cast<double>(std::time(nullptr)), 2.0);
}

}  // namespace
