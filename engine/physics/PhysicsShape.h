#pragma once
#include <vector>

#include "engine/base/Types.h"
#include "engine/physics/PhysicsMaterial.h"

struct cpBody;
struct cpShape;

namespace engine {

// What one shape of a body is, in pixels relative to the body's origin (its node's centre),
// moved by `offset`. Edge shapes are hollow outlines `border` pixels thick.
struct PhysicsShape {
    enum class Kind { Circle, Box, Polygon, EdgeSegment, EdgeBox, EdgePolygon, EdgeChain };
    Kind kind = Kind::Circle;
    float radius = 0;
    Size size;
    // Polygon corners, an edge polygon's closed outline, a chain's open one, or a segment's two ends.
    std::vector<Vec2> points;
    float border = 1;
    Vec2 offset;
    PhysicsMaterial material;

    static PhysicsShape circle(float radius, const PhysicsMaterial& m = {}, const Vec2& offset = {});
    static PhysicsShape box(const Size& size, const PhysicsMaterial& m = {}, const Vec2& offset = {});
    static PhysicsShape polygon(std::vector<Vec2> points, const PhysicsMaterial& m = {}, const Vec2& offset = {});
    static PhysicsShape edgeSegment(const Vec2& a, const Vec2& b, const PhysicsMaterial& m = {}, float border = 1);
    static PhysicsShape edgeBox(const Size& size, const PhysicsMaterial& m = {}, float border = 1,
                                const Vec2& offset = {});
    static PhysicsShape edgePolygon(std::vector<Vec2> points, const PhysicsMaterial& m = {}, float border = 1,
                                    const Vec2& offset = {});
    static PhysicsShape edgeChain(std::vector<Vec2> points, const PhysicsMaterial& m = {}, float border = 1,
                                  const Vec2& offset = {});

    // Whether the shape can be built: positive finite sizes, enough points, no NaN.
    bool isValid() const;
    // Solid area times density; edges weigh nothing.
    float mass() const;
    // Moment of inertia about the body's origin for the given mass share.
    float moment(float mass) const;
    // Makes the Chipmunk shapes (one per edge for outlines) on `body`; nothing when invalid.
    std::vector<cpShape*> build(cpBody* body) const;
};

}  // namespace engine
