/*
 * Holds a flag shared by the whole program and searches an array linearly; with n of 0,
 * isNotInArray returns true.
 */
#include "core/Utils.h"

namespace peaks {

namespace {
bool g_wideScreen = false;
}

bool isWideScreen() { return g_wideScreen; }

void setWideScreen(int flag) { g_wideScreen = flag != 0; }

bool isNotInArray(int value, const int* array, int n) {
    for (int i = 0; i < n; ++i)
        if (array[i] == value) return false;
    return true;
}

}  // namespace peaks
