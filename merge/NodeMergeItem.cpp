/*
 * Shows one board cell and turns touches on it into drags and drops. The node belongs to its cell
 * for good: refreshView() makes it show what the model holds there, and the animations bring it
 * back to that cell's position. bind() has to come first, as it sets the cell and board and makes
 * the sprite the rest relies on. Moves are reported to the board, which decides what a drop does;
 * the node itself does not change the model.
 */
#include "merge/NodeMergeItem.h"

#include <cmath>

#include "core/Sound.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"
#include "engine/sprites/Sprite.h"
#include "merge/LayerMergeBoard.h"
#include "merge/MergeBuild.h"
#include "merge/MergePictures.h"
#include "names/SoundNames.h"

namespace peaks::merge {

namespace {
constexpr int kHintAction = 7, kBounceAction = 8;
const engine::Vec2 kBuildCheckAt{20, -25};
constexpr float kFlightStartScale = 0.2f, kFlight = 0.5f, kFlightScale = 1.3f, kSettle = 0.3f, kJumpHeight = 100;

// The two equal control points of a drop's flight: a bow to the right of its line.
engine::Vec2 flyControlPoint(engine::Vec2 start, engine::Vec2 end) {
    // The bow is half the line's length, at a right angle to it. From (0,0) to (100,0) it is
    // (0,-50), and the control point is (100,-50) * 3/5 = (60,-30).
    const engine::Vec2 d = end - start;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    const float turned = std::atan2(d.y, d.x) - 3.14159265f / 2;
    const engine::Vec2 bow{std::cos(turned) * length / 2, std::sin(turned) * length / 2};
    return start + (d + bow) * (3.0f / 5.0f);
}
}  // namespace

void NodeMergeItem::bind(BoardCell cell, LayerMergeBoard* board) {
    cell_ = cell;
    board_ = board;
    setPosition(MergeBoardModel::getPos(cell.column, cell.row));
    sprite_ = engine::Sprite::create();
    sprite_->setScale(kItemScale);
    addChild(sprite_, 1);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // A touch that onBegan() accepts goes no further, so listeners behind this cell do not react
    // to it as well.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event*) { return onBegan(t->getLocation()); };
    listener->onTouchMoved = [this](engine::Touch* t, engine::Event*) { onMoved(t->getLocation()); };
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event*) { onEnded(t->getLocation()); };
    // A cancelled touch ends like a lifted one; otherwise a dragged item would stay wherever the
    // finger left it.
    listener->onTouchCancelled = [this](engine::Touch* t, engine::Event*) { onEnded(t->getLocation()); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void NodeMergeItem::refreshView() {
    if (board_ == nullptr) return;
    MergeBoardModel& model = board_->model();
    const MergeItem item = model.item(cell_);
    // The picture is looked up only when the item differs from the one last shown, so refreshing
    // an unchanged cell is cheap.
    if (!(item == shown_)) {
        shown_ = item;
        if (item.empty()) {
            sprite_->setVisible(false);
        } else {
            sprite_->setSpriteFrame(getSpriteName(item.type, item.level));
            sprite_->setVisible(true);
        }
    }
    const bool bubble = model.isBubble(cell_);
    // The bubble and the check mark are made at first need and afterwards only shown or hidden.
    if (bubble && bubble_ == nullptr) {
        bubble_ = engine::Sprite::createWithSpriteFrameName(kBubblePicture);
        addChild(bubble_, 2);
    }
    if (bubble_ != nullptr) bubble_->setVisible(bubble);
    // An item still in its bubble gets no check mark, even when the build asks for it.
    const bool wanted = !item.empty() && !bubble && MergeBuild::isBuildTarget(item.type, item.level);
    if (wanted && buildCheck_ == nullptr) {
        buildCheck_ = engine::Sprite::createWithSpriteFrameName(kBuildCheckPicture);
        buildCheck_->setPosition(kBuildCheckAt);
        addChild(buildCheck_, 3);
    }
    if (buildCheck_ != nullptr) buildCheck_->setVisible(wanted);
    if (item.empty()) showMergeHint(false);
}

void NodeMergeItem::returnToCell() {
    stopAllActions();
    setScale(1);
    const engine::Vec2 home = MergeBoardModel::getPos(cell_.column, cell_.row);
    runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(0.3f, home),
                              engine::Sequence::create(engine::ScaleTo::create(0.2f, 0.7f), engine::ScaleTo::create(0.2f, 1.2f),
                                                       engine::ScaleTo::create(0.1f, 1.0f))),
        engine::CallFunc::create([this] { setLocalZOrder(0); })));
}

// Stopping the actions can cut off a flight or return before its last step, so position and
// drawing order are set here directly.
void NodeMergeItem::playLevelUp() {
    stopAllActions();
    setPosition(MergeBoardModel::getPos(cell_.column, cell_.row));
    setLocalZOrder(0);
    runAction(engine::Sequence::create(engine::ScaleTo::create(0.1f, 0), engine::ScaleTo::create(0.2f, 1)));
}

void NodeMergeItem::showMergeHint(bool on) {
    if (on && hint_ == nullptr) {
        hint_ = engine::Sprite::createWithSpriteFrameName(kHintPicture);
        addChild(hint_, 0);
    }
    if (hint_ == nullptr) return;
    if (on == hint_->isVisible()) return;
    hint_->setVisible(on);
    // The tag lets the old pulse be stopped alone, so pulses do not pile up on the hint.
    hint_->stopActionByTag(kHintAction);
    if (!on) return;
    auto* pulse = engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeTo::create(0.4f, 120), engine::FadeTo::create(0.4f, 255)));
    pulse->setTag(kHintAction);
    hint_->runAction(pulse);
}

// Only an earlier bounce is stopped, by its tag; other actions run on. The scales are absolute, so
// a restart in mid-bounce still ends at 1.
void NodeMergeItem::playHintBounce() {
    stopActionByTag(kBounceAction);
    auto* bounce = engine::Sequence::create(engine::ScaleTo::create(0.2f, 1.2f), engine::ScaleTo::create(0.2f, 1.0f),
                                            engine::ScaleTo::create(0.2f, 1.2f), engine::ScaleTo::create(0.2f, 1.0f));
    bounce->setTag(kBounceAction);
    runAction(bounce);
}

// Lands after wait + 0.5 + 0.3 seconds: the flight grows the item from 0.2 to 1.3, then it settles
// to 1. The caller sets last on the item whose landing should refresh the board's selection.
void NodeMergeItem::flyInFrom(engine::Vec2 start, float wait, bool last) {
    stopAllActions();
    const engine::Vec2 end = MergeBoardModel::getPos(cell_.column, cell_.row);
    // Waiting at scale 0 rather than hidden: the item is drawn from the first frame, so the
    // frames of the flight draw nothing new.
    setScale(0);
    setLocalZOrder(1);
    setPosition(start);
    const engine::Vec2 control = flyControlPoint(start, end);
    runAction(engine::Sequence::create(
        engine::DelayTime::create(wait), engine::CallFunc::create([this] {
            setScale(kFlightStartScale);
            playEffect(sfx::browser_accessiblequickly_hap_functionality);
        }),
        engine::Spawn::create(engine::BezierTo::create(kFlight, {control, control, end}),
                              engine::EaseSineOut::create(engine::ScaleTo::create(kFlight, kFlightScale))),
        engine::ScaleTo::create(kSettle, 1.0f), engine::CallFunc::create([this, last] {
            setLocalZOrder(0);
            if (last && board_ != nullptr) board_->refreshSelection();
        })));
}

// Growth and jump both take 0.5 seconds, so the item reaches full size just as it lands in its
// cell.
void NodeMergeItem::jumpInFrom(engine::Vec2 start) {
    stopAllActions();
    const engine::Vec2 end = MergeBoardModel::getPos(cell_.column, cell_.row);
    setPosition(start);
    setScale(0);
    runAction(engine::Spawn::create(engine::ScaleTo::create(0.5f, 1), engine::JumpTo::create(0.5f, end, kJumpHeight, 1)));
}

// The touch is measured in the parent's space from the node's centre, so the node's own scale does
// not change the touch area. An empty cell accepts the touch too, which is why the later handlers
// check for an item.
bool NodeMergeItem::onBegan(engine::Vec2 world) {
    if (!isVisible() || board_ == nullptr) return false;
    const engine::Vec2 local = getParent()->convertToNodeSpace(world) - getPosition();
    if (std::abs(local.x) > kTouchSide / 2 || std::abs(local.y) > kTouchSide / 2) return false;
    touchStart_ = world;
    dragging_ = false;
    if (board_->selectionFrame() != nullptr) board_->selectionFrame()->setVisible(false);
    return true;
}

void NodeMergeItem::onMoved(engine::Vec2 world) {
    if (board_ == nullptr) return;
    const engine::Vec2 home = MergeBoardModel::getPos(cell_.column, cell_.row);
    // Only the finger's travel is added to the cell's position, so the item does not jump to
    // centre on the finger: a travel of (30,-20) puts it at home + (30,-20).
    const engine::Vec2 moved = getParent()->convertToNodeSpace(world) - getParent()->convertToNodeSpace(touchStart_);
    setPosition(home + moved);
    setLocalZOrder(1);
    dragging_ = true;
    if (!board_->model().item(cell_).empty()) board_->dragItem(cell_, world);
}

void NodeMergeItem::onEnded(engine::Vec2 world) {
    if (board_ == nullptr) return;
    // With an item in the cell the board gets each end of touch, a plain tap included, and settles
    // where the item goes. An empty node that was dragged goes back on its own.
    if (!board_->model().item(cell_).empty()) {
        board_->dropItem(cell_, world);
        return;
    }
    if (dragging_) returnToCell();
}

}  // namespace peaks::merge
