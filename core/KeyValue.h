#pragma once

namespace peaks {

// Thin wrappers over the engine's persistent store; every call reads or writes at once.
int getIntValue(const char* key, int defaultValue);
void setIntValue(const char* key, int value);
// Adds to a stored counter and returns the new value; a damaged store cannot push it past the int range.
int addIntValue(const char* key, int delta, int defaultValue);
// The default is an int: non-zero means true.
bool getBoolValue(const char* key, int defaultValue);
void setBoolValue(const char* key, bool value);

}  // namespace peaks
