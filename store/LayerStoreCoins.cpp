/*
 * Shows the coin packs with their prices and amounts, and credits a pack once its purchase is
 * granted. Packs are numbered from 1 everywhere outside the arrays, which are read at pack - 1. A
 * buy button only sends a request with the pack's number; the coins come through the static
 * grantPack, which needs no open store.
 */
#include "store/LayerStoreCoins.h"

#include <cstdio>
#include <string>

#include "core/ItemCoinsCount.h"
#include "core/LabelText.h"
#include "core/LayerNoticePopup.h"
#include "core/Sound.h"
#include "core/StoreProduct.h"
#include "core/StringPool.h"
#include "engine/ui/Text.h"
#include "names/PoolNames.h"
#include "store/StoreNames.h"

namespace peaks::store {

namespace {
constexpr PoolSlot kSlotFile = pool::store_csb, kSlotPanelFrame = pool::panel_frame, kSlotPanel = pool::panel,
                   kSlotClose = pool::close_button, kSlotTitle = pool::title_picture;
constexpr PoolSlot kSlotPacks = pool::node_2057x, kSlotPackPrefix = pool::slot_, kSlotBuy = pool::buy_button,
                   kSlotCoinsHolder = pool::price_panel, kSlotCoins = pool::amount, kSlotBadge = pool::node_2063x;
constexpr int kOpenTo = 35;
constexpr int kTitleText = 14;
constexpr int kNoticeTitle = 17, kNoticeText = 0, kNoticeButton = 3;
constexpr const char* kNoticeLayout = "browser_accessiblequickly_race_sign.csb";
}  // namespace

// Pack 1 gives "$1.99"; a number outside 1 to kPackCount gives an empty string.
std::string LayerStoreCoins::priceText(int pack) {
    if (pack < 1 || pack > kPackCount) return {};
    char text[32];
    std::snprintf(text, sizeof text, "$%.2f", static_cast<double>(g_afStorePrice[pack - 1]));
    return text;
}

bool LayerStoreCoins::init() {
    if (!PopupScreen::init()) return false;
    playEffect(kPopupOpenSound);
    if (!openPopup(kSlotFile, kOpenTo)) return false;
    engine::Node* panel = child({kSlotPanelFrame, kSlotPanel});
    setLabelText(textChild(child(panel, {kSlotTitle})), kTitleText);

    engine::Node* packs = child(panel, {kSlotPacks});
    const std::string packPrefix = getPoolString(kSlotPackPrefix);
    for (int k = 1; k <= kPackCount; ++k) {
        // Packs are found by name, a common prefix plus the number, so the layout's numbering must
        // also start at 1.
        engine::Node* pack = packs ? packs->getChildByName(packPrefix + std::to_string(k)) : nullptr;
        // The pack number doubles as the product number: installStore registers grantPack under
        // the same numbers, so the two must stay in step.
        buyButtons_[k - 1] = onButton(pack, {kSlotBuy}, [k] {
            playEffect(kButtonSound);
            requestPurchase(k);
        });
        setLabelText(textChild(buyButtons_[k - 1]), priceText(k));
        setLabelText(child<engine::ui::Text>(pack, {kSlotCoinsHolder, kSlotCoins}),
                     formatThousands(coinsCount[k - 1]));
        if (engine::Node* badge = child(pack, {kSlotBadge})) badge->setVisible(false);
    }
    // The sound plays only when close() returns true, so a tap that closes nothing stays silent.
    closeButton_ = onButton(panel, {kSlotClose}, [this] {
        if (close()) playEffect(kPopupCloseSound);
    });
    return true;
}

engine::ui::Button* LayerStoreCoins::buyButton(int pack) const {
    return pack >= 1 && pack <= kPackCount ? buyButtons_[pack - 1] : nullptr;
}

void LayerStoreCoins::grantPack(int pack, engine::Node* scene) {
    if (pack < 1 || pack > kPackCount) return;
    const int coins = coinsCount[pack - 1];
    // The coins are credited before the notice is built, so a notice that can't be created costs
    // the player nothing.
    ItemCoinsCount::addCount(coins);
    auto* notice = LayerNoticePopup::create();
    if (notice == nullptr) return;
    scene->addChild(notice, 10);
    notice->init(kNoticeLayout, kNoticeTitle, kNoticeText, kNoticeButton, 1);
    if (engine::ui::Text* text = notice->getTextLabel()) {
        // Replaces the text that init has just set, so it has to come after it. The amount is
        // written without separators, 15000 for pack 1, unlike on the store's own labels.
        setLabelText(text, std::to_string(coins));
        text->setScale(1.0f);
    }
}

}  // namespace peaks::store
