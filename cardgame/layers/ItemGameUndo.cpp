#include "cardgame/layers/ItemGameUndo.h"

#include "cardgame/layers/HudButtonShow.h"
#include "cardgame/LevelData.h"
#include "cardgame/LevelSession.h"
#include "cardgame/table/LayerCardTable.h"
#include "core/GameItem.h"
#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/LabelText.h"
#include "core/Language.h"
#include "core/LevelProgress.h"
#include "core/Notices.h"
#include "core/Sound.h"
#include "engine/ui/Text.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::cardgame {

namespace {
constexpr int kLeftRow = 15;  // " left": the row brings its own blank after the count
constexpr int kShownFrame = 15;
}  // namespace

ItemGameUndo* ItemGameUndo::create(LayerCardTable* table) { return engine::createWithInit<ItemGameUndo>(table); }

bool ItemGameUndo::init(LayerCardTable* table) {
    if (!ui::Screen::init() || !loadLayout(pool::undo_csb)) return false;
    table_ = table;
    button = onButton({pool::button}, [this] { onUndo(); });
    label = textChild(button);
    // At rest at full size, so a copy of the button shows it whole.
    layout_.pause(kShownFrame);
    setVisible(false);
    scheduleUpdate();
    return true;
}

void ItemGameUndo::update(float) {
    if (table_ != nullptr) showHudButton(*this, currentLevel() >= 2 && table_->canUndo() && isLevelInPlay(*table_), kShownFrame);
}

void ItemGameUndo::onUndo() {
    if (LevelSession::get().isForbid || table_ == nullptr) return;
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
    const int owned = ItemManager::getCount(kItemUndo);
    setLabelText(label, owned >= 1 ? std::to_string(owned) + getStringById(kLeftRow) : std::to_string(LevelData::get().getUndoCost(0)));
}

}  // namespace peaks::cardgame
