/*
 * Shows the time left of the level-coins boost on the home screen and opens an explanation on
 * touch. The boost's remaining time drives everything: the placeholder is visible from one second
 * upwards, and each refresh rewrites the countdown.
 */
#include "store/boost/ItemLevelCoin100Per.h"

#include "core/GameItem.h"
#include "core/ItemManager.h"
#include "core/LabelText.h"
#include "core/PoolNodes.h"
#include "core/Sound.h"
#include "core/TextFormat.h"
#include "engine/ui/Text.h"
#include "names/PoolNames.h"
#include "store/StoreNames.h"
#include "store/boost/LayerLevelCoin100Per.h"

namespace peaks::store {

namespace {
constexpr int kLoopTo = 110;
}

void ItemLevelCoin100Per::bindIconNode(engine::Node* placeholder, engine::Node* parent) {
    // Set before binding, so the placeholder is shown or hidden correctly even when bindLayout
    // fails and the method returns early.
    if (placeholder != nullptr) placeholder->setVisible(ItemManager::getUnlimitedLeftTime(kItemLevelCoinsBoost) >= 1);
    if (!bindLayout(placeholder, parent, pool::level_coins_boost_csb, "ItemLevelCoin100Per")) return;
    if (timeline_) timeline_->gotoFrameAndPlay(0, kLoopTo, true);
    countdown_ = textChild(poolChild(poolChild(button_, pool::panel_frame), pool::countdown_b));
    // countdown_ has only just been found, so the current time is drawn here.
    refreshView();
}

void ItemLevelCoin100Per::refreshView() {
    const int left = ItemManager::getUnlimitedLeftTime(kItemLevelCoinsBoost);
    if (place_ != nullptr) place_->setVisible(left >= 1);
    // Once the time is up the label keeps its last text, out of sight with the hidden placeholder.
    if (left >= 1) setLabelText(countdown_, formatCountdown(left));
}

void ItemLevelCoin100Per::onTouch() {
    playEffect(kButtonSound);
    if (getParent() == nullptr) return;
    if (auto* popup = LayerLevelCoin100Per::create()) getParent()->addChild(popup, 0);
}

}  // namespace peaks::store
