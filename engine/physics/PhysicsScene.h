#pragma once
#include <memory>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"

namespace engine {

// A scene that owns a physics world and steps it each frame it runs, so a scene pushed over
// it holds the world still.
class PhysicsScene : public Scene {
public:
    ENGINE_CREATE_FUNC(PhysicsScene)
    bool init() override;
    void onEnter() override;
    PhysicsWorld* getPhysicsWorld() const { return world_.get(); }
    // The world of the scene a node is in, or nullptr.
    static PhysicsWorld* worldOf(const Node* node);

private:
    std::unique_ptr<PhysicsWorld> world_;
};

}  // namespace engine
