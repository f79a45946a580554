/*
 * Builds a popup with a grid of item icons, each carrying a count or, for timed kinds, a
 * countdown. The amounts come from the coin counter, the lives layer or the item manager,
 * depending on the kind, and are read once in init.
 */
#include "home/LayerHomeKeyPopup.h"

#include "core/GameItem.h"
#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/LabelText.h"
#include "core/PoolNodes.h"
#include "core/Sound.h"
#include "core/TextFormat.h"
#include "core/lives/LayerLives.h"
#include "engine/ui/Text.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::home {

namespace {

// Timed kinds show the time left instead of a count.
bool isTimed(int kind) { return (kind >= 7 && kind <= 10) || kind == kItemLevelCoinsBoost || kind == kItemUnlimitedLives; }

int secondsLeft(int kind) {
    return kind == kItemUnlimitedLives ? LayerLives::getUnlimitedLivesLeftTime() : ItemManager::getUnlimitedLeftTime(kind);
}

}  // namespace

bool LayerHomeKeyPopup::init() {
    if (!ui::PopupScreen::init() || !openPopup(pool::layer_home_key_popup_csb, 20)) return false;
    playEffect(sfx::browser_accessiblequickly_fil_personal);
    engine::Node* panel = child({pool::panel_frame, pool::panel});
    onButton(panel, {pool::close_button}, [this] {
        // The sound depends on close() returning true, so a refused close stays silent.
        if (close()) playEffect(sfx::browser_accessiblequickly_bol_cough);
    });
    // Without the panel there is nowhere to put the icons, but the popup still counts as opened.
    if (panel == nullptr) return true;
    for (int kind = 0; kind < kItemKinds; ++kind) {
        const bool timed = isTimed(kind);
        const int amount = kind == kItemCoins ? ItemCoinsCount::count() : timed ? secondsLeft(kind) : ItemManager::getCount(kind);
        engine::Node* icon = ItemManager::getNode(kind, amount, 5, false);
        // A kind without a node leaves a gap in the grid, since the position follows from the kind
        // and not from a running count.
        if (icon == nullptr) continue;
        icon->setScale(0.6f);
        if (timed) setLabelText(textChild(icon), formatCountdown(amount));
        // Six kinds to a row: kind 8 falls in column 2 of row 1, at x = 80 + 180 = 260 and y = 333
        // - 100 = 233.
        icon->setPosition(80 + 90 * (kind % 6), 333 - 100 * (kind / 6));
        panel->addChild(icon, 0, "item");
    }
    return true;
}

}  // namespace peaks::home
