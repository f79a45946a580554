/*
 * Runs the physics scene of the run game and the still scenes laid over it. init builds the level
 * and the HUD and routes touches to dragBegan, dragMoved and dragEnded, which share drags_, a map
 * from touch id to the pin that pulls a body. Result, settings and countdown halt the run by
 * pushing a SceneRunPause over it, while the revive offer is added to the run scene itself. After
 * a revive gravity starts at zero, and startCountdown turns it on when it ends.
 */
#include "minigames/rungame/SceneRun.h"

#include "core/NodeVideoBridge.h"
#include "core/PurchasePoll.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/Utils.h"
#include "core/ui/Delay.h"
#include "core/ui/LoadedLayout.h"
#include "engine/director/Director.h"
#include "engine/director/SceneSnapshot.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsJoint.h"
#include "engine/sprites/Sprite.h"
#include "minigames/rungame/LayerGameRun.h"
#include "minigames/rungame/LayerRunMap.h"
#include "minigames/rungame/LayerRunPopups.h"
#include "minigames/rungame/LayerRunUI.h"
#include "minigames/rungame/LayerRunWin.h"
#include "minigames/rungame/ReviveContent.h"
#include "minigames/rungame/RunPictures.h"
#include "minigames/rungame/RunTags.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::rungame {

namespace {
constexpr float kWideShift = 80;
constexpr int kCountdownFrames = 240;
const engine::Color3B kGrey{166, 166, 166};
}  // namespace

// The snapshot, tinted grey, is the backdrop and the layer lies above it. Either may be null and
// is then left out, so callers pass on the results of their create calls unchecked.
engine::Scene* SceneRunPause::createScene(engine::Node* snapshot, engine::Node* layer) {
    auto* scene = engine::Scene::create();
    if (scene == nullptr) return nullptr;
    if (snapshot != nullptr) {
        snapshot->setColor(kGrey);
        scene->addChild(snapshot);
    }
    if (layer != nullptr) scene->addChild(layer, 1, "Layer");
    return scene;
}

SceneRun* SceneRun::createScene() { return SceneRun::create(); }

bool SceneRun::init() {
    if (!PhysicsScene::init()) return false;
    // Loaded before the level and the HUD are created, because their pictures come from this
    // sheet.
    loadRunPictures();
    // On a revive the runner must not fall before the countdown is over, so gravity stays off
    // until startCountdown sets it.
    getPhysicsWorld()->setGravity({0, reviveContent().revive ? 0 : kGravity});
    addChild(NodePurchasePoll::create(PollScope::AllProducts));
    addChild(NodeVideoBridge::create());
    level_ = LayerGameRun::create(this, getPhysicsWorld());
    if (level_ == nullptr) return false;
    addChild(level_);
    hud_ = LayerRunUI::create();
    if (hud_ != nullptr) addChild(hud_, 1);
    auto* touches = engine::EventListenerTouchOneByOne::create();
    touches->onTouchBegan = [this](engine::Touch* t, engine::Event*) { return dragBegan(t->getId(), t->getLocation()); };
    touches->onTouchMoved = [this](engine::Touch* t, engine::Event*) { dragMoved(t->getId(), t->getLocation()); };
    touches->onTouchEnded = [this](engine::Touch* t, engine::Event*) { dragEnded(t->getId()); };
    // A cancelled touch has to drop its pin too; otherwise the body would stay pinned and the id
    // would stay taken in drags_.
    touches->onTouchCancelled = touches->onTouchEnded;
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
    return true;
}

// Pins the first movable body under the finger to an anchor that follows the touch. Returns true
// when a drag has begun; a touch on empty space, a fixed body or the runner gives false.
bool SceneRun::dragBegan(int id, const engine::Vec2& at) {
    engine::PhysicsWorld* world = getPhysicsWorld();
    if (drags_.count(id) != 0) return false;
    for (engine::PhysicsBody* b : world->getBodiesAtPoint(at)) {
        // The runner itself is steered by touches, not dragged.
        if (!b->isDynamic() || (b->getNode() != nullptr && b->getNode()->getTag() == kTagPlayer)) continue;
        auto* pin = engine::Node::create();
        pin->setPosition(at);
        addChild(pin);
        auto* anchor = engine::PhysicsBody::create(engine::PhysicsShape::circle(1));
        if (anchor == nullptr) return false;
        // The anchor is moved by hand and has zero masks, so it neither falls nor pushes anything
        // and acts through the joint alone.
        anchor->setDynamic(false);
        anchor->setCategoryBitmask(0);
        anchor->setCollisionBitmask(0);
        world->addBody(pin, anchor);
        // Scaling the limit by mass lets light and heavy bodies be pulled with the same top
        // acceleration.
        if (engine::PhysicsJoint* joint = world->addPinJoint(anchor, b, at)) joint->setMaxForce(b->getMass() * kPinForcePerMass);
        drags_[id] = pin;
        return true;
    }
    return false;
}

void SceneRun::dragMoved(int id, const engine::Vec2& at) {
    auto it = drags_.find(id);
    if (it != drags_.end()) it->second->setPosition(at);
}

void SceneRun::dragEnded(int id) {
    auto it = drags_.find(id);
    if (it == drags_.end()) return;
    it->second->removeFromParent();
    // Erasing the entry frees the id: dragBegan refuses one that is still in the map.
    drags_.erase(it);
}

// The name lookup keeps a second offer from being stacked on an open one. Order 2 places it above
// the HUD, which has 1.
void SceneRun::showRevive() {
    if (getChildByName("LayerRunRevive") != nullptr) return;
    if (auto* offer = LayerRunRevive::create()) addChild(offer, 2, "LayerRunRevive");
}

// The snapshot is taken before the push, while the run is still the scene to be pictured. The run
// stays beneath on the director's stack and comes back when the pushed scene is popped.
void SceneRun::showResult() {
    auto* win = LayerRunWin::create();
    engine::Scene* pause = SceneRunPause::createScene(engine::SceneSnapshot::create(this), win);
    if (pause != nullptr) engine::Director::getInstance()->pushScene(pause);
}

void SceneRun::openPause() {
    auto* panel = LayerRunSetting::create();
    engine::Scene* pause = SceneRunPause::createScene(engine::SceneSnapshot::create(this), panel);
    if (pause != nullptr) engine::Director::getInstance()->pushScene(pause);
}

// Holds the run under a pushed scene for four seconds, then starts it moving. Sounds play at 0, 1,
// 2, 3 and 4 seconds, the last one together with the start. If the countdown layout fails to load,
// the timing and the sounds go on without the picture.
void SceneRun::startCountdown() {
    ui::LoadedLayout countdown = ui::loadLayout(pool::countdown_b_csb);
    auto* holder = engine::Layer::create();
    if (countdown) {
        countdown.node->setPositionX(isWideScreen() ? kWideShift : 0);
        holder->addChild(countdown.node);
        countdown.play(0, kCountdownFrames);
    }
    engine::Scene* pause = SceneRunPause::createScene(engine::SceneSnapshot::create(this), holder);
    if (pause == nullptr) return;
    engine::Director::getInstance()->pushScene(pause);
    playEffect(sfx::browser_accessiblequickly_was_survey);
    // The timer runs on the pushed scene: the run's own nodes stand still under it.
    auto* timer = engine::Node::create();
    holder->addChild(timer);
    // Each wait is started from the end of the one before, which keeps the sounds in order.
    // Capturing `this` works because the run scene stays on the stack beneath.
    ui::afterDelay(timer, 1, [timer, this] {
        playEffect(sfx::browser_accessiblequickly_pla_suitable);
        ui::afterDelay(timer, 1, [timer, this] {
            playEffect(sfx::browser_accessiblequickly_opt_interprocess);
            ui::afterDelay(timer, 1, [timer, this] {
                playEffect(sfx::browser_accessiblequickly_pos_corba);
                ui::afterDelay(timer, 1, [timer, this] {
                    playEffect(sfx::browser_accessiblequickly_rec_flat);
                    LayerRunMap::startMove();
                    // Ends the weightless state init sets up for a revive; on a normal start it
                    // sets the same value again.
                    getPhysicsWorld()->setGravity({0, kGravity});
                    timer->removeFromParent();
                    // Popping comes last, so the map is already moving and gravity is set when the
                    // run scene resumes.
                    engine::Director::getInstance()->popScene();
                });
            });
        });
    });
}

}  // namespace peaks::rungame
