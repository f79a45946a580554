#pragma once
#include "core/GameClock.h"
#include "engine/platform/LocalTime.h"
#include "support/CoreFixture.h"

// A fresh store on a fixed day, for the rules of a timed event: its end time is written as the
// calendar writes it, into the double key and the event's cache.
class TimedEventTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::LocalTime::setLocal(2026, 6, 10, 12, 0, 0);
        now = peaks::getNowSecs();
    }
    template <class SetEnd>
    void endIn(const char* key, int seconds, SetEnd setEnd) {
        store()->setDoubleForKey(key, now + seconds);
        setEnd(now + seconds);
    }
    int now = 0;
};
