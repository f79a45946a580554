#pragma once
#include <cmath>

namespace engine {

// Float to int for sizes and pixel positions from files: the value is clamped while still a
// float, since casting a huge or NaN float to int is undefined. NaN gives `lo`.
inline int clampToInt(float v, int lo, int hi) {
    if (!(v > static_cast<float>(lo))) return lo;
    if (!(v < static_cast<float>(hi))) return hi;
    return static_cast<int>(v);
}

}  // namespace engine
