/*
 * Checks how a record of whole numbers joined by "*" and an end-time clock read and write the
 * key-value store. The record tests share one key: they store raw text under it, build an
 * EventRecord with its defaults, then compare the parsed values or the text written back. The
 * clock test sets the local time before it works out its end times, as each is an offset from the
 * current second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameClock.h"
#include "eventkit/EventClock.h"
#include "eventkit/EventRecord.h"
#include "support/CoreFixture.h"

namespace {

using peaks::eventkit::EventClock;
using peaks::eventkit::EventRecord;
using peaks::eventkit::parseField;

const StoreKey kKey{"demo_record"};

class EventRecordTest : public CoreTest {
protected:
    std::string stored() { return store()->getStringForKey(kKey.text, "<none>"); }
};

struct RecordCase {
    const char* name;
    const char* text;
    // May be longer than the three defaults, as stored fields beyond them are read too.
    std::vector<int> read;
};

// Defaults 4, 0, 7: a missing or damaged field reads as its own default, never as a huge count.
TEST_F(EventRecordTest, AStoredRecordReadsEachFieldOrItsDefault) {
    // The lowest int is written -2147483647 - 1 because 2147483648 alone does not fit an int.
    const RecordCase cases[] = {
        {"empty", "", {4, 0, 7}},
        {"too few fields", "9*1", {9, 1, 7}},
        {"one field", "9", {4, 0, 7}},
        {"extra fields kept", "1*2*3*4*5", {1, 2, 3, 4, 5}},
        {"past the int range", "1*2147483648*3", {1, 0, 3}},
        {"far past the range", "99999999999999999999999*2*3", {4, 2, 3}},
        {"below the int range", "-2147483649*2*3", {4, 2, 3}},
        {"the int range's ends", "2147483647*-2147483648*0", {2147483647, -2147483647 - 1, 0}},
        {"letters", "x*2*3", {4, 2, 3}},
        {"trailing letters", "12ab*2*3", {4, 2, 3}},
        {"empty pieces", "**5", {4, 0, 5}},
        {"spaces", " 5*2*3", {4, 2, 3}},
    };
    for (const auto& c : cases) {
        store()->setStringForKey(kKey.text, c.text);
        EventRecord record(kKey, {4, 0, 7});
        EXPECT_EQ(record.values(), c.read) << c.name;
        // The longest case has five fields, so index 99 is outside them all: it reads 0, not a
        // default.
        EXPECT_EQ(record.get(99), 0) << c.name;
    }
    // The offers' records read a number past the range as the nearest int.
    store()->setStringForKey(kKey.text, "99999999999*-99999999999*x");
    // Clamping is for numbers only: "x" is none, so the third field still takes its default 7.
    EventRecord clamped(kKey, {4, 0, 7}, EventRecord::Overflow::Clamp);
    EXPECT_EQ(clamped.values(), (std::vector<int>{2147483647, -2147483647 - 1, 7}));
    // A record of one field loads from one piece.
    store()->setStringForKey(kKey.text, "9");
    EXPECT_EQ(EventRecord(kKey, {4}).values(), std::vector<int>{9});
}

TEST_F(EventRecordTest, EveryChangeIsSavedAndExtraFieldsGoBackAsTheyWere) {
    store()->setStringForKey(kKey.text, "1*2*3*40*50");
    EventRecord record(kKey, {0, 0, 0});
    record.set(1, 9);
    EXPECT_EQ(stored(), "1*9*3*40*50");
    // The result is the new value, 1 + 5 = 6, already saved when add returns.
    EXPECT_EQ(record.add(0, 5), 6);
    EXPECT_EQ(stored(), "6*9*3*40*50");
    // Replaces the record's own three fields; the stored 40 and 50 stay behind them.
    record.assign({7, 7, 7});
    EXPECT_EQ(stored(), "7*7*7*40*50");
    record.set(8, 1);  // outside the record: nothing changes
    EXPECT_EQ(stored(), "7*7*7*40*50");
    // A fresh read (the next start) sees the same.
    EXPECT_EQ(EventRecord(kKey, {0, 0, 0}).values(), (std::vector<int>{7, 7, 7, 40, 50}));
}

TEST_F(EventRecordTest, AddingStaysWithinItsFloorAndTheIntRange) {
    EventRecord record(kKey, {2147483000, 3});
    // The sum would be 2147488000, which is 4353 past the largest int, so it stops there.
    EXPECT_EQ(record.add(0, 5000), 2147483647);
    // 3 - 10 is -7, raised to the floor of 0 used when none is passed; the next call starts from
    // that 0 and stops at its own floor, -4.
    EXPECT_EQ(record.add(1, -10), 0);
    EXPECT_EQ(record.add(1, -10, -4), -4);
}

TEST_F(EventRecordTest, ParsingTakesOnlyAWholeNumberInRange) {
    EXPECT_EQ(parseField("42", 1), 42);
    EXPECT_EQ(parseField("-42", 1), -42);
    EXPECT_EQ(parseField("", 1), 1);
    EXPECT_EQ(parseField("4 2", 1), 1);
    // Taking the leading digit alone would give 0; the fallback 1 shows that the whole text must
    // be a number.
    EXPECT_EQ(parseField("0x10", 1), 1);
    EXPECT_EQ(parseField("2147483648", 1), 1);
}

struct ClockCase {
    const char* name;
    double stored;
    int left;
};

TEST_F(EventRecordTest, TheClockCountsOnlyInsideItsWindow) {
    engine::LocalTime::setLocal(2026, 6, 1, 12, 0, 0);
    const int now = peaks::getNowSecs();
    // An end exactly one window away still counts; one second more reads as not running, the same
    // -1 as an ended event.
    const ClockCase cases[] = {
        {"running", now + 500.0, 500},
        {"the whole window", now + 86400.0, 86400},
        {"beyond the window", now + 86401.0, -1},
        {"ended", now - 1.0, -1},
        {"ends now", now + 0.0, -1},
        {"never stored", 0, -1},
        {"past the clock's range", 1e12, -1},
        {"far below", -1e12, -1},
    };
    for (const auto& c : cases) {
        store()->setDoubleForKey("demo_end_time", c.stored);
        EventClock clock(StoreKey{"demo_end_time"}, 86400);
        EXPECT_EQ(clock.timeLeft(), c.left) << c.name;
        EXPECT_EQ(clock.isRunning(), c.left > 0) << c.name;
    }
    // The calendar writes the key; the clock only follows its own cache once read.
    EventClock clock(StoreKey{"demo_end_time"}, 86400);
    clock.setEndTime(now + 10);
    EXPECT_EQ(clock.timeLeft(), 10);
    // Read back through a second clock, so the 20 must come from the store and not from the first
    // clock's cache.
    clock.storeEndTime(now + 20);
    EXPECT_EQ(EventClock(StoreKey{"demo_end_time"}, 86400).timeLeft(), 20);
}

}  // namespace
