/*
 * Runs a prize wheel whose winnings fill the seats of a train that is then bought or refreshed. A
 * spin passes from onSpin through spin to stepPointer, which repeats itself once per slot, and
 * ends in stopOn, which flies the prize to its seat and records it on landing. Lasting data lives
 * in TreasureExpress, and refreshView redraws the screen from it. The screen itself holds
 * spinning_, trainAway_ and departing_, and any of them locks the play buttons. After a purchase
 * holdTrain keeps the bought prizes on the seats and sendTrain drives them away.
 */
#include "store/express/LayerSaleTreasureExpress.h"

#include <string>

#include "core/ItemManager.h"
#include "core/LabelText.h"
#include "core/Language.h"
#include "core/Notices.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/ui/Delay.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/ui/Text.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"
#include "store/StoreNames.h"
#include "store/express/TreasureExpressGuides.h"

namespace peaks::store {

namespace {
constexpr int kOpenTo = 35;
constexpr int kTitleRow = 0, kSpinRow = 3, kBuyPromptRow = 9, kFreeRefreshRow = 11, kTicketRow = 12,
              kFullRow = 14, kFewTicketsRow = 15, kSecondBubbleRow = 16;
constexpr float kPrizeScale = 0.6f, kSlotIconScale = 0.45f, kFlightSeconds = 0.8f;
constexpr float kPopSeconds = 0.33f, kBubbleHold = 1.5f, kPulseSeconds = 0.5f;
// The pointer's step and the train's run, on their own timelines; the train's move has a tag of its
// own, so a new departure stops the move and leaves the timeline running.
constexpr int kPointerStepFrames[] = {2, 10}, kTrainRunFrames[] = {60, 140};
constexpr int kOwnTimelineTag = 1935, kTrainRunTag = 1924;
// The train leaves leftwards from 431 to -300, is put at 1300 and rolls left again to 431, so it
// seems to arrive from the other side.
constexpr float kTrainY = 75.06f, kTrainHomeX = 431, kTrainGoneX = -300, kTrainBackX = 1300, kTrainRun = 2;
const char* const kSheet = "express_pictures.plist";

// Grows from the scale the node already has, so callers set it to 0 and hide the node first. With
// thenHide the whole show lasts 0.33 + 1.5 + 0.33 = 2.16 seconds; without it the node stays
// visible.
engine::Action* popUp(bool thenHide) {
    engine::FiniteTimeAction* grow = engine::EaseBackOut::create(engine::ScaleTo::create(kPopSeconds, 1));
    if (!thenHide) return engine::Sequence::create(engine::Show::create(), grow, engine::DelayTime::create(kBubbleHold));
    return engine::Sequence::create(engine::Show::create(), grow, engine::DelayTime::create(kBubbleHold),
                                    engine::EaseBackOut::create(engine::ScaleTo::create(kPopSeconds, 0)),
                                    engine::Hide::create());
}

}  // namespace

void loadExpressPictures() {
    auto* frames = engine::SpriteFrameCache::getInstance();
    if (!frames->isSpriteFramesWithFileLoaded(kSheet)) frames->addSpriteFramesWithFile(kSheet);
}

bool LayerSaleTreasureExpress::init() {
    if (!PopupScreen::init()) return false;
    // The sheet enters the frame cache before the layout opens, so its frames are ready for
    // whatever is drawn from them.
    loadExpressPictures();
    playEffect(kPopupOpenSound);
    if (!openPopup(pool::screen_csb, kOpenTo)) return false;
    // Must run before the labels are set and the icons added, because they are reached through the
    // fields it fills.
    findNodes();
    p_ = TreasureExpress::getWheelIndex();
    setLabelText(child<engine::ui::Text>(panel_, {pool::title_text}), LangTables::getString(TreasureExpress::kTable, kTitleRow));
    setLabelText(textChild(spinButton_), LangTables::getString(TreasureExpress::kTable, kSpinRow));
    setLabelText(textChild(buyPrompt_), LangTables::getString(TreasureExpress::kTable, kBuyPromptRow), 3);
    setLabelText(textChild(child(wheel_, {pool::second_bubble})),
                 LangTables::getString(TreasureExpress::kTable, kSecondBubbleRow), 2);
    if (auto* free = dynamic_cast<engine::ui::Text*>(freeRefreshText_))
        setLabelText(free, LangTables::getString(TreasureExpress::kTable, kFreeRefreshRow));
    // Width and height swing in opposite directions between 0.98 and 1.02, one second for a full
    // cycle.
    if (spinButton_ != nullptr)
        spinButton_->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::ScaleTo::create(kPulseSeconds, 0.98f, 1.02f),
                                     engine::ScaleTo::create(kPulseSeconds, 1.02f, 0.98f))));
    // The prizes of the wheel, drawn on their slots.
    for (int i = 0; i < TreasureExpress::kWheelSlots; ++i) {
        if (slots_[i] == nullptr) continue;
        engine::Node* icon = ItemManager::getNode(TreasureExpress::rewardItem(i), 0, 0, false);
        if (icon == nullptr) continue;
        // The icon's own text is hidden because the slot has an amount label, which refreshView
        // keeps up to date.
        if (engine::ui::Text* text = textChild(icon)) text->setVisible(false);
        icon->setScale(kSlotIconScale);
        slots_[i]->addChild(icon, -1);
    }
    ui::afterDelay(this, 1.0f / 3.0f, [this] {
        // The hook is read when the delay ends, so one that is set or cleared in the meantime is
        // respected.
        if (const auto& guide = treasureExpressGuides().onSpinButton) guide(spinButton_);
    });
    return true;
}

// A timeline advances only while it runs as an action of its node. It is therefore started once
// here and parked at frame 0, and later moves just jump it to a range of frames. The result is
// null when the node or the timeline is missing.
engine::ActionTimeline* LayerSaleTreasureExpress::runStill(engine::Node* node, PoolSlot file) {
    if (node == nullptr) return nullptr;
    engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(getPoolString(file));
    if (timeline == nullptr) return nullptr;
    timeline->setTag(kOwnTimelineTag);
    node->runAction(timeline);
    timeline->gotoFrameAndPause(0);
    return timeline;
}

// The order follows the tree: the panel is found from the frame, the wheel from the panel, and the
// refresh labels from the refresh button, so each parent has to be assigned before its children
// are looked up.
void LayerSaleTreasureExpress::findNodes() {
    engine::Node* frame = child({pool::panel_frame});
    train_ = child(frame, {pool::express_rail, pool::scroll_view, pool::express_train});
    engine::Node* seats = child(train_, {pool::train_seats});
    for (int i = 0; i < TreasureExpress::kSeats; ++i) {
        engine::Node* seat = seats ? seats->getChildByName(getPoolString(pool::node_1927_) + std::to_string(i)) : nullptr;
        seatHolders_[i] = child(seat, {pool::seat_icon_holder});
        seatTexts_[i] = child<engine::ui::Text>(seat, {pool::amount});
    }
    panel_ = child(frame, {pool::panel});
    wheel_ = child(panel_, {pool::prize_wheel});
    pointer_ = child(wheel_, {pool::wheel_pointer});
    pointerTimeline_ = runStill(pointer_, pool::express_pointer_step_csb);
    trainTimeline_ = runStill(train_, pool::express_train_run_csb);
    wheelTicketText_ = child<engine::ui::Text>(wheel_, {pool::price});
    spinButton_ = onButton(wheel_, {pool::spin_button}, [this] { onSpin(); });
    buyPrompt_ = child(wheel_, {pool::buy_prompt});
    hintBubble_ = child(wheel_, {pool::hint_bubble});
    // Both bubbles start out hidden; showHint brings this one up when a spin is refused.
    if (hintBubble_ != nullptr) hintBubble_->setVisible(false);
    if (engine::Node* second = child(wheel_, {pool::second_bubble})) second->setVisible(false);
    for (int i = 0; i < TreasureExpress::kWheelSlots; ++i) {
        slots_[i] = wheel_ ? wheel_->getChildByName(getPoolString(pool::row_) + std::to_string(i)) : nullptr;
        slotLabels_[i] = child<engine::ui::Text>(slots_[i], {pool::slot_amount});
    }
    buyButton_ = onButton(panel_, {pool::buy_button}, [this] { onBuy(); });
    helpButton_ = onButton(panel_, {pool::node_1947x}, [this] { onHelp(); });
    refreshButton_ = onButton(panel_, {pool::node_1890x}, [this] { onRefresh(); });
    freeRefreshText_ = child(refreshButton_, {pool::free_refresh_text});
    refreshCountText_ = child<engine::ui::Text>(refreshButton_, {pool::refresh_count});
    refreshPrice_ = child(refreshButton_, {pool::refresh_price});
    ticketCount_ = child<engine::ui::Text>(root(), {pool::ticket_counter, pool::ticket_count_text});
    closeButton_ = onButton(panel_, {pool::close_button}, [this] {
        if (close()) playEffect(kPopupCloseSound);
    });
}

engine::ui::Text* LayerSaleTreasureExpress::hintText() const { return textChild(hintBubble_); }

engine::ui::Text* LayerSaleTreasureExpress::priceLabel() const { return textChild(buyButton_); }

void LayerSaleTreasureExpress::refreshView() {
    const int tickets = TreasureExpress::getTickets();
    const int prizes = TreasureExpress::getPrizeCount();
    setLabelText(wheelTicketText_,
                 LangTables::getString(TreasureExpress::kTable, kTicketRow) + std::to_string(tickets) + "/10");
    setLabelText(ticketCount_, "x" + std::to_string(tickets));
    // During a spin p_ runs ahead of this saved index, which stopOn writes once the pointer has
    // come to rest.
    const int at = TreasureExpress::getWheelIndex();
    if (pointer_ != nullptr && at >= 0 && at < TreasureExpress::kWheelSlots && slots_[at] != nullptr)
        pointer_->setPosition(slots_[at]->getPosition());
    const bool full = prizes > TreasureExpress::kSeats - 1;
    // A bought train waits for its popup's button before it leaves; nothing else moves meanwhile.
    const bool busy = spinning_ || trainAway_ || !departing_.empty();
    // Buying and refreshing need a full train and spinning needs a free seat, so an idle screen
    // offers one or the other and a busy one neither. The close button is not handled here; the
    // spin and the departure lock and release it themselves.
    if (buyButton_ != nullptr) buyButton_->setEnabled(full && !busy);
    if (refreshButton_ != nullptr) refreshButton_->setEnabled(full && !busy);
    if (spinButton_ != nullptr) spinButton_->setEnabled(!full && !busy);
    const bool freeRefresh = TreasureExpress::getRefreshes() >= 1;
    if (freeRefreshText_ != nullptr) freeRefreshText_->setVisible(freeRefresh);
    if (refreshCountText_ != nullptr) {
        refreshCountText_->setVisible(freeRefresh);
        setLabelText(refreshCountText_, std::to_string(TreasureExpress::getRefreshes()) + "/1");
    }
    // The price shares the button with the free texts, so exactly one of the two is visible.
    if (refreshPrice_ != nullptr) refreshPrice_->setVisible(!freeRefresh);
    drawSeats();
    for (int i = 0; i < TreasureExpress::kWheelSlots; ++i) {
        // An amount of 100 is written as X100, while 101 and above go through formatThousands and
        // lose the X.
        const int amount = TreasureExpress::getRewardCount(i);
        setLabelText(slotLabels_[i], amount < 101 ? "X" + std::to_string(amount) : formatThousands(amount));
    }
    setLabelText(priceLabel(), TreasureExpress::priceText());
    if (buyPrompt_ != nullptr) {
        // The scale doubles as the prompt's state: 0 is put away and 1 is fully shown. A refresh
        // leaves a prompt at full size alone, and one that comes before it has reached 1 starts
        // the growth again.
        if (prizes < TreasureExpress::kSeats || busy) {
            buyPrompt_->stopAllActions();
            buyPrompt_->setScale(0);
        } else if (buyPrompt_->getScale() < 1) {
            popBuyPrompt();
        }
    }
}

void LayerSaleTreasureExpress::drawSeats() {
    const int prizes = TreasureExpress::getPrizeCount();
    for (int i = 0; i < TreasureExpress::kSeats; ++i) {
        // Every refresh draws the seats anew, so the old icons have to go first or they would pile
        // up.
        if (seatHolders_[i] != nullptr) seatHolders_[i]->removeAllChildren();
        int item = -1, amount = 0, slot = -1;
        // While departing_ holds prizes the seats show only those, and seats beyond its end stay
        // empty even if the model has prizes for them. Once it is cleared, the slots won since
        // then are drawn.
        if (i < static_cast<int>(departing_.size())) {
            item = departing_[i].item;
            amount = departing_[i].amount;
        } else if (departing_.empty() && i < prizes) {
            // A seat remembers the wheel slot that was won, and both item and amount are looked up
            // through that slot.
            slot = TreasureExpress::getWonSlot(i);
            item = TreasureExpress::rewardItem(slot);
            amount = TreasureExpress::getRewardCount(slot);
        }
        // An item of -1 marks an empty seat, whose text is hidden so that an earlier amount does
        // not linger.
        if (seatTexts_[i] != nullptr) seatTexts_[i]->setVisible(item >= 0);
        if (item < 0) continue;
        setLabelText(seatTexts_[i], item == 11 ? formatThousands(amount) : "x" + formatThousands(amount));
        engine::Node* icon = ItemManager::getNode(item, amount, 0, false);
        if (icon == nullptr || seatHolders_[i] == nullptr) continue;
        if (engine::ui::Text* text = textChild(icon)) text->setVisible(false);
        icon->setScale(kPrizeScale);
        seatHolders_[i]->addChild(icon);
    }
}

void LayerSaleTreasureExpress::popBuyPrompt() {
    buyPrompt_->stopAllActions();
    buyPrompt_->setVisible(false);
    buyPrompt_->setScale(0);
    buyPrompt_->runAction(popUp(false));
}

void LayerSaleTreasureExpress::showHint(int row) {
    if (hintBubble_ == nullptr) return;
    setLabelText(hintText(), LangTables::getString(TreasureExpress::kTable, row), 3);
    // Stopping the earlier run keeps its closing Hide from cutting the new hint short when the
    // button is tapped again.
    hintBubble_->stopAllActions();
    hintBubble_->setVisible(false);
    hintBubble_->setScale(0);
    hintBubble_->runAction(popUp(true));
}

void LayerSaleTreasureExpress::onSpin() {
    playEffect(kButtonSound);
    // Checked before takeSpin, so a tap during a spin or a departure never reaches the model.
    if (spinning_ || trainAway_) return;
    switch (TreasureExpress::takeSpin()) {
        case TreasureExpress::SpinRefusal::TrainFull: showHint(kFullRow); return;
        case TreasureExpress::SpinRefusal::FewTickets: showHint(kFewTicketsRow); return;
        case TreasureExpress::SpinRefusal::None: break;
    }
    spin();
}

void LayerSaleTreasureExpress::setPlayButtons(bool on) {
    if (spinButton_ != nullptr) spinButton_->setEnabled(on);
    if (closeButton_ != nullptr) closeButton_->setEnabled(on);
}

void LayerSaleTreasureExpress::spin() {
    spinning_ = true;
    // The prize is recorded by a callback at the end of an action, and actions end with their
    // node, so the close button stays locked until the prize has landed.
    setPlayButtons(false);
    if (buyButton_ != nullptr) buyButton_->setEnabled(false);
    if (refreshButton_ != nullptr) refreshButton_->setEnabled(false);
    p_ = TreasureExpress::getWheelIndex();
    const int a = TreasureExpress::drawSteps(p_);
    // stepPointer counts down to 0 inclusive and so moves n + 1 slots: a draw of 3 gives 27 and
    // moves the pointer 28 slots.
    stepPointer(a + 24);
}

// Moves the pointer one slot and schedules the next move. A step lasts three times stepDelay(n):
// one part before the jump and two after it. The next call comes from an action's callback, so the
// calls do not nest.
void LayerSaleTreasureExpress::stepPointer(int n) {
    const float x = stepDelay(n);
    // The remainder of a negative number is negative in C++, so the slot count is added before a
    // second remainder; an index of -3 ends up at kWheelSlots - 2.
    p_ = ((p_ + 1) % TreasureExpress::kWheelSlots + TreasureExpress::kWheelSlots) % TreasureExpress::kWheelSlots;
    // With nothing to animate the spin still ends through stopOn, which clears spinning_ and gives
    // the buttons back.
    if (pointer_ == nullptr || slots_[p_] == nullptr) {
        stopOn(p_);
        return;
    }
    const engine::Vec2 to = slots_[p_]->getPosition();
    if (pointerTimeline_ != nullptr) pointerTimeline_->gotoFrameAndPlay(kPointerStepFrames[0], kPointerStepFrames[1], false);
    pointer_->runAction(engine::Sequence::create(
        engine::DelayTime::create(x), engine::CallFunc::create([n] {
            playEffect(n >= 1 ? sfx::browser_accessiblequickly_app_party : sfx::browser_accessiblequickly_abs_preprocessor);
        }),
        engine::MoveTo::create(0, to), engine::DelayTime::create(2 * x), engine::CallFunc::create([this, n] {
            if (n >= 1) stepPointer(n - 1);
            else stopOn(p_);
        })));
}

void LayerSaleTreasureExpress::stopOn(int slot) {
    playEffect(sfx::browser_accessiblequickly_ass_cil);
    TreasureExpress::setWheelIndex(slot);
    if (pointerTimeline_ != nullptr) pointerTimeline_->gotoFrameAndPlay(kPointerStepFrames[0], kPointerStepFrames[1], false);
    // Read before landPrize adds the prize, while the seat it will take is still the next one.
    const int seat = TreasureExpress::nextSeat();
    // Runs once per spin, after the flight or at once when there is none. The flag is cleared
    // before refreshView, which would otherwise keep the buttons locked. setPlayButtons enables
    // the spin button regardless of the seats, and the refresh after it switches the button off
    // again if this prize filled the train.
    auto land = [this, slot] {
        TreasureExpress::landPrize(slot);
        spinning_ = false;
        setPlayButtons(true);
        refreshView();
        if (const auto& guide = treasureExpressGuides().onTrain) guide(train_);
    };
    engine::Node* icon = ItemManager::getNode(TreasureExpress::rewardItem(slot), TreasureExpress::getRewardCount(slot), 5, false);
    engine::Node* holder = seatHolders_[seat];
    // The flight is only for show: when a node for it is missing, the prize is still recorded.
    if (icon == nullptr || holder == nullptr || slots_[slot] == nullptr || wheel_ == nullptr) {
        land();
        return;
    }
    icon->setPosition(slots_[slot]->getPosition());
    icon->setScale(kPrizeScale);
    wheel_->addChild(icon, 10);
    // The icon belongs to the wheel and the seat to the train, so the seat's origin goes through
    // world coordinates to become a point the wheel's child can move to.
    const engine::Vec2 end = wheel_->convertToNodeSpace(holder->convertToWorldSpace(engine::Vec2::ZERO));
    // The flying icon hides before land draws the same prize on the seat, so the two are not seen
    // together. RemoveSelf comes last because removing the icon ends its actions.
    icon->runAction(engine::Sequence::create(engine::MoveTo::create(kFlightSeconds, end), engine::Hide::create(),
                                             engine::CallFunc::create(land), engine::RemoveSelf::create()));
}

void LayerSaleTreasureExpress::onRefresh() {
    switch (TreasureExpress::refresh()) {
        case TreasureExpress::RefreshResult::NotFull: return;
        // Too few coins leads to the coin store, without a sound or a redraw here.
        case TreasureExpress::RefreshResult::NeedCoins: postNotice(notice::show_coins_store); return;
        case TreasureExpress::RefreshResult::Free:
        case TreasureExpress::RefreshResult::Paid: break;
    }
    playEffect(sfx::browser_accessiblequickly_hea_coffee);
    refreshView();
}

void LayerSaleTreasureExpress::onBuy() {
    playEffect(kButtonSound);
    // This only sends the request; the seats and buttons change when holdTrain receives the bought
    // prizes.
    TreasureExpress::requestBuy();
}

void LayerSaleTreasureExpress::onHelp() {
    playEffect(kButtonSound);
    if (getParent() == nullptr) return;
    // Added to this screen's parent, which makes the help a sibling drawn over the screen and not
    // a part of its panel.
    if (auto* help = LayerSaleTreasureExpressHelp::create()) getParent()->addChild(help, 0, "LayerSaleTreasureExpressHelp");
}

// Takes over the bought prizes. A list that is not empty also makes refreshView treat the screen
// as busy, so buttons stay off until the train has left.
void LayerSaleTreasureExpress::holdTrain(std::vector<TreasureExpress::Prize> prizes) {
    departing_ = std::move(prizes);
    refreshView();
}

void LayerSaleTreasureExpress::sendTrain() {
    // A second call during a departure is ignored, so the running move is not restarted halfway.
    if (train_ == nullptr || trainAway_) return;
    trainAway_ = true;
    if (closeButton_ != nullptr) closeButton_->setEnabled(false);
    refreshView();
    playEffect(sfx::browser_accessiblequickly_all_score);
    train_->stopActionByTag(kTrainRunTag);
    // The running frames loop through the whole trip and are stopped by the callback at its end.
    if (trainTimeline_ != nullptr) trainTimeline_->gotoFrameAndPlay(kTrainRunFrames[0], kTrainRunFrames[1], true);
    engine::Action* run = train_->runAction(engine::Sequence::create(
        engine::MoveTo::create(kTrainRun, engine::Vec2(kTrainGoneX, kTrainY)), engine::DelayTime::create(0.5f),
        engine::CallFunc::create([this] {
            // Cleared only at the far left, so the prizes ride along on the way out. The refresh
            // then draws the model's seats for the returning train, while trainAway_ still keeps
            // the buttons off.
            departing_.clear();
            refreshView();
            playEffect(sfx::browser_accessiblequickly_wri_interoperability);
            train_->setPosition(kTrainBackX, kTrainY);
        }),
        engine::MoveTo::create(kTrainRun, engine::Vec2(kTrainHomeX, kTrainY)), engine::CallFunc::create([this] {
            if (trainTimeline_ != nullptr) trainTimeline_->gotoFrameAndPause(0);
            // Reset before refreshView, so that this refresh can enable the buttons again. The
            // trip has taken 2 + 0.5 + 2 = 4.5 seconds by now.
            trainAway_ = false;
            if (closeButton_ != nullptr) closeButton_->setEnabled(true);
            refreshView();
        })));
    // The tag goes on the whole sequence, so stopping by tag ends both moves and their callbacks
    // together.
    run->setTag(kTrainRunTag);
}

// The texts are read from the language table when the popup is built. The paragraphs and lines
// lists run in parallel, three entries each, so a new paragraph needs an entry in both.
LayerSaleTreasureExpressHelp::LayerSaleTreasureExpressHelp()
    : LayerEventHelp({.layout = pool::help_b_csb,
                      .openSound = kPopupOpenSound,
                      .loadPictures = loadExpressPictures,
                      .title = LangTables::getString(TreasureExpress::kTable, 5),
                      .titleLines = 1,
                      .paragraphs = {LangTables::getString(TreasureExpress::kTable, 6),
                                     LangTables::getString(TreasureExpress::kTable, 7),
                                     LangTables::getString(TreasureExpress::kTable, 8)},
                      .lines = {3, 3, 3}}) {}

}  // namespace peaks::store
