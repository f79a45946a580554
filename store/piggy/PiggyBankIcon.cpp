#include "store/piggy/PiggyBankIcon.h"

#include "core/HomeHooks.h"
#include "core/KeyValue.h"
#include "core/LabelText.h"
#include "core/PoolNodes.h"
#include "core/Sound.h"
#include "core/TextFormat.h"
#include "engine/ui/Text.h"
#include "names/KeyNames.h"
#include "store/StoreNames.h"
#include "store/piggy/PiggyBank.h"

namespace peaks::store {

namespace {
constexpr int kClosesSoon = 583;
constexpr int kFullLoopTo = 200;

bool shown() { return PiggyBank::getLeftTime() >= 1 && !PiggyBank::isBought(); }
}  // namespace

void PiggyBankIcon::bindIconNode(engine::Node* placeholder, engine::Node* parent) {
    if (placeholder != nullptr) placeholder->setVisible(shown());
    if (!bindLayout(placeholder, parent, pool::icon_csb, "PiggyBankIcon")) return;
    // Decided once: a full piggy wobbles until the home scene is built again.
    if (timeline_ && getIntValue(keys::piggy_coins, 0) >= PiggyBank::fullCoinsCount)
        timeline_->gotoFrameAndPlay(0, kFullLoopTo, true);
    badge_ = poolChild(poolChild(poolChild(button_, pool::container), pool::node_1798x), pool::last_day_badge);
    setLabelText(textChild(badge_), kClosesSoon);
    countdown_ = textChild(poolChild(button_, pool::countdown_b));
    refreshView();
}

void PiggyBankIcon::refreshView() {
    const int left = PiggyBank::getLeftTime();
    if (place_ != nullptr) place_->setVisible(shown());
    if (badge_ != nullptr) badge_->setVisible(left < PiggyBank::kLastDay);
    if (left >= 0 && countdown_ != nullptr) setLabelText(countdown_, formatDaysTime(left));
}

void PiggyBankIcon::onTouch() {
    playEffect(kButtonSound);
    showLayer(kLayerPiggyBank);
}

}  // namespace peaks::store
