#pragma once

namespace peaks {

// The wide-screen flag, set once at start-up from the host.
bool isWideScreen();
// Any non-zero value sets it.
void setWideScreen(int flag);

// True when value is not among the first n entries of array.
bool isNotInArray(int value, const int* array, int n);

}  // namespace peaks
