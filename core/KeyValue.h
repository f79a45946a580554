#pragma once
#include "core/names/Names.h"

namespace peaks {

// Thin wrappers over the engine's persistent store; every call reads or writes at once.
// Keys come from names/KeyNames.h.
int getIntValue(const StoredKey& key, int defaultValue);
void setIntValue(const StoredKey& key, int value);
// Adds to a stored counter and returns the new value; a damaged store cannot push it past the int range.
int addIntValue(const StoredKey& key, int delta, int defaultValue);
// The default is an int: non-zero means true.
// A stored number kept to [lo, hi]: a missing or non-numeric value gives the default, one out of
// range its nearest bound (a negative count reads 0).
int getClampedIntValue(const StoredKey& key, int lo, int hi, int defaultValue);
// A time of the game clock, as stored data needs it (the clock's 32-bit value, which wraps in
// 2067) and as arithmetic needs it (64 bits): a stored value is read as the time nearest to now
// with that 32-bit value, so the wrap changes nothing within 68 years of now; a value beyond the
// int range (an edited save) is taken as it stands. 0 and unreadable values give the default.
// A time written is kept to within 68 years of now.
long long getTimeValue(const StoredKey& key, long long defaultValue);
void setTimeValue(const StoredKey& key, long long value);
bool getBoolValue(const StoredKey& key, int defaultValue);
void setBoolValue(const StoredKey& key, bool value);

}  // namespace peaks
