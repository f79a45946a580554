#include "engine/physics/PhysicsScene.h"

namespace engine {

namespace {
constexpr const char* kStepKey = "physicsStep";
}

bool PhysicsScene::init() {
    if (!Scene::init()) return false;
    world_ = std::make_unique<PhysicsWorld>();
    return true;
}

void PhysicsScene::onEnter() {
    Scene::onEnter();
    // Scheduled on entering, so a scene whose callbacks were all dropped steps again when shown.
    schedule([this](float dt) { world_->update(dt); }, 0, kStepKey);
}

PhysicsWorld* PhysicsScene::worldOf(const Node* node) {
    auto* scene = node ? dynamic_cast<PhysicsScene*>(node->getScene()) : nullptr;
    return scene ? scene->getPhysicsWorld() : nullptr;
}

}  // namespace engine
