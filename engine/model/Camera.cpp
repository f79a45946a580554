/*
 * Places the eye over the design centre and derives from its position both the perspective for 3D
 * points and the flat transform for the z = 0 plane. The scene holds its default camera as a
 * component, so finding it needs no search of the children.
 */
#include "engine/model/Camera.h"

#include <cmath>
#include <numbers>

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {
constexpr const char* kComponent = "DefaultCamera";
// Nearer than this to the eye nothing is drawn (as View::project has it).
constexpr float kNear = 1;

Vec2 designCentre() {
    const Size s = Director::getInstance()->getWinSize();
    return {s.width / 2, s.height / 2};
}
}  // namespace

bool Camera::init() {
    const Vec2 c = designCentre();
    setPosition3D({c.x, c.y, defaultEyeDistance()});
    return true;
}

float Camera::defaultEyeDistance() {
    const float halfHeight = Director::getInstance()->getWinSize().height / 2;
    // Half the 60 degree field is 30 degrees: a design height of 640 gives 320 / tan(30°), about
    // 554.
    return halfHeight / std::tan(static_cast<float>(std::numbers::pi) / 6);
}

Camera* Camera::getDefaultCamera(Scene* scene) {
    if (!scene) return nullptr;
    if (Camera* c = findDefaultCamera(scene)) return c;
    Camera* c = Camera::create();
    scene->setComponent(kComponent, c);
    scene->addChild(c);
    return c;
}

Camera* Camera::findDefaultCamera(const Scene* scene) {
    // The static_cast relies on nothing but a Camera being stored under kComponent.
    return scene ? static_cast<Camera*>(scene->getComponent(kComponent)) : nullptr;
}

void Camera::setPosition3D(const Vec3& p) {
    // One bad coordinate rejects the whole move, so the position never changes in part.
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return;
    setPosition(p.x, p.y);
    z_ = p.z;
}

Camera::View Camera::getView() const {
    View v;
    v.centre = designCentre();
    v.eye = getPosition3D();
    v.distance = defaultEyeDistance();
    return v;
}

Camera::View Camera::defaultView() {
    View v;
    v.centre = designCentre();
    v.distance = defaultEyeDistance();
    v.eye = {v.centre.x, v.centre.y, v.distance};
    return v;
}

AffineTransform Camera::getPlaneTransform() const {
    // The floor of kNear keeps k finite and positive when the eye reaches or passes the plane.
    const float k = defaultEyeDistance() / std::max(z_, kNear);
    const Vec2 c = designCentre();
    AffineTransform t;
    t.a = t.d = k;
    // Puts the point below the eye at the design centre. At half the default height k is 2, and a
    // plane point 10 units right of the eye lands 20 right of the centre.
    t.tx = c.x - position_.x * k;
    t.ty = c.y - position_.y * k;
    return t;
}

}  // namespace engine
