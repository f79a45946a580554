#include "events/progress/farm/LayerFarmPassPopups.h"

#include <string>

#include "core/HomeHooks.h"
#include "core/ItemManager.h"
#include "core/LabelText.h"
#include "core/Language.h"
#include "core/LevelProgress.h"
#include "core/Notices.h"
#include "core/PoolNodes.h"
#include "core/Sound.h"
#include "core/StoreProduct.h"
#include "core/StringPool.h"
#include "engine/base/NotificationCenter.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"
#include "events/progress/PassesSheet.h"
#include "events/progress/farm/FarmPass.h"
#include "events/progress/farm/LayerFarmPass.h"

namespace peaks::progress {

namespace {
constexpr int kOpenTo = 20;
constexpr int kPremiumText = 133, kOfferTitle = 135, kOfferText = 136, kOfferText2 = 137, kClaimTitle = 138,
              kClaimText = 139, kClaimButton = 140, kDoneText = 142, kCongratsText = 17;
constexpr int kScrollAfter = 70;
const engine::Vec2 kIconAt(48.5f, 54.5f);
constexpr const char* kPrice = " $0.99";

void closeSound() { playEffect(sfx::browser_accessiblequickly_bol_cough); }
}  // namespace

bool LayerFarmPassBuy::init() {
    if (!ui::PopupScreen::init()) return false;
    loadPassesSheet();
    if (!openPopup(pool::popup_home_icon_csb, kOpenTo)) return false;
    playEffect(sfx::browser_accessiblequickly_fil_personal);
    engine::Node* panel = child({pool::panel_frame, pool::panel});
    onButton(panel, {pool::close_button}, [this] {
        if (close()) closeSound();
    });
    setLabelText(textChild(onButton(panel, {pool::node_51x}, [] { requestPurchase(FarmPass::kProduct); })),
                 getStringById(kPremiumText) + kPrice);
    setLabelText(child<engine::ui::Text>(panel, {pool::description}), kOfferText);
    setLabelText(child<engine::ui::Text>(panel, {pool::paragraph_one}), kOfferText2);
    setLabelText(child<engine::ui::Text>(panel, {pool::title_text}), kOfferTitle);
    auto* list = child<engine::ui::ScrollView>(panel, {pool::scroll_view});
    list_ = list;
    const int won = FarmPass::levelsWon();
    const int m = FarmPass::cappedStep();
    if (list) {
        list->setScrollBarWidth(0);
        if (won >= kScrollAfter)
            list->setInnerContainerSize({kItemStep * static_cast<float>(m), list->getInnerContainerSize().height});
    }
    for (int i = 0; i < FarmPass::kSteps; ++i) {
        engine::Node* holder = item(i);
        if (holder == nullptr) continue;
        // Few completed steps stand centred; more keep their places in the scroll.
        if (won < kScrollAfter)
            holder->setPositionX(kItemStep * static_cast<float>(i) + kCentreX - (kItemStep * static_cast<float>(m) - kItemStep) * 0.5f);
        if (engine::Node* icon = ItemManager::getNode(FarmPass::vipRewards[i], 1, 5, false)) {
            icon->setPosition(kIconAt);
            icon->setScale(0.5f);
            if (engine::Node* amount = icon->getChildByName("Text")) amount->setScale(1.5f);
            inkAmount(icon);
            holder->addChild(icon);
        }
        holder->setVisible(i < m);
    }
    return true;
}

engine::Node* LayerFarmPassBuy::item(int i) const {
    return list_ ? list_->getChildByName("Item_" + std::to_string(i)) : nullptr;
}

bool LayerClaimFarmPass::init() {
    if (!ui::PopupScreen::init()) return false;
    loadPassesSheet();
    if (!openPopup(pool::popup_home_icon_d_csb, kOpenTo)) return false;
    playEffect(sfx::browser_accessiblequickly_fil_personal);
    engine::Node* panel = child({pool::panel_frame, pool::panel});
    onButton(panel, {pool::close_button}, [this] { claim(); });
    setLabelText(textChild(onButton(panel, {pool::quit_level_button}, [this] { claim(); })), kClaimButton);
    setLabelText(textChild(child(panel, {pool::title_picture})), kClaimTitle);
    setLabelText(child<engine::ui::Text>(panel, {pool::description}), kClaimText, 5);
    return true;
}

// Either button leads through the pass, which changes the season as it closes.
void LayerClaimFarmPass::claim() {
    if (!close()) return;
    closeSound();
    FarmPass::requestSeasonChange();
    showLayer(kLayerFarmPass);
}

LayerFarmPassComplete::LayerFarmPassComplete()
    : LayerPurchaseComplete({.layout = pool::popup_home_icon_b_csb,
                             .texts = [](engine::Node* panel) {
                                 setLabelText(ui::PopupScreen::child<engine::ui::Text>(panel, {pool::title_text}), kCongratsText);
                             }},
                            {}) {}

LayerFarmPassComplete* LayerFarmPassComplete::create() { return make<LayerFarmPassComplete>(); }

FarmPassIcon::FarmPassIcon()
    : EventIcon({.layout = pool::popup_home_icon_c_csb, .name = getPoolString(pool::farm_pass_spot),
                 .shown = [] { return FarmPass::shouldAutoShow(); }, .loopTo = 0, .badgePath = {pool::badge},
                 .badgeCount = FarmPass::getCollectableRewardCount, .layer = kLayerFarmPass,
                 .loadPictures = loadPassesSheet, .screenTexts = LayerFarmPass::addScreenTexts}) {}

FarmPassIcon::~FarmPassIcon() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

void FarmPassIcon::onBound() {
    engine::Node* group = poolChild(button_, pool::progress_group);
    bar_ = dynamic_cast<engine::ui::LoadingBar*>(poolChild(group, pool::loading_bar));
    step_ = textChild(group);
    observeNotice(this, notice::update_farm_pass_icon, [this] { refreshView(); });
}

void FarmPassIcon::refreshView() {
    EventIcon::refreshView();
    const int x = FarmPass::stepProgress();
    if (FarmPass::shouldShowClaim()) setLabelText(step_, getStringById(kDoneText));
    else setLabelText(step_, std::to_string(x) + "/10");
    if (bar_) bar_->setPercent(static_cast<float>(x) * 10.0f);
}

}  // namespace peaks::progress
