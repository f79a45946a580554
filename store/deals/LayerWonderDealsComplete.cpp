/*
 * Fills the shared purchase popup with one deal's rewards and decides what follows its closing.
 * The texts, the reward icons and the closing step are callbacks in a look that goes to the base
 * class together with the reward list. The moved flag travels inside the closing callback, because
 * the grant has already advanced the saved chain by then.
 */
#include "store/deals/LayerWonderDealsComplete.h"

#include <string>

#include "core/LabelText.h"
#include "core/Language.h"
#include "core/PoolNodes.h"
#include "engine/ui/Text.h"
#include "eventkit/PaperIcons.h"
#include "names/PoolNames.h"
#include "store/deals/LayerWonderDeals.h"
#include "store/deals/WonderDeals.h"

namespace peaks::store {

namespace {
constexpr int kTitleText = 17;

eventkit::CompleteLook dealComplete(bool moved) {
    eventkit::CompleteLook look;
    look.layout = pool::complete_d_csb;
    look.texts = [](engine::Node* panel) {
        setLabelText(dynamic_cast<engine::ui::Text*>(poolChild(panel, pool::title_text)), kTitleText);
    };
    look.layItems = [](engine::Node* panel, const std::vector<Item>& rewards) {
        // Fewer than four rewards sit in the middle of the four places.
        const float centre = 65.0f * static_cast<float>(4 - static_cast<int>(rewards.size()));
        for (int i = 0; i < static_cast<int>(rewards.size()); ++i) {
            engine::Node* place = panel != nullptr ? panel->getChildByName("Item" + std::to_string(i + 1)) : nullptr;
            engine::Node* icon = eventkit::paperItemIcon(rewards[i].kind, rewards[i].count, 5);
            // A missing place or icon drops one reward from the picture only; the loop goes on
            // with the rest.
            if (place == nullptr || icon == nullptr) continue;
            icon->setScale(0.55f);
            // One reward is shifted by 65 * 3 = 195, two by 130 and four by 0, each measured from
            // its own place.
            icon->setPosition(centre, 10);
            place->addChild(icon);
        }
    };
    // A chain that moved on slides on the screen, which opens when it is not there.
    look.onClosed = [moved](engine::Node* parent) {
        if (!moved) return;
        auto* screen = dynamic_cast<LayerWonderDeals*>(parent->getChildByName(LayerWonderDeals::nodeName()));
        if (screen == nullptr) {
            screen = LayerWonderDeals::create();
            if (screen == nullptr) return;
            // The node name given here is the one the lookup above searches for, so a later popup
            // finds this screen instead of adding a second.
            parent->addChild(screen, 0, LayerWonderDeals::nodeName());
        }
        screen->slideChain();
    };
    return look;
}
}  // namespace

LayerWonderDealsComplete::LayerWonderDealsComplete(int deal, bool moved)
    : LayerPurchaseComplete(dealComplete(moved), WonderDeals::rewardsOf(deal)) {}

LayerWonderDealsComplete* LayerWonderDealsComplete::create(int deal, bool moved) {
    return make<LayerWonderDealsComplete>(deal, moved);
}

}  // namespace peaks::store
