#include "store/deals/LayerWonderDealsComplete.h"

#include <string>

#include "core/ItemManager.h"
#include "core/LabelText.h"
#include "core/Language.h"
#include "core/Sound.h"
#include "engine/ui/Text.h"
#include "names/PoolNames.h"
#include "store/StoreNames.h"
#include "store/offers/OfferIcons.h"
#include "store/deals/LayerWonderDeals.h"
#include "store/deals/WonderDeals.h"

namespace peaks::store {

namespace {
constexpr int kOpenTo = 20, kOkText = 3, kTitleText = 17;
}

LayerWonderDealsComplete* LayerWonderDealsComplete::create(int deal, bool moved) {
    auto* popup = new LayerWonderDealsComplete();
    popup->deal_ = deal;
    popup->moved_ = moved;
    if (popup->init()) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

bool LayerWonderDealsComplete::init() {
    if (!PopupScreen::init()) return false;
    playEffect(kPopupOpenSound);
    if (!openPopup(pool::complete_d_csb, kOpenTo)) return true;
    engine::Node* panel = child({pool::panel_frame, pool::panel});
    okButton_ = onButton(panel, {pool::action_button}, [this] {
        if (close([this] { onClosed(); })) playEffect(kPopupCloseSound);
    });
    setLabelText(textChild(okButton_), kOkText);
    setLabelText(child<engine::ui::Text>(panel, {pool::title_text}), kTitleText);
    const std::vector<Item> rewards = WonderDeals::rewardsOf(deal_);
    // Fewer than four rewards sit in the middle of the four places.
    const float centre = 65.0f * static_cast<float>(4 - static_cast<int>(rewards.size()));
    for (int i = 0; i < static_cast<int>(rewards.size()); ++i) {
        engine::Node* place = panel != nullptr ? panel->getChildByName("Item" + std::to_string(i + 1)) : nullptr;
        engine::Node* icon = paperItemIcon(rewards[i].kind, rewards[i].count, 5);
        if (place == nullptr || icon == nullptr) continue;
        icon->setScale(0.55f);
        icon->setPosition(centre, 10);
        place->addChild(icon);
    }
    return true;
}

void LayerWonderDealsComplete::onClosed() {
    engine::Node* parent = getParent();
    if (parent == nullptr || !moved_) return;
    auto* screen = dynamic_cast<LayerWonderDeals*>(parent->getChildByName(LayerWonderDeals::nodeName()));
    if (screen == nullptr) {
        screen = LayerWonderDeals::create();
        if (screen == nullptr) return;
        parent->addChild(screen, 0, LayerWonderDeals::nodeName());
    }
    screen->slideChain();
}

}  // namespace peaks::store
