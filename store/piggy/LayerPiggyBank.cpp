/*
 * Shows the piggy's savings and, after a won level, the coins that level adds. LayerPiggyBank
 * builds its nodes once in init; from then on a one-second tick feeds the countdown, while
 * refreshView derives button, cover, bar and text from PiggyBank's stored values. The collect
 * popup saves its coins first and only then plays a timed sequence of countDown and finish, with a
 * tap in between the first time. Its last step calls the win-layer callback, so every branch of
 * its init must lead to finish or the player would stay on the popup.
 */
#include "store/piggy/LayerPiggyBank.h"

#include <algorithm>
#include <string>

#include "core/KeyValue.h"
#include "core/LabelText.h"
#include "core/Language.h"
#include "core/Notices.h"
#include "core/Sound.h"
#include "core/StoreProduct.h"
#include "core/StringPool.h"
#include "core/TextFormat.h"
#include "core/ui/Delay.h"
#include "eventkit/NodeEventTimer.h"
#include "engine/base/RandomSource.h"
#include "engine/scene/Scene.h"
#include "engine/actions/ActionInstant.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "names/KeyNames.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"
#include "store/StoreNames.h"
#include "store/piggy/PiggyBank.h"

namespace peaks::store {

namespace {
constexpr int kTitle = 579, kCollect = 580, kToGo = 581, kLastDay = 582, kClosesSoon = 583, kReady = 584,
              kHelpTitle = 585, kHelp1 = 586, kHelp2 = 587, kHelp3 = 588, kFull = 589, kGuide = 590;
}  // namespace

std::string LayerPiggyBank::nodeName() { return getPoolString(pool::piggy_bank_layer); }

bool LayerPiggyBank::init() {
    if (!PopupScreen::init()) return false;
    playEffect(kPopupOpenSound);
    constexpr int kOpenTo = 60, kCloseFrom = 160, kCloseTo = 180;
    // Without its layout the popup still counts as created, but its child pointers stay null,
    // which is why onTick and refreshView test them before use.
    if (!openPopup(pool::popup_csb, kOpenTo)) return true;
    setCloseFrames(kCloseFrom, kCloseTo);
    engine::Node* panel = child({pool::panel_frame});
    // close reports whether it accepted the request, so a refused tap stays silent. The notice
    // goes in as close's callback instead of being posted at once.
    closeButton_ = onButton(panel, {pool::close_button}, [this] {
        if (close([] { postNotice(notice::check_show_layer); })) playEffect(kPopupCloseSound);
    });
    buyButton_ = onButton(panel, {pool::buy_button}, [] {
        playEffect(kButtonSound);
        requestPurchase(PiggyBank::kProduct);
    });
    helpButton_ = onButton(panel, {pool::help_button}, [this] {
        // The help popup becomes a sibling of this one, so it needs a parent to be added to.
        if (getParent() == nullptr) return;
        if (auto* help = LayerPiggyBankHelp::create()) getParent()->addChild(help, 0, "LayerPiggyBankHelp");
    });
    lockCover_ = child(buyButton_, {pool::lock_cover});
    bar_ = child<engine::ui::LoadingBar>(panel, {pool::node_1768_, pool::loading_bar});
    progressText_ = child<engine::ui::Text>(panel, {pool::description});
    lastDayPanel_ = child(panel, {pool::last_day_panel});
    clock_ = eventkit::NodeEventTimer::create();
    if (clock_ != nullptr) clock_->bindIconNode(child(panel, {pool::timer_spot}), this);
    setLabelText(child<engine::ui::Text>(panel, {pool::title_text}), kTitle);
    setLabelText(child<engine::ui::Text>(lastDayPanel_, {pool::node_1770x}), kLastDay);
    setLabelText(textChild(child(lastDayPanel_, {pool::node_1772x})), kClosesSoon);
    setLabelText(child<engine::ui::Text>(lastDayPanel_, {pool::amount}), formatThousands(PiggyBank::count()));
    schedule([this](float) { onTick(); }, 1.0f, "piggy_tick");
    // The scheduled tick first fires after a second; this call fills the countdown until then.
    onTick();
    return true;
}

void LayerPiggyBank::onTick() {
    // This is more than a read: when a new cycle is due, getLeftTime starts it and clears the
    // saved coins and the bought flag.
    const int left = PiggyBank::getLeftTime();
    if (clock_ != nullptr) clock_->refreshView(left);
}

// Sets the view from the store alone, so it can run at any time and repeatedly. With 25000 coins
// the button is off and covered, the bar stands at 25000 * 100 / 65000, about 38 percent, and the
// text names the 15000 still missing. From 40000 on the button is enabled and the cover goes.
void LayerPiggyBank::refreshView() {
    const int coins = PiggyBank::count();
    const int stored = getIntValue(keys::piggy_coins, 0);
    const bool buyable = coins >= PiggyBank::openCoinsCount;
    if (buyButton_ != nullptr) {
        buyButton_->setEnabled(buyable);
        if (engine::ui::Text* caption = textChild(buyButton_)) caption->setVisible(buyable);
    }
    if (lockCover_ != nullptr) lockCover_->setVisible(!buyable);
    if (bar_ != nullptr) bar_->setPercent(static_cast<float>(coins) * 100.0f / PiggyBank::fullCoinsCount);
    // True from 86399 seconds down, and also for the -1 of a resting cycle. The last-day panel and
    // the progress text exclude each other.
    const bool lastDay = PiggyBank::getLeftTime() <= PiggyBank::kLastDay - 1;
    if (lastDayPanel_ != nullptr) lastDayPanel_->setVisible(lastDay);
    if (progressText_ == nullptr) return;
    progressText_->setVisible(!lastDay);
    if (lastDay) return;
    if (!buyable)
        setLabelText(progressText_, getStringById(kCollect) + " " + formatThousands(PiggyBank::openCoinsCount - coins) +
                                        " " + getStringById(kToGo));
    else
        setLabelText(progressText_, stored >= PiggyBank::fullCoinsCount ? kFull : kReady);
}

LayerPiggyBankHelp::LayerPiggyBankHelp()
    : LayerEventHelp({.layout = pool::help_csb,
                      .openSound = kPopupOpenSound,
                      .title = getStringById(kHelpTitle),
                      .paragraphs = {getStringById(kHelp1), getStringById(kHelp2), getStringById(kHelp3)},
                      .lines = {1, 2, 2}}) {}

// Takes the callback that a create without arguments could not. Only a popup whose init succeeded
// is handed to autorelease; a failed one is deleted here and the caller gets null.
LayerPiggyBankCollect* LayerPiggyBankCollect::create(std::function<void()> showWinLayer) {
    auto* popup = new LayerPiggyBankCollect();
    popup->showWinLayer_ = std::move(showWinLayer);
    if (popup->init()) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

void LayerPiggyBankCollect::addScreenTexts(std::vector<ui::ScreenText>& texts) {
    // The counts are known only once the popup runs, so all ten digits stand in for them.
    const std::string digits = "0123456789";
    texts.push_back({pool::collect_csb, {pool::panel_frame, pool::guide_b}, getStringById(kGuide)});
    texts.push_back({pool::collect_csb, {pool::panel_frame, pool::node_1806x, pool::node_161x}, digits});
    texts.push_back({pool::collect_csb, {pool::panel_frame, pool::coin_option, pool::amount_b}, digits});
}

bool LayerPiggyBankCollect::init() {
    if (!PopupScreen::init()) return false;
    playEffect(kPopupOpenSound);
    // Gives 3000 to 3999 coins. They are saved before the layout is opened, so neither a missing
    // layout nor an app closed during the animation loses them, and the total set below already
    // includes them.
    amount_ = engine::rand() % 1000 + 3000;
    PiggyBank::addCount(amount_);
    const bool loaded = openPopup(pool::collect_csb, 0);
    engine::Node* panel = child({pool::panel_frame});
    guide_ = child(panel, {pool::guide_b});
    if (guide_ != nullptr) {
        setLabelText(textChild(guide_), kGuide, 3);
        guide_->setVisible(false);
    }
    setLabelText(textChild(child(panel, {pool::node_1806x, pool::node_161x})), std::to_string(PiggyBank::count()));
    amountText_ = child<engine::ui::Text>(panel, {pool::coin_option, pool::amount_b});
    setLabelText(amountText_, formatThousands(amount_));
    // Once the guide has been seen, or when there is no layout to tap on, the whole sequence runs
    // by itself. A missing layout therefore still ends in the win layer.
    if (!loaded || getIntValue(keys::piggy_guide, 0) != 0) {
        layout_.play(0, 157);
        countDown(0.6f);
        finish(3.14f);
        return true;
    }
    // The first time waits for a tap on the dimmed background.
    layout_.play(0, 27);
    guideCatcher_ = child<engine::ui::Widget>({kDimHolderSlot});
    ui::afterDelay(this, 0.54f, [this] {
        setIntValue(keys::piggy_guide, 1);
        if (guide_ != nullptr) guide_->setVisible(true);
        // With nothing to tap, the popup must finish by itself.
        if (guideCatcher_ == nullptr) return finish(2.6f);
        guideCatcher_->setTouchEnabled(true);
        bindButton(guideCatcher_, [this] {
            // The first tap switches touch off, so a second one cannot start another countdown or
            // call the win layer twice.
            if (guideCatcher_ == nullptr || !guideCatcher_->isTouchEnabled()) return;
            guideCatcher_->setTouchEnabled(false);
            if (guide_ != nullptr) guide_->setVisible(false);
            layout_.play(27, 157);
            playEffect(sfx::browser_accessiblequickly_woo_granularity);
            countDown(0.06f);
            playEffect(kPopupCloseSound);
            finish(2.6f);
        });
    });
    return true;
}

// Lowers the shown amount to zero in five steps, 0.1 seconds apart; 3500 goes 2800, 2100, 1400,
// 700, 0. Only the label changes, as the coins are already in the piggy. The closing sound follows
// 0.78 seconds after the last step.
void LayerPiggyBankCollect::countDown(float after) {
    constexpr int kSteps = 5;
    for (int step = 1; step <= kSteps; ++step) {
        ui::afterDelay(this, after + 0.1f * static_cast<float>(step - 1), [this, step] {
            // The guided path plays this sound on the tap; a null catcher means the sequence
            // started without one.
            if (step == 1 && guideCatcher_ == nullptr) playEffect(sfx::browser_accessiblequickly_woo_granularity);
            const int shown = static_cast<int>(static_cast<float>(amount_) * static_cast<float>(kSteps - step) / kSteps);
            setLabelText(amountText_, formatThousands(shown));
        });
    }
    ui::afterDelay(this, after + 0.4f + 0.78f, [] { playEffect(sfx::browser_accessiblequickly_mak_silent); });
}

void LayerPiggyBankCollect::finish(float after) {
    ui::afterDelay(this, after, [this] {
        // The callback may be empty, and calling an empty std::function throws.
        if (showWinLayer_) showWinLayer_();
        // Removed by an action, not from inside the callback of a node it owns.
        runAction(engine::RemoveSelf::create());
    });
}

}  // namespace peaks::store
