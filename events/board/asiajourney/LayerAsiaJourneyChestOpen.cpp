/*
 * Runs a chest cell's popup from draw to payout. init counts the chest task, draws an entry and
 * shows its icon, then either schedules the payout or, for a first balloon, arms the button and
 * waits. The drawn index in entry_ is the one shared result: payOut looks the reward up again by
 * it, so it must not change after init. Both paths hide the icon, hand the result to the board or
 * the item effects, and remove the popup themselves.
 */
#include "events/board/asiajourney/LayerAsiaJourneyChestOpen.h"

#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/Sound.h"
#include "core/ui/Delay.h"
#include "engine/director/Director.h"
#include "events/board/BoardPictures.h"
#include "engine/ui/Button.h"
#include "events/board/asiajourney/AsiaJourney.h"
#include "events/board/asiajourney/AsiaJourneyGuides.h"
#include "events/board/asiajourney/AsiaJourneyViews.h"
#include "events/board/asiajourney/LayerAsiaJourney.h"
#include "home/SceneHome.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::board {

namespace {
using AJ = AsiaJourney;
}  // namespace

bool LayerAsiaJourneyChestOpen::init() {
    if (!ui::PopupScreen::init()) return false;
    loadBoardPictures();
    AJ::addTaskProgress(AJ::kTaskChests, 1);
    playEffect(sfx::browser_accessiblequickly_rat_const);
    if (!openPopup(pool::asia_journey_chest_csb, 150)) return false;
    // The popup has no parent yet during init, so the board is sought from the home scene or,
    // without one, the running scene. Later steps can use getParent().
    engine::Node* scene = home::SceneHome::instance != nullptr ? static_cast<engine::Node*>(home::SceneHome::instance)
                                                               : engine::Director::getInstance()->getRunningScene();
    LayerAsiaJourney* board = LayerAsiaJourney::findIn(scene);
    entry_ = AJ::drawChest(board != nullptr ? board->balloonSteps() : 0, board != nullptr);
    slot_ = child({pool::panel_frame, pool::container, pool::reward_holder, pool::quest_reward_holder});
    const Item reward = AJ::chestRewards()[entry_];
    if (engine::Node* icon = ItemManager::getNode(reward.kind, reward.count, 0, true); icon != nullptr && slot_ != nullptr) {
        icon->setScale(1.3f);
        slot_->addChild(icon);
    }
    button_ = onButton({pool::panel_frame, pool::container, pool::chest_button}, [this] { onButtonTouch(); });
    // Touch stays off except on the guided balloon path, where it is turned on after the guide
    // shows.
    if (button_ != nullptr) button_->setTouchEnabled(false);
    // A first balloon before the journey's guides have begun is shown and waits for a tap.
    if (entry_ == AJ::kChestBalloon && AJ::getGuideStep() == 0 && board != nullptr && button_ != nullptr) {
        layout_.play(0, 100);
        ui::afterDelay(this, 1.66667f, [this] {
            tryShowAsiaJourneyBalloonGuide(slot_ != nullptr && !slot_->getChildren().empty() ? slot_->getChildren().front() : slot_);
            playEffect(sfx::browser_accessiblequickly_ope_farming);
            button_->setTouchEnabled(true);
        });
        // Returning here skips the timed payout below, so the balloon flies only from the tap.
        return true;
    }
    ui::afterDelay(this, 1.98333f, [this] { payOut(); });
    ui::afterDelay(this, 1.98333f + 0.51667f, [this] { removeFromParent(); });
    return true;
}

void LayerAsiaJourneyChestOpen::onButtonTouch() {
    // This method is public, so the touch flag guards it: a call before the guide has shown, or a
    // second tap, does nothing.
    if (button_ == nullptr || !button_->isTouchEnabled()) return;
    button_->setTouchEnabled(false);
    layout_.play(100, 150);
    ui::afterDelay(this, 0.48333f, [this] {
        const engine::Vec2 from = screenPoint(slot_);
        if (slot_ != nullptr) slot_->setVisible(false);
        if (LayerAsiaJourney* board = LayerAsiaJourney::findIn(getParent())) board->flyBalloon(from);
    });
    ui::afterDelay(this, 0.48333f + 0.51667f, [this] { removeFromParent(); });
}

void LayerAsiaJourneyChestOpen::payOut() {
    playEffect(sfx::browser_accessiblequickly_ope_farming);
    const engine::Vec2 from = screenPoint(slot_);
    if (slot_ != nullptr) slot_->setVisible(false);
    engine::Node* parent = getParent() != nullptr ? getParent() : this;
    LayerAsiaJourney* board = LayerAsiaJourney::findIn(parent);
    const Item reward = AJ::chestRewards()[entry_];
    // A balloon pays no item: it only moves the piece, and without a board nothing more happens.
    if (entry_ == AJ::kChestBalloon) {
        if (board != nullptr) board->flyBalloon(from);
        return;
    }
    // Rewards fly to the coin counter unless the board is there to offer its own coin group or die
    // as the target.
    engine::Vec2 to = ItemCoinsCount::state().endPos;
    if (board != nullptr && reward.kind == kItemAsiaChestCoins) {
        to = screenPoint(board->coinsGroup());
    } else if (board != nullptr && reward.kind == kItemAsiaDice) {
        to = screenPoint(board->die());
    }
    // The flight of journey coins is only a picture, so the amount is added by a separate call,
    // through the board when there is one.
    if (reward.kind == kItemAsiaChestCoins) {
        // Journey coins belong to the journey alone.
        ItemManager::showCreditedItem(reward.kind, parent, from, to, reward.count, 0.8f);
        if (board != nullptr)
            board->addEventCoins(reward.count);
        else
            AJ::addEventCoins(reward.count);
    } else {
        ItemManager::showItemEffect(reward.kind, parent, from, to, reward.count, 0.8f);
    }
    playEffect(sfx::browser_accessiblequickly_rel_lift);
}

}  // namespace peaks::board
