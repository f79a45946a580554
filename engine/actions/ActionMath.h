#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

// Arithmetic the interval actions and the flat action store share, so both give the same values.
namespace engine::actionmath {

inline uint8_t toByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f)); }

// Start angle modulo 360 (keeping its sign); the turn to the target is shortened by
// one full turn when it exceeds half a circle.
inline void turnTo(float current, float target, float& start, float& diff) {
    start = std::fmod(current, 360.0f);
    diff = target - start;
    if (diff > 180) diff -= 360;
    if (diff < -180) diff += 360;
}

}  // namespace engine::actionmath
