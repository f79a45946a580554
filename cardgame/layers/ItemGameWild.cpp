/*
 * Runs the HUD's wild button, whose visibility update() settles each frame from the level number
 * and the state of play. A tap goes through onWild(): it takes an owned item or coins, redraws the
 * label, plays the press and hands the table the spot the card starts from. jump() plays another
 * stretch of the same timeline and touches neither items nor coins.
 */
#include "cardgame/layers/ItemGameWild.h"

#include "cardgame/layers/HudButton.h"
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
constexpr int kRestFrame = 25;
}  // namespace

ItemGameWild* ItemGameWild::create(LayerCardTable* table) { return engine::createWithInit<ItemGameWild>(table); }

bool ItemGameWild::init(LayerCardTable* table) {
    if (!ui::Screen::init() || !loadLayout(pool::wild_b_csb)) return false;
    table_ = table;
    button = onButton({pool::button}, [this] { onWild(); });
    label = textChild(button);
    // The same frame ends the press animation of onWild(), so the button comes back to this pose
    // after a tap.
    if (timeline() != nullptr) timeline()->gotoFrameAndPause(kRestFrame);
    setVisible(false);
    scheduleUpdate();
    return true;
}

void ItemGameWild::update(float) {
    if (table_ != nullptr) setVisible(currentLevel() >= kFromLevel && isLevelInPlay(*table_));
}

void ItemGameWild::onWild() {
    // While a bought wild is still on its way a second tap buys nothing.
    if (LevelSession::get().isForbid || table_ == nullptr || !isVisible() || table_->isWildBoosterFlying()) return;
    playEffect(sfx::browser_accessiblequickly_rva_minkowski);
    if (ItemManager::getCount(kItemWildCard) >= 1) {
        ItemManager::addCount(kItemWildCard, -1);
    } else {
        // A flat price: unlike the +5 button's, it does not depend on earlier purchases.
        const int price = LevelData::get().wildCost;
        if (ItemCoinsCount::count() < price) {
            postNotice(notice::show_coins_store);
            refreshView();
            return;
        }
        ItemCoinsCount::addCount(-price);
    }
    // Redrawn once the payment is through: spending the last owned item turns the label from a
    // count into the coin price.
    refreshView();
    if (timeline() != nullptr) timeline()->gotoFrameAndPlay(0, kRestFrame, false);
    // The middle is in the button's own coordinates, (50, 30) for a button of 100 by 60, and goes
    // to the table as a world position because the two nodes need not share a parent.
    const engine::Size size = button->getContentSize();
    table_->useWildBooster(button->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
}

void ItemGameWild::jump() {
    if (!isVisible() || timeline() == nullptr) return;
    playEffect(sfx::browser_accessiblequickly_tas_multi_tasking);
    timeline()->gotoFrameAndPlay(50, 110, false);
}

void ItemGameWild::refreshView() {
    if (label == nullptr) return;
    const int owned = ItemManager::getCount(kItemWildCard);
    setLabelText(label, owned >= 1 ? std::to_string(owned) + getStringById(kLeftRow) : formatThousands(LevelData::get().wildCost));
}

}  // namespace peaks::cardgame
