#pragma once
#include <vector>

namespace artbuild {

struct Box {
    int w = 0, h = 0;
};
struct Place {
    int x = 0, y = 0;
};
struct Packing {
    int width = 0, height = 0;
    std::vector<Place> places;  // one per box, in the order given
};

// Skyline-packs the boxes, tallest first, into the smallest power-of-two sheet of at most
// maxSide a side, as wide as it is high or twice as wide; false when they do not fit.
bool packBoxes(const std::vector<Box>& boxes, int maxSide, Packing& out);

}  // namespace artbuild
