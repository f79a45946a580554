/*
 * Builds the dice shop popup and turns a tap on a pack into a purchase request. init loads the
 * layout, fills each pack's item counts and prices from dicePack, and ties the buy button on its
 * card to buy with the pack's index. That zero-based index links the card, the pack data and the
 * product id, so their orders must agree.
 */
#include "events/dreamjackpot/dreamdash/LayerDreamDashShop.h"

#include <cstdio>
#include <string>

#include "core/LabelText.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/events/ActivitiesManager.h"
#include "engine/ui/Text.h"
#include "eventkit/EventPurchase.h"
#include "eventkit/EventSounds.h"
#include "events/dreamjackpot/dreamdash/DreamDashPictures.h"
#include "events/dreamjackpot/dreamdash/DreamDashViews.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::dreamdash {

namespace {

constexpr int kTitleText = 566, kOpenTo = 35, kCloseFrom = 182, kCloseTo = 204;

// Two decimals after a dollar sign and a space: 4.99 gives "$ 4.99". snprintf cuts longer text to
// 31 characters, so the buffer cannot overrun.
std::string price(double dollars) {
    char text[32];
    std::snprintf(text, sizeof text, "$ %.2f", dollars);
    return text;
}

// Cards are named from 1, so pack 0 is the card whose name ends in 1; nullptr without a panel.
engine::Node* bubble(engine::Node* panel, int pack) {
    return panel != nullptr ? panel->getChildByName(getPoolString(pool::bubble_) + std::to_string(pack + 1)) : nullptr;
}

}  // namespace

bool LayerDreamDashShop::init() {
    if (!PopupScreen::init()) return false;
    loadDreamDashPictures();
    playEffect(sfx::browser_accessiblequickly_stl_patient);
    if (!openPopup(pool::dream_dash_shop_csb, kOpenTo)) return false;
    setCloseFrames(kCloseFrom, kCloseTo);
    engine::Node* panel = child({pool::panel_frame, pool::panel_b});
    onButton(panel, {pool::dream_close}, [this] {
        playEffect(eventkit::kButtonSound);
        // The closing sound plays only when close() returns true.
        if (close()) playEffect(sfx::browser_accessiblequickly_stl_patient);
    });
    if (auto* title = child<engine::ui::Text>(panel, {pool::title_text_b})) setLabelText(title, kTitleText);
    for (int i = 0; i < kPacks; ++i) {
        engine::Node* card = bubble(panel, i);
        const DicePack& pack = dicePack(i);
        // The count labels are numbered from 1 too; an item without a label on the card is passed
        // over.
        for (size_t k = 0; k < pack.items.size(); ++k)
            if (auto* count = dynamic_cast<engine::ui::Text*>(card != nullptr ? card->getChildByName(getPoolString(pool::dream_count_) + std::to_string(k + 1)) : nullptr))
                setLabelText(count, "X" + std::to_string(pack.items[k].count));
        auto* button = onButton(card, {pool::buy_button}, [this, i] { buy(i); });
        if (auto* label = textChild(button)) setLabelText(label, price(pack.price));
        if (auto* old = textChild(child(card, {pool::dream_price_old}))) setLabelText(old, price(pack.oldPrice));
    }
    return true;
}

engine::ui::Button* LayerDreamDashShop::buyButton(int pack) const {
    return child<engine::ui::Button>(bubble(child({pool::panel_frame, pool::panel_b}), pack), {pool::buy_button});
}

void LayerDreamDashShop::buy(int pack) {
    playEffect(eventkit::kButtonSound);
    playEffect(eventkit::kButtonSound);
    // Pack 2 asks for kFirstProduct + 2: the product ids must run on in pack order.
    eventkit::requestEventPurchase(kActivityDreamDash, kFirstProduct + pack);
}

}  // namespace peaks::dreamdash
