/*
 * Runs the magical sale's popup and the smaller popup that confirms a purchase. init binds the
 * layout's nodes, draws the stored state through refreshView, then lets checkShowProgress start
 * the climb if new stars wait. The climb is a chain of independent delays that write to
 * MagicalSale as they go, and its last step redraws from that record. A one-second tick touches
 * nothing but the countdown. Buying is only requested here; MagicalSale::grant delivers the bundle
 * and redraws this layer.
 */
#include "store/magical/LayerMagicalSale.h"

#include <algorithm>
#include <string>

#include "core/LabelText.h"
#include "core/Language.h"
#include "core/Notices.h"
#include "core/Sound.h"
#include "core/StoreProduct.h"
#include "core/events/ActivitiesManager.h"
#include "eventkit/EventPurchase.h"
#include "core/StringPool.h"
#include "core/TextFormat.h"
#include "core/Utils.h"
#include "core/ui/Delay.h"
#include "core/ui/LoadedLayout.h"
#include "eventkit/NodeEventTimer.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionProgress.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"
#include "store/OfferTexts.h"
#include "store/StoreNames.h"
#include "store/magical/MagicalSale.h"

namespace peaks::store {

namespace {
// Frame numbers on the layouts' timelines, so they hold only as long as the layout files keep the
// same frames.
constexpr int kOpenTo = 20, kCloseFrom = 160, kCloseTo = 180;
constexpr int kItemOpenFrom = 110, kItemOpenTo = 336, kItemOpened = 361;
constexpr int kPercentFrom = 50, kPercentTo = 130;
// Row numbers in kSalesTextTable.
constexpr int kRowTitle = 20, kRowText = 21, kRowMore = 22, kRowNextTier = 23, kRowLastTier = 24;
constexpr int kRowCollect = 4, kOkText = 3;
constexpr PoolSlot kItemFiles[4] = {pool::magical_item_1_csb, pool::magical_item_2_csb, pool::magical_item_3_csb,
                                    pool::magical_item_4_csb};
constexpr const char* kTickKey = "magical_sale_tick";

// Stars above three count as a full bar: 2 gives 66.7, while 3 and 5 both give 100.
float barPercent(int stars) {
    return static_cast<float>(std::min(stars, MagicalSale::kBarStars)) * 100.0f / MagicalSale::kBarStars;
}
// The "/3" is written out, so it has to change together with kBarStars.
std::string barLabel(int stars) { return std::to_string(std::min(stars, MagicalSale::kBarStars)) + "/3"; }
// Indexes the table unchecked; callers pass getTier(), which is clamped to 0..4.
std::string percentLabel(int tier) { return std::to_string(MagicalSale::tierPercents[tier]) + "%"; }

// The layouts' particle spots are drawn sparkles that flare up and fade.
void playSparkle(engine::Node* sparkle) {
    if (sparkle == nullptr) return;
    // A replay may find the last run unfinished, whose Hide would cut the new one short, or
    // finished, which leaves the node hidden, transparent and at scale 1.4. Hence the stop and the
    // full reset.
    sparkle->stopAllActions();
    sparkle->setVisible(true);
    sparkle->setOpacity(255);
    sparkle->setScale(0.4f);
    sparkle->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(0.6f, 1.4f), engine::FadeOut::create(0.6f)), engine::Hide::create()));
}
}  // namespace

std::string LayerMagicalSale::nodeName() { return getPoolString(pool::magical_sale_layer); }

// The scheduled callback captures this, so it must not outlive the layer.
LayerMagicalSale::~LayerMagicalSale() { unschedule(kTickKey); }

bool LayerMagicalSale::init() {
    if (!PopupScreen::init()) return false;
    playEffect(kPopupOpenSound);
    // A layout that fails to open still returns true. The node members then stay null and no tick
    // is scheduled.
    if (!openPopup(pool::layer_magical_sale_csb, kOpenTo)) return true;
    setCloseFrames(kCloseFrom, kCloseTo);
    engine::Node* panel = child({pool::panel_frame});
    setTableText(child<engine::ui::Text>(panel, {pool::description_text}), kSalesTextTable, kRowText);
    setLabelText(child<engine::ui::Text>(panel, {pool::title_text}), LangTables::getString(kSalesTextTable, kRowTitle));
    // The sound plays only if close() accepts the request; the notice is handed over as its
    // callback instead of being posted here.
    closeButton_ = onButton(panel, {pool::close_button}, [this] {
        if (close([] { postNotice(notice::check_show_layer); })) playEffect(kPopupCloseSound);
    });
    buyButton_ = onButton(panel, {pool::buy_button}, [] {
        playEffect(kButtonSound);
        eventkit::requestEventPurchase(kActivityMagicalSale, MagicalSale::kProduct);
    });
    engine::Node* pictures = child(panel, {pool::tier_pictures});
    // Pictures are numbered 0..4 like the tiers, one for each, including tier 0 where nothing is
    // reached yet.
    for (int t = 0; t <= MagicalSale::kLastTier; ++t)
        tierPictures_[t] = pictures ? pictures->getChildByName(getPoolString(pool::tier_picture_) + std::to_string(t)) : nullptr;
    finalTierText_ = child(panel, {pool::final_tier_text});
    setTableText(dynamic_cast<engine::ui::Text*>(finalTierText_), kSalesTextTable, kRowLastTier, 2);
    barGroup_ = child(panel, {pool::node_1768_});
    bar_ = child<engine::ui::LoadingBar>(barGroup_, {pool::loading_bar});
    barText_ = child<engine::ui::Text>(barGroup_, {pool::progress_text});
    setTableText(child<engine::ui::Text>(barGroup_, {pool::bar_caption}), kSalesTextTable, kRowNextTier);
    engine::Node* items = child(panel, {pool::tier_items});
    // Item nodes are numbered 1..4 but stored at 0..3, so items_[t] is the box that opens when
    // climbing from tier t to t + 1.
    for (int k = 1; k <= 4; ++k) {
        engine::Node* item = items ? items->getChildByName(getPoolString(pool::node_2085_) + std::to_string(k)) : nullptr;
        items_[k - 1] = item;
        if (item == nullptr) continue;
        if (auto* timeline = engine::CSLoader::createTimeline(getPoolString(kItemFiles[k - 1]))) {
            // The timeline has to run on its item to animate it; the kept reference lets
            // refreshView and the climb move it to a frame later.
            item->runAction(timeline);
            itemTimelines_[k - 1] = timeline;
        }
    }
    percentGroup_ = child(panel, {pool::percent_group});
    percentText_ = child<engine::ui::Text>(percentGroup_, {pool::percent_box, pool::percent_label});
    setTableText(child<engine::ui::Text>(percentGroup_, {pool::node_266x}), kSalesTextTable, kRowMore, 2);
    clock_ = eventkit::NodeEventTimer::create();
    if (clock_ != nullptr) clock_->bindIconNode(child(panel, {pool::timer_spot}), this);
    tierBoxSparkle_ = child(panel, {pool::chest_effect_holder, pool::marker_b});
    // The old state is drawn first, so the climb starts from the stars and tier the player last
    // saw. Every change checkShowProgress makes comes at least half a second later.
    refreshView();
    checkShowProgress();
    schedule([this](float) { onTick(); }, 1.0f, kTickKey);
    // Draws the countdown at once instead of leaving it blank until the first scheduled second.
    onTick();
    return true;
}

// Keep these rows in step with the ones init sets. The rows for the OK button and the collect
// title belong to the completion popup and are not listed.
void LayerMagicalSale::addScreenTexts(std::vector<ui::ScreenText>& texts) {
    addTableTexts(texts, pool::layer_magical_sale_csb, kSalesTextTable, {kRowTitle, kRowText, kRowMore, kRowNextTier, kRowLastTier});
}

void LayerMagicalSale::onTick() {
    if (clock_ != nullptr) clock_->refreshView(MagicalSale::getLeftTime());
}

void LayerMagicalSale::showBar(int stars) {
    if (bar_ != nullptr) bar_->setPercent(barPercent(stars));
    if (barText_ != nullptr) setLabelText(barText_, barLabel(stars));
}

void LayerMagicalSale::refreshView() {
    const int t = MagicalSale::getTier();
    // The last-tier text and the bar replace each other: exactly one of them shows, the text at
    // tier 4 and the bar below it.
    if (finalTierText_ != nullptr) finalTierText_->setVisible(t > 3);
    if (barGroup_ != nullptr) barGroup_->setVisible(t < 4);
    showBar(MagicalSale::starStatus());
    // Boxes up to the current tier rest on their opened frame. At tier 2, boxes 1 and 2 stand at
    // frame 361, boxes 3 and 4 at frame 0.
    for (int k = 1; k <= 4; ++k)
        if (itemTimelines_[k - 1]) itemTimelines_[k - 1]->gotoFrameAndPause(t >= k ? kItemOpened : 0);
    for (int d = 0; d <= MagicalSale::kLastTier; ++d)
        if (tierPictures_[d] != nullptr) tierPictures_[d]->setVisible(d == t);
    if (buyButton_ != nullptr) {
        buyButton_->setEnabled(t > 3);
        // Greyed until the last tier, so the price reads as not yet for sale.
        buyButton_->setColor(t > 3 ? engine::Color3B(255, 255, 255) : engine::Color3B(150, 150, 150));
    }
    // Tier 0 has no percentage to offer, so its "0%" label is set but stays hidden.
    if (percentGroup_ != nullptr) percentGroup_->setVisible(MagicalSale::rawTier() > 0);
    if (percentText_ != nullptr) setLabelText(percentText_, percentLabel(t));
}

void LayerMagicalSale::checkShowProgress() {
    const int fresh = MagicalSale::getNewStars();
    if (fresh < 1 || MagicalSale::getTier() > 3) return;
    climbing_ = true;
    const int held = MagicalSale::starStatus();
    // With the bar already full, the filling step is skipped and the new stars stay in the record.
    const bool fills = held <= 2;
    ui::afterDelay(this, 0.5f, [this, held, fresh, fills] {
        if (!fills) return;
        // The raw sum is stored: 1 held and 4 new store 5, while the bar and label stop at 3/3.
        MagicalSale::setBarStars(held + fresh);
        MagicalSale::setNewStars(0);
        if (bar_ != nullptr) bar_->runAction(engine::ProgressTo::create(0.5f, barPercent(held + fresh)));
    });
    const float climb = fills ? 1.0f : 0.5f;
    ui::afterDelay(this, climb, [this] {
        const int stars = MagicalSale::barStars();
        // Ends the fill animation first, or it could overwrite the percentage showBar sets.
        if (bar_ != nullptr) bar_->stopAllActions();
        showBar(stars);
        playEffect(sfx::browser_accessiblequickly_win_outer);
        const int tier = MagicalSale::getTier();
        // No refreshView here, as it would jump the box straight to its opened frame. The 226
        // frames take 3.77 s at 60 frames a second, which is the time from here to the reveal.
        if (tier < 4 && itemTimelines_[tier]) itemTimelines_[tier]->gotoFrameAndPlay(kItemOpenFrom, kItemOpenTo, false);
        if (tier < 4) playSparkle(child(items_[tier], {pool::marker_b}));
        MagicalSale::setTier(std::min(tier, MagicalSale::kLastTier) + 1);
    });
    const float burst = climb + 3.3333333f;
    ui::afterDelay(this, burst, [this] {
        ui::LoadedLayout effect = ui::loadLayout(pool::magical_burst_csb);
        // A missing effect skips only the burst; the later steps have their own delays and still
        // run.
        if (!effect) return;
        effect.node->setPosition(isWideScreen() ? 720.0f : 640.0f, 200.0f);
        effect.node->setScale(1.3f);
        addChild(effect.node, 1);
        effect.play(0, 93);
        // 93 frames at 60 a second last 1.55 s, so the node removes itself as the effect ends.
        effect.node->runAction(engine::Sequence::create(engine::DelayTime::create(1.55f), engine::RemoveSelf::create()));
    });
    const float reveal = burst + 0.4333333f;
    // The group appears with the old percentage, and the next step swaps in the new tier's number
    // during the animation.
    ui::afterDelay(this, reveal, [this] {
        if (percentGroup_ != nullptr) percentGroup_->setVisible(true);
        layout_.play(kPercentFrom, kPercentTo);
    });
    ui::afterDelay(this, reveal + 0.1666667f, [this] {
        if (percentText_ != nullptr) setLabelText(percentText_, percentLabel(MagicalSale::getTier()));
        playEffect(sfx::browser_accessiblequickly_acr_ide);
    });
    // Empties the bar whatever it held, then redraws from the record. climbing_ stays true until
    // this step, so it covers the whole sequence.
    ui::afterDelay(this, reveal + 0.6666667f, [this] {
        playSparkle(tierBoxSparkle_);
        MagicalSale::setBarStars(0);
        climbing_ = false;
        refreshView();
    });
}

bool LayerMagicalSaleComplete::init() {
    if (!PopupScreen::init()) return false;
    playEffect(kPopupOpenSound);
    // As in the sale's layer, a failed layout still returns true, and okButton() is then null.
    if (!openPopup(pool::complete_b_csb, 20)) return true;
    engine::Node* content = child({pool::panel_frame, pool::panel});
    okButton_ = onButton(content, {pool::action_button}, [this] {
        // The sale's layer stays open under it and tells the queue when it closes.
        if (close()) playEffect(kPopupCloseSound);
    });
    setTableText(textChild(okButton_), kSalesTextTable, kOkText);
    setTableText(child<engine::ui::Text>(content, {pool::title_text}), kSalesTextTable, kRowCollect);
    return true;
}

}  // namespace peaks::store
