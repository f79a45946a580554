/*
 * Puts the piggy on the home screen by giving EventIcon the functions that decide its countdown
 * and visibility. The layout is adjusted once in onBound, while the badge follows the time left on
 * each refreshView. Below level 25 and during the rest getLeftTime returns -1, which hides the
 * icon.
 */
#include "store/piggy/PiggyBankIcon.h"

#include "core/HomeHooks.h"
#include "core/KeyValue.h"
#include "core/LabelText.h"
#include "core/PoolNodes.h"
#include "names/KeyNames.h"
#include "names/PoolNames.h"
#include "store/piggy/PiggyBank.h"

namespace peaks::store {

namespace {
constexpr int kClosesSoon = 583;
constexpr int kFullLoopTo = 200;
}  // namespace

PiggyBankIcon::PiggyBankIcon()
    : EventIcon({.layout = pool::icon_csb,
                 .name = "PiggyBankIcon",
                 .timeLeft = PiggyBank::getLeftTime,
                 .shown = [] { return PiggyBank::getLeftTime() >= 1 && !PiggyBank::isBought(); },
                 .badgePath = {pool::container, pool::node_1798x, pool::last_day_badge},
                 .layer = kLayerPiggyBank}) {}

void PiggyBankIcon::onBound() {
    // Decided once: a full piggy wobbles until the home scene is built again.
    if (timeline_ && getIntValue(keys::piggy_coins, 0) >= PiggyBank::fullCoinsCount)
        timeline_->gotoFrameAndPlay(0, kFullLoopTo, true);
    setLabelText(textChild(badge_), kClosesSoon);
}

void PiggyBankIcon::refreshView() {
    EventIcon::refreshView();
    // Also true for -1, but then the icon itself is hidden.
    if (badge_ != nullptr) badge_->setVisible(PiggyBank::getLeftTime() < PiggyBank::kLastDay);
}

}  // namespace peaks::store
