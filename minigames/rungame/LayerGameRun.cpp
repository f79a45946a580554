/*
 * Builds the level of a run and moves it between its states: running, dead, revived and finished.
 * init loads the layout, puts the map and player into it, and then either restores the checkpoint
 * or starts afresh, depending on the shared revive flag. Scrolling is controlled through the
 * shared state of LayerRunMap, while the scene opens the revive offer, the result and the
 * count-down. Two flags let the end of the run and its result each happen once.
 */
#include "minigames/rungame/LayerGameRun.h"

#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/ui/Delay.h"
#include "core/ui/LoadedLayout.h"
#include "engine/director/Director.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "minigames/rungame/LayerRunBackground.h"
#include "minigames/rungame/LayerRunGuide.h"
#include "minigames/rungame/LayerRunMap.h"
#include "minigames/rungame/LayerRunUI.h"
#include "minigames/rungame/NodeRunPlayer.h"
#include "minigames/rungame/ReviveContent.h"
#include "minigames/rungame/RunGrounds.h"
#include "minigames/rungame/SceneRun.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::rungame {

namespace {
constexpr float kCountdownDelay = 0.7f, kReviveShield = 3, kGuideDelay = 1, kCatchBelow = 250;
const engine::Vec2 kReviveLift{0, 70};
constexpr float kReviveMapShift = 420;
}  // namespace

// A layer whose init fails is deleted at once and the caller gets null, so init may return early
// at any step.
LayerGameRun* LayerGameRun::create(SceneRun* scene, engine::PhysicsWorld* world) {
    auto* layer = new LayerGameRun();
    if (layer->init(scene, world)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool LayerGameRun::init(SceneRun* scene, engine::PhysicsWorld* world) {
    if (!Layer::init() || world == nullptr) return false;
    scene_ = scene;
    world_ = world;
    ui::LoadedLayout level = ui::loadLayout(pool::level_csb);
    if (!level) return false;
    layout_ = level.node;
    addChild(layout_);
    mapNumber_ = LayerRunMap::level();
    // Creating the map resets the shared scroll state, including canMove. startMove below
    // therefore has to come after this line, or the map would stand still.
    map_ = LayerRunMap::create();
    engine::Node* mapHolder = layout_->getChildByName(getPoolString(pool::node_3181x));
    if (map_ == nullptr || mapHolder == nullptr) return false;
    mapHolder->addChild(map_);
    if (engine::Node* back = layout_->getChildByName(getPoolString(pool::node_120x)))
        if (auto* strips = LayerRunBackground::create()) back->addChild(strips);
    playerNode_ = layout_->getChildByName(getPoolString(pool::node_3183x));
    if (playerNode_ == nullptr) return false;
    player_ = NodeRunPlayer::create();
    if (player_ == nullptr) return false;
    player_->bindMapNode(playerNode_, this);

    ReviveContent& revive = reviveContent();
    if (revive.revive) {
        restoreCheckpoint();
        // The revive flag stays set until the count-down has been asked for; clearing it here
        // makes the next level start as a new run.
        ui::afterDelay(this, kCountdownDelay, [this] {
            startCountdown();
            reviveContent().revive = false;
        });
        player_->shieldTime = kReviveShield;
        player_->doJump();
        // Cancels the vertical speed left by the jump, so the player does not rise while gravity
        // is off.
        player_->setVerticalSpeed(0);
    } else {
        // A new run: the checkpoints of earlier runs are gone.
        revive.reset();
        // Only a new run starts the scroll here and clears the run's banana count. A revived run
        // skips both, so it keeps its bananas and stands still until the count-down ends.
        LayerRunMap::startMove();
        LayerRunUI::bananaCount() = 0;
    }

    if (engine::Node* line = layout_->getChildByName(getPoolString(pool::node_3184x)))
        if (auto* trigger = NodeTriggerLine::create()) trigger->bindMapNode(line, this);
    engine::Node* mapLayout = map_->mapNode();
    if (engine::Node* water = mapLayout->getChildByName(getPoolString(pool::node_3185x)))
        if (auto* zone = NodeWaterZone::create()) zone->bindMapNode(water, this, getPropertyInt(water, "len"));
    // The tap lesson appears on map 1 only, while the stored count is 0, 1 or 2.
    if (mapNumber_ == 1 && LayerRunGuide::tapCount() <= LayerRunGuide::kLessonCount)
        ui::afterDelay(this, kGuideDelay, [this] { showGuide(LayerRunGuide::kTap); });
    addCatchEdge();
    bindGroups(mapLayout);

    auto* listener = engine::PhysicsContactListener::create();
    listener->onContactBegin = [this](const engine::PhysicsContact& c) { return onContactBegin(c); };
    listener->onContactSeparate = [this](const engine::PhysicsContact& c) { onContactSeparate(c); };
    world_->addContactListener(listener);
    return true;
}

// Lays a static edge across the visible width, 250 below the bottom of the screen; with the origin
// at 0 it lies at y -250. It hangs on this layer and not on the map, so it does not scroll away.
void LayerGameRun::addCatchEdge() {
    auto* director = engine::Director::getInstance();
    const engine::Vec2 origin = director->getVisibleOrigin();
    const engine::Size size = director->getVisibleSize();
    auto* edge = engine::Node::create();
    const engine::Vec2 a{origin.x, origin.y - kCatchBelow}, b{origin.x + size.width, origin.y - kCatchBelow};
    if (auto* body = engine::PhysicsBody::create(engine::PhysicsShape::edgeSegment(a, b))) {
        body->setDynamic(false);
        world_->addBody(edge, body);
    }
    addChild(edge);
}

void LayerGameRun::showGuide(int type) {
    // The type must be set before create, because the guide reads it in its init. Removing the old
    // guide by name keeps at most one on the layer.
    LayerRunGuide::type() = type;
    removeChildByName(getPoolString(pool::node_3142x));
    if (auto* guide = LayerRunGuide::create()) addChild(guide, 1, getPoolString(pool::node_3142x));
}

void LayerGameRun::saveCheckpoint(int offset) {
    if (playerNode_ == nullptr || map_ == nullptr || map_->mapNode() == nullptr) return;
    reviveContent().save(playerNode_->getPosition(), map_->mapNode()->getPositionX(), offset);
}

void LayerGameRun::restoreCheckpoint() {
    const ReviveContent::Checkpoint c = reviveContent().restore();
    // The map comes back 420 further right than stored, which gives the player some ground before
    // the checkpoint: a mapOffset of -3000 puts it at -2580.
    if (map_->mapNode() != nullptr) map_->mapNode()->setPositionX(static_cast<float>(c.mapOffset) + kReviveMapShift);
    playerNode_->setPosition(c.position + kReviveLift);
    // Without gravity the lifted player hangs in place until the count-down gives it back.
    world_->setGravity({0, 0});
}

void LayerGameRun::playerDied(SoundName sound) {
    playEffect(sound);
    // A later death still plays its sound, but the map stop and the revive offer happen only for
    // the first.
    if (ended_) return;
    ended_ = true;
    LayerRunMap::stop();
    if (scene_ != nullptr) scene_->showRevive();
}

void LayerGameRun::playerLost() {
    if (player_ == nullptr || player_->state == kDead) return;
    // Marked dead before the run is ended, so another call for the same fall returns at the check
    // above.
    player_->state = kDead;
    playerDied(sfx::browser_accessiblequickly_sno_browser);
}

void LayerGameRun::showResult() {
    // Without a scene the flag stays clear, since no result was opened.
    if (resultShown_ || scene_ == nullptr) return;
    resultShown_ = true;
    scene_->showResult();
}

void LayerGameRun::startCountdown() {
    if (scene_ != nullptr) scene_->startCountdown();
}

}  // namespace peaks::rungame
