/*
 * Ties an actor to its placeholder node. attach() makes the actor a named child of the node, which
 * is how RunActor::of finds it again, and tags the node; giveBody() then puts the body on that
 * node rather than on the actor. attach() has to run first, because giveBody() takes its world and
 * its default node from the fields set there.
 */
#include "minigames/rungame/RunActor.h"

#include "core/StringPool.h"
#include "core/ui/Delay.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "minigames/rungame/LayerGameRun.h"
#include "names/PoolNames.h"

namespace peaks::rungame {

const std::string& actorName(PoolSlot slot) { return getPoolString(slot); }

engine::PhysicsBody* RunActor::body() const { return root_ != nullptr ? engine::PhysicsBody::of(root_) : nullptr; }

engine::Node* RunActor::marker() const {
    return root_ != nullptr ? root_->getChildByName(getPoolString(pool::icon)) : nullptr;
}

engine::Size RunActor::markerSize() const {
    engine::Node* m = marker();
    return m != nullptr ? m->getContentSize() : engine::Size(100, 100);
}

void RunActor::attach(engine::Node* root, LayerGameRun* level, const std::string& name, int tag) {
    root_ = root;
    level_ = level;
    // With a null root the actor stays without a parent, and markerSize() answers 100 by 100.
    if (root_ == nullptr) return;
    root_->addChild(this, 0, name);
    root_->setTag(tag);
}

void RunActor::attach(engine::Node* root, LayerGameRun* level, PoolSlot name, int tag) {
    attach(root, level, getPoolString(name), tag);
}

engine::PhysicsBody* RunActor::giveBody(const engine::PhysicsShape& shape, RunMasks masks, bool dynamic,
                                        bool rotation, engine::Node* node) {
    engine::Node* on = node != nullptr ? node : root_;
    engine::PhysicsWorld* world = level_ != nullptr ? level_->world() : nullptr;
    if (on == nullptr || world == nullptr) return nullptr;
    engine::PhysicsBody* b = engine::PhysicsBody::create(shape);
    if (b == nullptr) return nullptr;
    b->setDynamic(dynamic);
    b->setRotationEnable(rotation);
    b->setCategoryBitmask(masks.category);
    b->setContactTestBitmask(masks.contact);
    b->setCollisionBitmask(masks.collision);
    if (!world->addBody(on, b)) return nullptr;
    return b;
}

void RunActor::dropBodyLater(float seconds) {
    // The body is looked up again when the delay ends, since it may be gone by then.
    ui::afterDelay(this, seconds, [this] {
        if (engine::PhysicsBody* b = body()) b->removeFromWorld();
    });
}

}  // namespace peaks::rungame
