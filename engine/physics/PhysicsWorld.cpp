/*
 * Runs a Chipmunk space in fixed steps and keeps it in agreement with the node tree. Each step
 * pulls node placements into the bodies, lets Chipmunk solve, finishes what callbacks asked for,
 * then writes dynamic bodies back to their nodes. Chipmunk forbids removing objects while it
 * steps, so removals, type changes and dead objects wait in queues that are drained once the
 * solver returns. Separately, a count of holds on the body list makes removal empty a slot instead
 * of erasing it while a step walks the list.
 */
#include "engine/physics/PhysicsWorld.h"

#include <chipmunk/chipmunk.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsJoint.h"
#include "engine/physics/QuietSpace.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// Bounds the catch-up after a long frame, so that slow stepping cannot keep asking for more steps.
constexpr int kMaxStepsPerUpdate = 10;
// A follower moving faster than this (pixels per second) jumped: it is placed, not swept.
constexpr float kTeleportSpeed = 20000;
// Node placements closer than this to the last synced one count as unmoved.
constexpr float kSyncTolerance = 1e-3f;

Vec2 toVec(cpVect v) { return {static_cast<float>(v.x), static_cast<float>(v.y)}; }

// Null once bodyGone has cut the link, so callers have to check.
PhysicsBody* bodyOf(const cpShape* s) { return static_cast<PhysicsBody*>(cpShapeGetUserData(s)); }

// A node's centre and counter-clockwise angle (radians) in world space.
struct Placement {
    Vec2 centre;
    float angle = 0;
};

Placement placementOf(const Node* node) {
    const AffineTransform t = node->getNodeToWorldTransform();
    const Size& s = node->getContentSize();
    return {t.apply({s.width / 2, s.height / 2}), std::atan2(t.b, t.a)};
}

// Gives the shortest turn: a difference of 350 degrees, in radians, becomes -10, so a follower
// going from 359 to 1 turns by 2 and not back by 358.
float wrapAngle(float a) {
    constexpr auto pi = static_cast<float>(std::numbers::pi);
    return std::remainder(a, 2 * pi);
}

// The angles come from atan2, which jumps from pi to -pi; without wrapping, a tiny turn across
// that seam would count as a move.
bool moved(const Placement& now, const Vec2& position, float angle) {
    return now.centre.distance(position) > kSyncTolerance || std::fabs(wrapAngle(now.angle - angle)) > kSyncTolerance;
}

// The usual Chipmunk integration with gravity swapped for zero, so damping and applied forces
// still act.
void noGravity(cpBody* body, cpVect, cpFloat damping, cpFloat dt) { cpBodyUpdateVelocity(body, cpvzero, damping, dt); }

}  // namespace

// Holds the body list, which is not the same as Chipmunk's own lock: it also covers the syncing
// before and after the solver runs. Holds are counted, so they may nest.
struct PhysicsWorld::Locked {
    explicit Locked(PhysicsWorld& w) : w(w) { ++w.locked_; }
    ~Locked() { --w.locked_; }
    PhysicsWorld& w;
};

PhysicsWorld::PhysicsWorld() : space_(newQuietSpace()) {
    cpSpaceSetUserData(space_, this);
    cpCollisionHandler* h = cpSpaceAddDefaultCollisionHandler(space_);
    // Chipmunk takes plain function pointers, so these lambdas capture nothing and find the world
    // through the space's user data.
    h->beginFunc = [](cpArbiter* arb, cpSpace* s, void*) -> cpBool {
        return static_cast<PhysicsWorld*>(cpSpaceGetUserData(s))->begin(arb);
    };
    h->preSolveFunc = [](cpArbiter* arb, cpSpace* s, void*) -> cpBool {
        static_cast<PhysicsWorld*>(cpSpaceGetUserData(s))->preSolve(arb);
        // Refusing a pair is settled in begin; this hook only adjusts the surface velocity.
        return cpTrue;
    };
    h->separateFunc = [](cpArbiter* arb, cpSpace* s, void*) {
        static_cast<PhysicsWorld*>(cpSpaceGetUserData(s))->separate(arb);
    };
}

PhysicsWorld::~PhysicsWorld() {
    // No callbacks while the world comes apart.
    listeners_.clear();
    for (auto& j : joints_) {
        cpSpaceRemoveConstraint(space_, j->constraint_);
        cpConstraintFree(j->constraint_);
        // Someone may still hold the joint; with a null constraint its destructor does not free
        // the same one again.
        j->constraint_ = nullptr;
    }
    joints_.clear();
    freeDiscarded();
    // Bodies are detached and not freed, since they live with their nodes; a null world_ lets
    // another world take them.
    for (PhysicsBody* b : bodies_) {
        if (!b) continue;
        leaveSpace(b);
        b->world_ = nullptr;
    }
    cpSpaceFree(space_);
}

void PhysicsWorld::setGravity(const Vec2& g) {
    // A NaN would spread into the velocity of the falling bodies, so the old gravity stays.
    if (!std::isfinite(g.x) || !std::isfinite(g.y)) return;
    gravity_ = g;
    cpSpaceSetGravity(space_, cpv(g.x, g.y));
}

bool PhysicsWorld::addBody(Node* node, PhysicsBody* body) {
    // A body is in one world at a time, so adding it again is refused, even to this world.
    if (!node || !body || body->world_) return false;
    if (body->node_ != node && !body->attachTo(node)) return false;
    body->world_ = this;
    body->synced_ = false;
    bodies_.push_back(body);
    // It joins the space at the next step, placed where its node is by then.
    return true;
}

void PhysicsWorld::removeBody(PhysicsBody* body) {
    if (!body || body->world_ != this) return;
    // Mid-step the body stays whole and in the world; applyDeferred calls this method again once
    // the solver is done.
    if (cpSpaceIsLocked(space_)) {
        deferRemoval(body);
        return;
    }
    // Joints go first, because their constraints still point at the body.
    dropJointsOf(body, false);
    leaveSpace(body);
    body->world_ = nullptr;
    auto it = std::find(bodies_.begin(), bodies_.end(), body);
    if (locked_ > 0) {
        *it = nullptr;
        // The walk in step goes by index, so an erase would shift the next body into a slot
        // already visited. The flag tells compact to close the gap.
        holes_ = true;
    } else {
        bodies_.erase(it);
    }
    std::erase(pendingRemoval_, body);
    std::erase(pendingType_, body);
}

// Serves a body whose end cannot be put off. Mid-step it therefore takes the Chipmunk objects away
// from the body and leaves them to freeDiscarded, instead of queueing the body as removeBody does.
void PhysicsWorld::bodyGone(PhysicsBody* body) {
    if (!cpSpaceIsLocked(space_)) {
        removeBody(body);
        return;
    }
    // Inside the step Chipmunk may not lose objects: they wait, mute, for its end.
    for (auto& j : joints_)
        if (j->a_ == body || j->b_ == body) {
            deadConstraints_.push_back(j->constraint_);
            // The dead list owns the constraint now; the joint must forget it, or destroying the
            // joint below would free what the solver is still using.
            j->constraint_ = nullptr;
        }
    std::erase_if(joints_, [](const RefPtr<PhysicsJoint>& j) { return !j->constraint_; });
    for (cpShape* s : body->shapes_) {
        // Without user data bodyOf gives null, so new contacts of this shape are refused and its
        // separations go unreported.
        cpShapeSetUserData(s, nullptr);
        // A shape outside the space is unknown to the solver and can be freed at once.
        if (body->inSpace_) deadShapes_.push_back(s);
        else cpShapeFree(s);
    }
    body->shapes_.clear();
    if (body->inSpace_) deadBodies_.push_back(body->body_);
    else cpBodyFree(body->body_);
    body->body_ = nullptr;
    body->inSpace_ = false;
    body->world_ = nullptr;
    auto it = std::find(bodies_.begin(), bodies_.end(), body);
    if (it != bodies_.end()) *it = nullptr;
    holes_ = true;
    std::erase(pendingRemoval_, body);
    std::erase(pendingType_, body);
}

void PhysicsWorld::shapesAdded(PhysicsBody* body, const std::vector<cpShape*>& shapes) {
    // Nothing is lost by returning: enterSpace adds all of the body's shapes when it joins.
    if (!body->inSpace_) return;
    for (cpShape* s : shapes) cpSpaceAddShape(space_, s);
}

void PhysicsWorld::typeChanged(PhysicsBody* body) {
    // Joints to a body that is still dynamic survive. Clearing synced_ afterwards makes the next
    // syncIn place the body afresh instead of sweeping it from an old position.
    dropJointsOf(body, true);
    body->synced_ = false;
}

void PhysicsWorld::dropJointsOf(PhysicsBody* body, bool onlyUnsolvable) {
    auto gone = [&](const RefPtr<PhysicsJoint>& j) {
        if (j->a_ != body && j->b_ != body) return false;
        // Two bodies the world does not move cannot be held by a joint.
        return !onlyUnsolvable || (!j->a_->dynamic_ && !j->b_->dynamic_);
    };
    // Constraints leave the space in a pass of their own, because erasing a joint may destroy it
    // and free its constraint.
    for (auto& j : joints_)
        if (gone(j) && j->constraint_) cpSpaceRemoveConstraint(space_, j->constraint_);
    std::erase_if(joints_, gone);
}

void PhysicsWorld::deferRemoval(PhysicsBody* body) {
    // Several listeners may ask for the same body within one step; it is queued once.
    if (std::find(pendingRemoval_.begin(), pendingRemoval_.end(), body) == pendingRemoval_.end())
        pendingRemoval_.push_back(body);
}

void PhysicsWorld::deferType(PhysicsBody* body) {
    if (std::find(pendingType_.begin(), pendingType_.end(), body) == pendingType_.end())
        pendingType_.push_back(body);
}

void PhysicsWorld::enterSpace(PhysicsBody* body) {
    if (body->inSpace_ || !body->body_) return;
    cpSpaceAddBody(space_, body->body_);
    for (cpShape* s : body->shapes_) cpSpaceAddShape(space_, s);
    body->inSpace_ = true;
    // The node may have moved while the body was out, so the next syncIn has to place it outright.
    body->synced_ = false;
}

void PhysicsWorld::leaveSpace(PhysicsBody* body) {
    if (!body->inSpace_) return;
    // The flag drops before the shapes go, because removing them reports separations, and a
    // listener that leads back here must find the body already out.
    body->inSpace_ = false;
    for (cpShape* s : body->shapes_) cpSpaceRemoveShape(space_, s);
    cpSpaceRemoveBody(space_, body->body_);
}

void PhysicsWorld::addContactListener(PhysicsContactListener* listener) {
    if (listener) listeners_.emplace_back(listener);
}

void PhysicsWorld::removeContactListener(PhysicsContactListener* listener) {
    std::erase_if(listeners_, [&](const RefPtr<PhysicsContactListener>& l) { return l.get() == listener; });
}

std::vector<PhysicsBody*> PhysicsWorld::getBodiesAtPoint(const Vec2& point) const {
    std::vector<PhysicsBody*> found;
    cpSpacePointQuery(
        space_, cpv(point.x, point.y), 0, CP_SHAPE_FILTER_ALL,
        [](cpShape* s, cpVect, cpFloat, cpVect, void* data) {
            auto* out = static_cast<std::vector<PhysicsBody*>*>(data);
            PhysicsBody* b = bodyOf(s);
            // A body with overlapping shapes is hit once per shape but listed once.
            if (b && std::find(out->begin(), out->end(), b) == out->end()) out->push_back(b);
        },
        &found);
    return found;
}

PhysicsJoint* PhysicsWorld::addPinJoint(PhysicsBody* a, PhysicsBody* b, const Vec2& worldAnchor) {
    // Unlike removals, a pin asked for while Chipmunk steps is not queued: the caller gets nullptr
    // and has to ask again afterwards.
    if (!a || !b || a == b || a->world_ != this || b->world_ != this || (!a->dynamic_ && !b->dynamic_) ||
        cpSpaceIsLocked(space_) || !std::isfinite(worldAnchor.x) || !std::isfinite(worldAnchor.y))
        return nullptr;
    // Both must stand where their nodes are before the pin is measured.
    for (PhysicsBody* body : {a, b}) {
        if (!body->node_ || !body->node_->isRunning()) return nullptr;
        // A body added since the last step has not joined the space yet. The pin turns the world
        // anchor into a local one on each body, so a stale position would pin the wrong spot.
        enterSpace(body);
        syncIn(body);
    }
    auto* joint = new PhysicsJoint(a, b, worldAnchor);
    cpSpaceAddConstraint(space_, joint->constraint_);
    joints_.emplace_back(joint);
    // The list's reference now keeps the joint, so a caller that needs it beyond its removal must
    // retain it.
    joint->release();
    return joint;
}

void PhysicsWorld::removeJoint(PhysicsJoint* joint) {
    // Only addresses are compared, so a joint no longer in the list is ignored without being
    // touched.
    auto it = std::find_if(joints_.begin(), joints_.end(), [&](const RefPtr<PhysicsJoint>& j) { return j.get() == joint; });
    if (it == joints_.end()) return;
    if (cpSpaceIsLocked(space_)) deadConstraints_.push_back(joint->constraint_);
    else cpSpaceRemoveConstraint(space_, joint->constraint_);
    if (cpSpaceIsLocked(space_)) joint->constraint_ = nullptr;
    joints_.erase(it);
}

void PhysicsWorld::update(float dt) {
    if (!(dt > 0) || !std::isfinite(dt)) return;
    // Time short of a full step carries over: a frame of 2.5 steps runs two and leaves half a step
    // for the next frame.
    accumulator_ += dt;
    int steps = 0;
    // A hair of slack, so frames of exactly one step do not fall short by rounding.
    while (accumulator_ >= kStep - 1e-7 && steps < kMaxStepsPerUpdate) {
        step();
        accumulator_ -= kStep;
        ++steps;
    }
    // At the cap most of the backlog is dropped: a frame worth 30 steps runs 10, then keeps one of
    // the 20 left, so the world slows down instead of racing to catch up.
    if (steps == kMaxStepsPerUpdate) accumulator_ = std::min(accumulator_, kStep);
    // The slack in the loop can leave a remainder just below zero.
    accumulator_ = std::max(accumulator_, 0.0);
}

void PhysicsWorld::syncIn(PhysicsBody* body) {
    const Placement now = placementOf(body->node_);
    cpBody* cb = body->body_;
    if (body->dynamic_) {
        // Only a node moved from outside overrides the solver. Copying an unmoved one would round
        // the solver's doubles through the node's floats at each step.
        if (!body->synced_ || moved(now, body->syncedPosition_, body->syncedAngle_)) {
            cpBodySetPosition(cb, cpv(now.centre.x, now.centre.y));
            // With rotation off the angle is taken once, at the first placement, and later turns
            // of the node are ignored.
            if (body->rotationEnabled_ || !body->synced_) cpBodySetAngle(cb, now.angle);
        }
        // The gravity setter only stores a flag, so the choice is renewed here at each step.
        cpBodySetVelocityUpdateFunc(cb, body->gravityEnabled_ ? cpBodyUpdateVelocity : noGravity);
    } else {
        const Vec2 from = toVec(cpBodyGetPosition(cb));
        const Vec2 delta = now.centre - from;
        const auto step = static_cast<float>(kStep);
        // A first placement or a jump puts the body down at rest, so the leap does not turn into a
        // huge velocity that flings what it meets.
        if (!body->synced_ || delta.length() / step > kTeleportSpeed) {
            cpBodySetPosition(cb, cpv(now.centre.x, now.centre.y));
            cpBodySetAngle(cb, now.angle);
            cpBodySetVelocity(cb, cpvzero);
            cpBodySetAngularVelocity(cb, 0);
        } else {
            // This velocity covers the gap in exactly one step, so Chipmunk sees a moving surface
            // that can push: 3 pixels in a step of 0.01 seconds would be 300 per second.
            cpBodySetVelocity(cb, cpv(delta.x / step, delta.y / step));
            cpBodySetAngularVelocity(cb, wrapAngle(now.angle - static_cast<float>(cpBodyGetAngle(cb))) / step);
        }
    }
    body->syncedPosition_ = now.centre;
    body->syncedAngle_ = now.angle;
    body->synced_ = true;
}

void PhysicsWorld::syncOut(PhysicsBody* body) {
    cpBody* cb = body->body_;
    if (!body->dynamic_) {
        // Exactly where the node is, whatever the integration made of the velocity.
        cpBodySetPosition(cb, cpv(body->syncedPosition_.x, body->syncedPosition_.y));
        cpBodySetAngle(cb, body->syncedAngle_);
        return;
    }
    Node* node = body->node_;
    const Vec2 centre = toVec(cpBodyGetPosition(cb));
    const auto angle = static_cast<float>(cpBodyGetAngle(cb));
    Node* parent = node->getParent();
    const AffineTransform toParent = parent ? parent->getWorldToNodeTransform() : AffineTransform::IDENTITY;
    // Rotation is written before position, because turning a node about its anchor can move its
    // centre; the shift below is measured after that.
    if (body->rotationEnabled_) {
        const AffineTransform p = parent ? parent->getNodeToWorldTransform() : AffineTransform::IDENTITY;
        const float local = angle - std::atan2(p.b, p.a);
        // Nodes turn clockwise in degrees and the solver counter-clockwise in radians: a body at
        // 90 degrees under a parent at 30 is locally at 60, written as -60.
        node->setRotation(static_cast<float>(-local * 180 / std::numbers::pi));
    }
    const Size& s = node->getContentSize();
    const Vec2 at = node->getNodeToParentTransform().apply({s.width / 2, s.height / 2});
    // Shifts the node by the gap between wanted and present centre, both in the parent's space, so
    // the anchor point does not matter: from (10,5) to (12,5) adds (2,0).
    node->setPosition(node->getPosition() + (toParent.apply(centre) - at));
    // Read back from the node and not copied from the solver, as float rounding could otherwise
    // look like an outside move in the next syncIn.
    const Placement now = placementOf(node);
    body->syncedPosition_ = now.centre;
    body->syncedAngle_ = now.angle;
}

void PhysicsWorld::step() {
    {
        Locked lock(*this);
        // Goes by index, because a callback may add bodies and the growing list would invalidate
        // iterators.
        for (size_t i = 0; i < bodies_.size(); ++i) {
            PhysicsBody* b = bodies_[i];
            if (!b) continue;
            const bool running = b->node_ && b->node_->isRunning();
            if (running != b->inSpace_) running ? enterSpace(b) : leaveSpace(b);
            // Leaving may have called back into code that removed it.
            if (bodies_[i] == b && b->inSpace_) syncIn(b);
        }
        cpSpaceStep(space_, kStep);
        // Requests made in callbacks are settled before syncOut, so a body removed during the step
        // no longer moves its node.
        freeDiscarded();
        applyDeferred();
        for (PhysicsBody* b : bodies_)
            if (b && b->inSpace_) syncOut(b);
    }
    // Stands outside the block, since compact does nothing until the hold is given back.
    compact();
}

void PhysicsWorld::applyDeferred() {
    // Applying may call back (a removal reports separations) and queue more.
    while (!pendingRemoval_.empty() || !pendingType_.empty()) {
        // Removals go first: removeBody also strikes the body from the type queue, so no type
        // change reaches a body that has left.
        if (!pendingRemoval_.empty()) {
            PhysicsBody* b = pendingRemoval_.back();
            pendingRemoval_.pop_back();
            removeBody(b);
        } else {
            PhysicsBody* b = pendingType_.back();
            pendingType_.pop_back();
            b->applyType();
        }
        freeDiscarded();
    }
}

void PhysicsWorld::freeDiscarded() {
    // Constraints go before shapes and shapes before bodies, so nothing still in the space points
    // at freed memory.
    for (cpConstraint* c : deadConstraints_) {
        cpSpaceRemoveConstraint(space_, c);
        cpConstraintFree(c);
    }
    deadConstraints_.clear();
    // Their user data is gone, so the separations this reports reach no one.
    for (cpShape* s : deadShapes_) {
        cpSpaceRemoveShape(space_, s);
        cpShapeFree(s);
    }
    deadShapes_.clear();
    for (cpBody* b : deadBodies_) {
        cpSpaceRemoveBody(space_, b);
        cpBodyFree(b);
    }
    deadBodies_.clear();
}

void PhysicsWorld::compact() {
    if (!holes_ || locked_ > 0) return;
    std::erase(bodies_, nullptr);
    holes_ = false;
}

PhysicsContact PhysicsWorld::contactOf(cpArbiter* arb) const {
    cpShape* a = nullptr;
    cpShape* b = nullptr;
    cpArbiterGetShapes(arb, &a, &b);
    PhysicsContact c;
    c.bodyA = bodyOf(a);
    c.bodyB = bodyOf(b);
    if (c.bodyA) c.nodeA = c.bodyA->node_;
    if (c.bodyB) c.nodeB = c.bodyB->node_;
    c.normal = toVec(cpArbiterGetNormal(arb));
    // Without contact points there is none to read, and the point keeps its default.
    if (cpArbiterGetCount(arb) > 0) c.point = toVec(cpArbiterGetPointA(arb, 0));
    return c;
}

namespace {
// Marks an arbiter whose begin was reported, so its separation is too.
int reportedMark;

bool inMask(uint32_t category, uint32_t mask) { return (category & mask) != 0; }
}  // namespace

bool PhysicsWorld::begin(cpArbiter* arb) {
    PhysicsContact c = contactOf(arb);
    if (!c.nodeA || !c.nodeB) return false;
    const PhysicsBody& a = *c.bodyA;
    const PhysicsBody& b = *c.bodyB;
    // Both sides must agree. Category 1 testing for 2 against category 2 testing for 1 is
    // reported; if either test mask were 0, it would not be.
    const bool report = inMask(a.category_, b.contactTest_) && inMask(b.category_, a.contactTest_);
    bool collide = inMask(a.category_, b.collision_) && inMask(b.category_, a.collision_);
    if (!report) return collide;
    // Set before the listeners are asked, so a pair they refuse still gets its separation report.
    cpArbiterSetUserData(arb, &reportedMark);
    // The listeners may drop the nodes; they stay until every listener has seen them.
    RefPtr<Node> keepA(c.nodeA), keepB(c.nodeB);
    const Snapshot listeners(*this);
    // A refusal does not end the loop: later listeners still hear of the contact, and none can
    // overturn it.
    for (const auto& l : listeners.list)
        if (l->onContactBegin && !l->onContactBegin(c)) collide = false;
    return collide;
}

void PhysicsWorld::preSolve(cpArbiter* arb) {
    // A part slid along by its node carries nothing on its surface: a ground scrolled under a
    // body does not drag it. Turning parts keep their grip.
    cpBody* a = nullptr;
    cpBody* b = nullptr;
    cpArbiterGetBodies(arb, &a, &b);
    cpVect cancel = cpvzero;
    auto slid = [](cpBody* body) {
        return cpBodyGetType(body) != CP_BODY_TYPE_DYNAMIC && cpBodyGetAngularVelocity(body) == 0;
    };
    // Friction acts on B's velocity minus A's plus the surface velocity, so A's is added and B's
    // subtracted. Ground A sliding at 50 under a resting B gives -50 + 50 = 0, and no drag.
    if (slid(a)) cancel = cpvadd(cancel, cpBodyGetVelocity(a));
    if (slid(b)) cancel = cpvsub(cancel, cpBodyGetVelocity(b));
    if (cpveql(cancel, cpvzero)) return;
    const cpVect n = cpArbiterGetNormal(arb);
    // Removes the part along the normal, so a rising platform still pushes: (50,30) with normal
    // (0,1) leaves (50,0).
    const cpVect tangential = cpvsub(cancel, cpvmult(n, cpvdot(cancel, n)));
    cpArbiterSetSurfaceVelocity(arb, cpvadd(cpArbiterGetSurfaceVelocity(arb), tangential));
}

void PhysicsWorld::separate(cpArbiter* arb) {
    if (cpArbiterGetUserData(arb) != &reportedMark) return;
    // Cleared before the listeners run, so one contact is not reported as ended twice.
    cpArbiterSetUserData(arb, nullptr);
    PhysicsContact c = contactOf(arb);
    if (!c.nodeA || !c.nodeB) return;
    RefPtr<Node> keepA(c.nodeA), keepB(c.nodeB);
    const Snapshot listeners(*this);
    for (const auto& l : listeners.list)
        if (l->onContactSeparate) l->onContactSeparate(c);
}

PhysicsContactListener* PhysicsContactListener::create() {
    auto* l = new PhysicsContactListener();
    // The caller gets no lasting reference; adding the listener to a world keeps it alive there.
    l->autorelease();
    return l;
}

}  // namespace engine
