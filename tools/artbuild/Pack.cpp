#include "Pack.h"

#include <algorithm>
#include <numeric>

namespace artbuild {

namespace {
// Keeps filtered neighbours from bleeding into each other.
constexpr int kGap = 2;

// The skyline: the top edge of what is placed so far, as runs of x from left to right.
struct Run {
    int x, y, w;
};

// The lowest y at which a box of width w can stand with its left edge on run i, or -1.
int fitAt(const std::vector<Run>& sky, size_t i, int w, int side) {
    if (sky[i].x + w > side) return -1;
    int y = 0, left = w;
    for (size_t k = i; k < sky.size() && left > 0; ++k) {
        y = std::max(y, sky[k].y);
        left -= sky[k].w;
    }
    return left > 0 ? -1 : y;
}

void place(std::vector<Run>& sky, int x, int y, int w) {
    std::vector<Run> next;
    for (const Run& r : sky) {
        const int end = r.x + r.w;
        if (end <= x || r.x >= x + w) {
            next.push_back(r);
            continue;
        }
        if (r.x < x) next.push_back({r.x, r.y, x - r.x});
        if (next.empty() || next.back().x + next.back().w <= x) next.push_back({x, y, w});
        if (end > x + w) next.push_back({x + w, r.y, end - x - w});
    }
    sky.clear();
    for (const Run& r : next) {
        if (!sky.empty() && sky.back().y == r.y) sky.back().w += r.w;
        else sky.push_back(r);
    }
}

// Bottom-left skyline packing: each box, with its gap to the right and above, goes where it
// stands lowest, then leftmost.
bool tryPack(const std::vector<Box>& boxes, const std::vector<size_t>& order, int side, int height, Packing& out) {
    out.places.assign(boxes.size(), Place{});
    std::vector<Run> sky{{kGap, kGap, side - kGap}};
    for (size_t i : order) {
        const int cw = boxes[i].w + kGap, ch = boxes[i].h + kGap;
        int bestY = -1, bestX = 0;
        for (size_t k = 0; k < sky.size(); ++k) {
            const int y = fitAt(sky, k, cw, side);
            if (y >= 0 && (bestY < 0 || y < bestY)) {
                bestY = y;
                bestX = sky[k].x;
            }
        }
        if (bestY < 0 || bestY + ch > height) return false;
        out.places[i] = {bestX, bestY};
        place(sky, bestX, bestY + ch, cw);
    }
    out.width = side;
    out.height = height;
    return true;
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
