/*
 * Shows the ticket shop of one mini-game event and passes a tapped pack on as a purchase request.
 * The event type chosen at creation picks the layout and title, and goes along with each request.
 */
#include "minigames/events/TitleOnRibbon.h"
#include "minigames/events/LayerMiniGameShop.h"

#include <array>

#include "core/LabelText.h"
#include "core/Language.h"
#include "core/Sound.h"
#include "core/events/ActivitiesManager.h"
#include "engine/ui/Text.h"
#include "eventkit/EventPurchase.h"
#include "eventkit/EventSounds.h"
#include "minigames/events/MiniGamePictures.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::minigames {

namespace {
// The order sets the product numbers: the packs from first to last buy 26, 27 and 28.
constexpr std::array<PoolSlot, 3> kPackNodes = {pool::pack_one, pool::pack_two, pool::pack_three};
constexpr int kBuyText = 595;  // "Buy" of the main table
}

LayerMiniGameShop* LayerMiniGameShop::create(int eventType) {
    // Other types are refused here because init treats whatever is not the monkey run as the magic
    // pair.
    if (eventType != kActivityMonkeyRun && eventType != kActivityMagicPair) return nullptr;
    auto* shop = new LayerMiniGameShop(eventType);
    if (shop->init()) {
        shop->autorelease();
        return shop;
    }
    delete shop;
    return nullptr;
}

bool LayerMiniGameShop::init() {
    loadMiniGamePictures();
    playEffect(sfx::browser_accessiblequickly_fil_personal);
    const bool monkey = type_ == kActivityMonkeyRun;
    if (!openPopup(monkey ? pool::monkey_run_shop_csb : pool::magic_pair_shop_csb, kOpenTo)) return false;
    setCloseFrames(kCloseFrom, kCloseTo);
    engine::Node* panel = child({pool::panel_frame});
    onButton(panel, {pool::close_button}, [this] {
        if (close()) playEffect(sfx::browser_accessiblequickly_bol_cough);
    });
    showTitleOnRibbon(panel, monkey ? 349 : 499);
    // The tap handler copies i, since the loop is long over when a button is pressed.
    for (int i = 0; i < kPacks; ++i)
        setLabelText(textChild(onButton(panel, {pool::container, kPackNodes[i], pool::buy_button}, [this, i] { buy(kFirstPack + i); })), kBuyText);
    return true;
}

// Only asks for the purchase; no ticket, coin or booster is added here.
void LayerMiniGameShop::buy(int product) {
    playEffect(eventkit::kButtonSound);
    eventkit::requestEventPurchase(type_, product);
}

}  // namespace peaks::minigames
