/*
 * Presents the payout of a bought piggy and sends the coins flying to the counter when the player
 * collects. create stores the amount before init, because init prints it. The amount is only for
 * show here: the button starts a coin animation and credits nothing. If the popup took the place
 * of the piggy popup, closing it also posts the notice that moves the home queue on.
 */
#include "store/piggy/LayerPiggyBankOpen.h"

#include <string>

#include "core/ItemCoinsCount.h"
#include "core/LabelText.h"
#include "core/Notices.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/Utils.h"
#include "core/ui/Delay.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"
#include "store/StoreNames.h"

namespace peaks::store {

namespace {
constexpr int kOpenTo = 180, kCloseFrom = 200, kCloseTo = 220;
constexpr float kBurstAfter = 1.2666667f;
constexpr int kCollectText = 580;
constexpr int kEmitters = 4;
}  // namespace

LayerPiggyBankOpen* LayerPiggyBankOpen::create(int coins) {
    auto* popup = new LayerPiggyBankOpen();
    popup->coins_ = coins;
    if (popup->init()) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

bool LayerPiggyBankOpen::init() {
    if (!PopupScreen::init()) return false;
    playEffect(kPopupOpenSound);
    // When the layout cannot be opened the popup still exists, without a button or label.
    if (!openPopup(pool::open_csb, kOpenTo)) return true;
    engine::Node* panel = child({pool::panel_frame});
    setCloseFrames(kCloseFrom, kCloseTo);
    collectButton_ = onButton(panel, {pool::claim_button_b}, [this] {
        // Copied into a local so that the close callback does not have to reach back into the
        // popup.
        const bool next = continuesQueue;
        if (!close([next] {
                if (next) postNotice(notice::check_show_layer);
            }))
            return;
        playEffect(kPopupCloseSound);
        // The saved coins were credited when the piggy opened; now they fly onto the coin counter.
        if (engine::Node* scene = getParent()) {
            // Both ends of the flight are converted into the scene's own coordinates, since the
            // coins are shown on the scene and not on this popup.
            const engine::Vec2 centre(isWideScreen() ? 720.0f : 640.0f, 360.0f);
            ItemCoinsCount::showCreditedCoins(scene, scene->convertToNodeSpace(centre),
                                              scene->convertToNodeSpace(ItemCoinsCount::state().endPos), coins_);
        }
    });
    setLabelText(textChild(collectButton_), kCollectText, 1);
    setLabelText(child<engine::ui::Text>(panel, {pool::node_933x, pool::bitmap_amount}), formatThousands(coins_));
    ui::afterDelay(this, kBurstAfter, [this, panel] {
        playEffect(sfx::browser_accessiblequickly_exa_scheme);
        engine::Node* holder = child(panel, {pool::node_1793x});
        for (int i = 0; i < kEmitters; ++i) {
            const std::string name = getPoolString(pool::node_1794_) + std::to_string(i);
            // The emitters are found by name, a common prefix plus 0 to 3. A missing holder or
            // child gives null and is skipped.
            if (auto* emitter = dynamic_cast<engine::ParticleSystem*>(holder ? holder->getChildByName(name) : nullptr))
                emitter->resetSystem();
        }
    });
    return true;
}

}  // namespace peaks::store
