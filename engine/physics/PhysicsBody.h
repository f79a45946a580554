#pragma once
#include <cstdint>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/physics/PhysicsShape.h"

struct cpBody;
struct cpShape;

namespace engine {

class Node;
class PhysicsWorld;

// A rigid body carried by a node. A dynamic body moves by the world and writes its place back
// to the node; any other body follows its node, so actions move it. Bodies live as long as
// their node (which keeps them) and leave the world with it.
class PhysicsBody : public Ref {
public:
    // The body of one shape; nullptr when the shape cannot be built (zero size, too few points).
    static PhysicsBody* create(const PhysicsShape& shape);
    // A body of no shape yet, for shapes added one by one.
    static PhysicsBody* create();
    // The body a node carries, or nullptr.
    static PhysicsBody* of(const Node* node);

    // False, adding nothing, for a shape that cannot be built.
    bool addShape(const PhysicsShape& shape);
    size_t getShapeCount() const { return shapes_.size(); }

    void setDynamic(bool dynamic);
    bool isDynamic() const { return dynamic_; }
    // Mass in the solver's units; a body's own mass is its shapes' area times density.
    // Refused (kept) unless positive and finite.
    void setMass(float mass);
    float getMass() const { return mass_; }
    void setRotationEnable(bool on);
    bool isRotationEnabled() const { return rotationEnabled_; }
    void setGravityEnable(bool on) { gravityEnabled_ = on; }
    bool isGravityEnabled() const { return gravityEnabled_; }

    void setVelocity(const Vec2& v);
    Vec2 getVelocity() const;
    // Degrees per second, counter-clockwise.
    void setAngularVelocity(float degreesPerSecond);
    float getAngularVelocity() const;
    // The body's origin in world space.
    Vec2 getPosition() const;

    // Every shape's material value at once.
    void setRestitution(float restitution);
    void setFriction(float friction);

    // A pair is reported when each category is in the other's contact-test mask, and collides
    // when each is in the other's collision mask and no listener refused it.
    void setCategoryBitmask(uint32_t mask);
    void setContactTestBitmask(uint32_t mask);
    void setCollisionBitmask(uint32_t mask);
    uint32_t getCategoryBitmask() const { return category_; }
    uint32_t getContactTestBitmask() const { return contactTest_; }
    uint32_t getCollisionBitmask() const { return collision_; }

    Node* getNode() const { return node_; }
    PhysicsWorld* getWorld() const { return world_; }
    // Takes the body out of its world; inside a contact callback, once the step is over.
    void removeFromWorld();

    ~PhysicsBody() override;

private:
    friend class PhysicsWorld;
    friend class PhysicsJoint;
    friend class PhysicsAnchor;
    PhysicsBody();
    void nodeGone();
    bool attachTo(Node* node);
    void applyMass();
    void applyFilter();
    void applyType();

    cpBody* body_ = nullptr;
    std::vector<cpShape*> shapes_;
    std::vector<PhysicsShape> descriptions_;
    Node* node_ = nullptr;
    PhysicsWorld* world_ = nullptr;
    bool dynamic_ = true;
    bool rotationEnabled_ = true;
    bool gravityEnabled_ = true;
    bool massSet_ = false;
    // In the Chipmunk space (out of it while the node is off the scene).
    bool inSpace_ = false;
    // The type asked for inside a step waits for the step's end.
    bool typeDirty_ = false;
    float mass_ = 0, moment_ = 0;
    uint32_t category_ = 0xFFFFFFFFu, contactTest_ = 0, collision_ = 0xFFFFFFFFu;
    // The node's world placement as last synced, to tell a node moved from outside.
    Vec2 syncedPosition_;
    float syncedAngle_ = 0;
    bool synced_ = false;
};

}  // namespace engine
