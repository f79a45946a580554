/*
 * Gives bananas, power-ups, the ride and the bounce pads their bodies, and plays what the pickup
 * itself shows when touched. What the player gains isn't decided here: the handlers that receive
 * the player ignore it. Pickups latch a flag and then remove their root through an action, while
 * the mushroom has no flag and can be squashed again and again.
 */
#include "minigames/rungame/RunPickups.h"

#include "core/StringPool.h"
#include "core/ui/LoadedLayout.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/physics/PhysicsBody.h"
#include "minigames/rungame/NodeRunPlayer.h"
#include "names/PoolNames.h"

namespace peaks::rungame {

namespace {
// Category item, with the player as the sole partner for contacts and collisions.
constexpr RunMasks kPickupMasks{kCatItem, 1, 1};
constexpr float kPopSeconds = 0.1f, kPopScale = 4;
}  // namespace

void NodeBanana::bindMapNode(engine::Node* root, LayerGameRun* level) {
    attach(root, level, std::string("NodeBanana"), kTagBanana);
    // 0x81 is the player (1) plus the magnet field (128), so a banana also reacts to the field,
    // which the other pickups' masks leave out.
    giveBody(engine::PhysicsShape::box({50, 50}), {kCatItem, 0x81, 0x81}, false);
}

void NodeBananaGroup::bindMapNode(engine::Node* root, LayerGameRun* level) {
    attach(root, level, pool::node_3191x, kTagBananaGroup);
    giveBody(engine::PhysicsShape::box({50, 50}), kPickupMasks, false);
}

// Needs the root's parent, because the loose bananas are added beside the bunch and must outlast
// it.
void NodeBananaGroup::onContactPlayer() {
    if (opened || root_ == nullptr || root_->getParent() == nullptr) return;
    opened = true;
    engine::Node* parent = root_->getParent();
    LayerGameRun* level = level_;
    const engine::Vec2 at = root_->getPosition();
    for (int i = 1; i <= kBananas; ++i) {
        ui::LoadedLayout banana = ui::loadLayout(pool::banana_csb);
        if (!banana) continue;
        banana.node->setPosition(at);
        parent->addChild(banana.node);
        const float fi = static_cast<float>(i);
        banana.node->runAction(engine::Sequence::create(
            engine::MoveBy::create(0.1f * fi, {105 * fi, -30 * fi}), engine::CallFuncN::create([level](engine::Node* n) {
                if (auto* b = NodeBanana::create()) b->bindMapNode(n, level);
            })));
    }
    // Removed after the step: the contact that opened the bunch still names it.
    root_->setVisible(false);
    root_->runAction(engine::RemoveSelf::create());
}

// Shared by the magnet and the shield, which differ just in child name and tag. The body takes the
// size of the marker.
void NodeRunPowerUp::bindPowerUp(engine::Node* root, LayerGameRun* level, PoolSlot name, int tag) {
    attach(root, level, name, tag);
    giveBody(engine::PhysicsShape::box(markerSize()), kPickupMasks, false);
}

void NodeRunPowerUp::onContactPlayer(NodeRunPlayer*) {
    if (taken || root_ == nullptr) return;
    taken = true;
    root_->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::FadeTo::create(kPopSeconds, 0), engine::ScaleTo::create(kPopSeconds, kPopScale)),
        engine::RemoveSelf::create()));
}

PoolSlot NodeMagnet::childName() { return pool::node_3202x; }
PoolSlot NodeShield::childName() { return pool::node_3194x; }

void NodeRide::bindMapNode(engine::Node* root, LayerGameRun* level) {
    attach(root, level, pool::node_3207x, kTagRide);
    giveBody(engine::PhysicsShape::box(markerSize()), kPickupMasks, false);
}

void NodeRide::onContactPlayer(NodeRunPlayer*) {
    if (taken || root_ == nullptr) return;
    taken = true;
    // Hidden at once, since the removal waits for the action to run. Unlike the power-ups, the
    // ride vanishes without a pop.
    root_->setVisible(false);
    root_->runAction(engine::RemoveSelf::create());
}

void NodeMushroom::bindMapNode(engine::Node* root, LayerGameRun* level) {
    attach(root, level, pool::node_3189x, kTagMushroom);
    giveBody(engine::PhysicsShape::box({150, 50}, {}, {0, 41}), kPickupMasks, false);
}

// Stopping the old animation and resetting the scale lets a quick second bounce start from the
// rest shape, not from a half-squashed one. The whole move takes 0.2 s.
void NodeMushroom::squash() {
    engine::Node* m = marker();
    if (m == nullptr) return;
    m->stopAllActions();
    m->setScale(1);
    m->runAction(engine::Sequence::create(engine::ScaleTo::create(0.05f, 1.15f, 0.7f), engine::ScaleTo::create(0.15f, 1)));
}

void NodeWaterColumn::bindMapNode(engine::Node* root, LayerGameRun* level) {
    attach(root, level, pool::node_3201x, kTagWaterColumn);
    giveBody(engine::PhysicsShape::box(markerSize(), {}, {0, 41}), kPickupMasks, false);
}

}  // namespace peaks::rungame
