#pragma once
#include "engine/base/Types.h"

namespace peaks {

// A Bezier control point for a flight from a to b: a + (b - a) * m, pushed sideways by
// |b - a| * k, to the left of the flight (Up) or to its right.
engine::Vec2 getCurvePointUp(const engine::Vec2& a, const engine::Vec2& b, float k, float m);
engine::Vec2 getCurvePoint(const engine::Vec2& a, const engine::Vec2& b, float k, float m);

// Position of item i (from 0) of n in a row centred on centre, gap apart.
engine::Vec2 getRowItemPos(const engine::Vec2& centre, int i, int n, int gap);

}  // namespace peaks
