/*
 * Binds the enemies of the run to their placeholders and sets them going. They wait until
 * onTrigger() starts them, and a flag makes repeated triggers harmless. Walkers then move by
 * position in update(), the fish by actions and the rolling stone by its body's velocity.
 * Subclasses of the walker must set range, direction, speed and facing before they call
 * bindWalker(), which turns the picture at once.
 */
#include "minigames/rungame/RunEnemies.h"

#include <cmath>

#include "core/Sound.h"
#include "core/ui/Delay.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/physics/PhysicsBody.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::rungame {

namespace {
constexpr RunMasks kWalkerMasks{kCatEnemy, 0xf, 0xf};
}  // namespace


void NodeRunWalker::bindWalker(engine::Node* root, LayerGameRun* level, PoolSlot name, int tag, float widthShare,
                               float lift) {
    attach(root, level, name, tag);
    const engine::Size size = markerSize();
    engine::PhysicsMaterial m{1, 0, 0};
    // The box reaches from -lift to height - lift: with a height of 100 and a lift of 5 its centre
    // is at 45 and its lower edge at -5.
    giveBody(engine::PhysicsShape::box({size.width * widthShare, size.height}, m, {0, size.height / 2 - lift}),
             kWalkerMasks, true);
    face();
    scheduleUpdate();
}

// The picture turns, not the placeholder: a mirrored placeholder would turn its body's offset over.
void NodeRunWalker::face() {
    // fabs drops the previous mirroring, so repeated calls do not add up. A snake walking left has
    // dir -1 and facing -1, whose product 1 leaves its picture unmirrored.
    if (engine::Node* m = marker()) m->setScaleX(std::fabs(m->getScaleX()) * static_cast<float>(dir * facing_));
}

void NodeRunWalker::onTrigger() {
    if (awake) return;
    awake = true;
    if (engine::Node* m = marker())
        m->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::RotateBy::create(0.15f, 6), engine::RotateBy::create(0.3f, -12),
                                     engine::RotateBy::create(0.15f, 6))));
}

void NodeRunWalker::update(float dt) {
    if (!awake || root_ == nullptr) return;
    const float step = dt * speed_ * static_cast<float>(dir);
    travelled += step;
    root_->setPositionX(root_->getPositionX() + step);
    // The signed distance is measured from the start and is not reset at a turn, so a range of 300
    // covers both sides, from about +300 to -300.
    if (std::fabs(travelled) > static_cast<float>(range)) {
        dir = -dir;
        face();
    }
}

void NodeRunWalker::turn() {
    dir = -dir;
    face();
}

void NodeRunWalker::onStomped() {
    awake = false;
    dropBodyLater();
    // Squashed where it lay.
    if (engine::Node* m = marker()) {
        // The endless waddle must stop first, and may have stopped at a tilt, hence the rotation
        // reset.
        m->stopAllActions();
        m->setRotation(0);
        m->runAction(engine::ScaleTo::create(0.1f, m->getScaleX(), 0.35f));
    }
}

void NodeWoman::bindMapNode(engine::Node* root, LayerGameRun* level, int len, bool left) {
    range = len;
    if (left) dir = -1;
    bindWalker(root, level, pool::node_3204x, kTagWoman, 0.9f, 5);
}

void NodeWoman::onStomped() {
    awake = false;
    dropBodyLater();
    if (engine::Node* m = marker()) {
        m->stopAllActions();
        m->setRotation(0);
        // Negating the absolute value keeps the picture upside down even on a second call.
        m->setScaleY(-std::fabs(m->getScaleY()));
        m->setPositionY(141);
        m->runAction(engine::JumpBy::create(1, {0, -700}, 300, 1));
    }
}

void NodeSnake::bindMapNode(engine::Node* root, LayerGameRun* level, int len, bool left) {
    // A length of 0 asks for the default range.
    range = len == 0 ? kDefaultRange : len;
    if (left) dir = -1;
    speed_ = 100;
    facing_ = -1;
    bindWalker(root, level, pool::node_3206x, kTagSnake, 1, 0);
}

// The map's length and side are ignored.
void NodeDino::bindMapNode(engine::Node* root, LayerGameRun* level, int, bool) {
    range = NodeSnake::kDefaultRange;
    dir = -1;
    speed_ = 100;
    facing_ = -1;
    bindWalker(root, level, pool::node_3208x, kTagDino, 1, 0);
}

void NodeFish::bindMapNode(engine::Node* root, LayerGameRun* level) {
    attach(root, level, pool::node_3203x, kTagFish);
    const engine::Size size = markerSize();
    // Not dynamic, so gravity leaves the fish alone and the jump's actions move it.
    giveBody(engine::PhysicsShape::circle(size.width / 2, {}, {0, 50}), {kCatEnemy, 11, 11}, false, true);
}

void NodeFish::onTrigger() {
    if (jumped || root_ == nullptr) return;
    jumped = true;
    auto* arc = engine::Spawn::create(
        engine::JumpBy::create(1.1666666f, {0, -100}, 460, 1),
        engine::Sequence::create(engine::RotateBy::create(0.6f, 30), engine::RotateBy::create(0.56666666f, -70)));
    root_->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.59f),
        engine::CallFunc::create([] { playEffect(sfx::browser_accessiblequickly_pub_recursive); }), arc,
        engine::CallFunc::create([] { playEffect(sfx::browser_accessiblequickly_sof_see); })));
}

void NodeRollingStone::bindMapNode(engine::Node* root, LayerGameRun* level) {
    attach(root, level, pool::node_3196x, kTagRollingStone);
    const engine::Size size = markerSize();
    // Not dynamic yet, so the stone hangs in place until it is triggered.
    giveBody(engine::PhysicsShape::circle(size.width / 2), {kCatEnemy, 0xb, 0xb}, false, true);
}

void NodeRollingStone::onTrigger() {
    if (rolling) return;
    rolling = true;
    ui::afterDelay(this, 0.05f, [this] {
        if (engine::PhysicsBody* b = body()) {
            b->setDynamic(true);
            b->setVelocity({0, kFallSpeed});
        }
    });
}

void NodeRollingStone::onContactGround() {
    if (engine::PhysicsBody* b = body()) b->setVelocity({kRollSpeed, 0});
    // Tag 1 marks the pending removal. Later ground contacts renew the rolling speed but do not
    // restart the five seconds.
    if (root_ != nullptr && root_->getActionByTag(1) == nullptr) {
        auto* gone = engine::Sequence::create(engine::DelayTime::create(kLifeSeconds), engine::RemoveSelf::create());
        gone->setTag(1);
        root_->runAction(gone);
    }
}

}  // namespace peaks::rungame
