/*
 * Computes control points that bend a flight to one side and the places of items in a centred row.
 */
#include "core/Geometry.h"

#include <cmath>

namespace peaks {

namespace {
// The angle goes through degrees with these exact constants so flights bend as they always did.
engine::Vec2 curvePoint(const engine::Vec2& a, const engine::Vec2& b, float k, float m, float turn) {
    engine::Vec2 d = b - a;
    // The push grows with the distance: from (0, 0) to (100, 0) with k and m 0.5 and turn 90 the
    // point is about (50, 50). When a equals b, it is a itself.
    float h = d.length();
    float deg = std::atan2(d.y, d.x) * 360.0f / 6.283185f + turn;
    float rad = deg * 3.1415925f / 180.0f;
    return a + d * m + engine::Vec2(std::cos(rad), std::sin(rad)) * (h * k);
}
}  // namespace

engine::Vec2 getCurvePointUp(const engine::Vec2& a, const engine::Vec2& b, float k, float m) {
    return curvePoint(a, b, k, m, 90.0f);
}

engine::Vec2 getCurvePoint(const engine::Vec2& a, const engine::Vec2& b, float k, float m) {
    return curvePoint(a, b, k, m, -90.0f);
}

engine::Vec2 getRowItemPos(const engine::Vec2& centre, int i, int n, int gap) {
    float x = centre.x;
    switch (n) {
        case 1:
            break;
        case 2:
            x += i == 0 ? -(gap / 2) : gap / 2;
            break;
        case 3:
            x += gap * (i - 1);
            break;
        default:
            // With four items 100 apart the offsets are -150, -50, 50 and 150.
            x += gap * (i + 1) - gap / 2 - (gap * n) / 2;
            break;
    }
    return {x, centre.y};
}

}  // namespace peaks
