#pragma once

namespace peaks {

// The game clock: seconds of local time since 1 January 2000 00:00, every year counted
// as 366 days. Every stored end time is a value of this clock, so the formula is fixed.
int getNowSecs();
// The same clock in 64 bits, without the wrap of 2067: what time arithmetic works with.
long long getNowSecs64();

// Time arithmetic that saturates at the 64-bit range instead of overflowing.
long long addSecs(long long a, long long b);
// A difference of times as the int a caller shows or stores: kept to the int range.
int clampSecs(long long secs);

// Fields of the current local time.
int getYear();        // e.g. 2026
int getMonth();       // 1..12
int getMonthDay();    // 1..31
int getDayOfYear();   // 0..365
int getHour();        // 0..23
int getMinute();      // 0..59
int getSec();         // 0..59
int getMonthDays();   // days in the current month

}  // namespace peaks
