#pragma once
#include "engine/base/Ref.h"
#include "engine/base/Types.h"

struct cpConstraint;

namespace engine {

class PhysicsBody;

// Two bodies pinned together at one world point; they turn about it freely. Made and removed
// through the world; it goes when either body leaves the world.
class PhysicsJoint : public Ref {
public:
    // The most force the pin applies to hold; unlimited by default. Refused unless positive.
    void setMaxForce(float force);
    float getMaxForce() const;
    PhysicsBody* getBodyA() const { return a_; }
    PhysicsBody* getBodyB() const { return b_; }
    ~PhysicsJoint() override;

private:
    friend class PhysicsWorld;
    PhysicsJoint(PhysicsBody* a, PhysicsBody* b, const Vec2& worldAnchor);
    PhysicsBody* a_;
    PhysicsBody* b_;
    cpConstraint* constraint_ = nullptr;
};

}  // namespace engine
