/*
 * Drives one card through a placeholder node taken from the board's layout. Binding starts the
 * card timeline on that placeholder, finds its touch button and face sprite, and adds the card to
 * the board. A finished touch goes to the board's pickCard, while play and flyAway only move the
 * timeline and the placeholder. The face picture follows value and changes only when refreshView
 * runs.
 */
#include "minigames/magicpair/NodeMagicPairCard.h"

#include "core/PoolNodes.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/CSLoader.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/ui/Widget.h"
#include "minigames/magicpair/LayerMagicPairBoard.h"
#include "minigames/magicpair/MagicPairDeal.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::minigames {

namespace {
constexpr float kFlyDelay = 0.6333333f, kFlySeconds = 0.8f;
constexpr float kFlyX = 200, kFlyY = -200, kFlyHeight = 500;
constexpr uint8_t kFlyOpacity = 128;
}  // namespace

// The closing refreshView uses the current value. With the initial -1 it leaves the layout's own
// picture, so a value set after binding needs another refreshView.
void NodeMagicPairCard::bindPlaceholder(engine::Node* placeholder, LayerMagicPairBoard* board) {
    placeholder_ = placeholder;
    board_ = board;
    if (placeholder_ != nullptr) {
        timeline_.reset(engine::CSLoader::createTimeline(getPoolString(pool::magic_pair_card_csb)));
        if (timeline_) {
            placeholder_->runAction(timeline_.get());
            timeline_->gotoFrameAndPause(kDealt);
        }
        button_ = dynamic_cast<engine::ui::Widget*>(poolChild(placeholder_, pool::touch_button));
        face_ = dynamic_cast<engine::Sprite*>(poolChild(poolChild(poolChild(button_, pool::icon), pool::container), pool::icon));
        if (button_ != nullptr)
            button_->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
                onButtonTouch(static_cast<int>(type));
            });
    }
    if (board_ != nullptr) board_->addChild(this);
    faceUp = false;
    refreshView();
}

void NodeMagicPairCard::refreshView() {
    // An out-of-range value keeps the picture already shown. Values count from 0 and picture files
    // from 1, so value 0 shows item1.png.
    if (face_ == nullptr || value < 0 || value >= kMagicPairFaces) return;
    const std::string name = "experience/align/item" + std::to_string(value + 1) + ".png";
    if (auto* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) face_->setSpriteFrame(frame);
}

void NodeMagicPairCard::play(int from, int to) {
    if (timeline_) timeline_->gotoFrameAndPlay(from, to, false);
}

int NodeMagicPairCard::currentFrame() const { return timeline_ ? timeline_->getCurrentFrame() : -1; }

void NodeMagicPairCard::onButtonTouch(int phase) {
    // A busy board ignores every phase of the touch.
    if (board_ == nullptr || board_->busy) return;
    // Only a touch that ends on the button picks the card; the other phases do nothing.
    if (phase == static_cast<int>(engine::ui::Widget::TouchEventType::ENDED)) board_->pickCard(this);
}

void NodeMagicPairCard::flyAway(int direction) {
    faceUp = false;
    play(kMatchFrom, kMatchTo);
    if (placeholder_ == nullptr) return;
    const float d = static_cast<float>(direction);
    // The x is relative to the placeholder but the y is absolute in its parent: a card at x 300
    // sent left ends at (100, -200).
    const engine::Vec2 to(placeholder_->getPositionX() + d * kFlyX, kFlyY);
    // The jump waits 0.63 seconds while the matched frames play, then lasts 0.8 with the turn and
    // fade. RemoveSelf takes away the placeholder, not this node.
    placeholder_->runAction(engine::Sequence::create(
        engine::DelayTime::create(kFlyDelay),
        engine::CallFunc::create([] { playEffect(sfx::browser_accessiblequickly_sea_export); }),
        engine::Spawn::create(engine::JumpTo::create(kFlySeconds, to, kFlyHeight, 1),
                              engine::RotateBy::create(kFlySeconds, d * 360),
                              engine::FadeTo::create(kFlySeconds, kFlyOpacity)),
        engine::RemoveSelf::create()));
}

}  // namespace peaks::minigames
