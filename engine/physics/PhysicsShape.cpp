/*
 * Turns a shape description into its solid mass figures and into Chipmunk shapes. The factories
 * only fill in fields, so a description may be unusable until isValid has judged it; build asks
 * isValid itself, while mass and moment do not. Boxes and polygons share one route: corners
 * shifted by the offset, then reduced to their convex hull. Edge kinds go through one segment loop
 * and add neither mass nor inertia.
 */
#include "engine/physics/PhysicsShape.h"

#include <chipmunk/chipmunk.h>

#include <cmath>

namespace engine {

namespace {

cpVect cp(const Vec2& v) { return cpv(v.x, v.y); }

bool finite(const Vec2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// The offset is baked into each corner here, so the hull, area and moment calls that follow need
// no transform of their own.
std::vector<cpVect> moved(const std::vector<Vec2>& points, const Vec2& offset) {
    std::vector<cpVect> out;
    out.reserve(points.size());
    for (const Vec2& p : points) out.push_back(cp(p + offset));
    return out;
}

// Corners run in order around the box, which lets an edge box join neighbours as its sides: 40 by
// 20 gives (-20,-10), (20,-10), (20,10), (-20,10).
std::vector<Vec2> boxCorners(const Size& s) {
    const float w = s.width / 2, h = s.height / 2;
    return {{-w, -h}, {w, -h}, {w, h}, {-w, h}};
}

// The solid outline a box or polygon stands for, moved by its offset.
std::vector<cpVect> solidCorners(const PhysicsShape& s) {
    return moved(s.kind == PhysicsShape::Kind::Box ? boxCorners(s.size) : s.points, s.offset);
}

// Chipmunk keeps the convex hull of a polygon; one that is flat has nothing inside.
double hullArea(std::vector<cpVect> corners) {
    if (corners.size() < 3) return 0;
    // The hull is written back over the input, which is why the corners come by value; only the
    // first n entries count afterwards.
    const int n = cpConvexHull(static_cast<int>(corners.size()), corners.data(), corners.data(), nullptr, 0);
    return n < 3 ? 0 : cpAreaForPoly(n, corners.data(), 0);
}

PhysicsShape make(PhysicsShape::Kind kind, const PhysicsMaterial& m, const Vec2& offset) {
    PhysicsShape s;
    s.kind = kind;
    s.material = m;
    s.offset = offset;
    return s;
}

PhysicsShape edge(PhysicsShape::Kind kind, std::vector<Vec2> points, const Size& size, const PhysicsMaterial& m,
                  float border, const Vec2& offset) {
    PhysicsShape s = make(kind, m, offset);
    s.points = std::move(points);
    s.size = size;
    s.border = border;
    return s;
}

}  // namespace

PhysicsShape PhysicsShape::circle(float radius, const PhysicsMaterial& m, const Vec2& offset) {
    PhysicsShape s = make(Kind::Circle, m, offset);
    s.radius = radius;
    return s;
}

PhysicsShape PhysicsShape::box(const Size& size, const PhysicsMaterial& m, const Vec2& offset) {
    PhysicsShape s = make(Kind::Box, m, offset);
    s.size = size;
    return s;
}

PhysicsShape PhysicsShape::polygon(std::vector<Vec2> points, const PhysicsMaterial& m, const Vec2& offset) {
    PhysicsShape s = make(Kind::Polygon, m, offset);
    s.points = std::move(points);
    return s;
}

// The two ends already place the segment, so its offset stays zero.
PhysicsShape PhysicsShape::edgeSegment(const Vec2& a, const Vec2& b, const PhysicsMaterial& m, float border) {
    return edge(Kind::EdgeSegment, {a, b}, {}, m, border, {});
}

PhysicsShape PhysicsShape::edgeBox(const Size& size, const PhysicsMaterial& m, float border, const Vec2& offset) {
    return edge(Kind::EdgeBox, {}, size, m, border, offset);
}

PhysicsShape PhysicsShape::edgePolygon(std::vector<Vec2> points, const PhysicsMaterial& m, float border,
                                       const Vec2& offset) {
    return edge(Kind::EdgePolygon, std::move(points), {}, m, border, offset);
}

PhysicsShape PhysicsShape::edgeChain(std::vector<Vec2> points, const PhysicsMaterial& m, float border,
                                     const Vec2& offset) {
    return edge(Kind::EdgeChain, std::move(points), {}, m, border, offset);
}

bool PhysicsShape::isValid() const {
    const PhysicsMaterial& m = material;
    if (!std::isfinite(m.density) || m.density < 0 || !std::isfinite(m.restitution) || m.restitution < 0 ||
        !std::isfinite(m.friction) || m.friction < 0 || !finite(offset))
        return false;
    for (const Vec2& p : points)
        if (!finite(p)) return false;
    const bool sized = std::isfinite(size.width) && std::isfinite(size.height) && size.width > 0 && size.height > 0;
    const bool bordered = std::isfinite(border) && border >= 0;
    switch (kind) {
    case Kind::Circle: return std::isfinite(radius) && radius > 0;
    case Kind::Box: return sized;
    // Counting corners is not enough for a solid: three points on one line have a hull area of 0
    // and fail here.
    case Kind::Polygon: return hullArea(solidCorners(*this)) > 0;
    case Kind::EdgeSegment: return bordered && points.size() == 2 && points[0] != points[1];
    case Kind::EdgeBox: return bordered && sized;
    case Kind::EdgePolygon: return bordered && points.size() >= 3;
    case Kind::EdgeChain: return bordered && points.size() >= 2;
    }
    return false;
}

float PhysicsShape::mass() const {
    switch (kind) {
    // The leading 0 is the inner radius, so the whole disc counts: radius 10 at density 0.1 weighs
    // about 31.4.
    case Kind::Circle: return static_cast<float>(material.density * cpAreaForCircle(0, radius));
    case Kind::Box:
    case Kind::Polygon: return static_cast<float>(material.density * hullArea(solidCorners(*this)));
    default: return 0;
    }
}

// The mass is passed in rather than taken from mass(), so a shape's share may differ from its area
// times density.
float PhysicsShape::moment(float mass) const {
    if (mass <= 0) return 0;
    // The offset adds to the inertia: mass 2 and radius 10 give 100 when centred, but 300 when the
    // disc sits 10 away from the origin.
    if (kind == Kind::Circle) return static_cast<float>(cpMomentForCircle(mass, 0, radius, cp(offset)));
    if (kind != Kind::Box && kind != Kind::Polygon) return 0;
    std::vector<cpVect> corners = solidCorners(*this);
    // The moment formula walks neighbouring corners, so it needs the ordered hull, the same
    // outline Chipmunk collides with.
    const int n = cpConvexHull(static_cast<int>(corners.size()), corners.data(), corners.data(), nullptr, 0);
    return static_cast<float>(cpMomentForPoly(mass, n, corners.data(), cpvzero, 0));
}

// The shapes are bound to the body but put in no space; adding and freeing them is up to the
// caller.
std::vector<cpShape*> PhysicsShape::build(cpBody* body) const {
    std::vector<cpShape*> out;
    if (!isValid()) return out;
    // Chipmunk measures thickness from the centre line, so a border of 4 reaches 2 to either side.
    const cpFloat edgeRadius = border / 2;
    auto segments = [&](const std::vector<Vec2>& outline, bool closed) {
        const std::vector<cpVect> v = moved(outline, offset);
        // Four points give four segments when closed, the last wrapping round to the first, and
        // three when open. The subtraction cannot wrap below zero, as isValid has asked for at
        // least two points.
        const size_t n = closed ? v.size() : v.size() - 1;
        for (size_t i = 0; i < n; ++i) {
            const cpVect a = v[i], b = v[(i + 1) % v.size()];
            // A repeated point would make a segment of no length, so there may be fewer shapes
            // than edges.
            if (cpveql(a, b)) continue;
            out.push_back(cpSegmentShapeNew(body, a, b, edgeRadius));
        }
    };
    switch (kind) {
    case Kind::Circle: out.push_back(cpCircleShapeNew(body, radius, cp(offset))); break;
    case Kind::Box:
    case Kind::Polygon: {
        std::vector<cpVect> corners = solidCorners(*this);
        // Chipmunk takes the convex hull itself here, so the raw corners will do in any order.
        out.push_back(cpPolyShapeNew(body, static_cast<int>(corners.size()), corners.data(), cpTransformIdentity, 0));
        break;
    }
    case Kind::EdgeSegment: segments(points, false); break;
    case Kind::EdgeBox: segments(boxCorners(size), true); break;
    case Kind::EdgePolygon: segments(points, true); break;
    case Kind::EdgeChain: segments(points, false); break;
    }
    // Density is not set on the Chipmunk shapes; it counts only through mass().
    for (cpShape* s : out) {
        cpShapeSetElasticity(s, material.restitution);
        cpShapeSetFriction(s, material.friction);
    }
    return out;
}

}  // namespace engine
