/*
 * Runs a bar that played cards fill slot by slot and that pays a reward when full. Each added card
 * updates the slot data and animates its slot; the filling one pays, and after a delay the icon's
 * action picks the next reward and empties the bar. Undo and clearing change the same data and
 * redraw everything through refreshView. In slotTypes a value is a picture number, and 0 means an
 * empty slot.
 */
#include "cardgame/layers/ItemCardStreaks.h"

#include <array>
#include <string>

#include "cardgame/CardData.h"
#include "cardgame/table/LayerCardTable.h"
#include "core/ItemCoinsCount.h"
#include "core/StringPool.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/RandomSource.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/ImageView.h"
#include "names/PoolNames.h"

namespace peaks::cardgame {

namespace {

constexpr int kWildPicture = 7;
// A played card that is neither of a suit nor a wild (a two-faced or unlocked card keeps its own
// type): a neutral card picture, so the slot never keeps the picture of an earlier card.
constexpr int kOtherPicture = 5;
constexpr float kPopSeconds = 0.3f;
constexpr float kRewardDropFrom = 100.0f;

std::string framePath(int value) { return "searching/tb/type" + std::to_string(value) + ".png"; }

// Made before play: a slot filled at a step builds no name.
const std::array<std::string, kWildPicture + 1> kPictureFrames = [] {
    std::array<std::string, kWildPicture + 1> frames;
    for (int v = 0; v <= kWildPicture; ++v) frames[static_cast<size_t>(v)] = framePath(v);
    return frames;
}();

std::string rewardFrame(int kind) { return "searching/tb/reward" + std::to_string(kind + 1) + ".png"; }

// Made before play too: a stock draw empties the bar and shows the reward's icon again.
const std::array<std::string, 3> kRewardFrames = {rewardFrame(0), rewardFrame(1), rewardFrame(2)};

engine::Node* slotPart(engine::Node* slot, PoolSlot name) {
    return slot != nullptr ? ui::Screen::child(slot, {name}) : nullptr;
}

}  // namespace

ItemCardStreaks* ItemCardStreaks::create(LayerCardTable* table) { return engine::createWithInit<ItemCardStreaks>(table); }

int ItemCardStreaks::pictureOf(int cardType) {
    switch (cardType) {
        case CardType::Hearts:
        case CardType::Diamonds:
        case CardType::Clubs:
        case CardType::Spades:
            // Adding one keeps a suit of value 0 from being stored as 0, which would read as an
            // empty slot.
            return cardType + 1;
        case CardType::Wild:
        case CardType::AddNum:
        case CardType::WildRed:
        case CardType::WildBlack:
            return kWildPicture;
        default:
            return kOtherPicture;
    }
}

bool ItemCardStreaks::init(LayerCardTable* table) {
    if (!ui::Screen::init() || !loadLayout(pool::streak_csb)) return false;
    table_ = table;
    layout_.pause(0);
    engine::Node* frame = child({pool::panel_frame});
    background = child<engine::ui::ImageView>(frame, {pool::node_151x});
    // The full size is kept because refreshView works out each width from it; taking from the
    // current width would shrink the bar at every redraw.
    if (background != nullptr) backgroundSize = background->getContentSize();
    for (int k = 0; k < kMaxSlots; ++k)
        if (frame != nullptr) slots[k] = frame->getChildByName(getPoolString(pool::item_slot_) + std::to_string(k + 1));
    // Measured as first minus second, so it is positive when the first slot lies to the right of
    // the second.
    if (slots[0] != nullptr && slots[1] != nullptr)
        slotSpacing = static_cast<int>(slots[0]->getPositionX() - slots[1]->getPositionX());
    rewardIcon = child({pool::quest_reward_holder, pool::icon});
    resetForLevel();
    return true;
}

// Picks the reward by round, then sizes and empties the bar for it. In round 0 a roll of 90 to 99
// gives coins, one chance in ten, and the rest a plain card. Round 1 gives the other of those two,
// round 2 a wild card, and later rounds draw evenly from the three kinds.
void ItemCardStreaks::resetForLevel() {
    switch (rewardRound) {
        case 0:
            rewardKind = engine::rand() % 100 > 89 ? kCoins : kPlainCard;
            break;
        case 1:
            rewardKind = rewardKind == kCoins ? kPlainCard : kCoins;
            break;
        case 2:
            rewardKind = kWildCard;
            break;
        default:
            rewardKind = engine::rand() % 3;
    }
    slotCount = slotsFor(rewardKind);
    filledCount = 0;
    for (int& t : slotTypes) t = 0;
}

void ItemCardStreaks::resetForTry() {
    if (rewardIcon != nullptr) {
        // This also drops a waiting next-reward step, which would otherwise raise the round and
        // empty the bar in the middle of the new try.
        rewardIcon->stopAllActions();
        rewardIcon->setVisible(true);
        rewardIcon->setPosition(engine::Vec2::ZERO);
    }
    resetForLevel();
    rewardRound = 0;
    refreshView();
}

void ItemCardStreaks::showPicture(engine::Node* picture, int value) {
    auto* sprite = dynamic_cast<engine::Sprite*>(picture);
    if (sprite == nullptr) return;
    if (value >= 0 && value <= kWildPicture)
        sprite->setSpriteFrame(kPictureFrames[static_cast<size_t>(value)]);
    else
        sprite->setSpriteFrame(framePath(value));
}

void ItemCardStreaks::refreshView() {
    // The bar loses one spacing for each unused slot: with two unused and a spacing of 40 it is 80
    // narrower than the full size.
    if (background != nullptr)
        background->setContentSize(engine::Size(backgroundSize.width - static_cast<float>((kMaxSlots - slotCount) * slotSpacing),
                                                backgroundSize.height));
    for (int k = 0; k < kMaxSlots; ++k) {
        if (slots[k] == nullptr) continue;
        slots[k]->setVisible(k < slotCount);
        engine::Node* picture = slotPart(slots[k], pool::picture);
        engine::Node* mark = slotPart(slots[k], pool::node_2781x);
        const bool filled = slotTypes[k] != 0;
        if (picture != nullptr) {
            // A redraw may come during a pop-in, so the action is stopped and the scale set to its
            // end value; otherwise the picture could stay small. The mark's opacity is handled the
            // same way.
            picture->stopAllActions();
            picture->setScale(1.0f);
            picture->setVisible(filled);
            if (filled) showPicture(picture, slotTypes[k]);
        }
        if (mark != nullptr) {
            mark->stopAllActions();
            mark->setOpacity(255);
            mark->setVisible(filled);
        }
    }
    if (auto* icon = dynamic_cast<engine::Sprite*>(rewardIcon)) {
        if (rewardKind >= kCoins && rewardKind <= kWildCard)
            icon->setSpriteFrame(kRewardFrames[static_cast<size_t>(rewardKind)]);
        else
            icon->setSpriteFrame(rewardFrame(rewardKind));
    }
}

bool ItemCardStreaks::addCardType(int cardType) {
    // A hidden bar counts no cards.
    if (!isVisible()) return false;
    const int n = filledCount;
    // The count goes on rising while a full bar waits for its next reward. Such a card takes no
    // slot and, being past the equality test below, pays nothing more.
    filledCount = n + 1;
    if (n < slotCount) {
        // With four slots the first card takes index 3 and the fourth index 0.
        const int k = slotCount - n - 1;  // the bar fills from its last slot toward its first
        slotTypes[k] = pictureOf(cardType);
        if (engine::Node* picture = slotPart(slots[k], pool::picture)) {
            showPicture(picture, slotTypes[k]);
            picture->setVisible(true);
            picture->setScale(0.0f);
            picture->runAction(engine::ScaleTo::create(kPopSeconds, 1.0f));
        }
        if (engine::Node* mark = slotPart(slots[k], pool::node_2781x)) {
            mark->setVisible(true);
            mark->setOpacity(0);
            mark->runAction(engine::FadeTo::create(kPopSeconds, 255));
        }
    }
    if (slotCount == filledCount) payReward();
    // True when the longest bar is exactly one card short of full; shorter bars give false at that
    // point.
    return slotCount == kMaxSlots && slotCount == filledCount + 1;
}

// Pays the current reward from the icon's place on screen, then hides the icon and leaves the next
// round to its action. Until that runs, the slots stay filled.
void ItemCardStreaks::payReward() {
    const engine::Vec2 from = rewardIcon != nullptr ? rewardIcon->convertToWorldSpaceAR(engine::Vec2::ZERO)
                                                    : convertToWorldSpace(engine::Vec2::ZERO);
    if (rewardKind == kCoins) {
        // Stored at once; the flight only shows it.
        if (getParent() != nullptr)
            ItemCoinsCount::showCoinsEffect(getParent(), from, ItemCoinsCount::state().endPos, kRewardCoins);
    } else if (table_ != nullptr) {
        table_->addRewardCardsToStock(1, rewardKind == kWildCard, from);
    }
    if (rewardIcon == nullptr) return;
    rewardIcon->stopAllActions();
    rewardIcon->setVisible(false);
    rewardIcon->runAction(engine::Sequence::create(
        engine::DelayTime::create(kNextRewardDelay), engine::CallFunc::create([this] {
            // The round must rise first, because resetForLevel chooses the reward by it.
            rewardRound += 1;
            resetForLevel();
            refreshView();
            // The icon reappears 100 units above its place, and the last action of the sequence
            // drops it back to zero in 0.3 s.
            rewardIcon->setPosition(0.0f, kRewardDropFrom);
            rewardIcon->setVisible(true);
        }),
        engine::MoveTo::create(kPopSeconds, engine::Vec2::ZERO)));
}

void ItemCardStreaks::removeCardType() {
    if (filledCount <= 0) return;
    // Empties the slot filled last: with four slots and three filled this is index 1, the one the
    // third card took. When the count is past the slots, that card had none, so just the count
    // falls.
    if (slotCount >= filledCount) slotTypes[slotCount - filledCount] = 0;
    filledCount -= 1;
    refreshView();
}

// Empties the bar but keeps its reward, length and round, unlike resetForLevel, which picks a
// reward anew.
void ItemCardStreaks::clearCardTypes() {
    filledCount = 0;
    for (int& t : slotTypes) t = 0;
    refreshView();
}

}  // namespace peaks::cardgame
