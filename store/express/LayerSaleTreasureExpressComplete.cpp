#include "store/express/LayerSaleTreasureExpressComplete.h"

#include "core/ItemManager.h"
#include "core/LabelText.h"
#include "core/Language.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "engine/ui/Text.h"
#include "names/PoolNames.h"
#include "store/StoreNames.h"
#include "store/express/LayerSaleTreasureExpress.h"

namespace peaks::store {

namespace {
constexpr int kOpenTo = 20, kOkText = 3, kTextRow = 10, kTitleRow = 13;
constexpr float kFirstX = 113, kStepX = 108, kIconY = 238, kIconScale = 0.6f, kTextShift = 5;
}  // namespace

LayerSaleTreasureExpressComplete* LayerSaleTreasureExpressComplete::create(std::vector<TreasureExpress::Prize> prizes) {
    auto* popup = new LayerSaleTreasureExpressComplete();
    popup->prizes_ = std::move(prizes);
    if (popup->init()) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

bool LayerSaleTreasureExpressComplete::init() {
    if (!PopupScreen::init()) return false;
    playEffect(kPopupOpenSound);
    if (!openPopup(pool::complete_csb, kOpenTo)) return false;
    engine::Node* panel = child({pool::panel_frame, pool::panel});
    okButton_ = onButton(panel, {pool::action_button}, [this] {
        // The set was granted and emptied already; an open screen only lets its train go.
        if (!close([this] {
                if (getParent() == nullptr) return;
                auto* screen = dynamic_cast<LayerSaleTreasureExpress*>(
                    getParent()->getChildByName(getPoolString(pool::treasure_express_screen)));
                if (screen != nullptr) screen->sendTrain();
            }))
            return;
        playEffect(kPopupCloseSound);
    });
    setLabelText(textChild(okButton_), kOkText);
    setLabelText(child<engine::ui::Text>(panel, {pool::title_text}), LangTables::getString(TreasureExpress::kTable, kTitleRow));
    setLabelText(child<engine::ui::Text>(panel, {pool::description_text}),
                 LangTables::getString(TreasureExpress::kTable, kTextRow), 2);
    for (size_t i = 0; i < prizes_.size() && panel != nullptr; ++i) {
        engine::Node* icon = ItemManager::getNode(prizes_[i].item, prizes_[i].amount, kTextShift, true);
        if (icon == nullptr) continue;
        icon->setPosition(kFirstX + kStepX * static_cast<float>(i), kIconY);
        icon->setScale(kIconScale);
        panel->addChild(icon);
    }
    return true;
}

}  // namespace peaks::store
