/*
 * Gives the map's obstacles their bodies and plays their reactions to a touch. Each bindMapNode
 * first attaches the actor to its layout node under a tag, then adds a body whose masks name the
 * categories it meets. The reactions to the player check and set a flag, or the turtle's rider
 * pointer, before starting any action, so a repeated touch changes nothing.
 */
#include "minigames/rungame/RunObstacles.h"

#include <string>

#include "core/Random.h"
#include "core/StringPool.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/physics/PhysicsBody.h"
#include "minigames/rungame/NodeRunPlayer.h"
#include "names/PoolNames.h"

namespace peaks::rungame {

namespace {
// 0x11 is kCatPlayer (1) plus kCatEnemy (16), for contact reports and for collisions alike.
constexpr RunMasks kObstacleMasks{kCatItem, 0x11, 0x11};
// The turtle swims at the map's scroll speed, so it keeps its place under the runner.
const engine::Vec2 kSwim{28809, 0};
// Together with kSwim this makes about 502.5 units a second (28809 / 57.33334). Change both in
// step, or the turtle drifts against the scroll.
constexpr float kSwimSeconds = 57.33334f;

// Flattens and fades the picture but removes nothing; the caller has to take the node away once
// `seconds` have passed.
void breakApart(engine::Node* marker, float seconds) {
    if (marker == nullptr) return;
    marker->runAction(engine::Spawn::create(engine::ScaleTo::create(seconds, 1.4f, 0.2f),
                                            engine::FadeTo::create(seconds, 0)));
}
}  // namespace

void NodeTurtle::bindMapNode(engine::Node* root, LayerGameRun* level) {
    attach(root, level, pool::node_3200x, kTagTurtle);
    const engine::Size size = markerSize();
    // The masks' 3 is player (1) plus ground (2): the ground has to be met as well, since reaching
    // it ends the swim.
    giveBody(engine::PhysicsShape::box({size.width, size.height / 2}), {kCatTurtle, 3, 3}, false);
}

// The rider doubles as the "already swimming" mark. Without that check a second touch would add
// another MoveBy on top of the first and double the speed.
void NodeTurtle::onContactPlayer(NodeRunPlayer* player) {
    if (rider != nullptr || root_ == nullptr) return;
    rider = player;
    root_->runAction(engine::MoveBy::create(kSwimSeconds, kSwim));
}

// The rider is kept, so a turtle that has carried the player doesn't set off again. One that met
// the ground before being ridden keeps its body and can still start later.
void NodeTurtle::onContactGround() {
    if (root_ == nullptr) return;
    root_->stopAllActions();
    if (rider != nullptr) dropBodyLater();
}

void NodeBox::bindMapNode(engine::Node* root, LayerGameRun* level) {
    attach(root, level, pool::node_106x, kTagBox);
    giveBody(engine::PhysicsShape::box({95, 96}), kObstacleMasks, false);
}

void NodeBox::onContactPlayer() {
    if (broken || root_ == nullptr) return;
    broken = true;
    breakApart(marker(), kBreakSeconds);
    // The wait equals the length of breakApart's animation, so the crate leaves just as it has
    // faded out.
    root_->runAction(engine::Sequence::create(engine::DelayTime::create(kBreakSeconds), engine::RemoveSelf::create()));
}

void NodeBarrel::bindMapNode(engine::Node* root, LayerGameRun* level) {
    attach(root, level, pool::node_3190x, kTagBarrel);
    giveBody(engine::PhysicsShape::box({88, 100}), kObstacleMasks, false);
}

void NodeBarrel::onContactPlayer() {
    if (burst || root_ == nullptr) return;
    burst = true;
    // One of two bursts: wide and low, or tall and thin.
    const bool wide = randInt() % 2 == 0;
    // The picture is gone after 0.4 s, while the root stays until kBurstSeconds (1.5 s) is over.
    if (engine::Node* m = marker())
        m->runAction(engine::Spawn::create(engine::ScaleTo::create(0.4f, wide ? 1.8f : 0.6f, wide ? 0.6f : 1.8f),
                                           engine::RotateBy::create(0.4f, wide ? 40.0f : -40.0f),
                                           engine::FadeTo::create(0.4f, 0)));
    root_->runAction(engine::Sequence::create(engine::DelayTime::create(kBurstSeconds), engine::RemoveSelf::create()));
}

void NodeTreeStump::bindMapNode(engine::Node* root, LayerGameRun* level) {
    attach(root, level, pool::node_3197x, kTagTreeStump);
    const engine::Size size = markerSize();
    giveBody(engine::PhysicsShape::box({size.width, size.height / 2}), {kCatItem, 1, 1}, false, true);
}

void NodeStaticStone::bindMapNode(engine::Node* root, LayerGameRun* level) {
    attach(root, level, pool::node_3205x, kTagStaticStone);
    const engine::Size size = markerSize();
    // Contacts are reported for the player (1), but collisions also include the ground (2), which
    // is what the rock lies on.
    giveBody(engine::PhysicsShape::box({size.width, size.height / 2}), {kCatEnemy, 1, 3}, true, true);
}

void NodePendulum::bindMapNode(engine::Node* root, LayerGameRun* level) {
    attach(root, level, pool::node_3198x, kTagPendulum);
    const engine::Size size = markerSize();
    // The grip is the rope's lower end, where the hanging monkey is drawn.
    giveBody(engine::PhysicsShape::box({size.width, size.height / 3}, {}, {0, -size.height / 3}), {kCatItem, 1, 1},
             false);
    if (engine::Node* hanging = root->getChildByName(getPoolString(pool::node_pendulum_b_csb))) hanging->setVisible(false);
}

// A rope can be used once: `used` is never reset here, and tag 0 belongs to no RunTag, so a
// dispatch by tag no longer takes it for a pendulum.
void NodePendulum::onContactPlayer(NodeRunPlayer* player) {
    if (used || root_ == nullptr) return;
    used = true;
    root_->setTag(0);
    engine::Node* hanging = root_->getChildByName(getPoolString(pool::node_pendulum_b_csb));
    if (hanging != nullptr) hanging->setVisible(true);
    // Without a marker the whole root swings instead, so the callback that releases the player
    // still runs.
    engine::Node* swing = marker() != nullptr ? marker() : root_;
    swing->runAction(engine::Sequence::create(engine::RotateBy::create(kSwingSeconds, kSwing),
                                              engine::CallFunc::create([hanging, player] {
                                                  // Runs after the 0.8 s swing. Both pointers are
                                                  // captured as they are, so the player has to live at
                                                  // least until then.
                                                  if (hanging != nullptr) hanging->setVisible(false);
                                                  if (player != nullptr) player->onContactPendulum(false);
                                              })));
}

}  // namespace peaks::rungame
