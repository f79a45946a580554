/*
 * Sells five more stock cards from the HUD. Each frame update() asks outOfCardsButtonsShown()
 * whether the button should stand; a tap runs onAdd5(), which takes an owned item or coins, feeds
 * the table's stock and then hides the button.
 */
#include "cardgame/layers/ItemGameAdd5.h"

#include "cardgame/LevelData.h"
#include "cardgame/LevelSession.h"
#include "cardgame/table/LayerCardTable.h"
#include "core/GameItem.h"
#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/LevelProgress.h"
#include "core/Notices.h"
#include "core/Sound.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::cardgame {

namespace {
constexpr int kAddedCards = 5;
constexpr int kShownFrame = 15;
}  // namespace

// Polled each frame by this button and the quit button, so nothing has to tell them that the stock
// ran out or was refilled.
bool outOfCardsButtonsShown(const LayerCardTable& table) {
    return currentLevel() >= 2 && table.model().stock.empty() && isLevelInPlay(table);
}

ItemGameAdd5* ItemGameAdd5::create(LayerCardTable* table) { return engine::createWithInit<ItemGameAdd5>(table); }

bool ItemGameAdd5::init(LayerCardTable* table) {
    if (!initButton(pool::add5_b_csb, kShownFrame, [this] { onAdd5(); })) return false;
    table_ = table;
    scheduleUpdate();
    return true;
}

void ItemGameAdd5::update(float) {
    if (table_ != nullptr) showWhen(outOfCardsButtonsShown(*table_));
}

void ItemGameAdd5::onAdd5() {
    // Gone or going means the cards came already: a second tap must not pay again.
    if (LevelSession::get().isForbid || table_ == nullptr || !isShown()) return;
    playEffect(sfx::browser_accessiblequickly_rva_minkowski);
    // An owned item goes first and leaves purchases alone, so using one does not move the coin
    // price on.
    if (ItemManager::getCount(kItemFiveMoreCards) >= 1) {
        ItemManager::addCount(kItemFiveMoreCards, -1);
    } else {
        const int price = LevelData::get().getAdd5Cost(purchases);
        // A balance equal to the price is enough. When short, nothing has been taken yet and the
        // button stays up.
        if (ItemCoinsCount::count() < price) {
            postNotice(notice::show_coins_store);
            refreshView();
            return;
        }
        ItemCoinsCount::addCount(-price);
        // Counted after the price was read: the first purchase pays getAdd5Cost(0), the second
        // getAdd5Cost(1).
        ++purchases;
    }
    table_->addStockCards(kAddedCards, 0);
    // The quit button follows on its own frame: the stock holds cards again.
    hide();
    refreshView();
}

void ItemGameAdd5::refreshView() {
    if (label == nullptr) return;
    showOwnedOrPrice(ItemManager::getCount(kItemFiveMoreCards), LevelData::get().getAdd5Cost(purchases));
}

}  // namespace peaks::cardgame
