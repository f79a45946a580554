#pragma once
#include <cstdint>
#include <vector>

namespace backgrounds {

// Size of every table picture: the game scales it up only on screens larger than this.
inline constexpr int kWidth = 1356;
inline constexpr int kHeight = 768;
// Tables chosen by (level / 10) mod kTableCount.
inline constexpr int kTableCount = 19;

struct Rgb {
    float r, g, b;
};

// How one table looks: the felt colour at the centre and at the edges, and its woven pattern.
struct FeltStyle {
    Rgb centre;
    Rgb edge;
    int pattern;       // 0 diamonds, 1 dots, 2 diagonal stripes, 3 rings, 4 checks
    float cell;        // pattern period in pixels
    float strength;    // pattern contrast, a few percent
    unsigned seed;     // felt grain
};

// The style of table `index` (0..kTableCount-1): green through teal to blue, each with a
// pattern of its own, so that neighbouring level bands never share a look.
FeltStyle tableStyle(int index);
// The warm table shown to the second background test group on the first levels.
FeltStyle secondGroupStyle();

// RGB bytes, kWidth x kHeight, rows top to bottom.
std::vector<uint8_t> drawFelt(const FeltStyle& style);

}  // namespace backgrounds
