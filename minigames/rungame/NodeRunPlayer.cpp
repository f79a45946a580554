/*
 * Runs the monkey as a state machine on top of a physics body. bindMapNode comes first: it hangs
 * this node under the map's root node, and the body, the position and the sprites all belong to
 * that root. Touches and contact methods switch state and set a vertical speed, then physics moves
 * the root. update runs each frame to count down the powers, turn jumps into glides or falls, and
 * hold or walk the root's x. LayerGameRun is told about checkpoints, the finish and a lost monkey.
 */
#include "minigames/rungame/NodeRunPlayer.h"

#include <cmath>
#include <string>

#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/ui/Delay.h"
#include "core/ui/LoadedLayout.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/sprites/Sprite.h"
#include "minigames/rungame/LayerGameRun.h"
#include "minigames/rungame/LayerRunGuide.h"
#include "minigames/rungame/LayerRunMap.h"
#include "minigames/rungame/ReviveContent.h"
#include "minigames/rungame/RunTags.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::rungame {

namespace {
// The circle's centre is 56 above the root's origin, so the body reaches from 6 to 106 above it.
constexpr float kRadius = 50, kMass = 0.1f, kLift = 56;
constexpr float kSwipeDown = -50, kSwipeSideways = 30;
constexpr float kGlideStart = -20, kFallStart = -500;
constexpr float kStepEvery = 0.29f, kStepRate = 3.5f;
constexpr float kMagnetRadius = 439, kMagnetDelay = 0.05f;
constexpr int kBlinks = 10;
// Kept as strings, so a pose change builds no name.
const std::string kPoseFrames[] = {"tag/invention/monkey_run.png",   "tag/invention/monkey_jump.png",
                                   "tag/invention/monkey_fall.png",  "tag/invention/monkey_glide.png",
                                   "tag/invention/monkey_stand.png", "tag/invention/monkey_hit.png",
                                   "tag/invention/monkey_ride.png",  "tag/invention/monkey_hang.png",
                                   "tag/invention/monkey_run2.png"};
constexpr float kStrideSeconds = 0.12f;
}  // namespace

bool NodeRunPlayer::init() { return Node::init(); }

// Null before binding, and also when the layer had no physics world to add a body to. Callers must
// check.
engine::PhysicsBody* NodeRunPlayer::body() const { return root_ != nullptr ? engine::PhysicsBody::of(root_) : nullptr; }

// Also clears any sideways speed, since the monkey's x is never driven by physics.
void NodeRunPlayer::setVerticalSpeed(float v) {
    if (engine::PhysicsBody* b = body()) b->setVelocity({0, v});
}

float NodeRunPlayer::verticalSpeed() const {
    engine::PhysicsBody* b = body();
    return b != nullptr ? b->getVelocity().y : 0;
}

void NodeRunPlayer::bindMapNode(engine::Node* root, LayerGameRun* layer) {
    root_ = root;
    levelLayer_ = layer;
    if (root_ == nullptr) return;
    homeX_ = root_->getPositionX();
    state = kRun;
    // Being in the root's tree is what gets this node its updates and its place in the touch
    // order.
    root_->addChild(this, 0, getPoolString(pool::node_3183x));
    monkey_ = dynamic_cast<engine::Sprite*>(root_->getChildByName(getPoolString(pool::blink)));
    shield_ = root_->getChildByName(getPoolString(pool::node_3138x));
    if (shield_ != nullptr) {
        shield_->setVisible(false);
        shield_->setLocalZOrder(1);
    }
    magnetField_ = root_->getChildByName(getPoolString(pool::magnet_field));
    if (magnetField_ != nullptr) {
        magnetField_->setVisible(false);
        magnetField_->setLocalZOrder(1);
        magnetField_->runAction(engine::RepeatForever::create(engine::RotateBy::create(2, 360)));
    }
    bird_ = root_->getChildByName("bird");
    if (bird_ != nullptr) bird_->setVisible(false);
    if (layer != nullptr && layer->world() != nullptr) {
        auto* b = engine::PhysicsBody::create(engine::PhysicsShape::circle(kRadius, {1, 0, 1}, {0, kLift}));
        if (b != nullptr) {
            b->setMass(kMass);
            // Without this the round body would roll along the ground and turn the sprite with it.
            b->setRotationEnable(false);
            b->setCategoryBitmask(kCatPlayer);
            b->setContactTestBitmask(0x76);
            b->setCollisionBitmask(0xFFFFFFFFu);
            layer->world()->addBody(root_, b);
        }
    }
    root_->setTag(kTagPlayer);
    pose(Pose::Run);
    auto* touches = engine::EventListenerTouchOneByOne::create();
    // Touches are passed on, so other listeners still receive them.
    touches->setSwallowTouches(false);
    touches->onTouchBegan = [this](engine::Touch* t, engine::Event*) {
        onTouchBegan(t->getLocation());
        // Returning true claims the touch; otherwise the moved and ended callbacks would not come.
        return true;
    };
    touches->onTouchMoved = [this](engine::Touch* t, engine::Event*) { onTouchMoved(t->getLocation()); };
    touches->onTouchEnded = [this](engine::Touch*, engine::Event*) { onTouchEnded(); };
    // An interrupted touch must clear holding as well, or the monkey would go on gliding with no
    // finger down.
    touches->onTouchCancelled = touches->onTouchEnded;
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
    scheduleUpdate();
}

// Called every frame while running, so an unchanged pose returns early. The pose is the index into
// kPoseFrames, so the enum and that array must keep the same order; None has no frame and must not
// be passed.
void NodeRunPlayer::pose(Pose p) {
    if (monkey_ == nullptr || p == pose_) return;
    pose_ = p;
    monkey_->setSpriteFrame(kPoseFrames[static_cast<int>(p)]);
}

// Looked up anew each time and null when no guide is on the layer, which the callers' casts allow
// for.
engine::Node* NodeRunPlayer::guideOverlay() const {
    return levelLayer_ != nullptr ? levelLayer_->getChildByName(getPoolString(pool::node_3142x)) : nullptr;
}

// Jumps only from the ground or a turtle; during a ride each tap flaps instead. The start time is
// stored in every state, so a hold can begin in mid-air.
void NodeRunPlayer::onTouchBegan(const engine::Vec2& at) {
    touchStart = at;
    touchDelta = {};
    if (state == kRun || state == kOnTurtle) {
        doJump();
        setVerticalSpeed(kJumpSpeed);
    }
    touchStartTime = elapsed;
    if (state == kRiding) setVerticalSpeed(kFlapSpeed);
}

void NodeRunPlayer::onTouchMoved(const engine::Vec2& at) {
    touchDelta = at - touchStart;
    // Measured from where the touch began, not from the last move. A delta of (10, -60) dives,
    // while (40, -60) is too slanted.
    if (touchDelta.y < kSwipeDown && std::fabs(touchDelta.x) < kSwipeSideways) goDown();
}

void NodeRunPlayer::onTouchEnded() {
    touchDelta.x = 0;
    holding = false;
    // Zero means that no touch is down, and update's hold test relies on it.
    touchStartTime = 0;
}

// Sets the state, pose and sound but no speed. Each caller sets the speed that suits its own
// launch.
void NodeRunPlayer::doJump() {
    if (!LayerRunGuide::isTapDone())
        if (auto* guide = dynamic_cast<LayerRunGuide*>(guideOverlay())) {
            LayerRunGuide::addTapCount(1);
            guide->refresh();
        }
    playEffect(sfx::browser_accessiblequickly_def_carve);
    pose(Pose::Jump);
    state = kJump;
}

void NodeRunPlayer::goDown() {
    // Works only in the air. The state becomes kDive at once, so further moves of the same swipe
    // do nothing.
    if (state != kJump && state != kFall && state != kGlide) return;
    state = kDive;
    setVerticalSpeed(kDiveSpeed);
    pose(Pose::Fall);
    // The guide goes tap, swipe, hold, and a step counts only once those before it are done.
    if (LayerRunGuide::isTapDone() && !LayerRunGuide::isSwipeDone())
        if (auto* guide = dynamic_cast<LayerRunGuide*>(guideOverlay())) {
            LayerRunGuide::setSwipeDone();
            guide->refresh();
        }
}

// A dead monkey stays dead, and one already running keeps its groundTime. A ride ends only on kind
// 8: touching kind 6 while riding changes nothing.
void NodeRunPlayer::doRun(int kind) {
    const bool lands = state != kRun && state != kDead && state != kRiding;
    const bool endsRide = kind == 8 && state == kRiding;
    if (!lands && !endsRide) return;
    pose(Pose::Run);
    state = kRun;
    groundTime = 0;
}

void NodeRunPlayer::doMushroomBounce() {
    // The speed must be chosen before doJump, which overwrites the state. A dive onto a mushroom
    // gives 1682 instead of 1402.
    setVerticalSpeed(state == kDive ? kMushroomDiveSpeed : kMushroomSpeed);
    doJump();
}

void NodeRunPlayer::doBounce() {
    doJump();
    setVerticalSpeed(kBounceSpeed);
}

void NodeRunPlayer::startShield() {
    // Time adds up: a second shield taken with 4 seconds left gives 14. A ride, in contrast,
    // restarts at its full time.
    shieldTime += kPowerSeconds;
    if (shield_ != nullptr) shield_->setVisible(true);
}

void NodeRunPlayer::startMagnet() {
    magnetTime += kPowerSeconds;
    if (magnetField_ == nullptr) return;
    magnetField_->setVisible(true);
    magnetField_->setTag(kTagMagnetField);
    ui::afterDelay(this, kMagnetDelay, [this] {
        if (magnetField_ == nullptr || levelLayer_ == nullptr || levelLayer_->world() == nullptr) return;
        // A field that ran out before is put back into the world, so a second magnet pulls again.
        if (engine::PhysicsBody* old = engine::PhysicsBody::of(magnetField_)) {
            if (old->getWorld() == nullptr) levelLayer_->world()->addBody(magnetField_, old);
            return;
        }
        auto* b = engine::PhysicsBody::create(engine::PhysicsShape::circle(kMagnetRadius));
        if (b == nullptr) return;
        // Not dynamic, so gravity and collisions do not move the field itself.
        b->setDynamic(false);
        b->setCategoryBitmask(kCatMagnetField);
        b->setContactTestBitmask(kCatItem);
        b->setCollisionBitmask(kCatItem);
        levelLayer_->world()->addBody(magnetField_, b);
    });
}

void NodeRunPlayer::startRide() {
    rideTime = kRideSeconds;
    state = kRiding;
    setVerticalSpeed(kFlapSpeed);
    pose(Pose::Ride);
    if (bird_ != nullptr) bird_->setVisible(true);
}

void NodeRunPlayer::onContactTurtle() {
    state = kOnTurtle;
    pose(Pose::Stand);
}

// Grabbing only sets the state; update then keeps the monkey still. Letting go launches it with a
// weaker jump than a tap.
void NodeRunPlayer::onContactPendulum(bool grab) {
    if (grab) {
        onPendulum = true;
        pose(Pose::Hang);
        state = kOnPendulum;
        return;
    }
    onPendulum = false;
    doJump();
    setVerticalSpeed(kPendulumJumpSpeed);
}

bool NodeRunPlayer::checkShield() {
    // Tested first, so the revive set-up absorbs hits without using up a shield.
    if (reviveContent().revive) return true;
    if (shieldTime <= 0) return false;
    shieldTime = 0;
    // update skips its shield block once the time is 0, so the node has to be hidden here.
    if (shield_ != nullptr) shield_->setVisible(false);
    playEffect(sfx::browser_accessiblequickly_tho_chemistry);
    blink();
    return true;
}

void NodeRunPlayer::blink() {
    if (monkey_ == nullptr) return;
    // Ten rounds of 0.2 seconds, ending at full opacity.
    monkey_->runAction(engine::Repeat::create(
        engine::Sequence::create(engine::FadeTo::create(0.1f, 128), engine::FadeTo::create(0.1f, 255)), kBlinks));
}

void NodeRunPlayer::die() {
    state = kDead;
    pose(Pose::Hit);
}

bool NodeRunPlayer::onContactEnemy() {
    if (checkShield()) return false;
    die();
    return true;
}

bool NodeRunPlayer::onContactObstacle() { return onContactEnemy(); }

bool NodeRunPlayer::onContactFish() {
    if (checkShield() || state == kDead) return false;
    die();
    if (root_ != nullptr)
        root_->runAction(engine::Sequence::create(engine::DelayTime::create(0.05f), engine::CallFunc::create([this] {
                                                      // Once the body is out of the world, physics no
                                                      // longer moves the root and the jump action alone
                                                      // carries it down.
                                                      if (engine::PhysicsBody* b = body()) b->removeFromWorld();
                                                  }),
                                                  engine::JumpBy::create(1.5f, {0, -1000}, 500, 1)));
    return true;
}

void NodeRunPlayer::showWaterSplash() {
    if (levelLayer_ == nullptr || root_ == nullptr) return;
    ui::LoadedLayout splash = ui::loadLayout(pool::splash_csb);
    if (!splash) return;
    splash.node->setPosition(root_->getPosition());
    levelLayer_->addChild(splash.node, 2);
    splash.play(0, 45);
    splash.node->runAction(engine::Sequence::create(engine::DelayTime::create(0.75f), engine::RemoveSelf::create()));
}

void NodeRunPlayer::reachFlag() {
    // This state also keeps update from reaching the flag again on the next frame.
    state = kFinished;
    pose(Pose::Stand);
    if (levelLayer_ != nullptr) levelLayer_->showResult();
}

void NodeRunPlayer::update(float dt) {
    elapsed += dt;
    // Read once at the start: the glide and fall tests below use this value, even if a speed is
    // set in between.
    const float vy = verticalSpeed();
    if (shieldTime > 0) {
        shieldTime -= dt;
        // Hidden while hanging on a pendulum, though the time keeps running.
        if (shield_ != nullptr) shield_->setVisible(shieldTime > 0 && !onPendulum);
    }
    if (magnetTime > 0) {
        magnetTime -= dt;
        if (magnetField_ != nullptr) magnetField_->setVisible(magnetTime > 0 && !onPendulum);
        if (magnetTime <= 0 && magnetField_ != nullptr)
            if (engine::PhysicsBody* field = engine::PhysicsBody::of(magnetField_)) field->removeFromWorld();
    }
    if (rideTime > 0) {
        rideTime -= dt;
        if (rideTime <= 0) {
            // The ride ends with one last hop, and leaving kRiding lets the code below hide the
            // bird.
            doJump();
            setVerticalSpeed(kFlapSpeed);
        }
    }
    if (state == kOnPendulum)
        if (engine::PhysicsBody* b = body()) b->setVelocity({0, 0});
    // A touch begun at 12.0 seconds counts as a hold once elapsed passes 12.1, so a short tap
    // never glides.
    if (touchStartTime > 0 && elapsed - touchStartTime > kHoldSeconds) holding = true;
    if (state != kRun) {
        // Leaving the ground allows a new checkpoint, so each unbroken stretch of running saves at
        // most one, after half a second.
        checkpointTaken = false;
        groundTime = 0;
    } else {
        groundTime += dt;
        if (!checkpointTaken && groundTime > kCheckpointGroundSeconds) {
            checkpointTaken = true;
            if (levelLayer_ != nullptr) levelLayer_->saveCheckpoint(static_cast<int>(LayerRunMap::state().speed * 0.5f));
        }
        // The odd parts of groundTime * 3.5 last about 0.286 seconds each, shorter than the 0.29
        // gap, so each gives one step sound. The first comes at about 0.29 seconds, the next at
        // about 0.86.
        if (static_cast<int>(groundTime * kStepRate) % 2 == 1 && elapsed - lastStepTime > kStepEvery) {
            playEffect(sfx::browser_accessiblequickly_hai_nepal);
            lastStepTime = elapsed;
        }
    }
    // A dive is left out, so holding does not brake it. Otherwise a fall at -300 is slowed to -90,
    // and a jump or fall becomes a glide.
    if (holding && state != kDive) {
        if (vy < kGlideLimit) setVerticalSpeed(kGlideLimit);
        if (vy < kGlideStart && (state == kJump || state == kFall)) {
            state = kGlide;
            pose(Pose::Glide);
            if (LayerRunGuide::isTapDone() && LayerRunGuide::isSwipeDone() && !LayerRunGuide::isHoldDone())
                if (auto* guide = dynamic_cast<LayerRunGuide*>(guideOverlay())) {
                    LayerRunGuide::addHoldCount(1);
                    guide->refresh();
                }
        }
    } else if (!holding && (state == kJump || state == kGlide) && vy < kFallStart) {
        // Without a hold, the jump or glide pose stays until the speed drops below -500.
        state = kFall;
        pose(Pose::Fall);
    }
    if (root_ == nullptr) return;
    const LayerRunMap::State& map = LayerRunMap::state();
    if (map.isToPos) {
        // The map has stopped, so the monkey now walks by itself, at the scroll speed turned
        // round.
        const float x = root_->getPositionX() + dt * -LayerRunMap::kSpeed;
        if (x < map.screenW - LayerRunMap::kStopMargin) root_->setPositionX(x);
        else if (state != kFinished && state != kDead) reachFlag();
    } else if (state != kDead) {
        // The map scrolls under the monkey: a ground's push or grip never moves it sideways.
        if (engine::PhysicsBody* b = body()) b->setVelocity({0, b->getVelocity().y});
        if (std::fabs(root_->getPositionX() - homeX_) > 0.5f) root_->setPositionX(homeX_);
    }
    if (state != kRiding && bird_ != nullptr && bird_->isVisible()) bird_->setVisible(false);
    // Running, the legs swap every stride.
    if (state == kRun) pose(static_cast<int>(elapsed / kStrideSeconds) % 2 == 0 ? Pose::Run : Pose::Stride);
    // The dead are left out, so the long drop after a fish hit is not reported as a lost monkey.
    if (state != kDead && state != kFinished && root_->getPositionY() < kLostBelow && levelLayer_ != nullptr)
        levelLayer_->playerLost();
}

}  // namespace peaks::rungame
