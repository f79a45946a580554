/*
 * Sells a full set of lives for one item or for coins. refreshView, run each second, shows the
 * lives and the one way of paying that applies; refill takes the payment, closes the popup, fills
 * the lives and puts a notice on the parent. The lives come from the model of LayerLives, so a
 * refresh can book earned ones.
 */
#include "core/lives/LayerLivesRefill.h"

#include <string>

#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/LabelText.h"
#include "core/Language.h"
#include "core/LayerNoticePopup.h"
#include "core/Notices.h"
#include "core/Sound.h"
#include "core/TextFormat.h"
#include "core/lives/LayerLives.h"
#include "engine/ui/Text.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks {

namespace {
constexpr PoolSlot kSlotFile = pool::refill_csb, kSlotPanelFrame = pool::panel_frame, kSlotPanel = pool::panel,
                   kSlotTitle = pool::title_picture, kSlotCloseButton = pool::close_button,
                   kSlotRefillButton = pool::refill_button, kSlotCoinOption = pool::coin_option, kSlotPrice = pool::amount,
                   kSlotItemOption = pool::item_option, kSlotItemCount = pool::count, kSlotCountdown = pool::countdown,
                   kSlotCaption = pool::caption, kSlotLives = pool::amount;
constexpr int kOpenLastFrame = 20;
constexpr int kTitleRow = 5, kRefillRow = 6, kCaptionRow = 1, kOwnedRow = 15;
constexpr int kNoticeTitleRow = 8, kNoticeTextRow = 0, kNoticeButtonRow = 3;
constexpr const char* kNoticeFile = "browser_accessiblequickly_roll_club.csb";
constexpr SoundName kOpenSound = sfx::browser_accessiblequickly_fil_personal;
constexpr SoundName kCloseSound = sfx::browser_accessiblequickly_bol_cough;
}  // namespace

bool LayerLivesRefill::init() {
    if (!PopupScreen::init()) return false;
    playEffect(kOpenSound);
    openPopup(kSlotFile, kOpenLastFrame);
    engine::Node* panel = child({kSlotPanelFrame, kSlotPanel});
    setLabelText(textChild(child(panel, {kSlotTitle})), kTitleRow);
    onButton(panel, {kSlotCloseButton}, [this] {
        if (close()) playEffect(kCloseSound);
    });
    setLabelText(textChild(onButton(panel, {kSlotRefillButton}, [this] { refill(); })), kRefillRow);
    coinOption = child(panel, {kSlotCoinOption});
    itemOption = child(panel, {kSlotItemOption});
    priceLabel = child<engine::ui::Text>(coinOption, {kSlotPrice});
    itemCountLabel = child<engine::ui::Text>(itemOption, {kSlotItemCount});
    countdownLabel = child<engine::ui::Text>(panel, {kSlotCountdown});
    captionLabel = child<engine::ui::Text>(panel, {kSlotCaption});
    // kSlotPrice and kSlotLives are the same pool name; the two labels are told apart by the node
    // the search starts from.
    livesLabel = child<engine::ui::Text>(panel, {kSlotLives});
    schedule([this](float dt) { onTick(dt); }, 1.0f, "refill_tick");
    return true;
}

void LayerLivesRefill::onTick(float) { refreshView(); }

void LayerLivesRefill::refreshView() {
    setLabelText(captionLabel, kCaptionRow);
    // Comes before getLives, since this call may add lives that the label should show.
    const int left = LayerLives::getLivesRefillLeftTime();
    // An interval is at most 1800 seconds, so the text stays in the "mm:ss" form, "30:00" at the
    // most.
    if (left >= 0) setLabelText(countdownLabel, formatCountdown(left));
    setLabelText(livesLabel, std::to_string(LayerLives::getLives()));
    const int owned = ItemManager::getCount(kRefillItem);
    setLabelText(itemCountLabel, formatThousands(owned) + getStringById(kOwnedRow));  // the row brings its own blank
    setLabelText(priceLabel, formatThousands(kRefillCoins));
    // One option is visible at a time, by the same test on the item count that refill uses, so the
    // option shown is the one that gets charged.
    if (itemOption != nullptr) itemOption->setVisible(owned > 0);
    if (coinOption != nullptr) coinOption->setVisible(owned <= 0);
}

void LayerLivesRefill::refill() {
    // A second tap while the popup is closing would otherwise pay again.
    if (isClosing()) return;
    if (ItemManager::getCount(kRefillItem) >= 1) {
        // An owned item is used first and the coins stay untouched.
        ItemManager::addCount(kRefillItem, -1);
    } else if (ItemCoinsCount::count() < kRefillCoins) {
        // Nothing has been taken yet, and the popup stays open: 4999 coins lead here, 5000 pay.
        postNotice(notice::show_coins_store);
        return;
    } else {
        ItemCoinsCount::addCount(-kRefillCoins);
    }
    // Fetched before close(), after which the popup may no longer have a parent.
    engine::Node* parent = getParent();
    close();
    LayerLives::setLives(LayerLives::kMaxLives);
    if (parent == nullptr) return;
    auto* notice = LayerNoticePopup::create();
    parent->addChild(notice, 0);
    notice->init(kNoticeFile, kNoticeTitleRow, kNoticeTextRow, kNoticeButtonRow, 1);
}

}  // namespace peaks
