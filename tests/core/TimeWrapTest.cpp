/*
 * Checks the booster, unlimited-lives and refill timers when the clock crosses its 32-bit wrap or
 * is moved either way. A case resets the stored times, sets the clock, starts a timer, moves the
 * clock and reads what is left. The last test writes odd text straight into the store instead and
 * checks that what is read stays in range.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/GameClock.h"
#include "core/ItemManager.h"
#include "core/KeyValue.h"
#include "core/lives/LayerLives.h"
#include "engine/platform/LocalTime.h"
#include "names/KeyNames.h"
#include "support/CoreFixture.h"

namespace {

struct Moment {
    int year, month, day, hour, minute;
};

struct ClockCase {
    const char* name;
    Moment start, later;
    int wantBoosterLeft;  // an hour of booster bought at `start`, left at `later`
};

void at(const Moment& m) { engine::LocalTime::setLocal(m.year, m.month, m.day, m.hour, m.minute, 0); }

// The 32-bit clock wraps on 2067-11-30 at 03:14:08; time left is the same on both sides.
TEST_F(CoreTest, TimersRunAlikeAcrossTheClocksWrapAndAnyClockMove) {
    // Time left is the end less the new time, and not below 0: an hour bought at 02:50 has 1800
    // seconds left at 03:20, and a day back adds 86400. The last row counts each of its 40 years
    // as 366 days. That gap, 1264896000 seconds, is still below INT_MAX, so the sign of a wrapped
    // difference stays right.
    const ClockCase cases[] = {
        {"before the wrap", {2067, 11, 30, 2, 0}, {2067, 11, 30, 2, 30}, 1800},
        {"across the wrap", {2067, 11, 30, 2, 50}, {2067, 11, 30, 3, 20}, 1800},
        {"after the wrap", {2067, 11, 30, 4, 0}, {2067, 11, 30, 4, 59}, 60},
        {"a day on", {2026, 5, 1, 12, 0}, {2026, 5, 2, 12, 0}, 0},
        {"a day back", {2026, 5, 2, 12, 0}, {2026, 5, 1, 12, 0}, 3600 + 86400},
        {"years on", {2026, 5, 1, 12, 0}, {2066, 5, 1, 12, 0}, 0},
        {"years on across the wrap", {2050, 5, 1, 12, 0}, {2090, 5, 1, 12, 0}, 0},
        {"years back", {2090, 5, 1, 12, 0}, {2050, 5, 1, 12, 0}, 40 * 366 * 86400 + 3600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, an end time left by the last case could still be running and be extended.
        store()->deleteValueForKey(keys::unlimitied_booster_end_time(7).str().c_str());
        store()->deleteValueForKey(keys::unlimitied_live_end_time.text);
        at(c.start);
        ItemManager::addUnlimitedTime(7, 3600);
        LayerLives::addUnlimitedLivesTime(3600);
        at(c.later);
        EXPECT_EQ(ItemManager::getUnlimitedLeftTime(7), c.wantBoosterLeft);
        EXPECT_EQ(LayerLives::getUnlimitedLivesLeftTime(), c.wantBoosterLeft);
        EXPECT_EQ(LayerLives::isUnlimitedLives(), c.wantBoosterLeft > 0);
    }
}

struct RefillCase {
    const char* name;
    Moment lost, moved;
};

// A life lost, then the clock moved while it refills: the refill goes on from where the clock is.
TEST_F(CoreTest, LivesRefillAfterAnyClockMove) {
    const RefillCase cases[] = {
        {"a day back", {2026, 5, 2, 12, 0}, {2026, 5, 1, 12, 0}},
        {"years back", {2080, 5, 2, 12, 0}, {2040, 5, 1, 12, 0}},
        {"back across the wrap", {2067, 11, 30, 4, 0}, {2067, 11, 30, 3, 0}},
        {"on across the wrap", {2067, 11, 30, 3, 0}, {2067, 11, 30, 3, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // With the start time cleared and the lives full, the loss below is the one that starts
        // the timer, at the lost moment.
        setTimeValue(keys::lose_lives_time, 0);
        LayerLives::setLives(LayerLives::kMaxLives);
        at(c.lost);
        LayerLives::setLives(LayerLives::kMaxLives - 1);
        at(c.moved);
        const int left = LayerLives::getLivesRefillLeftTime();
        // The exact value is left open; what must hold is that a clock move leaves neither a
        // finished wait nor one longer than a whole interval.
        EXPECT_GT(left, 0);
        EXPECT_LE(left, LayerLives::refillInterval());
        // An hour covers the one refill still due. No row moves to hour 23, so hour + 1 stays
        // within the day.
        const Moment later{c.moved.year, c.moved.month, c.moved.day, c.moved.hour + 1, c.moved.minute};
        at(later);
        // Called for its effect: it settles the refills that have come due before the lives are
        // read.
        LayerLives::getLivesRefillLeftTime();
        EXPECT_EQ(LayerLives::getLives(), LayerLives::kMaxLives);
    }
}

struct StoredCase {
    const char* name;
    const char* text;
    int wantCount;
};

// Edited counts and end times: extremes, negatives and text read as 0 or as much as fits.
TEST_F(CoreTest, EditedCountsAndEndTimesReadWithinRange) {
    // The last number is the count read back: negatives give 0, too large a number stops at
    // INT_MAX, and text that is not a plain integer gives 3 for this item.
    const StoredCase cases[] = {
        {"negative", "-5", 0},           {"int minimum", "-2147483648", 0}, {"int maximum", "2147483647", INT_MAX},
        {"past the int", "99999999999", INT_MAX}, {"text", "lots", 3},      {"huge double", "1e300", 3},
    };
    at({2026, 5, 1, 12, 0});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store()->setStringForKey(keys::booster_count(2).str().c_str(), c.text);
        EXPECT_EQ(ItemManager::getCount(2), c.wantCount);
        ItemManager::addCount(2, 1);
        // One more on top of INT_MAX must not wrap. The -5 row must reach 1, which it does only if
        // the add starts from the 0 that was read, not from the stored -5.
        EXPECT_GE(ItemManager::getCount(2), c.wantCount == INT_MAX ? INT_MAX : 1);
        store()->setStringForKey(keys::unlimitied_booster_end_time(7).str().c_str(), c.text);
        store()->setStringForKey(keys::unlimitied_live_end_time.text, c.text);
        store()->setStringForKey(keys::lose_lives_time.text, c.text);
        EXPECT_GE(ItemManager::getUnlimitedLeftTime(7), 0);
        ItemManager::addUnlimitedTime(7, 60);
        EXPECT_GT(ItemManager::getUnlimitedLeftTime(7), 0);
        EXPECT_GE(LayerLives::getUnlimitedLivesLeftTime(), 0);
        LayerLives::getLivesRefillLeftTime();
        EXPECT_GE(LayerLives::getLives(), 0);
    }
}

}  // namespace
