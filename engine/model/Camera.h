#pragma once
#include "engine/base/Types.h"
#include "engine/scene/Node.h"

namespace engine {

class Scene;

// A perspective eye looking straight down the z axis at the design surface, with a 60 degree
// vertical field of view. A scene's default camera starts where the z = 0 plane shows one
// design unit per unit, so 2D drawing is unchanged until the camera moves; moved, it zooms
// and pans the whole scene, and models are seen through it.
class Camera : public Node {
public:
    ENGINE_CREATE_FUNC(Camera)
    bool init() override;

    // The scene's default camera, made (as a child of the scene) on first use.
    static Camera* getDefaultCamera(Scene* scene);
    // The scene's default camera if one was made, else nullptr.
    static Camera* findDefaultCamera(const Scene* scene);

    void setPosition3D(const Vec3& p);
    Vec3 getPosition3D() const { return {position_.x, position_.y, z_}; }
    // The height over the plane of the default camera.
    static float defaultEyeDistance();

    // What projecting needs, taken once for many points.
    struct View {
        Vec2 centre;
        Vec3 eye;
        float distance = 1;
        // Where a world point falls on the design surface, and its distance ahead of the eye.
        // False for a point at or behind the eye.
        bool project(const Vec3& world, Vec2& design, float& depth) const {
            depth = eye.z - world.z;
            if (!(depth >= 1)) return false;
            const float k = distance / depth;
            design = {centre.x + (world.x - eye.x) * k, centre.y + (world.y - eye.y) * k};
            return true;
        }
    };
    View getView() const;
    // The view of a default camera that has not moved.
    static View defaultView();
    bool project(const Vec3& world, Vec2& design, float& depth) const { return getView().project(world, design, depth); }
    // The map of the z = 0 plane onto the design surface.
    AffineTransform getPlaneTransform() const;

private:
    float z_ = 0;
};

}  // namespace engine
