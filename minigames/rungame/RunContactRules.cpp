/*
 * Decides what happens when two bodies of the run touch. onContactBegin sorts both nodes by tag
 * into a Parties record, turns the normal so that it points away from the player, and then goes
 * through the possible pairings in order. Each matching block applies its effects and may
 * overwrite the result, which lets the bodies collide when true and pass through each other when
 * false. onContactSeparate only ends the slowdown that a slippery strip began.
 */
#include <cmath>

#include "core/Sound.h"
#include "core/StringPool.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/sprites/Sprite.h"
#include "minigames/rungame/LayerGameRun.h"
#include "minigames/rungame/LayerRunGuide.h"
#include "minigames/rungame/LayerRunMap.h"
#include "minigames/rungame/LayerRunUI.h"
#include "minigames/rungame/NodeRunPlayer.h"
#include "minigames/rungame/RunEnemies.h"
#include "minigames/rungame/RunGrounds.h"
#include "minigames/rungame/RunObstacles.h"
#include "minigames/rungame/RunPickups.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::rungame {

namespace {
constexpr float kOnTop = -0.8f, kBoxTop = -0.9f, kSkyTop = -0.99f, kGroundTop = -0.98f, kStomp = -0.999f;

// The objects behind the two bodies of a contact, found by their nodes' tags.
struct Parties {
    // An actor pointer stays null unless the tag matches and the node holds an actor of that type
    // under the expected name, so a wrongly built node is simply ignored.
    NodeRunPlayer* player = nullptr;
    NodeBanana* banana = nullptr;
    NodeMushroom* mushroom = nullptr;
    NodeBarrel* barrel = nullptr;
    NodeBananaGroup* group = nullptr;
    NodeBox* box = nullptr;
    // Set only when the bridge was found, so code that sees a plank can use the bridge unchecked.
    engine::Node* plank = nullptr;
    NodeDropBridge* bridge = nullptr;
    engine::Node* ground = nullptr;
    engine::Node* sky = nullptr;
    NodeShield* shield = nullptr;
    NodePendulum* pendulum = nullptr;
    NodeRollingStone* stone = nullptr;
    NodeTreeStump* stump = nullptr;
    // For trigger, water, field and slippy the presence of the body is enough; no actor is looked
    // up.
    bool trigger = false;
    bool water = false;
    NodeTurtle* turtle = nullptr;
    NodeWaterColumn* column = nullptr;
    NodeMagnet* magnet = nullptr;
    NodeFish* fish = nullptr;
    bool field = false;
    NodeRunWalker* walkers[3] = {nullptr, nullptr, nullptr};  // woman, snake, dino
    NodeStaticStone* rock = nullptr;
    bool slippy = false;
    NodeRide* ride = nullptr;

    void add(engine::Node* node) {
        if (node == nullptr) return;
        switch (node->getTag()) {
            case kTagPlayer: player = RunActor::of<NodeRunPlayer>(node, pool::node_3183x); break;
            case kTagBanana: banana = RunActor::of<NodeBanana>(node, std::string("NodeBanana")); break;
            case kTagMushroom: mushroom = RunActor::of<NodeMushroom>(node, pool::node_3189x); break;
            case kTagBarrel: barrel = RunActor::of<NodeBarrel>(node, pool::node_3190x); break;
            case kTagBananaGroup: group = RunActor::of<NodeBananaGroup>(node, pool::node_3191x); break;
            case kTagBox: box = RunActor::of<NodeBox>(node, pool::node_106x); break;
            case kTagPlank:
            case kTagLastPlank:
                // A plank is a plain sprite below the bridge's placeholder, so the actor is found
                // through the parent.
                bridge = RunActor::of<NodeDropBridge>(node->getParent(), pool::node_3193x);
                if (bridge != nullptr) plank = node;
                break;
            case kTagGround: ground = node; break;
            case kTagSkyGround: sky = node; break;
            case kTagShield: shield = RunActor::of<NodeShield>(node, pool::node_3194x); break;
            case kTagPendulum: pendulum = RunActor::of<NodePendulum>(node, pool::node_3198x); break;
            case kTagRollingStone: stone = RunActor::of<NodeRollingStone>(node, pool::node_3196x); break;
            case kTagTreeStump: stump = RunActor::of<NodeTreeStump>(node, pool::node_3197x); break;
            case kTagTriggerLine: trigger = true; break;
            case kTagWaterZone: water = true; break;
            case kTagTurtle: turtle = RunActor::of<NodeTurtle>(node, pool::node_3200x); break;
            case kTagWaterColumn: column = RunActor::of<NodeWaterColumn>(node, pool::node_3201x); break;
            case kTagMagnet: magnet = RunActor::of<NodeMagnet>(node, pool::node_3202x); break;
            case kTagFish: fish = RunActor::of<NodeFish>(node, pool::node_3203x); break;
            case kTagMagnetField: field = true; break;
            case kTagWoman: walkers[0] = RunActor::of<NodeRunWalker>(node, pool::node_3204x); break;
            case kTagStaticStone: rock = RunActor::of<NodeStaticStone>(node, pool::node_3205x); break;
            case kTagSnake: walkers[1] = RunActor::of<NodeRunWalker>(node, pool::node_3206x); break;
            case kTagSlippy: slippy = true; break;
            case kTagRide: ride = RunActor::of<NodeRide>(node, pool::node_3207x); break;
            case kTagDino: walkers[2] = RunActor::of<NodeRunWalker>(node, pool::node_3208x); break;
            default: break;
        }
    }
};

// Banana flight of a banana the player ran into: it spins away toward the HUD.
void flyTaken(engine::Node* banana) {
    // Kept across calls, so successive bananas alternate between the two pictures.
    static int taken = 0;
    engine::Node* parent = banana->getParent();
    if (parent == nullptr) return;
    const char* frame = taken++ % 2 == 0 ? "tag/invention/byte_success.png" : "tag/invention/byte_user.png";
    if (auto* s = engine::Sprite::createWithSpriteFrameName(frame)) {
        s->setScale(0.8f);
        // The copy shares the banana's parent, so the position needs no conversion and the flight
        // outlasts the banana.
        s->setPosition(banana->getPosition());
        parent->addChild(s);
        s->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::RotateBy::create(1, 720), engine::JumpBy::create(1, {-300, -300}, 250, 1)),
            engine::RemoveSelf::create()));
    }
    // The banana disappears at once, but its node is removed by an action, which keeps it alive
    // while this contact is still being handled.
    banana->setVisible(false);
    banana->runAction(engine::RemoveSelf::create());
}

// Banana flight of a banana the magnet field reached: pulled to the monkey, counted on arrival.
void flyPulled(engine::Node* banana, engine::Node* playerNode, engine::Node* levelLayer) {
    if (playerNode == nullptr || banana->getParent() == nullptr) return;
    // Banana and player have different parents, so the place goes through world space into the
    // player's own space. As a child of the player, the copy then keeps homing in while the player
    // moves.
    const engine::Vec2 at = playerNode->convertToNodeSpace(banana->getParent()->convertToWorldSpace(banana->getPosition()));
    banana->setVisible(false);
    banana->runAction(engine::RemoveSelf::create());
    auto* s = engine::Sprite::createWithSpriteFrameName("tag/invention/byte_hardly.png");
    if (s == nullptr) return;
    s->setPosition(at);
    playerNode->addChild(s, 2);
    s->runAction(engine::Sequence::create(
        engine::MoveTo::create(0.3f, {0, 50}), engine::CallFuncN::create([levelLayer](engine::Node* n) {
            ++LayerRunUI::bananaCount();
            playEffect(sfx::browser_accessiblequickly_whi_common);
            // The copy still has its parent here, because RemoveSelf comes after this callback in
            // the sequence.
            engine::Node* holder = n->getParent();
            if (holder != nullptr && levelLayer != nullptr)
                if (auto* up = engine::Sprite::createWithSpriteFrameName("tag/invention/byte_hardly.png")) {
                    // {0, 50} is where the first copy ended. It is carried over to the level's
                    // layer, where a second copy shrinks to half size on its way to {0, 710}.
                    up->setPosition(levelLayer->convertToNodeSpace(holder->convertToWorldSpace({0, 50})));
                    levelLayer->addChild(up, 2);
                    up->runAction(engine::Sequence::create(
                        engine::Spawn::create(engine::ScaleTo::create(0.3f, 0.5f), engine::MoveTo::create(0.3f, {0, 710})),
                        engine::RemoveSelf::create()));
                }
        }),
        engine::RemoveSelf::create()));
}
}  // namespace

bool LayerGameRun::onContactBegin(const engine::PhysicsContact& contact) {
    Parties p;
    p.add(contact.nodeA);
    p.add(contact.nodeB);
    // The normal as the player sees it: from the player's body to the other one.
    engine::Vec2 n = contact.normal;
    // If a box is A and the player lands on it as B, the normal (0, 1) becomes (0, -1) and passes
    // the on-top tests. Without a player the normal stays as delivered, so its sign then says
    // nothing about which body is above.
    if (contact.nodeB != nullptr && contact.nodeB->getTag() == kTagPlayer) n = engine::Vec2(-n.x, -n.y);
    const float nx = n.x, ny = n.y;
    NodeRunPlayer* player = p.player;
    // A pairing that no block claims passes through.
    bool result = false;

    // The result is left alone, so the player runs through the group.
    if (p.group != nullptr && player != nullptr) p.group->onContactPlayer();
    if (player != nullptr && p.mushroom != nullptr) {
        // Only a landing counts; brushing the mushroom from the side changes nothing and lets the
        // player through.
        if (ny <= kOnTop) {
            playEffect(sfx::browser_accessiblequickly_fat_motorbike);
            saveCheckpoint(0);
            player->doMushroomBounce();
            p.mushroom->squash();
            result = true;
        }
    }
    if (player != nullptr && p.plank != nullptr) {
        if (ny <= kOnTop) {
            p.bridge->dropPlank(p.plank);
            player->doRun(6);
            result = true;
        } else {
            result = false;
        }
    }
    // The column carries the player only from above; from the side it can be run through.
    if (player != nullptr && p.column != nullptr) {
        result = false;
        if (ny <= kOnTop) {
            playEffect(sfx::browser_accessiblequickly_lif_com);
            player->doBounce();
            result = true;
        }
    }
    if (player != nullptr && p.sky != nullptr) {
        // A dive goes through the platform. Touching its top turns the dive into a fall but still
        // refuses the collision, so the player drops past this platform and can land on a later
        // one.
        if (player->state == kDive) {
            if (ny <= kSkyTop) player->state = kFall;
            result = false;
        } else if (ny <= kSkyTop) {
            player->doRun(8);
            // Landing here is also the moment for hints. The swipe hint waits until the tap has
            // been learned, and neither hint is requested while it is already the one showing.
            if (LayerRunGuide::isTapDone() && !LayerRunGuide::isSwipeDone() && LayerRunGuide::type() != LayerRunGuide::kSwipe)
                showGuide(LayerRunGuide::kSwipe);
            if (LayerRunGuide::shouldShowHoldGuide() && LayerRunGuide::type() != LayerRunGuide::kHold)
                showGuide(LayerRunGuide::kHold);
            result = true;
        } else {
            result = false;
        }
    }
    if (player != nullptr && p.barrel != nullptr) {
        playEffect(sfx::browser_accessiblequickly_nec_hers);
        p.barrel->onContactPlayer();
    }
    if (player != nullptr && p.box != nullptr) {
        // Three cases by angle: -0.95 is a landing and the player runs on top, 0.3 is a hit from
        // the side that the box handles, and 0.95 is a touch from below, which enters neither
        // branch and passes through.
        if (ny >= -1 && ny <= kBoxTop) {
            player->doRun(6);
            result = true;
        } else if (ny > kBoxTop && ny < -kBoxTop) {
            playEffect(sfx::browser_accessiblequickly_nec_hers);
            p.box->onContactPlayer();
            result = false;
        }
    }
    if (player != nullptr && p.ground != nullptr) {
        // The ground is solid from each side, but only a nearly flat landing puts the player back
        // into running.
        if (ny <= kGroundTop) player->doRun(8);
        result = true;
    }
    // Shield, ride and magnet work alike: the pickup reacts first, then the player starts the
    // effect, and false keeps the pickup from blocking the run.
    if (player != nullptr && p.shield != nullptr) {
        playEffect(sfx::browser_accessiblequickly_dyn_cent);
        p.shield->onContactPlayer(player);
        player->startShield();
        result = false;
    }
    if (player != nullptr && p.ride != nullptr) {
        playEffect(sfx::browser_accessiblequickly_tec_teapot);
        p.ride->onContactPlayer(player);
        player->startRide();
        result = false;
    }
    if (player != nullptr && p.magnet != nullptr) {
        playEffect(sfx::browser_accessiblequickly_nyl_hi);
        p.magnet->onContactPlayer(player);
        player->startMagnet();
        result = false;
    }
    // The banana's node outlives this call, so both the player and the magnet field can still
    // touch it. The taken flag is set before either flight starts, and without it one banana could
    // be counted twice.
    if (p.banana != nullptr && !p.banana->taken && p.banana->root() != nullptr) {
        if (player != nullptr) {
            p.banana->taken = true;
            flyTaken(p.banana->root());
            ++LayerRunUI::bananaCount();
            playEffect(sfx::browser_accessiblequickly_whi_common);
        } else if (p.field) {
            p.banana->taken = true;
            // Nothing is counted here, unlike in the branch above; flyPulled does it when the copy
            // arrives.
            flyPulled(p.banana->root(), playerNode_, this);
        }
    }
    // The trigger line, the ground and the player exclude one another here, since the stone
    // already fills one of the contact's two sides.
    if (p.stone != nullptr) {
        if (p.trigger) {
            p.stone->onTrigger();
            playEffect(sfx::browser_accessiblequickly_tou_dispatch);
        }
        if (p.ground != nullptr || p.sky != nullptr) {
            p.stone->onContactGround();
            result = true;
        }
        if (player != nullptr) {
            // The player object has the last word: the run ends only if onContactEnemy() returns
            // true. Either way the stone passes through.
            if (player->onContactEnemy()) playerDied(sfx::browser_accessiblequickly_uri_widely);
            result = false;
        }
    }
    for (NodeRunWalker* enemy : p.walkers) {
        if (enemy == nullptr) continue;
        if (p.trigger) enemy->onTrigger();
        // With no player in the contact the normal may point up or down, hence the absolute value.
        // (0, 1) and (0, -1) both carry the walker, while (1, 0), the end face of a strip, lets it
        // through.
        if (p.ground != nullptr || p.sky != nullptr) result = std::fabs(ny) > 0.99f;
        if (p.box != nullptr || p.barrel != nullptr) {
            // The walker turns by changing its own direction, so no collision is needed to push it
            // back.
            enemy->turn();
            result = false;
        }
        if (player != nullptr) {
            // A hit at -0.99, about 8 degrees off the vertical, is already too slanted for a stomp
            // and counts as running into the enemy.
            if (ny <= kStomp) {
                player->doBounce();
                enemy->onStomped();
                playEffect(sfx::browser_accessiblequickly_mot_belgium);
                result = true;
            } else {
                if (player->onContactEnemy()) playerDied(sfx::browser_accessiblequickly_uri_widely);
                result = false;
            }
        }
    }
    if (p.fish != nullptr) {
        if (p.trigger) p.fish->onTrigger();
        // A fish cannot be stomped, so the angle is not looked at.
        if (player != nullptr) {
            if (player->onContactFish()) playerDied(sfx::browser_accessiblequickly_uri_widely);
            result = false;
        }
    }
    if (player != nullptr && p.stump != nullptr) {
        if (ny <= kStomp) {
            player->doRun(6);
            result = true;
        } else {
            // A positive nx means the stump lies to the player's right, ahead in the run. Touched
            // from behind it does nothing, and onContactObstacle() is not even asked.
            if (nx > 0 && player->onContactObstacle()) playerDied(sfx::browser_accessiblequickly_ret_data_bound);
            result = false;
        }
    }
    if (player != nullptr && p.rock != nullptr) {
        // Unlike the stump, the rock has no on-top case: a flat landing has nx 0 and is survived.
        // The rock also stays solid after a hit.
        if (nx > 0 && player->onContactObstacle()) playerDied(sfx::browser_accessiblequickly_ret_data_bound);
        result = true;
    }
    if (player != nullptr && p.pendulum != nullptr) {
        // The player is told before the pendulum, and false lets the pendulum swing on through.
        player->onContactPendulum(true);
        p.pendulum->onContactPlayer(player);
        playEffect(sfx::browser_accessiblequickly_eig_api);
        result = false;
    }
    if (player != nullptr && p.slippy) {
        playEffect(sfx::browser_accessiblequickly_fir_opaque);
        // The slowdown lasts until onContactSeparate sees the same pair part.
        LayerRunMap::slowDown();
        result = false;
    }
    if (player != nullptr && p.water) {
        // Water asks no permission, unlike enemies and obstacles. The state is set first, so
        // playerDied() already finds a dead player.
        player->state = kDead;
        playerDied(sfx::browser_accessiblequickly_sno_browser);
        player->showWaterSplash();
        result = false;
    }
    if (p.turtle != nullptr) {
        if (player != nullptr) {
            // Only a stomp engages the turtle; from other angles the player passes through
            // unharmed.
            if (ny <= kStomp) {
                player->onContactTurtle();
                p.turtle->onContactPlayer(player);
                result = true;
            } else {
                result = false;
            }
        }
        if (p.ground != nullptr) {
            p.turtle->onContactGround();
            result = true;
        }
    }
    return result;
}

void LayerGameRun::onContactSeparate(const engine::PhysicsContact& contact) {
    // A missing node is read as tag 0. The pair is tested both ways round because the player can
    // be either body.
    const int a = contact.nodeA != nullptr ? contact.nodeA->getTag() : 0;
    const int b = contact.nodeB != nullptr ? contact.nodeB->getTag() : 0;
    if ((a == kTagPlayer && b == kTagSlippy) || (a == kTagSlippy && b == kTagPlayer)) LayerRunMap::restoreSpeed();
}

}  // namespace peaks::rungame
