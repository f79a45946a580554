#pragma once
#include <cstdint>

namespace engine {

// x / 255 rounded down without a division: x * 32897 / 2^23, exact for 0 <= x < 65536 (the most a
// mix of two channels adds up to is 255 * 255 + 127), and in 16-bit lanes as their high product
// by 32897 shifted right by 7.
constexpr unsigned div255(unsigned x) { return (x * 32897u) >> 23; }

// A channel `s` with alpha `a` over an opaque channel `d`, rounded to the nearest.
constexpr uint8_t mixOverOpaque(uint8_t s, uint8_t d, uint8_t a) {
    return static_cast<uint8_t>(div255(s * a + d * (255u - a) + 127));
}

}  // namespace engine
