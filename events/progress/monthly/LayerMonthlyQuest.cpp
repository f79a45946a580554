#include "events/progress/monthly/LayerMonthlyQuest.h"

#include <algorithm>
#include <string>

#include "cardgame/layers/LayerGuide.h"
#include "core/GameClock.h"
#include "core/HomeHooks.h"
#include "core/ItemManager.h"
#include "core/KeyValue.h"
#include "core/LabelText.h"
#include "core/Language.h"
#include "core/Notices.h"
#include "core/PoolNodes.h"
#include "core/Sound.h"
#include "core/StoreProduct.h"
#include "core/StringPool.h"
#include "core/ui/Delay.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/NotificationCenter.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "eventkit/LayerRewardItems.h"
#include "home/SceneHome.h"
#include "names/KeyNames.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"
#include "events/progress/PassesSheet.h"
#include "events/progress/monthly/MonthlyQuest.h"

namespace peaks::progress {

namespace {
constexpr int kOpenTo = 20, kOfferOpenTo = 26;
constexpr int kDaysText = 125, kPremiumText = 133, kNoteText = 134, kAllDoneText = 141, kDoneText = 142,
              kBuyText = 143, kCollectText = 144, kCompleteText = 145, kMoreText = 146, kTitleText = 147,
              kAboutText = 148, kIconGuideText = 94, kScreenGuideText = 95;
constexpr int kVipAbout = 70, kVipNote = 71, kVipTitle = 72, kReachedTitle = 68, kComingTitle = 69, kFirstTipText = 73;
constexpr float kTierStep = 137, kTierX = 78, kTierY = 175, kScrollFrom = 347, kScrollMin = -3392, kScrollY = -2;
constexpr int kScrollAfter = 59;
const engine::Vec2 kIconAt(52.5f, 69);
constexpr float kPreviewScale = 0.62f;
const engine::Vec2 kCoinSumAt(0, -40);
constexpr float kIconScale = 0.55f, kGuideDelay = 1.0f / 3.0f, kTipGrow = 0.2f, kTipStay = 2.0f;
constexpr int kRewardZ = 3, kOfferZ = 2, kAttentionTo = 221;
constexpr int kTiersAPiece = 3;
const engine::Color3B kReachedColour(255, 255, 255), kComingColour(200, 200, 200);
constexpr const char* kVipPrice = " $3.99";

void closeSound() { playEffect(sfx::browser_accessiblequickly_bol_cough); }

void addRewardIcon(engine::Node* slot, int kind, int count) {
    if (slot == nullptr) return;
    if (kind == kItemNone) {
        slot->setVisible(false);
        return;
    }
    if (engine::Node* icon = ItemManager::getNode(kind, count, 5, true)) {
        icon->setPosition(kIconAt);
        icon->setScale(kIconScale);
        if (engine::Node* amount = icon->getChildByName("Text")) amount->setScale(1.5f);
        inkAmount(icon);
        slot->addChild(icon);
    }
}

// A guide step of "monthly_guide": taken once, in order.
cardgame::LayerGuide* takeGuide(int step, engine::Node* target) {
    cardgame::LayerGuide* guide = cardgame::LayerGuide::instance();
    if (target == nullptr || guide == nullptr || guide->touchZone == nullptr) return nullptr;
    if (getIntValue(keys::monthly_guide, 0) != step || !MonthlyQuest::shouldAutoShow()) return nullptr;
    setIntValue(keys::monthly_guide, step + 1);
    return guide;
}

engine::Vec2 centre(engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}
}  // namespace

bool tryShowMonthlyIconGuide(home::SceneHome* home) {
    engine::Node* place = home != nullptr ? home->iconPlace(HomeIcon::MonthlyQuest) : nullptr;
    if (place == nullptr || !place->isVisible()) return false;
    cardgame::LayerGuide* guide = takeGuide(0, place);
    if (guide == nullptr) return false;
    guide->showTapGuide(getStringById(kIconGuideText), 2, 500, 90, place, place->convertToWorldSpace(place->getAnchorPointInPoints()), 90, 0);
    return true;
}

bool tryShowMonthlyGuide2(engine::Node* progress) {
    cardgame::LayerGuide* guide = takeGuide(1, progress);
    if (guide == nullptr) return false;
    guide->showTapGuide(getStringById(kScreenGuideText), 2, 150, 180, progress, centre(progress), 0, -90);
    guide->touchZone->setTag(cardgame::LayerGuide::kDone);
    return true;
}

bool LayerMonthlyQuest::init() {
    if (!ui::PopupScreen::init()) return false;
    loadPassesSheet();
    if (!openPopup(pool::monthly_quest_csb, kOpenTo)) return false;
    playEffect(sfx::browser_accessiblequickly_fil_personal);
    const int f = MonthlyQuest::finishedLevels();
    engine::Node* panel = child({pool::panel_frame, pool::panel});
    progress_ = child(panel, {pool::group});
    allDone_ = child(panel, {pool::season_over_label});
    setLabelText(dynamic_cast<engine::ui::Text*>(allDone_), kAllDoneText);
    setLabelText(child<engine::ui::Text>(progress_, {pool::node_2601x}), std::to_string(getMonth()) + " " + getStringById(kTitleText));
    setLabelText(child<engine::ui::Text>(progress_, {pool::node_2602x}),
                 std::to_string(getMonthDays() - getMonthDay()) + " " + getStringById(kDaysText));
    setLabelText(child<engine::ui::Text>(panel, {pool::node_2603x}), kAboutText);
    const bool allReached = f >= MonthlyQuest::kTiers * MonthlyQuest::kLevelsPerTier;
    if (progress_) progress_->setVisible(!allReached);
    if (allDone_) allDone_->setVisible(allReached);
    onButton(panel, {pool::close_button}, [this] {
        if (!close([] { postNotice(notice::check_show_layer); })) return;
        closeSound();
        postNotice(notice::update_farm_pass_icon);
    });
    vipBuy_ = child(panel, {pool::node_2604x, pool::node_22x});
    auto* buy = onButton(vipBuy_, {pool::offer_button}, [] { requestPurchase(MonthlyQuest::kProduct); });
    setLabelText(child<engine::ui::Text>(buy, {pool::node_2614x}), kBuyText);
    setLabelText(child<engine::ui::Text>(progress_, {pool::description}),
                 getStringById(kCompleteText) + " " + std::to_string(10 - f % 10) + " " + getStringById(kMoreText));
    countText_ = child<engine::ui::Text>(progress_, {pool::progress_text});
    setLabelText(countText_, std::to_string(f % 10) + "/10");
    bar_ = child<engine::ui::LoadingBar>(progress_, {pool::loading_bar});
    if (bar_) bar_->setPercent(static_cast<float>(f % 10) * 10.0f);
    setLabelText(textChild(child(progress_, {pool::node_2610x})), std::to_string(f / 10));
    setLabelText(textChild(child(progress_, {pool::node_2611x})), std::to_string(f / 10 + 1));
    list_ = child<engine::ui::ScrollView>(panel, {pool::scroll_view});
    if (engine::Node* note = child(panel, {pool::tip})) {
        note->setVisible(false);
        setLabelText(textChild(note), kNoteText, 2);
    }
    // The tiers, a few a frame while the screen opens.
    if (list_) buildLater(MonthlyQuest::kTiers, kTiersAPiece, [this](int i) { buildTier(i); });
    ui::afterDelay(this, kGuideDelay, [this] { tryShowMonthlyGuide2(progress_); });
    if (list_ && f > kScrollAfter)
        list_->setInnerContainerPosition({std::max(kScrollFrom - kTierStep * static_cast<float>(f / 10), kScrollMin), kScrollY});
    return true;
}

void LayerMonthlyQuest::buildTier(int i) {
    auto layout = ui::loadLayout(pool::monthly_quest_b_csb);
    if (!layout) return;
    layout.node->setPosition(kTierX + kTierStep * static_cast<float>(i), kTierY);
    list_->addChild(layout.node);
    Tier& t = tiers_[i];
    t.picture = child<engine::ui::ImageView>(layout.node, {pool::slot_});
    t.normal = child(t.picture, {pool::free});
    t.vip = child(t.picture, {pool::premium_button});
    for (engine::Node* slot : {t.normal, t.vip})
        if (auto* w = dynamic_cast<engine::ui::Widget*>(slot)) w->setSwallowTouches(false);
    t.normalDone = child(t.normal, {pool::done_mark});
    t.vipDone = child(t.vip, {pool::done_mark});
    t.vipClaim = onButton(t.vip, {pool::node_51x}, [this, i] { claim(i, true); });
    setLabelText(textChild(t.vipClaim), kPremiumText);
    t.normalClaim = onButton(t.normal, {pool::claim_button_b}, [this, i] { claim(i, false); });
    setLabelText(textChild(t.normalClaim), kCollectText);
    addRewardIcon(t.vip, MonthlyQuest::vipRewards[i], MonthlyQuest::vipCounts[i]);
    addRewardIcon(t.normal, MonthlyQuest::noramlRewards[i], MonthlyQuest::normalCounts[i]);
    engine::Node* box = child(t.picture, {pool::level_box});
    t.reached = child(box, {pool::reached_mark});
    setLabelText(child<engine::ui::Text>(box, {pool::level_label}), std::to_string(i + 1));
}

void LayerMonthlyQuest::refreshView() {
    MonthlyQuest::loadCollected();
    const int t = MonthlyQuest::reachedTiers();
    const bool vip = MonthlyQuest::isVip();
    if (vipBuy_) vipBuy_->setVisible(!vip);
    for (int i = 0; i < MonthlyQuest::kTiers; ++i) {
        Tier& tier = tiers_[i];
        const bool reached = i < t;
        const bool normalTaken = MonthlyQuest::isCollected(i, false), vipTaken = MonthlyQuest::isCollected(i, true);
        if (tier.normalDone) tier.normalDone->setVisible(normalTaken);
        if (tier.picture) tier.picture->setColor(reached ? kReachedColour : kComingColour);
        if (tier.normalClaim) tier.normalClaim->setVisible(reached && !normalTaken);
        if (tier.vipClaim) {
            // Without the VIP track a reached tier's button opens the offer.
            tier.vipClaim->setVisible(reached && (!vip || !vipTaken));
            setLabelText(textChild(tier.vipClaim), vip ? kCollectText : kPremiumText);
        }
        setSlotGlow(tier.vip, reached && !vipTaken, true);
        if (tier.vipDone) tier.vipDone->setVisible(reached && vipTaken && vip);
        if (tier.reached) tier.reached->setVisible(reached);
    }
}

void LayerMonthlyQuest::claim(int tier, bool vip) {
    if (vip && !MonthlyQuest::isVip()) {
        openOffer();
        return;
    }
    const Item reward = MonthlyQuest::claim(tier, vip);
    engine::Node* home = getParent();
    if (reward.kind == kItemNone || home == nullptr) return;
    if (auto* popup = eventkit::LayerRewardItems::create()) {
        popup->addRewardItem(reward.kind, reward.count);
        home->addChild(popup, kRewardZ);
        popup->show();
    }
    postNotice(notice::update_monthly_icon);
    refreshView();
}

void LayerMonthlyQuest::openOffer() {
    engine::Node* home = getParent();
    const std::string name = getPoolString(pool::node_992x);
    if (home == nullptr || home->getChildByName(name) != nullptr) return;
    if (auto* offer = LayerMonthlyQuestVip::create()) home->addChild(offer, kOfferZ, name);
    playEffect(sfx::browser_accessiblequickly_rva_minkowski);
}

engine::Node* LayerMonthlyQuestVip::getPreviewNode(int kind, int amount) {
    engine::Node* icon = ItemManager::getNode(kind, amount, 0, true);
    if (icon == nullptr) return nullptr;
    engine::Node* label = poolChild(icon, pool::bitmap_amount);
    if (label == nullptr) label = icon->getChildByName("Text");
    if (label != nullptr) {
        label->setAnchorPoint({0, 0.5f});
        label->setPosition({60, 0});
        label->setScale(1.7f);
    }
    inkAmount(icon);
    return icon;
}

bool LayerMonthlyQuestVip::init() {
    if (!ui::PopupScreen::init()) return false;
    loadPassesSheet();
    if (!openPopup(pool::popup_home_icon_e_csb, kOfferOpenTo)) return false;
    playEffect(sfx::browser_accessiblequickly_fil_personal);
    engine::Node* frame = child({pool::panel_frame});
    engine::Node* panel = child(frame, {pool::panel});
    tip_ = child(frame, {pool::tip});
    tipText_ = textChild(tip_);
    if (tip_) tip_->setScale(0);
    onButton(panel, {pool::close_button}, [this] {
        if (close()) closeSound();
    });
    setLabelText(textChild(onButton(frame, {pool::buy_button}, [] { requestPurchase(MonthlyQuest::kProduct); })),
                 getStringById(kPremiumText) + kVipPrice);
    setLabelText(child<engine::ui::Text>(panel, {pool::description}), kVipAbout, 2);
    setLabelText(child<engine::ui::Text>(panel, {pool::paragraph_one}), kVipNote, 2);
    setLabelText(textChild(child(panel, {pool::title_picture})), kVipTitle);
    setLabelText(textChild(child(panel, {pool::node_2639x})), kReachedTitle, 2);
    setLabelText(textChild(child(panel, {pool::node_2642x})), kComingTitle, 2);
    fillGroup(child(panel, {pool::left_panel}), true);
    fillGroup(child(panel, {pool::right_panel}), false);
    return true;
}

void LayerMonthlyQuestVip::fillGroup(engine::Node* group, bool reached) {
    std::vector<int>& kinds = reached ? reachedKinds_ : comingKinds_;
    if (group == nullptr) return;
    const std::map<int, int> sums = MonthlyQuest::vipSums(reached);
    for (const auto& [kind, amount] : sums) {
        if (kind == kItemCoins || amount <= 0) continue;
        if (kinds.size() >= static_cast<size_t>(kHolders)) break;
        engine::Node* holder = group->getChildByName("Node_" + std::to_string(kinds.size()));
        kinds.push_back(kind);
        engine::Node* preview = holder ? getPreviewNode(kind, amount) : nullptr;
        if (preview == nullptr) continue;
        holder->setScale(kPreviewScale);
        holder->addChild(preview);
        auto* touch = engine::ui::Button::create("searching/arm_decide.png", "searching/arm_decide.png",
                                                 "searching/arm_decide.png", engine::ui::TextureResType::PLIST);
        if (touch == nullptr) continue;
        touch->setScaleX(2);
        touch->setOpacity(0);
        preview->addChild(touch);
        bindButton(touch, [this, shown = kind, touch] { showTip(shown, touch); });
    }
    const auto coins = sums.find(kItemCoins);
    if (coins != sums.end() && coins->second > 0)
        if (engine::Node* holder = group->getChildByName("Node")) {
            holder->setScale(kPreviewScale);
            if (engine::Node* preview = getPreviewNode(kItemCoins, coins->second)) {
                // Six digits and more would run past the group's right edge: the sum stands under the coins.
                engine::Node* label = poolChild(preview, pool::bitmap_amount);
                if (label != nullptr) {
                    label->setAnchorPoint({0.5f, 1});
                    label->setPosition(kCoinSumAt);
                }
                holder->addChild(preview);
            }
        }
}

void LayerMonthlyQuestVip::showTip(int kind, engine::Node* at) {
    if (kind < kItemBonusLevelCoins || kind > kItemBonusStarChest || tip_ == nullptr || tip_->getParent() == nullptr) return;
    tip_->setPosition(tip_->getParent()->convertToNodeSpace(at->convertToWorldSpace({0, 20})));
    tip_->stopAllActions();
    tip_->setScale(0);
    setLabelText(tipText_, kFirstTipText + kind - kItemBonusLevelCoins, kind == kItemBonusLivesRefill ? 1 : 2);
    tip_->runAction(engine::Sequence::create(engine::ScaleTo::create(kTipGrow, 1), engine::DelayTime::create(kTipStay),
                                             engine::ScaleTo::create(kTipGrow, 0)));
}

LayerMonthlyQuestVipBought::LayerMonthlyQuestVipBought()
    : LayerPurchaseComplete({.layout = pool::popup_home_icon_f_csb,
                             .texts = [](engine::Node* panel) {
                                 setLabelText(ui::PopupScreen::child<engine::ui::Text>(panel, {pool::title_text}), 17);
                             }},
                            {}) {}

LayerMonthlyQuestVipBought* LayerMonthlyQuestVipBought::create() { return make<LayerMonthlyQuestVipBought>(); }

void LayerMonthlyQuest::addScreenTexts(std::vector<ui::ScreenText>& texts) {
    ui::addLayoutTexts(texts, pool::monthly_quest_csb,
                       {kAllDoneText, kTitleText, kDaysText, kAboutText, kBuyText, kCompleteText, kMoreText, kNoteText});
    ui::addLayoutTexts(texts, pool::monthly_quest_b_csb, {kPremiumText, kCollectText, kDoneText});
}

MonthlyQuestIcon::MonthlyQuestIcon()
    : EventIcon({.layout = pool::monthly_quest_icon_csb, .name = getPoolString(pool::monthly_quest_spot),
                 .shown = [] { return MonthlyQuest::shouldAutoShow(); }, .badgePath = {pool::badge},
                 .badgeCount = MonthlyQuest::getCollectableRewardCount, .layer = kLayerMonthlyQuest,
                 .loadPictures = loadPassesSheet, .screenTexts = LayerMonthlyQuest::addScreenTexts}) {}

MonthlyQuestIcon::~MonthlyQuestIcon() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

void MonthlyQuestIcon::onBound() {
    MonthlyQuest::startMonthIfNew();
    engine::Node* group = poolChild(button_, pool::progress_group);
    bar_ = dynamic_cast<engine::ui::LoadingBar*>(poolChild(group, pool::loading_bar));
    count_ = textChild(group);
    vipMark_ = poolChild(poolChild(button_, pool::container), pool::node_2662x);
    observeNotice(this, notice::update_monthly_icon, [this] { refreshView(); });
}

void MonthlyQuestIcon::refreshView() {
    EventIcon::refreshView();
    const int f = MonthlyQuest::finishedLevels();
    MonthlyQuest::recordMonth();
    if (f >= MonthlyQuest::kTiers * MonthlyQuest::kLevelsPerTier) setLabelText(count_, getStringById(kDoneText));
    else setLabelText(count_, std::to_string(f % 10) + "/10");
    if (bar_) bar_->setPercent(static_cast<float>(f % 10) * 10.0f);
    if (vipMark_) vipMark_->setVisible(MonthlyQuest::isVip());
    const bool due = MonthlyQuest::getCollectableRewardCount() > 0;
    if (!timeline_ || due == looping_) return;
    looping_ = due;
    if (due) timeline_->gotoFrameAndPlay(1, kAttentionTo, true);
    else timeline_->gotoFrameAndPause(0);
}

}  // namespace peaks::progress
