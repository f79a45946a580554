/*
 * Fills the home icon of a sale from the state SalesManager keeps. bindIconNode starts a due sale,
 * binds the layout, the four captions and the countdown, then calls refreshView, which reads the
 * type and the time left anew on each call. A touch opens the stored type's offer.
 */
#include "store/sales/SalesIcon.h"

#include "core/LabelText.h"
#include "core/PoolNodes.h"
#include "core/Sound.h"
#include "core/TextFormat.h"
#include "engine/ui/Text.h"
#include "names/PoolNames.h"
#include "store/StoreNames.h"
#include "store/sales/SalesManager.h"

namespace peaks::store {

int SalesIcon::captionOf(int type) {
    // Types 1 and 2 share caption 1, while type 0 shows caption 3.
    constexpr int kCaptions[kSalesTypeCount] = {3, 1, 1, 0, 2};
    return type >= 0 && type < kSalesTypeCount ? kCaptions[type] : 0;
}

void SalesIcon::bindIconNode(engine::Node* placeholder, engine::Node* parent) {
    // The start comes before the time is read, so a sale that begins here shows its icon at once.
    SalesManager::checkStart();
    if (placeholder != nullptr) placeholder->setVisible(SalesManager::getLeftTime() >= 1);
    if (!bindLayout(placeholder, parent, pool::sales_icon_csb, "SalesIcon")) return;
    const PoolSlot slots[4] = {pool::node_1316x, pool::node_1317x, pool::node_1318x, pool::node_1319x};
    // "Coins", "Sale", "Lucky", "Super": the tag's word, in the player's language.
    constexpr int kCaptionRows[4] = {591, 592, 593, 594};
    for (int i = 0; i < 4; ++i) {
        captions_[i] = poolChild(button_, slots[i]);
        setLabelText(dynamic_cast<engine::ui::Text*>(captions_[i]), kCaptionRows[i]);
    }
    countdown_ = textChild(poolChild(button_, pool::countdown_b));
    refreshView();
}

void SalesIcon::refreshView() {
    const int left = SalesManager::getLeftTime();
    const int shown = captionOf(SalesManager::getType());
    for (int i = 0; i < 4; ++i)
        if (captions_[i] != nullptr) captions_[i]->setVisible(i == shown);
    if (place_ != nullptr) place_->setVisible(left >= 1);
    // Without a sale the time left is -1, and the old countdown text stays.
    if (left >= 0 && countdown_ != nullptr) setLabelText(countdown_, formatCountdown(left));
}

void SalesIcon::onTouch() {
    playEffect(kButtonSound);
    SalesManager::openSaleLayer();
}

}  // namespace peaks::store
