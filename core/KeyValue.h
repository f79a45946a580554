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
bool getBoolValue(const StoredKey& key, int defaultValue);
void setBoolValue(const StoredKey& key, bool value);

}  // namespace peaks
