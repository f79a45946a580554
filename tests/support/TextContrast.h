#pragma once
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/SoftwareRenderer.h"

// How far a drawn text stands out from what it is drawn on, read from the drawn frame.
namespace screencheck {

// The ratio of the lighter to the darker of two relative luminances, each plus 0.05: 1 for one
// colour, 21 for black on white.
inline float contrastRatio(float a, float b) { return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f); }

inline float channelLight(uint8_t c) {
    const float v = static_cast<float>(c) / 255.0f;
    return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
}

inline float luminance(const engine::Color4B& c) {
    return 0.2126f * channelLight(c.r) + 0.7152f * channelLight(c.g) + 0.0722f * channelLight(c.b);
}

// The contrast of a text of `colour` (its alpha the text's drawn opacity) with what it is drawn
// on: the ring of the frame just outside its ink, at the ring's middle luminance so an icon
// beside it does not count. The rectangle is in frame pixels, rows from the top. 21 when the ring
// is off the frame.
inline float textContrast(const engine::SoftwareRenderer& frame, int x0, int y0, int x1, int y1, const engine::Color4B& colour) {
    constexpr int kRingFrom = 2, kRingTo = 5;
    std::vector<std::pair<float, engine::Color4B>> ring;
    for (int y = y0 - kRingTo; y <= y1 + kRingTo; ++y)
        for (int x = x0 - kRingTo; x <= x1 + kRingTo; ++x) {
            const bool inner = x >= x0 - kRingFrom && x <= x1 + kRingFrom && y >= y0 - kRingFrom && y <= y1 + kRingFrom;
            if (inner || x < 0 || y < 0 || x >= frame.getWidth() || y >= frame.getHeight()) continue;
            const engine::Color4B c = frame.getPixel(x, y);
            ring.emplace_back(luminance(c), c);
        }
    if (ring.empty()) return 21.0f;
    const auto middle = ring.begin() + static_cast<long>(ring.size() / 2);
    std::nth_element(ring.begin(), middle, ring.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const engine::Color4B back = middle->second;
    // Drawn over the back at its opacity.
    auto over = [&](uint8_t fore, uint8_t under) {
        return static_cast<uint8_t>((fore * colour.a + under * (255 - colour.a)) / 255);
    };
    const engine::Color4B drawn(over(colour.r, back.r), over(colour.g, back.g), over(colour.b, back.b), 255);
    return contrastRatio(middle->first, luminance(drawn));
}

}  // namespace screencheck
