#include "engine/physics/PhysicsJoint.h"

#include <chipmunk/chipmunk.h>

#include <cmath>

#include "engine/physics/PhysicsBody.h"

namespace engine {

PhysicsJoint::PhysicsJoint(PhysicsBody* a, PhysicsBody* b, const Vec2& worldAnchor)
    : a_(a), b_(b), constraint_(cpPivotJointNew(a->body_, b->body_, cpv(worldAnchor.x, worldAnchor.y))) {
    // A drag anchor sits inside what it holds; the pair must not push each other apart.
    cpConstraintSetCollideBodies(constraint_, cpFalse);
}

PhysicsJoint::~PhysicsJoint() {
    if (constraint_) cpConstraintFree(constraint_);
}

void PhysicsJoint::setMaxForce(float force) {
    if (std::isfinite(force) && force > 0) cpConstraintSetMaxForce(constraint_, force);
}

float PhysicsJoint::getMaxForce() const { return static_cast<float>(cpConstraintGetMaxForce(constraint_)); }

}  // namespace engine
