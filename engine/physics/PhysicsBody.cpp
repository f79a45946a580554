/*
 * Wraps a Chipmunk body with its shapes and keeps the mass, type and filter settings beside it,
 * applying them again when something they depend on changes. The node holds the body through an
 * anchor component, and the anchor's destruction clears the body's link back to the node. While
 * the world is locked, new shapes are refused and a change of type is put off. Angular velocity is
 * in degrees outside and in radians inside Chipmunk.
 */
#include "engine/physics/PhysicsBody.h"

#include <chipmunk/chipmunk.h>

#include <cmath>
#include <numbers>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {
constexpr const char* kComponent = "PhysicsBody";
// The least mass a dynamic body of outlines only gets, so the solver can move it.
constexpr float kMinMass = 1e-3f;
}  // namespace

// What a node keeps of its body: it goes with the node and tells the body so.
class PhysicsAnchor : public Ref {
public:
    explicit PhysicsAnchor(PhysicsBody* body) : body_(body) {}
    // Runs before body_ lets go of its reference, so the body is still alive during the call.
    ~PhysicsAnchor() override { body_->nodeGone(); }
    PhysicsBody* body() const { return body_.get(); }

private:
    RefPtr<PhysicsBody> body_;
};

// The zero mass and moment are placeholders; create calls applyMass before it hands the body out.
PhysicsBody::PhysicsBody() : body_(cpBodyNew(0, 0)) {
    cpBodySetUserData(body_, this);
}

// The world is told first, while the shapes and the body still exist; the shapes point at the
// body, so they are freed before it.
PhysicsBody::~PhysicsBody() {
    if (world_) world_->bodyGone(this);
    for (cpShape* s : shapes_) cpShapeFree(s);
    if (body_) cpBodyFree(body_);
}

PhysicsBody* PhysicsBody::create() {
    auto* b = new PhysicsBody();
    b->applyMass();
    b->autorelease();
    return b;
}

PhysicsBody* PhysicsBody::create(const PhysicsShape& shape) {
    if (!shape.isValid()) return nullptr;
    PhysicsBody* b = create();
    b->addShape(shape);
    return b;
}

PhysicsBody* PhysicsBody::of(const Node* node) {
    auto* anchor = node ? dynamic_cast<PhysicsAnchor*>(node->getComponent(kComponent)) : nullptr;
    return anchor ? anchor->body() : nullptr;
}

// A body belongs to one node at a time: false while it still has one.
bool PhysicsBody::attachTo(Node* node) {
    if (!node || node_ || !body_) return false;
    node_ = node;
    auto* anchor = new PhysicsAnchor(this);
    node->setComponent(kComponent, anchor);
    // Drops the reference from new, leaving the anchor to the node.
    anchor->release();
    return true;
}

void PhysicsBody::nodeGone() {
    // The node is being destroyed: no callback may see it again.
    node_ = nullptr;
    if (world_) world_->bodyGone(this);
}

// One description can build several Chipmunk shapes. The filter is set before the world hears of
// them, and the mass comes last because it sums descriptions_, which must already hold the new
// one.
bool PhysicsBody::addShape(const PhysicsShape& shape) {
    if (!body_ || (world_ && world_->isLocked())) return false;
    std::vector<cpShape*> made = shape.build(body_);
    if (made.empty()) return false;
    for (cpShape* s : made) {
        cpShapeSetUserData(s, this);
        shapes_.push_back(s);
    }
    descriptions_.push_back(shape);
    applyFilter();
    if (world_) world_->shapesAdded(this, made);
    applyMass();
    return true;
}

void PhysicsBody::setDynamic(bool dynamic) {
    if (dynamic == dynamic_) return;
    dynamic_ = dynamic;
    // applyType reads dynamic_ when it runs, so the last value set before then counts.
    if (world_ && world_->isLocked()) world_->deferType(this);
    else applyType();
}

void PhysicsBody::applyType() {
    if (!body_) return;
    cpBodySetType(body_, dynamic_ ? CP_BODY_TYPE_DYNAMIC : CP_BODY_TYPE_KINEMATIC);
    if (!dynamic_) {
        // A kinematic body keeps any velocity it has, as no force slows it, so it is brought to
        // rest here.
        cpBodySetVelocity(body_, cpvzero);
        cpBodySetAngularVelocity(body_, 0);
    }
    // Has to follow the type change: applyMass leaves bodies that are not dynamic alone.
    applyMass();
    if (world_) world_->typeChanged(this);
}

void PhysicsBody::setMass(float mass) {
    if (!std::isfinite(mass) || mass <= 0) return;
    mass_ = mass;
    // From here on, adding shapes no longer changes the total mass.
    massSet_ = true;
    applyMass();
}

void PhysicsBody::setRotationEnable(bool on) {
    rotationEnabled_ = on;
    applyMass();
}

void PhysicsBody::applyMass() {
    float ownMass = 0;
    for (const PhysicsShape& s : descriptions_) ownMass += s.mass();
    if (!massSet_) mass_ = std::max(ownMass, kMinMass);
    float moment = 0;
    // Shares the total out by each shape's own mass: a set mass of 10 over shapes of 1 and 3
    // counts them as 2.5 and 7.5.
    for (const PhysicsShape& s : descriptions_)
        if (ownMass > 0) moment += s.moment(mass_ * s.mass() / ownMass);
    // Outlines alone turn like a small disc.
    if (moment <= 0) moment = mass_ * 100;
    moment_ = moment;
    // mass_ and moment_ are kept up to date for a kinematic body too, but Chipmunk takes them only
    // for a dynamic one.
    if (!body_ || cpBodyGetType(body_) != CP_BODY_TYPE_DYNAMIC) return;
    cpBodySetMass(body_, mass_);
    // An infinite moment stops any torque from turning the body; spin it already has would go on,
    // so that is cleared next.
    cpBodySetMoment(body_, rotationEnabled_ ? moment_ : INFINITY);
    if (!rotationEnabled_) cpBodySetAngularVelocity(body_, 0);
}

// Values that are not finite are ignored, as a nan would spread through the solver to whatever the
// body touches.
void PhysicsBody::setVelocity(const Vec2& v) {
    if (body_ && std::isfinite(v.x) && std::isfinite(v.y)) cpBodySetVelocity(body_, cpv(v.x, v.y));
}

Vec2 PhysicsBody::getVelocity() const {
    if (!body_) return {};
    const cpVect v = cpBodyGetVelocity(body_);
    return {static_cast<float>(v.x), static_cast<float>(v.y)};
}

void PhysicsBody::setAngularVelocity(float degreesPerSecond) {
    if (body_ && std::isfinite(degreesPerSecond))
        cpBodySetAngularVelocity(body_, degreesPerSecond * std::numbers::pi / 180);
}

float PhysicsBody::getAngularVelocity() const {
    return body_ ? static_cast<float>(cpBodyGetAngularVelocity(body_) * 180 / std::numbers::pi) : 0;
}

Vec2 PhysicsBody::getPosition() const {
    if (!body_) return {};
    const cpVect p = cpBodyGetPosition(body_);
    return {static_cast<float>(p.x), static_cast<float>(p.y)};
}

void PhysicsBody::setRestitution(float restitution) {
    if (!std::isfinite(restitution) || restitution < 0) return;
    // The descriptions follow the live shapes; a shape added later brings its own material.
    for (PhysicsShape& d : descriptions_) d.material.restitution = restitution;
    for (cpShape* s : shapes_) cpShapeSetElasticity(s, restitution);
}

void PhysicsBody::setFriction(float friction) {
    if (!std::isfinite(friction) || friction < 0) return;
    for (PhysicsShape& d : descriptions_) d.material.friction = friction;
    for (cpShape* s : shapes_) cpShapeSetFriction(s, friction);
}

void PhysicsBody::setCategoryBitmask(uint32_t mask) {
    category_ = mask;
    applyFilter();
}

void PhysicsBody::setContactTestBitmask(uint32_t mask) {
    contactTest_ = mask;
    applyFilter();
}

void PhysicsBody::setCollisionBitmask(uint32_t mask) {
    collision_ = mask;
    applyFilter();
}

void PhysicsBody::applyFilter() {
    // Chipmunk meets only pairs that may collide or be reported; the contact handler sorts them.
    const cpShapeFilter f = cpShapeFilterNew(CP_NO_GROUP, category_, collision_ | contactTest_);
    for (cpShape* s : shapes_) cpShapeSetFilter(s, f);
}

void PhysicsBody::removeFromWorld() {
    if (world_) world_->removeBody(this);
}

}  // namespace engine
