/*
 * Interpolates from the position found at start to a fixed end, writing through setPosition3D()
 * for a camera and setPosition() for other nodes.
 */
#include "engine/model/MoveTo3D.h"

#include "engine/model/Camera.h"

namespace engine {

MoveTo3D* MoveTo3D::create(float d, const Vec3& position) { return createWithInit<MoveTo3D>(d, position); }

bool MoveTo3D::init(float d, const Vec3& position) {
    end_ = position;
    return initWithDuration(d);
}

// Copies duration and end only; start_ is read afresh when the clone starts.
MoveTo3D* MoveTo3D::clone() const { return create(duration_, end_); }

void MoveTo3D::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (auto* camera = dynamic_cast<Camera*>(target)) start_ = camera->getPosition3D();
    else start_ = {target->getPositionX(), target->getPositionY(), 0};
}

void MoveTo3D::update(float t) {
    // From z 500 to 300, t = 0.25 gives 450. A t beyond 1 carries on past the end.
    const Vec3 p(start_.x + (end_.x - start_.x) * t, start_.y + (end_.y - start_.y) * t,
                 start_.z + (end_.z - start_.z) * t);
    if (auto* camera = dynamic_cast<Camera*>(target_)) camera->setPosition3D(p);
    else target_->setPosition(p.x, p.y);
}

}  // namespace engine
