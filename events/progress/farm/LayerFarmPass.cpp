#include "events/progress/farm/LayerFarmPass.h"

#include <algorithm>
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
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "eventkit/LayerRewardItems.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"
#include "events/progress/PassesSheet.h"
#include "events/progress/farm/FarmPass.h"
#include "events/progress/farm/LayerFarmPassPopups.h"

namespace peaks::progress {

namespace {
constexpr int kOpenTo = 20;
constexpr int kLevelText = 128, kTitleText = 129, kProgressText = 130, kCollectText = 131, kUnlockText = 132,
              kPremiumText = 133, kNoteText = 134, kSeasonOverText = 141;
constexpr float kStepWidth = 105, kMarkerShift = 3, kScrollFrom = 297, kScrollMin = -1507, kScrollY = -2;
constexpr int kScrollAfter = 60;
const engine::Vec2 kIconAt(48.5f, 63.5f);
constexpr float kIconScale = 0.5f, kIconTextScale = 1.5f;
constexpr int kRewardZ = 3, kOfferZ = 2;
constexpr int kStepsAPiece = 4;

void addRewardIcon(engine::Node* slot, int kind) {
    if (slot == nullptr) return;
    if (kind == kItemNone) {
        slot->setVisible(false);
        return;
    }
    engine::Node* icon = ItemManager::getNode(kind, 1, 5, false);
    if (icon == nullptr) return;
    icon->setPosition(kIconAt);
    icon->setScale(kIconScale);
    if (engine::Node* amount = icon->getChildByName("Text")) amount->setScale(kIconTextScale);
    inkAmount(icon);
    slot->addChild(icon);
}
}  // namespace

void LayerFarmPass::addScreenTexts(std::vector<ui::ScreenText>& texts) {
    ui::addLayoutTexts(texts, pool::farm_pass_csb,
                       {kLevelText, kTitleText, kProgressText, kCollectText, kUnlockText, kPremiumText, kNoteText,
                        kSeasonOverText});
}

bool LayerFarmPass::init() {
    if (!ui::PopupScreen::init()) return false;
    loadPassesSheet();
    if (!openPopup(pool::farm_pass_csb, kOpenTo)) return false;
    playEffect(sfx::browser_accessiblequickly_fil_personal);
    engine::Node* panel = child({pool::panel_frame, pool::panel});
    progress_ = child(panel, {pool::group});
    seasonOver_ = child(panel, {pool::season_over_label});
    setLabelText(dynamic_cast<engine::ui::Text*>(seasonOver_), kSeasonOverText);
    onButton(panel, {pool::close_button}, [this] { leave(); });
    setLabelText(child<engine::ui::Text>(panel, {pool::title_text}), kTitleText);
    nextText_ = child<engine::ui::Text>(progress_, {pool::description});
    stepText_ = child<engine::ui::Text>(progress_, {pool::progress_text});
    bar_ = child<engine::ui::LoadingBar>(progress_, {pool::loading_bar});
    collect_ = onButton(panel, {pool::jigsaw_tutorial_step}, [this] { collect(); });
    setLabelText(textChild(collect_), kCollectText);
    offer_ = onButton(panel, {pool::offer_button}, [this] {
        engine::Node* home = getParent();
        if (home == nullptr || home->getChildByName(getPoolString(pool::node_990x)) != nullptr) return;
        if (auto* offer = LayerFarmPassBuy::create()) home->addChild(offer, kOfferZ, getPoolString(pool::node_990x));
        playEffect(sfx::browser_accessiblequickly_rva_minkowski);
    });
    setLabelText(textChild(offer_), kUnlockText);
    buy_ = child(panel, {pool::node_22x});
    setLabelText(textChild(onButton(buy_, {pool::offer_button}, [] { requestPurchase(FarmPass::kProduct); })), kUnlockText);
    premium_ = onButton(panel, {pool::premium_button}, [] { requestPurchase(FarmPass::kProduct); });
    premiumLocked_ = child(premium_, {pool::node_26x});
    premiumBought_ = child(premium_, {pool::done_mark});
    setLabelText(child<engine::ui::Text>(premiumLocked_, {pool::node_28x}), kPremiumText);

    list_ = child<engine::ui::ScrollView>(panel, {pool::scroll_view});
    if (list_) list_->setScrollBarWidth(0);
    if (engine::Node* note = child(panel, {pool::tip})) {
        note->setVisible(false);
        setLabelText(textChild(note), kNoteText, 2);
    }
    marker_ = list_ ? list_->getChildByName(getPoolString(pool::lock)) : nullptr;
    // The steps' rewards and texts, a few steps a frame while the screen opens.
    buildLater(FarmPass::kSteps, kStepsAPiece, [this](int i) { buildRow(i); });
    return true;
}

void LayerFarmPass::buildRow(int i) {
    Row& r = rows_[i];
    r.node = list_ ? list_->getChildByName(getPoolString(pool::row_) + std::to_string(i + 1)) : nullptr;
    r.connector = child(r.node, {pool::node_34x});
    r.free = child<engine::ui::Widget>(r.node, {pool::free});
    r.premium = child<engine::ui::Widget>(r.node, {pool::premium_button});
    for (engine::ui::Widget* slot : {r.free, r.premium})
        if (slot) slot->setEnabled(false);
    r.freeDone = child(r.free, {pool::done_mark});
    r.freeGlow = child(r.node, {pool::free_glow_holder});
    r.premiumDone = child(r.premium, {pool::done_mark});
    r.lock = child(r.premium, {pool::lock});
    engine::Node* box = child(r.node, {pool::level_box});
    r.reached = child(box, {pool::reached_mark});
    r.level = child<engine::ui::Text>(box, {pool::level_label});
    setLabelText(r.level, std::to_string(FarmPass::rowLevel(i)));
    setLabelText(child<engine::ui::Text>(box, {pool::node_44x}), kLevelText);
    addRewardIcon(r.premium, FarmPass::vipRewards[i]);
    addRewardIcon(r.free, FarmPass::noramlRewards[i]);
    if (FarmPass::noramlRewards[i] == kItemNone && r.freeGlow) r.freeGlow->setVisible(false);
}

void LayerFarmPass::refreshView() {
    const int m = FarmPass::cappedStep();
    const int c = FarmPass::collectIndex(), v = FarmPass::vipCollectIndex();
    const bool vip = FarmPass::isVip();
    const bool over = FarmPass::shouldShowClaim();
    if (progress_) progress_->setVisible(!over);
    if (seasonOver_) seasonOver_->setVisible(over);
    setLabelText(nextText_, getStringById(kProgressText) + " " + std::to_string(FarmPass::nextStepLevel()));
    const int x = FarmPass::stepProgress();
    setLabelText(stepText_, std::to_string(x) + "/10");
    if (bar_) bar_->setPercent(static_cast<float>(x) * 10.0f);
    // The marker stands between the last completed step and the next; none before the first
    // step or once the season's last step is done.
    if (marker_) {
        marker_->setPositionX(kStepWidth * static_cast<float>(m) + kMarkerShift);
        marker_->setVisible(m > 0 && m < FarmPass::kSteps);
    }
    if (list_ && FarmPass::levelsWon() >= kScrollAfter)
        list_->setInnerContainerPosition({std::max(kScrollFrom - kStepWidth * static_cast<float>(m), kScrollMin), kScrollY});
    if (collect_) collect_->setEnabled(FarmPass::hasUncollectedReward());
    if (offer_) offer_->setVisible(!vip);
    if (buy_) buy_->setVisible(!vip);
    if (premiumLocked_) premiumLocked_->setVisible(!vip);
    if (premiumBought_) premiumBought_->setVisible(vip);
    if (premium_) premium_->setEnabled(!vip);
    for (int i = 0; i < FarmPass::kSteps; ++i) {
        Row& r = rows_[i];
        if (r.connector) r.connector->setVisible(i < m - 1);
        if (r.freeDone) r.freeDone->setVisible(i < c);
        const bool freeDue = i >= c && i < m && r.free && r.free->isVisible();
        if (r.freeGlow) r.freeGlow->setVisible(freeDue);
        setSlotGlow(r.free, freeDue, false);
        if (r.lock) r.lock->setVisible(!vip);
        setSlotGlow(r.premium, i >= v && i < m, true);
        if (r.premiumDone) r.premiumDone->setVisible(i < m && i < v && vip);
        if (r.reached) r.reached->setVisible(i < m);
    }
}

void LayerFarmPass::collect() {
    const std::vector<Item> items = FarmPass::collect();
    engine::Node* home = getParent();
    if (items.empty() || home == nullptr) return;
    auto* popup = eventkit::LayerRewardItems::create();
    if (popup == nullptr) return;
    for (const Item& item : items) popup->addRewardItem(item.kind, item.count);
    home->addChild(popup, kRewardZ);
    popup->show();
    postNotice(notice::update_farm_pass_icon);
    refreshView();
}

void LayerFarmPass::leave() {
    if (!close([] { postNotice(notice::check_show_layer); })) return;
    playEffect(sfx::browser_accessiblequickly_bol_cough);
    FarmPass::changeSeasonIfDue();
    postNotice(notice::update_farm_pass_icon);
}

}  // namespace peaks::progress
