/*
 * Shows a chain of deals in which only the first can be taken. A free deal is claimed at once;
 * then its rewards fly to the coin counter, the chain slides one place forward and the next deal
 * unlocks. Slots are reused: after the slide each placeholder returns to its own position and is
 * redrawn with the following deal. sliding_ blocks taps and redraws between slideChain and
 * endSlide. The deals' state lives in WonderDeals, which has already moved on when the animation
 * starts.
 */
#include "store/deals/LayerWonderDeals.h"

#include <cstdio>

#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/LabelText.h"
#include "core/Notices.h"
#include "core/Language.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/TextFormat.h"
#include "core/ui/Delay.h"
#include "eventkit/NodeEventTimer.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "home/quest/LayerQuestReward.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"
#include "store/OfferTexts.h"
#include "store/StoreNames.h"
#include "eventkit/PaperIcons.h"
#include "store/deals/WonderDeals.h"

namespace peaks::store {

using eventkit::paperItemIcon;

namespace {
constexpr const char* kTable = "loudspeaker_treasure_wheel.csv";
constexpr int kTitleRow = 21, kFreeRow = 22, kTextRow = 23;
constexpr int kOpenTo = 55, kCloseFrom = 188, kCloseTo = 211;
// Ordered to match the index groupOf returns.
constexpr const char* kGroupNames[3] = {"Node1", "Node2", "Node4"};

// Maps a layout to its node group: 4 gives index 2, 2 gives index 1, and any other value falls
// back to index 0.
int groupOf(int layout) { return layout == 4 ? 2 : layout == 2 ? 1 : 0; }

// Prices are kept in hundredths: 499 becomes "$4.99", while 0 shows the table's text for a free
// deal.
std::string priceText(int deal) {
    const float price = static_cast<float>(WonderDeals::priceOf(deal)) / 100.0f;
    if (price == 0.0f) return LangTables::getString(kTable, kFreeRow);
    char text[32];
    std::snprintf(text, sizeof text, "$%.2f", price);
    return text;
}
}  // namespace

// ---- one slot ----

WonderDealsItem::Card WonderDealsItem::bindCard(engine::Node* card, engine::ui::Text* price) {
    Card c;
    // A missing card leaves all three groups null, which place() and refreshView() test for.
    for (int g = 0; g < 3; ++g) c.groups[g] = card != nullptr ? card->getChildByName(kGroupNames[g]) : nullptr;
    c.price = price;
    return c;
}

// Finds the slot's parts without drawing a deal; dealIndex and isFirst are set by the screen. The
// timeline runs on the placeholder, but this node joins the screen, so reward icons added to it
// don't move along when the placeholder slides.
void WonderDealsItem::bindIconNode(engine::Node* placeholder, engine::Node* screen) {
    place_ = placeholder;
    if (placeholder != nullptr) {
        if (auto* timeline = engine::CSLoader::createTimeline(getPoolString(pool::wonder_deals_csb))) {
            placeholder->runAction(timeline);
            timeline->gotoFrameAndPause(kLockedFrame);
            timeline_ = timeline;
        }
    }
    if (screen != nullptr) screen->addChild(this, 0, "WonderDealsItem");
    // The slot holds two cards, a locked one and a front one, and the timeline's frame decides
    // which shows. Only the front card has a buy button.
    engine::Node* locked = poolChild(poolChild(placeholder, pool::node_2192x), pool::locked_card);
    engine::Node* front = poolChild(poolChild(placeholder, pool::node_2201x), pool::locked_card);
    buyButton_ = dynamic_cast<engine::ui::Button*>(poolChild(front, pool::buy_button));
    locked_ = bindCard(locked, dynamic_cast<engine::ui::Text*>(poolChild(locked, pool::price)));
    front_ = bindCard(front, dynamic_cast<engine::ui::Text*>(poolChild(poolChild(buyButton_, pool::node_2207x), pool::price)));
}

engine::Node* WonderDealsItem::place(const Card& card, int layout, int i) const {
    engine::Node* group = card.groups[groupOf(layout)];
    return group != nullptr ? group->getChildByName(getPoolString(pool::node_2194_) + std::to_string(i)) : nullptr;
}

// Gives the world position of a reward on the front card, or zero when the layout lacks that
// place. It depends on dealIndex, so the slot must still hold the deal whose rewards are wanted.
engine::Vec2 WonderDealsItem::rewardPlace(int i) const {
    engine::Node* p = place(front_, WonderDeals::layoutOf(dealIndex), i);
    return p != nullptr ? p->convertToWorldSpace(engine::Vec2::ZERO) : engine::Vec2::ZERO;
}

void WonderDealsItem::refreshView() {
    const std::string price = priceText(dealIndex);
    const int layout = WonderDeals::layoutOf(dealIndex);
    const std::vector<Item> rewards = WonderDeals::rewardsOf(dealIndex);
    // Both cards get the same deal, so the picture stays the same when the timeline turns from
    // locked to front.
    for (const Card* card : {&locked_, &front_}) {
        setLabelText(card->price, price);
        for (int g = 0; g < 3; ++g)
            if (card->groups[g] != nullptr) card->groups[g]->setVisible(g == groupOf(layout));
        for (int i = 0; i < static_cast<int>(rewards.size()); ++i) {
            engine::Node* p = place(*card, layout, i);
            if (p == nullptr) continue;
            // Slots are redrawn many times; without clearing the place, icons would pile up on
            // each other.
            p->removeAllChildren();
            if (engine::Node* icon = paperItemIcon(rewards[i].kind, rewards[i].count, 5)) p->addChild(icon);
        }
    }
    // Parking the timeline also ends whatever part of the animation was still playing.
    if (timeline_) timeline_->gotoFrameAndPause(isFirst ? kFrontFrame : kLockedFrame);
}

// ---- the screen ----

std::string LayerWonderDeals::nodeName() { return getPoolString(pool::wonder_deals_layer); }

bool LayerWonderDeals::init() {
    if (!PopupScreen::init()) return false;
    playEffect(kPopupOpenSound);
    if (!openPopup(pool::layer_wonder_deals_csb, kOpenTo)) return true;
    setCloseFrames(kCloseFrom, kCloseTo);
    cover_ = child({pool::node_2166x});
    // The cover stays hidden until flyRewards shows it for the time the rewards are in the air.
    if (cover_ != nullptr) {
        dimLayout(cover_);
        cover_->setVisible(false);
    }
    engine::Node* frame = child({pool::container, pool::node_1018x});
    engine::Node* titles = child(frame, {pool::node_497x});
    setLabelText(child<engine::ui::Text>(titles, {pool::title_text}), LangTables::getString(kTable, kTitleRow));
    engine::Node* body = child(frame, {pool::marker});
    auto* list = child<engine::ui::ScrollView>(body, {pool::scroll_view});
    if (list != nullptr) list->setScrollBarWidth(0);
    setLabelText(child<engine::ui::Text>(body, {pool::description}), LangTables::getString(kTable, kTextRow));
    engine::Node* inner = list != nullptr ? list->getInnerContainer() : nullptr;
    const int first = WonderDeals::firstDeal();
    for (int i = 0; i < kSlots; ++i) {
        auto* item = WonderDealsItem::create();
        if (item == nullptr) continue;
        engine::Node* placeholder =
            inner != nullptr ? inner->getChildByName(getPoolString(pool::node_2177x) + std::to_string(i)) : nullptr;
        item->bindIconNode(placeholder, this);
        item->dealIndex = first + i;
        item->isFirst = i == 0;
        slots_[i] = item;
        // The resting positions are noted before anything moves; slideChain uses them as targets
        // and endSlide restores them.
        if (placeholder != nullptr) positions_[i] = placeholder->getPosition();
        // The handler captures the slot's index, not its deal, because the deal in a slot changes
        // with every slide.
        bindButton(item->buyButton(), [this, i] { onDealTouched(i); });
    }
    clock_ = eventkit::NodeEventTimer::create();
    if (clock_ != nullptr) clock_->bindIconNode(child(frame, {pool::node_2179x, pool::timer_spot}), this);
    // The queue goes on when it closes, as after every popup the queue may have opened.
    closeButton_ = onButton({pool::container, pool::close_button}, [this] {
        if (close([] { postNotice(notice::check_show_layer); })) playEffect(kPopupCloseSound);
    });
    schedule([this](float) { onTick(); }, 1.0f, "wonder_deals_tick");
    // Fills the clock at once instead of leaving it unset for the first second.
    onTick();
    return true;
}

// Lists the rows that init and priceText read. A new text on this screen needs its row added here
// too.
void LayerWonderDeals::addScreenTexts(std::vector<ui::ScreenText>& texts) {
    addTableTexts(texts, pool::layer_wonder_deals_csb, kTable, {kTitleRow, kFreeRow, kTextRow});
}

void LayerWonderDeals::onTick() {
    if (clock_ != nullptr) clock_->refreshView(WonderDeals::getLeftTime());
}

// Gives the slots consecutive deals, so with first at 7 slot 2 shows deal 9. Slot 0 alone is
// marked as first and can be bought.
void LayerWonderDeals::drawFrom(int first) {
    for (int i = 0; i < kSlots; ++i) {
        if (slots_[i] == nullptr) continue;
        slots_[i]->dealIndex = first + i;
        slots_[i]->isFirst = i == 0;
        slots_[i]->refreshView();
    }
}

// A redraw during the slide would overwrite the deals and frames being animated. It is dropped,
// and endSlide makes up for it.
void LayerWonderDeals::refreshView() {
    if (sliding_) return;
    drawFrom(WonderDeals::firstDeal());
}

// Only the front slot reacts, and not during a slide. A priced deal is merely requested and the
// method ends there; a free one is claimed and animated on the spot.
void LayerWonderDeals::onDealTouched(int i) {
    WonderDealsItem* item = slots_[i];
    if (sliding_ || item == nullptr || !item->isFirst) return;
    playEffect(kButtonSound);
    const int deal = item->dealIndex;
    if (WonderDeals::priceOf(deal) != 0) {
        WonderDeals::requestDeal(deal);
        return;
    }
    // Granted and moved on before any animation: a second tap finds nothing to claim.
    if (!WonderDeals::claimFree(deal)) return;
    // Stays disabled through the flight and the slide until endSlide turns the buttons on again.
    if (item->buyButton() != nullptr) item->buyButton()->setEnabled(false);
    flyRewards(deal);
}

// Sends the rewards of a deal from the front slot to the coin counter, as pictures only. Slot 0
// must exist and still hold that deal, because rewardPlace looks up the starting points by the
// slot's dealIndex.
void LayerWonderDeals::flyRewards(int deal) {
    WonderDealsItem* item = slots_[0];
    const std::vector<Item> rewards = WonderDeals::rewardsOf(deal);
    const int layout = static_cast<int>(rewards.size());
    if (cover_ != nullptr) cover_->setVisible(true);
    for (int i = 0; i < layout; ++i) {
        engine::Node* icon = ItemManager::getItemGlowNode(rewards[i].kind, rewards[i].count, 5, false);
        if (icon == nullptr) {
            // The first icon normally starts the slide when it lands. If it can't be made, the
            // slide is started here so that the chain still advances.
            if (i == 0) ui::afterDelay(this, 0, [this] { slideChain(); });
            continue;
        }
        icon->setScale(0.6f);
        // The icons are children of the slot, so each world position, here and for the path below,
        // is converted to its space.
        icon->setPosition(item->convertToNodeSpace(item->rewardPlace(i)));
        item->addChild(icon, 10);
        const engine::Vec2 top = item->convertToNodeSpace({home::LayerQuestReward::getRewardPosition(layout, i).x, 300});
        const engine::Vec2 end = item->convertToNodeSpace(ItemCoinsCount::state().endPos);
        engine::BezierConfig path;
        path.controlPoint1 = ItemManager::getCurvePoint(top, end);
        path.controlPoint2 = ItemManager::getCurvePoint(top, end);
        path.endPosition = end;
        // All icons fly equally long, 0.8 + 0.5 + 0.6 = 1.9 seconds, so the first one's landing
        // can stand for all of them.
        const bool last = i == 0;
        icon->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::JumpTo::create(0.8f, top, 150, 1), engine::ScaleTo::create(0.8f, 0.8f)),
            engine::DelayTime::create(0.5f),
            engine::CallFunc::create([] { playEffect(sfx::browser_accessiblequickly_rel_lift); }),
            engine::Spawn::create(engine::BezierTo::create(0.6f, path), engine::ScaleTo::create(0.6f, 0.5f)),
            engine::CallFunc::create([this, last] {
                if (!last) return;
                if (cover_ != nullptr) cover_->setVisible(false);
                slideChain();
            }),
            engine::RemoveSelf::create()));
    }
}

// Moves every slot one place forward. The front slot leaves to the left and rejoins at the end,
// the others advance, and slot 1 unlocks once it has arrived.
void LayerWonderDeals::slideChain() {
    // A second call during a slide would start moves on top of the running ones. The redraw below
    // steps one back: with deal 3 just taken, firstDeal() is 4 and slot 0 shows 3 again.
    if (sliding_) return;
    // The slots still show the deal just taken in front; the chain has moved on already.
    drawFrom(WonderDeals::firstDeal() - 1);
    // From here on refreshView and taps are ignored until endSlide clears the flag.
    sliding_ = true;
    if (WonderDealsItem* first = slots_[0]; first != nullptr && first->placeholder() != nullptr) {
        first->placeholder()->runAction(engine::Sequence::create(
            engine::MoveBy::create(25.0f / 60.0f, {-200, 0}), engine::CallFunc::create([this, first] {
                // It comes back at the end of the chain with the deal that now shows there.
                first->dealIndex = WonderDeals::firstDeal() + kSlots - 1;
                first->isFirst = false;
                first->refreshView();
                first->placeholder()->setPosition(positions_[kSlots - 1]);
            })));
    }
    for (int i = 1; i < kSlots; ++i) {
        WonderDealsItem* item = slots_[i];
        if (item == nullptr || item->placeholder() == nullptr) continue;
        if (item->timeline() != nullptr) item->timeline()->gotoFrameAndPlay(0, 55, false);
        // Keeps the advancing slots from being pressed until endSlide enables them again.
        if (item->buyButton() != nullptr) item->buyButton()->setEnabled(false);
        // Each slot takes two frames longer than the one ahead, 27/60 s for slot 1 and 29/60 s for
        // slot 2, so the chain pulls apart slightly as it moves.
        const float travel = static_cast<float>(27 + 2 * (i - 1)) / 60.0f;
        auto* move = engine::MoveTo::create(travel, positions_[i - 1]);
        // Slot 1 becomes the new front, so it alone goes on to the unlock steps below.
        if (i != 1) {
            item->placeholder()->runAction(move);
            continue;
        }
        // The unlock must wait for the move to finish. This sequence also schedules endSlide, the
        // one place where sliding_ is cleared.
        item->placeholder()->runAction(engine::Sequence::create(move, engine::CallFunc::create([this, item] {
            playEffect(sfx::wonder_deal_unlock);
            if (item->timeline() != nullptr) item->timeline()->gotoFrameAndPlay(58, WonderDealsItem::kFrontFrame, false);
            // The 1.3166667 seconds are 79 frames at 60 a second, counted from the start of the
            // unlock animation.
            ui::afterDelay(this, 1.3166667f, [this] { endSlide(); });
        })));
    }
}

// Swaps the moved slots back without a visible jump: slot 1 has arrived at place 0 with the new
// first deal, and slot 0 now returns there and is redrawn with that same deal.
void LayerWonderDeals::endSlide() {
    for (int i = 0; i < kSlots; ++i) {
        WonderDealsItem* item = slots_[i];
        if (item == nullptr) continue;
        // Every move has ended by now; the slots go back to their own places.
        if (item->placeholder() != nullptr) item->placeholder()->setPosition(positions_[i]);
        // Every button is enabled again, locked slots included; onDealTouched still turns those
        // away by isFirst.
        if (item->buyButton() != nullptr) item->buyButton()->setEnabled(true);
    }
    // Has to be cleared before the redraw, because refreshView returns early while it is set.
    sliding_ = false;
    refreshView();
}

}  // namespace peaks::store
