#include "Pack.h"

#include <algorithm>
#include <numeric>

namespace artbuild {

namespace {
// Keeps filtered neighbours from bleeding into each other.
constexpr int kGap = 2;

bool tryPack(const std::vector<Box>& boxes, const std::vector<size_t>& order, int side, int height, Packing& out) {
    out.places.assign(boxes.size(), Place{});
    int x = kGap, y = kGap, shelf = 0;
    for (size_t i : order) {
        const Box& b = boxes[i];
        if (b.w + 2 * kGap > side) return false;
        if (x + b.w + kGap > side) {
            y += shelf + kGap;
            x = kGap;
            shelf = 0;
        }
        out.places[i] = {x, y};
        x += b.w + kGap;
        shelf = std::max(shelf, b.h);
    }
    out.width = side;
    out.height = height;
    return y + shelf + kGap <= height;
}
}  // namespace

bool packBoxes(const std::vector<Box>& boxes, int maxSide, Packing& out) {
    std::vector<size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (boxes[a].h != boxes[b].h) return boxes[a].h > boxes[b].h;
        return boxes[a].w > boxes[b].w;
    });
    // Half-height sheets first: a sheet that fills only its top half costs half the memory.
    for (int side = 64; side <= maxSide; side <<= 1)
        if (tryPack(boxes, order, side, side / 2, out) || tryPack(boxes, order, side, side, out)) return true;
    return false;
}

}  // namespace artbuild
