#include "cardgame/layers/ItemGameUndo.h"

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
constexpr int kShownFrame = 15;
}  // namespace

ItemGameUndo* ItemGameUndo::create(LayerCardTable* table) { return engine::createWithInit<ItemGameUndo>(table); }

bool ItemGameUndo::init(LayerCardTable* table) {
    if (!initButton(pool::undo_csb, kShownFrame, [this] { onUndo(); })) return false;
    table_ = table;
    scheduleUpdate();
    return true;
}

void ItemGameUndo::update(float) {
    if (table_ == nullptr) return;
    // It comes once a move has landed and stays while one is left to take back: a play in flight
    // does not send it away (a tap then is refused for free).
    const bool undoable = table_->canUndo() || (isShown() && table_->model().canUndo());
    showWhen(currentLevel() >= 2 && undoable && isLevelInPlay(*table_));
}

void ItemGameUndo::onUndo() {
    if (LevelSession::get().isForbid || table_ == nullptr || !isShown()) return;
    playEffect(sfx::browser_accessiblequickly_rva_minkowski);
    if (!table_->canUndo()) return;
    if (ItemManager::getCount(kItemUndo) >= 1) {
        ItemManager::addCount(kItemUndo, -1);
    } else {
        // Only the first price of the level's list applies to undo.
        const int price = LevelData::get().getUndoCost(0);
        if (ItemCoinsCount::count() < price) {
            postNotice(notice::show_coins_store);
            return;
        }
        ItemCoinsCount::addCount(-price);
    }
    table_->undo();
    refreshView();
}

void ItemGameUndo::refreshView() {
    if (label == nullptr) return;
    showOwnedOrPrice(ItemManager::getCount(kItemUndo), LevelData::get().getUndoCost(0));
}

}  // namespace peaks::cardgame
