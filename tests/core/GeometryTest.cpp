/*
 * Checks the spacing of items in a centred row and the bend point of a curved flight, both against
 * offsets worked out by hand.
 */
#include <gtest/gtest.h>

#include "core/Geometry.h"
#include "support/GameNamespaces.h"

namespace {

using engine::Vec2;

TEST(Geometry, RowItemPositions) {
    struct Case {
        int n, gap;
        std::vector<float> dx;
    };
    // Four items with gap 101 start at 303 / 2 = 151 left of the centre and step by 101. A pair is
    // symmetric instead, and a single item sits at the centre for any index tried.
    const Case cases[] = {
        {1, 100, {0, 0, 0}},
        {2, 100, {-50, 50}},
        {2, 101, {-50, 50}},  // halves round toward zero
        {3, 100, {-100, 0, 100}},
        {4, 100, {-150, -50, 50, 150}},
        {4, 101, {-151, -50, 51, 152}},
        {5, 100, {-200, -100, 0, 100, 200}},
    };
    const Vec2 centre(640, 360);
    for (const auto& c : cases) {
        for (int i = 0; i < static_cast<int>(c.dx.size()); ++i) {
            Vec2 p = getRowItemPos(centre, i, c.n, c.gap);
            EXPECT_FLOAT_EQ(p.x, centre.x + c.dx[i]) << "n=" << c.n << " gap=" << c.gap << " i=" << i;
            EXPECT_FLOAT_EQ(p.y, centre.y);
        }
    }
}

TEST(Geometry, CurvePoints) {
    struct Case {
        Vec2 a, b;
        float k, m;
        Vec2 up, down;
    };
    // m moves along the line and k sideways, both as shares of its length. In the second case 0.25
    // * 100 gives y = 45, and 0.2 * 100 shifts x by 20 to either side.
    const Case cases[] = {
        {{0, 0}, {100, 0}, 0.5f, 0.5f, {50, 50}, {50, -50}},
        {{10, 20}, {10, 120}, 0.2f, 0.25f, {-10, 45}, {30, 45}},
        {{0, 0}, {-30, -40}, 1.0f, 1.0f, {10, -70}, {-70, -10}},
        {{5, 5}, {5, 5}, 0.7f, 0.3f, {5, 5}, {5, 5}},  // no flight, no bend
        {{0, 0}, {100, 0}, 0.0f, 0.0f, {0, 0}, {0, 0}},
    };
    for (const auto& c : cases) {
        Vec2 up = getCurvePointUp(c.a, c.b, c.k, c.m);
        Vec2 down = getCurvePoint(c.a, c.b, c.k, c.m);
        EXPECT_NEAR(up.x, c.up.x, 1e-3);
        EXPECT_NEAR(up.y, c.up.y, 1e-3);
        EXPECT_NEAR(down.x, c.down.x, 1e-3);
        EXPECT_NEAR(down.y, c.down.y, 1e-3);
    }
}

}  // namespace
