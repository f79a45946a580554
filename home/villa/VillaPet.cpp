/*
 * Runs one pet on a node of the room: the touch handlers move it and start its dance, smile or
 * speech, and update brings the idle cycle round in between. A touch goes through onTouchBegan,
 * then onMove, then onTouchEnded; the first decides whether the pet is held and the other two act
 * on that. busy_ covers a dance or smile and speaking_ a spoken line; they are independent, and
 * neither stops a drag.
 */
#include "home/villa/VillaPet.h"

#include <algorithm>
#include <cmath>

#include "core/KeyValue.h"
#include "core/LabelText.h"
#include "core/PoolNodes.h"
#include "core/Random.h"
#include "core/ui/Delay.h"
#include "engine/director/Director.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/Sprite.h"
#include "home/Skeletons.h"
#include "home/villa/VillaViews.h"
#include "names/KeyNames.h"
#include "names/PoolNames.h"

namespace peaks::home {

namespace {

constexpr float kDanceSeconds = 1.53333f, kSmileSeconds = 1.333333f;
// The pick-up rectangle is 130 x 200 around the node's position, the same body that
// VillaViews::clampPet keeps inside the room.
constexpr float kHalfWidth = 65, kHalfHeight = 100;
constexpr int kSpeechFrames = 220;
constexpr float kSpeechWidth = 330, kSpeechHeight = 75;
// Beside the pet's head: to its right, or mirrored to its left.
constexpr float kBubbleRightX = 270, kBubbleLeftX = 130 - 270, kBubbleY = 270;

// The lines long enough to need two.
bool twoLines(int k) {
    // These are values of k counted from 0, not language rows: k = 1 is row 213 + 1 = 214.
    static constexpr int kLong[] = {1, 2, 3, 4, 5, 6, 7, 12, 14, 15, 17, 18, 20};
    return std::find(std::begin(kLong), std::end(kLong), k) != std::end(kLong);
}

}  // namespace

VillaPet::VillaPet(engine::Node* node, int room, engine::Vec2 spot) : node_(node), room_(room) {
    // Without a node there is no skeleton or bubble and holds() is false, so touches and speech do
    // nothing.
    if (node_ == nullptr) return;
    // A new home scene always starts the pet on its spot; a drag lasts until then.
    node_->setPosition(spot);
    setIntValue(keys::villa_game_cat_pos_x_(room_), static_cast<int>(std::lround(spot.x)));
    setIntValue(keys::villa_game_cat_pos_y_(room_), static_cast<int>(std::lround(spot.y)));
    skeleton_ = createSkeleton("the_second/the_girl/panda_pet.skel", "the_second/the_girl/panda_pet.atlas");
    if (skeleton_ != nullptr) {
        skeleton_->setPosition(65, 166);
        node_->addChild(skeleton_, 0);
    }
    bubble_ = ui::loadLayout(pool::bubble_csb);
    if (bubble_) {
        bubble_.node->setPosition(kBubbleRightX, kBubbleY);
        // Order 20 draws the bubble above the skeleton, which is at 0.
        node_->addChild(bubble_.node, 20);
        engine::Node* guide = bubble_.node->getChildByName("guide");
        speechLabel_ = poolChild(guide, pool::title_b);
        bubbleBack_ = guide != nullptr ? dynamic_cast<engine::Sprite*>(guide->getChildByName("back")) : nullptr;
    }
    idleInterval_ = 5.166667f + 1.666667f * static_cast<float>(randInt() % 3 + 1);
    playIdleCycle();
    idleTimer_ = 0;
}

void VillaPet::playIdleCycle() {
    idleTimer_ = 0;
    idleInterval_ = kIdleInterval;
    if (skeleton_ == nullptr) return;
    // Replaces whatever plays on track 0, a dance included; the added animations follow one after
    // another. The last idle1 loops, so the pet keeps moving until the next cycle.
    skeleton_->setAnimation(0, "idle1", false);
    skeleton_->addAnimation(0, "idle2", false, 0);
    skeleton_->addAnimation(0, "idle1", false, 0);
    skeleton_->addAnimation(0, "idle3", false, 0);
    skeleton_->addAnimation(0, "idle1", true, 0);
}

void VillaPet::update(float dt) {
    idleTimer_ += dt;
    // The timer runs on while the pet is busy, but the cycle waits; the end of the dance or smile
    // starts it and resets the timer.
    if (idleTimer_ >= idleInterval_ && !busy_) playIdleCycle();
}

bool VillaPet::holds(const engine::Vec2& location) const {
    if (node_ == nullptr || node_->getParent() == nullptr) return false;
    // The touch is in world space, while the node's position is in its parent's.
    const engine::Vec2 at = node_->getParent()->convertToWorldSpace(node_->getPosition());
    return std::abs(location.x - at.x) <= kHalfWidth && std::abs(location.y - at.y) <= kHalfHeight;
}

void VillaPet::onTouchBegan(const engine::Vec2& location) {
    dragged_ = false;
    touchedOnPet_ = holds(location);
    if (!touchedOnPet_) return;
    // Set before busy_ is tested, so the pet can be dragged while it dances; only a second dance
    // or smile is refused.
    dragged_ = true;
    if (busy_) return;
    busy_ = true;
    const bool dance = randInt() % 2 == 1;
    if (skeleton_ != nullptr) skeleton_->setAnimation(0, dance ? "dance" : "smile", false);
    node_->stopAllActions();
    ui::afterDelay(node_, dance ? kDanceSeconds : kSmileSeconds, [this] {
        playIdleCycle();
        busy_ = false;
    });
}

bool VillaPet::onMove(const engine::Vec2& delta) {
    if (!dragged_ || node_ == nullptr) return false;
    node_->setPosition(node_->getPosition() + delta);
    // Clamped after each step, in the room's coordinates: in room 0, x stays within 65..1700 and y
    // within 100..1200.
    clampToRoom();
    return true;
}

void VillaPet::clampToRoom() {
    node_->setPosition(VillaViews::clampPet(room_, node_->getPosition()));
}

void VillaPet::onTouchEnded(const engine::Vec2& location) {
    // dragged_ implies a node, because holds() refuses a touch without one. The position is stored
    // once, when the drag ends, rounded to whole units.
    if (dragged_) {
        setIntValue(keys::villa_game_cat_pos_x_(room_), static_cast<int>(std::lround(node_->getPositionX())));
        setIntValue(keys::villa_game_cat_pos_y_(room_), static_cast<int>(std::lround(node_->getPositionY())));
    }
    dragged_ = false;
    // A touch that began and ended on the pet is a tap on it.
    if (touchedOnPet_ && holds(location)) showSpeech();
    // holds() has just looked at the pet's new place, so a drag that ends on the pet makes it
    // speak too.
    touchedOnPet_ = false;
}

void VillaPet::showSpeech() {
    // A tap during a line is ignored rather than restarting the bubble.
    if (speaking_ || !bubble_) return;
    speaking_ = true;
    // The bubble opens towards the middle of the screen, so it never leaves it.
    const float worldX = node_->getParent()->convertToWorldSpace(node_->getPosition()).x;
    const bool toLeft = worldX > engine::Director::getInstance()->getVisibleSize().width / 2;
    // 270 and 130 - 270 = -140 both lie 205 from x = 65, where the skeleton stands, so the bubble
    // is mirrored about the pet.
    bubble_.node->setPositionX(toLeft ? kBubbleLeftX : kBubbleRightX);
    if (bubbleBack_ != nullptr) bubbleBack_->setFlippedX(toLeft);
    bubble_.play(0, kSpeechFrames);
    // With 22 rows k is 0..21, which gives language rows 213..234.
    const int k = randInt() % kSpeechRows;
    auto* label = dynamic_cast<engine::ui::Text*>(speechLabel_);
    if (twoLines(k)) {
        setLabelText(label, kFirstSpeechRow + k, 2);
        fitTextToBox(label, kSpeechWidth, kSpeechHeight);
    } else {
        setLabelText(label, kFirstSpeechRow + k);
    }
    ui::afterDelay(node_, kSpeechSeconds, [this] { speaking_ = false; });
}

}  // namespace peaks::home
