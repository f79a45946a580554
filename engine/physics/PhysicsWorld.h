#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/physics/PhysicsContact.h"

struct cpArbiter;
struct cpBody;
struct cpConstraint;
struct cpShape;
struct cpSpace;

namespace engine {

class Node;
class PhysicsBody;
class PhysicsJoint;

// The bodies of one scene, in pixels of world space. It steps at a fixed 1/60 s from an
// accumulator: before each step every body not moved by the world takes its node's place
// (turning into a velocity, so moving parts push instead of passing through), and after it
// dynamic bodies write theirs back.
class PhysicsWorld {
public:
    static constexpr double kStep = 1.0 / 60.0;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void setGravity(const Vec2& g);
    Vec2 getGravity() const { return gravity_; }

    // Puts `body` on `node` (which keeps it) and into this world. False for a null body or
    // node, or a body already in a world.
    bool addBody(Node* node, PhysicsBody* body);
    void removeBody(PhysicsBody* body);
    const std::vector<PhysicsBody*>& getBodies() const { return bodies_; }

    void addContactListener(PhysicsContactListener* listener);
    void removeContactListener(PhysicsContactListener* listener);

    // Bodies with a shape covering the world point.
    std::vector<PhysicsBody*> getBodiesAtPoint(const Vec2& point) const;

    // Pins two bodies of this world at a world point; nullptr unless both are in it and one is dynamic.
    PhysicsJoint* addPinJoint(PhysicsBody* a, PhysicsBody* b, const Vec2& worldAnchor);
    void removeJoint(PhysicsJoint* joint);

    // Runs the whole fixed steps `dt` completes (a few at most, so a stall does not snowball).
    void update(float dt);
    // One fixed step.
    void step();
    // Inside a step or its callbacks, where changes wait.
    bool isLocked() const { return locked_ > 0; }

private:
    friend class PhysicsBody;
    struct Locked;
    void enterSpace(PhysicsBody* body);
    void leaveSpace(PhysicsBody* body);
    void bodyGone(PhysicsBody* body);
    void shapesAdded(PhysicsBody* body, const std::vector<cpShape*>& shapes);
    void typeChanged(PhysicsBody* body);
    void dropJointsOf(PhysicsBody* body, bool onlyUnsolvable);
    void deferRemoval(PhysicsBody* body);
    void deferType(PhysicsBody* body);
    void applyDeferred();
    void freeDiscarded();
    void compact();
    void syncIn(PhysicsBody* body);
    void syncOut(PhysicsBody* body);
    bool begin(cpArbiter* arb);
    void preSolve(cpArbiter* arb);
    void separate(cpArbiter* arb);
    PhysicsContact contactOf(cpArbiter* arb) const;

    cpSpace* space_;
    Vec2 gravity_;
    double accumulator_ = 0;
    int locked_ = 0;
    bool holes_ = false;
    std::vector<PhysicsBody*> bodies_;
    std::vector<RefPtr<PhysicsContactListener>> listeners_;
    // The listeners as a contact found them (a listener may remove itself), in a buffer kept
    // between contacts so a running world allocates nothing for them; a nested call copies.
    std::vector<RefPtr<PhysicsContactListener>> called_;
    bool calling_ = false;
    struct Snapshot {
        explicit Snapshot(PhysicsWorld& w) : world(w), owner(!w.calling_) {
            if (owner) {
                w.called_.assign(w.listeners_.begin(), w.listeners_.end());
                w.calling_ = true;
            } else {
                copy = w.listeners_;
            }
        }
        ~Snapshot() {
            if (owner) {
                world.called_.clear();
                world.calling_ = false;
            }
        }
        Snapshot(const Snapshot&) = delete;
        Snapshot& operator=(const Snapshot&) = delete;
        PhysicsWorld& world;
        bool owner;
        std::vector<RefPtr<PhysicsContactListener>> copy;
        const std::vector<RefPtr<PhysicsContactListener>>& list = owner ? world.called_ : copy;
    };
    std::vector<RefPtr<PhysicsJoint>> joints_;
    std::vector<PhysicsBody*> pendingRemoval_;
    std::vector<PhysicsBody*> pendingType_;
    // Chipmunk objects of bodies gone inside a step, freed once it ends.
    std::vector<cpShape*> deadShapes_;
    std::vector<cpBody*> deadBodies_;
    std::vector<cpConstraint*> deadConstraints_;
};

}  // namespace engine
