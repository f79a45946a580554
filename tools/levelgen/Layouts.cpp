#include "Layouts.h"

#include <algorithm>
#include <cmath>

namespace levelgen {

namespace {

// Spacing before fitting: neighbours in a row just apart, rows half a card apart.
constexpr float kDx = 92.0f;
constexpr float kDy = 62.0f;
// Cards touching by less than this along either axis do not cover each other.
constexpr float kMinOverlap = 12.0f;

void row(std::vector<Slot>& out, int count, float centreX, float y, int layer, float dx = kDx) {
    const float left = centreX - (count - 1) * dx / 2.0f;
    for (int j = 0; j < count; ++j) out.push_back({left + j * dx, y, layer});
}

// k peaks sharing a base row; each peak has rows of 1, 2, ... cards above the base.
std::vector<Slot> peaks(int k, int height) {
    std::vector<Slot> s;
    const int base = k * (height - 1) + 1;
    const float baseLeft = -(base - 1) * kDx / 2.0f;
    for (int r = 0; r < height - 1; ++r) {
        for (int p = 0; p < k; ++p) {
            const float apex = baseLeft + (height - 1) * kDx / 2.0f + p * (height - 1) * kDx;
            row(s, r + 1, apex, -r * kDy, r);
        }
    }
    row(s, base, 0.0f, -(height - 1) * kDy, height - 1);
    return s;
}

// Rows growing by one card from top to bottom (top > 1 cuts the apex off).
std::vector<Slot> pyramid(int top, int rows) {
    std::vector<Slot> s;
    for (int r = 0; r < rows; ++r) row(s, top + r, 0.0f, -r * kDy, r);
    return s;
}

// Rows shrinking by one card from top to bottom.
std::vector<Slot> valley(int widest, int rows) {
    std::vector<Slot> s;
    for (int r = 0; r < rows; ++r) row(s, widest - r, 0.0f, -r * kDy, r);
    return s;
}

// Rows of alternately w and w - 1 cards, each row on the gaps of the one above.
std::vector<Slot> wall(int w, int rows) {
    std::vector<Slot> s;
    for (int r = 0; r < rows; ++r) row(s, r % 2 ? w - 1 : w, 0.0f, -r * kDy, r);
    return s;
}

// k diamonds side by side, rows of 1 .. half .. 1 cards.
std::vector<Slot> diamonds(int k, int half) {
    std::vector<Slot> s;
    const float pitch = half * kDx + 20.0f;
    for (int d = 0; d < k; ++d) {
        const float cx = (d - (k - 1) / 2.0f) * pitch;
        for (int r = 0; r < 2 * half - 1; ++r) {
            const int count = r < half ? r + 1 : 2 * half - 1 - r;
            row(s, count, cx, -r * kDy * 0.75f, r);
        }
    }
    return s;
}

// k separate pyramids of rows 1 .. rows.
std::vector<Slot> twinPyramids(int k, int rows) {
    std::vector<Slot> s;
    const float pitch = rows * kDx + 24.0f;
    for (int p = 0; p < k; ++p) {
        const float cx = (p - (k - 1) / 2.0f) * pitch;
        for (int r = 0; r < rows; ++r) row(s, r + 1, cx, -r * kDy, r);
    }
    return s;
}

// Columns of cards stacked downwards, each card on the one above it.
std::vector<Slot> towers(const std::vector<int>& heights) {
    std::vector<Slot> s;
    const int n = static_cast<int>(heights.size());
    const float pitch = kDx + 14.0f;
    for (int c = 0; c < n; ++c) {
        const float x = (c - (n - 1) / 2.0f) * pitch;
        for (int j = 0; j < heights[c]; ++j) s.push_back({x, -j * 40.0f, j});
    }
    return s;
}

// Shrinks a layout that is too large for the table area and centres it there.
void fit(std::vector<Slot>& slots) {
    float minX = slots[0].x, maxX = minX, minY = slots[0].y, maxY = minY;
    for (const Slot& s : slots) {
        minX = std::min(minX, s.x);
        maxX = std::max(maxX, s.x);
        minY = std::min(minY, s.y);
        maxY = std::max(maxY, s.y);
    }
    const float sx = maxX - minX > kMaxX - kMinX ? (kMaxX - kMinX) / (maxX - minX) : 1.0f;
    const float sy = maxY - minY > kMaxY - kMinY ? (kMaxY - kMinY) / (maxY - minY) : 1.0f;
    const float cx = (minX + maxX) / 2.0f, cy = (minY + maxY) / 2.0f;
    for (Slot& s : slots) {
        s.x = std::round((s.x - cx) * sx + (kMinX + kMaxX) / 2.0f);
        s.y = std::round((s.y - cy) * sy + (kMinY + kMaxY) / 2.0f);
    }
}

Layout finish(std::string family, std::vector<Slot> slots) {
    fit(slots);
    std::stable_sort(slots.begin(), slots.end(), [](const Slot& a, const Slot& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.x < b.x;
    });
    Layout out;
    out.family = std::move(family);
    out.coveredBy.resize(slots.size());
    int covered = 0;
    for (std::size_t a = 0; a < slots.size(); ++a) {
        for (std::size_t b = 0; b < slots.size(); ++b) {
            if (slots[b].layer <= slots[a].layer) continue;
            const float ox = kCardW - std::fabs(slots[a].x - slots[b].x);
            const float oy = kCardH - std::fabs(slots[a].y - slots[b].y);
            if (ox > kMinOverlap && oy > kMinOverlap) out.coveredBy[a].push_back(static_cast<int>(b));
        }
        if (!out.coveredBy[a].empty()) ++covered;
    }
    out.freeCount = static_cast<int>(slots.size()) - covered;
    out.coveredFraction = static_cast<double>(covered) / static_cast<double>(slots.size());
    out.slots = std::move(slots);
    return out;
}

}  // namespace

std::vector<Layout> buildCatalog() {
    std::vector<Layout> all;
    auto add = [&](const std::string& family, std::vector<Slot> slots) {
        if (slots.size() >= 20 && slots.size() <= 60) all.push_back(finish(family, std::move(slots)));
    };
    for (int k = 2; k <= 4; ++k)
        for (int h = 4; h <= 7; ++h)
            if (k * (h - 1) + 1 <= 13) add("peaks", peaks(k, h));
    for (int top = 1; top <= 6; ++top)
        for (int rows = 4; rows <= 8; ++rows)
            if (top + rows - 1 <= 12) add("pyramid", pyramid(top, rows));
    for (int w = 7; w <= 12; ++w)
        for (int rows = 3; rows <= 6; ++rows)
            if (w - rows + 1 >= 2) add("valley", valley(w, rows));
    for (int w = 6; w <= 11; ++w)
        for (int rows = 3; rows <= 6; ++rows) add("wall", wall(w, rows));
    for (int k = 2; k <= 4; ++k)
        for (int half = 3; half <= 4; ++half)
            if (k * half <= 12) add("diamonds", diamonds(k, half));
    for (int k = 2; k <= 4; ++k)
        for (int rows = 4; rows <= 6; ++rows)
            if (k * rows <= 13) add("twin_pyramids", twinPyramids(k, rows));
    for (int cols = 5; cols <= 9; ++cols) {
        for (int depth = 3; depth <= 7; ++depth) {
            add("towers", towers(std::vector<int>(cols, depth)));
            std::vector<int> edgesDeep(cols), middleDeep(cols);
            for (int c = 0; c < cols; ++c) {
                const int fromEdge = std::min(c, cols - 1 - c);
                edgesDeep[c] = std::max(2, depth - fromEdge);
                middleDeep[c] = std::max(2, depth - (cols / 2 - fromEdge));
            }
            add("towers_edges_deep", towers(edgesDeep));
            add("towers_middle_deep", towers(middleDeep));
        }
    }
    return all;
}

}  // namespace levelgen
