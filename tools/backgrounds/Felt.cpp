/*
 * Computes the table pictures pixel by pixel from a FeltStyle, with no image as input. drawFelt
 * blends the centre colour into the edge colour, multiplies the result by one brightness factor
 * made of pattern and grain, and rounds last; colours are floats on a 0 to 255 scale until then.
 * No state changes between calls, so a style gives the same bytes each time.
 */
#include "Felt.h"

#include <algorithm>
#include <cmath>

namespace backgrounds {

namespace {

Rgb mix(const Rgb& a, const Rgb& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb scaled(const Rgb& c, float k) { return {c.r * k, c.g * k, c.b * k}; }

// A small integer hash: the grain must be the same on every build.
unsigned hash(unsigned x, unsigned y, unsigned seed) {
    unsigned h = x * 374761393u + y * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// floor, not a cast, keeps the wave even below zero, where u - v can go: both 0.25 and -0.25 give
// 0.5.
float triangle(float v) {
    const float f = v - std::floor(v);
    return 1.0f - std::fabs(2.0f * f - 1.0f);  // 0 at the cell edges, 1 in the middle
}

// -1..1: the weave of the pattern at a pixel.
float pattern(const FeltStyle& s, float x, float y) {
    const float u = x / s.cell, v = y / s.cell;
    switch (s.pattern) {
        case 0: {  // diamond lattice of thin lines
            const float d = std::min(triangle(u + v), triangle(u - v));
            return d < 0.12f ? 1.0f : -0.15f;
        }
        case 1: {  // dots on a grid
            const float du = u - std::floor(u) - 0.5f, dv = v - std::floor(v) - 0.5f;
            return du * du + dv * dv < 0.05f ? 1.0f : -0.1f;
        }
        case 2:  // soft diagonal stripes
            // The sine spans two cells, so a stripe comes every 2 * cell pixels along a row and
            // takes up about 30 percent of that.
            return std::sin((u + v) * 3.14159265f) > 0.6f ? 0.8f : -0.2f;
        case 3: {  // rings round the table's centre
            const float cx = x - kWidth / 2.0f, cy = y - kHeight / 2.0f;
            return std::sin(std::sqrt(cx * cx + cy * cy) / s.cell * 6.2831853f) * 0.35f;
        }
        default: {  // checks
            const int a = static_cast<int>(std::floor(u)) + static_cast<int>(std::floor(v));
            return (a & 1) ? 0.4f : -0.4f;
        }
    }
}

// Clamping comes first so that the added half rounds without overflow: 255.5 still truncates to
// 255.
uint8_t toByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); }

}  // namespace

FeltStyle tableStyle(int index) {
    static const Rgb kGreen{34, 128, 70}, kTeal{24, 118, 112}, kBlue{30, 84, 150};
    // The second modulo brings negative indices into range: -1 becomes 18.
    index = ((index % kTableCount) + kTableCount) % kTableCount;
    // Consecutive bands jump across the range so that two levels ten apart look different.
    const float t = static_cast<float>((index * 7) % kTableCount) / (kTableCount - 1);
    const Rgb centre = t < 0.5f ? mix(kGreen, kTeal, t * 2.0f) : mix(kTeal, kBlue, t * 2.0f - 1.0f);
    FeltStyle s;
    s.centre = scaled(centre, 1.15f);
    s.edge = scaled(centre, 0.45f);
    // Pattern and cell together are unique to each table: 2 and 7 both have stripes, but with
    // cells of 26 and 32 pixels.
    s.pattern = index % 5;
    s.cell = 26.0f + 6.0f * static_cast<float>(index / 5);
    s.strength = 0.05f;
    s.seed = 17u + static_cast<unsigned>(index);
    return s;
}

FeltStyle secondGroupStyle() {
    FeltStyle s;
    s.centre = {150, 46, 52};
    s.edge = {58, 14, 20};
    s.pattern = 0;
    s.cell = 34.0f;
    s.strength = 0.05f;
    s.seed = 99u;
    return s;
}

std::vector<uint8_t> drawFelt(const FeltStyle& s) {
    std::vector<uint8_t> out(static_cast<size_t>(kWidth) * kHeight * 3);
    const float cx = kWidth / 2.0f, cy = kHeight * 0.45f;
    const float reach = std::sqrt(cx * cx + cy * cy);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const float dx = x - cx, dy = (y - cy) * 1.3f;
            // The corners lie beyond `reach` once dy is stretched, hence the cap at 1.
            const float r = std::min(1.0f, std::sqrt(dx * dx + dy * dy) / reach);
            // Squaring keeps the middle bright: halfway out, only a quarter of the way to the edge
            // colour is covered.
            Rgb c = mix(s.centre, s.edge, r * r);
            const float grain = static_cast<float>(hash(x, y, s.seed) % 1000) / 1000.0f - 0.5f;
            const float k = 1.0f + s.strength * pattern(s, static_cast<float>(x), static_cast<float>(y)) + 0.05f * grain;
            c = scaled(c, k);
            uint8_t* p = &out[(static_cast<size_t>(y) * kWidth + x) * 3];
            p[0] = toByte(c.r);
            p[1] = toByte(c.g);
            p[2] = toByte(c.b);
        }
    }
    return out;
}

}  // namespace backgrounds
