/*
 * Shows the current orders as a scrolling list and lets the player deliver them or buy a new set.
 * MergeOrders holds the orders and decides each delivery, while the popup keeps a fixed pool of
 * rows and redraws them from that data by index. Rows are made partly in init and partly over the
 * following frames; refreshView recounts the held items, then places and draws the rows that
 * exist. A delivery works on the open board's model, after which the changed board cells, the
 * reward flight and the rows are brought up to date in that order. A tick each second keeps the
 * countdown and replaces an expired set.
 */
#include "merge/LayerMergeOrder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/GameClock.h"
#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/LabelText.h"
#include "core/PoolNodes.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/TextFormat.h"
#include "core/Language.h"
#include "core/ui/LoadedLayout.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "merge/LayerMergeBoard.h"
#include "merge/LayerMergeStore.h"
#include "merge/MergeGuides.h"
#include "merge/MergeOrders.h"
#include "merge/MergePictures.h"
#include "merge/NodeMergeItem.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::merge {

namespace {
// kMaxRows is the number of rows built whatever the number of orders; an order beyond it would get
// no row.
constexpr int kTitleText = 480, kAboutText = 411, kNewSetText = 481, kBoardFullText = 423, kDeliverText = 437,
              kNotReadyText = 443, kAboutLines = 2, kDeliverLines = 2, kMaxRows = 7;
constexpr float kPictureScale = 0.55f, kStoneGap = 22, kTipShown = 2.0f;
// Raises the reward icon's count off the lower edge of the row's reward box.
constexpr float kRewardCountShift = 14;
constexpr float kCounterShift = 84, kItemFlightScale = 0.6f, kStoneGapSeconds = 0.15f, kFlightsLand = 3.0f;
// Marks the action that restores the description, so that showTip can find and stop it.
constexpr int kTipAction = 31;
const char* const kTickKey = "merge_order_tick";
const char* const kRowsKey = "merge_order_rows";
const engine::Color4B kMissing{255, 0, 0, 255}, kHeld{0, 65, 255, 255};
const engine::Color3B kShortOfCoins{150, 150, 150}, kNotReady{205, 205, 205};
}  // namespace

LayerMergeOrder::~LayerMergeOrder() = default;

std::vector<ui::ScreenText> LayerMergeOrder::screenTexts() {
    std::vector<ui::ScreenText> texts;
    ui::addLayoutTexts(texts, pool::layer_merge_order_csb, {kTitleText, kAboutText, kNewSetText, kBoardFullText});
    // The price and the full waiting time stand for the figures the popup itself draws.
    texts.push_back({pool::layer_merge_order_csb, {}, formatThousands(MergeOrders::kRefreshPrice) + formatDaysTime(MergeOrders::kRefreshSecs)});
    ui::addLayoutTexts(texts, pool::item_merge_order_csb, {kDeliverText, kNotReadyText});
    // The rewards' icons with every digit (the set may not be drawn yet) and, for a delivery,
    // the coins counting up.
    for (int kind : MergeOrders::rewardKinds()) texts.push_back(ItemManager::iconText(kind, 1234567890));
    texts.push_back({pool::coin_counter_csb, {}, formatThousands(1234567890)});
    return texts;
}

bool LayerMergeOrder::init() {
    loadMergePictures();
    playEffect(sfx::browser_accessiblequickly_rva_minkowski);
    if (!openPopup(pool::layer_merge_order_csb, kOpenTo)) return false;
    engine::Node* panel = child({pool::panel_frame, pool::panel});
    close_ = onButton(panel, {pool::close_button}, [this] { closeOrders(); });
    setLabelText(child<engine::ui::Text>(panel, {pool::title_text}), kTitleText);
    description_ = child<engine::ui::Text>(panel, {pool::description});
    setLabelText(description_, kAboutText, kAboutLines);
    timeLeft_ = child<engine::ui::Text>(panel, {pool::countdown});
    refresh_ = onButton(panel, {pool::buy_button}, [this] { buyRefresh(); });
    setLabelText(dynamic_cast<engine::ui::Text*>(poolChild(refresh_, pool::caption)), kNewSetText);
    setLabelText(textChild(refresh_), formatThousands(MergeOrders::kRefreshPrice));
    list_ = child<engine::ui::ScrollView>(panel, {pool::scroll_view});
    // Must come before the first refreshView, which draws the rows from the loaded orders.
    MergeOrders::ensureLoaded(getNowSecs());
    // The rows in view first; those below come one a frame, long before a finger scrolls to them.
    const int inView = list_ != nullptr ? static_cast<int>(std::ceil(list_->getContentSize().height / kRowDy)) : 0;
    while (static_cast<int>(rows_.size()) < std::min(inView, kMaxRows)) makeNextRow();
    if (list_ != nullptr && static_cast<int>(rows_.size()) < kMaxRows)
        schedule([this](float) {
            // Interval 0 runs this once a frame, one row each time, until the pool is full and the
            // schedule removes itself.
            makeNextRow();
            if (static_cast<int>(rows_.size()) >= kMaxRows) unschedule(kRowsKey);
        }, 0, kRowsKey);
    schedule([this](float) { tick(); }, 1.0f, kTickKey);
    // The home's merge icon loads these in its idle frames; opened before that is done, a delivery
    // (rows redrawn as not ready, new counts and coins) finds them loaded in the frames the player reads.
    ui::warmUpTexts(this, screenTexts());
    offerMergeOrderGuide2(this);
    return true;
}

// Can be called at any time after init, also while rows are still being made: it handles those
// that exist, and makeNextRow draws the later ones itself once drawn_ is set.
void LayerMergeOrder::refreshView() {
    if (list_ == nullptr) return;
    drawn_ = true;
    // Brings the held counts up to date before drawRow reads them for the figures, their colours
    // and the ready state.
    MergeOrders::recount();
    const int count = static_cast<int>(MergeOrders::datas().size());
    // The content never gets lower than kContentHeight, so a short list still starts at the top
    // edge: 3 orders give 400, 7 orders give 700.
    const float height = std::max(kContentHeight, static_cast<float>(count) * kRowDy);
    list_->setInnerContainerSize({kContentWidth, height});
    for (int i = 0; i < static_cast<int>(rows_.size()); ++i) {
        placeRow(i);
        drawRow(i);
    }
    // Only the tint tells that coins are short. The button stays usable, because a press then
    // leads to the merge store.
    if (refresh_ != nullptr)
        refresh_->setColor(ItemCoinsCount::count() >= MergeOrders::kRefreshPrice ? engine::Color3B::WHITE : kShortOfCoins);
    // Updates the countdown at once instead of up to a second later. If the set has expired, tick
    // renews it and calls back here, so refreshOrders has to leave a time of zero or more for the
    // two to come to rest.
    tick();
}

void LayerMergeOrder::makeNextRow() {
    const int index = static_cast<int>(rows_.size());
    // The row is stored even if its layout failed to load. Its null node is skipped when placing
    // and drawing, the indexes stay in step with the orders, and the loops that wait for kMaxRows
    // still end.
    rows_.push_back(makeRow(index));
    // Rows made after the opening's redraw take their place and order at once.
    if (!drawn_) return;
    placeRow(index);
    drawRow(index);
}

void LayerMergeOrder::placeRow(int index) {
    engine::Node* node = rows_[static_cast<size_t>(index)].node;
    // Heights count up from the bottom of the container, so the first order gets the highest
    // position. With 7 orders and a height of 700, row 0 sits at 602 and row 6 at 2.
    if (node != nullptr) node->setPosition(10, list_->getInnerContainerSize().height - static_cast<float>(index + 1) * kRowDy + 2);
}

LayerMergeOrder::Row LayerMergeOrder::makeRow(int index) {
    Row row;
    auto layout = ui::loadLayout(pool::item_merge_order_csb);
    if (!layout) return row;
    row.node = layout.node;
    list_->getInnerContainer()->addChild(row.node);
    engine::Node* body = poolChild(row.node, pool::row_);
    row.reward = poolChild(body, pool::reward_holder);
    const std::string slot = getPoolString(pool::slot_);
    // The layout numbers its item slots from 1, so index 0 reads slot 1.
    for (int k = 0; k < 2; ++k) {
        engine::Node* item = body != nullptr ? body->getChildByName(slot + std::to_string(k + 1)) : nullptr;
        row.picture[k] = poolChild(item, pool::picture);
        row.have[k] = dynamic_cast<engine::ui::Text*>(poolChild(item, pool::count));
    }
    row.deliver = dynamic_cast<engine::ui::Button*>(poolChild(body, pool::action_button));
    row.deliverText = textChild(row.deliver);
    row.waitingText = dynamic_cast<engine::ui::Text*>(poolChild(row.deliver, pool::caption));
    setLabelText(row.deliverText, kDeliverText, kDeliverLines);
    setLabelText(row.waitingText, kNotReadyText, kDeliverLines);
    // The caption not in view yet is drawn now, in a frame with no delivery.
    if (row.waitingText != nullptr) row.waitingText->getVirtualRenderer()->getTextTexture();
    // The handler keeps the index and not the row: this Row is a local that is copied or moved
    // into rows_, and that vector may reallocate as it grows. The index also means that a press
    // delivers whichever order the row shows at that moment.
    bindButton(row.deliver, [this, index] { deliver(index); });
    return row;
}

void LayerMergeOrder::drawRow(int index) {
    Row& row = rows_[static_cast<size_t>(index)];
    if (row.node == nullptr) return;
    const std::vector<MergeOrderData>& orders = MergeOrders::datas();
    const bool shown = index < static_cast<int>(orders.size());
    // Rows without an order are hidden and kept, ready for a later set with more orders.
    row.node->setVisible(shown);
    if (!shown) return;
    const MergeOrderData& o = orders[static_cast<size_t>(index)];
    const MergeItem items[2] = {{o.type1, o.level1}, {o.type2, o.level2}};
    const int have[2] = {o.have1, o.have2};
    for (int k = 0; k < 2; ++k) {
        if (auto* picture = dynamic_cast<engine::Sprite*>(row.picture[k])) picture->setSpriteFrame(getSpriteName(items[k].type, items[k].level));
        if (row.have[k] == nullptr) continue;
        setLabelText(row.have[k], std::to_string(have[k]));
        row.have[k]->setTextColor(have[k] < 1 ? kMissing : kHeld);
    }
    // One of each item is enough. A row that is not ready is greyed but can still be pressed, and
    // deliver then answers with the Missing case.
    const bool ready = o.have1 >= 1 && o.have2 >= 1;
    if (row.deliverText != nullptr) row.deliverText->setVisible(ready);
    if (row.waitingText != nullptr) row.waitingText->setVisible(!ready);
    if (row.deliver != nullptr) row.deliver->setColor(ready ? engine::Color3B::WHITE : kNotReady);
    // An unchanged reward keeps its nodes, so the usual redraw after a recount rebuilds no icons.
    // The starting kind of -1 makes the first real reward differ.
    if (row.reward == nullptr || (row.rewardKind == o.rewardKind && row.rewardCount == o.rewardCount)) return;
    row.rewardKind = o.rewardKind;
    row.rewardCount = o.rewardCount;
    row.reward->removeAllChildren();
    if (o.rewardKind >= MergeOrders::kFirstStoneReward && o.rewardKind <= MergeOrders::kLastStoneReward) {
        // Stone rewards are consecutive kinds, one for each level: kFirstStoneReward is level 1,
        // the next kind level 2.
        const int level = o.rewardKind - MergeOrders::kFirstStoneReward + 1;
        for (int i = 0; i < o.rewardCount; ++i) {
            auto* stone = engine::Sprite::createWithSpriteFrameName(getSpriteName(kMagicStone, level));
            stone->setScale(kPictureScale);
            // Spreads the stones evenly around the middle of the holder: three stand at -22, 0 and
            // 22, two at -11 and 11.
            stone->setPosition((static_cast<float>(i) - static_cast<float>(o.rewardCount - 1) / 2) * kStoneGap, 0);
            row.reward->addChild(stone);
        }
    } else if (engine::Node* icon = ItemManager::getNode(o.rewardKind, o.rewardCount, kRewardCountShift, false)) {
        row.reward->addChild(icon);
    }
}

// Tries to hand in the order of a row. The order and every cell are copied first, because the call
// changes the board and the comparison and the reward flight afterwards need the earlier state.
void LayerMergeOrder::deliver(int index) {
    LayerMergeBoard* board = LayerMergeBoard::instance();
    if (board == nullptr) return;
    const std::vector<MergeOrderData>& orders = MergeOrders::datas();
    const MergeOrderData order = index >= 0 && index < static_cast<int>(orders.size()) ? orders[static_cast<size_t>(index)] : MergeOrderData{};
    std::array<MergeItem, MergeBoardModel::kCells> before{};
    // Cells are numbered row by row: the remainder gives the column and the quotient the row. The
    // comparison after the delivery uses the same numbering.
    for (int i = 0; i < MergeBoardModel::kCells; ++i) before[static_cast<size_t>(i)] = board->model().item(BoardCell{i % MergeBoardModel::kColumns, i / MergeBoardModel::kColumns});
    switch (MergeOrders::deliver(index, board->model())) {
        case MergeOrders::Deliver::Missing:
            // With an item missing the popup closes and returns the player to whatever onClosed
            // leads to. The sound plays only if the closing was accepted.
            if (close([this] {
                    if (onClosed) onClosed();
                }))
                playEffect(sfx::browser_accessiblequickly_bol_cough);
            return;
        case MergeOrders::Deliver::NoRoom:
            // The popup stays open and explains the full board in place of its description.
            showTip(kBoardFullText);
            return;
        case MergeOrders::Deliver::Delivered:
            playEffect(sfx::browser_accessiblequickly_rva_minkowski);
            // Only the cells the order took from or a stone landed on are redrawn.
            std::vector<BoardCell> stones;
            for (int i = 0; i < MergeBoardModel::kCells; ++i) {
                const BoardCell c = BoardCell{i % MergeBoardModel::kColumns, i / MergeBoardModel::kColumns};
                const MergeItem now = board->model().item(c);
                // Items taken from storage alone change no cell, so then nothing on the board is
                // redrawn.
                if (now == before[static_cast<size_t>(i)]) continue;
                if (NodeMergeItem* node = board->cellNode(c)) node->refreshView();
                // A changed cell that now holds a magic stone is taken as one where a reward
                // landed, and becomes the target of a flight.
                if (now.type == kMagicStone) stones.push_back(c);
            }
            board->refreshSelection();
            // Started before refreshView, while the row still stands where the player pressed it;
            // the redraw may move or hide it. The copied order is passed, as this index may hold
            // another one by now.
            showReward(order, index, stones);
            refreshView();
            return;
    }
}

// Paid already by the delivery; the flights only show it arriving: coins and items at the coin
// counter, each magic stone at its cell.
void LayerMergeOrder::showReward(const MergeOrderData& order, int index, const std::vector<BoardCell>& stones) {
    engine::Node* parent = getParent();
    const engine::Node* icon = index < static_cast<int>(rows_.size()) ? rows_[static_cast<size_t>(index)].reward : nullptr;
    // Leaving here costs the player nothing but the animation.
    if (parent == nullptr || icon == nullptr) return;
    // The flights end in other parts of the scene, so their start is taken in world coordinates;
    // each stone converts it to the space of its own cell's parent.
    const engine::Vec2 from = icon->convertToWorldSpace(icon->getAnchorPointInPoints());
    // Stones set off 0.15 seconds apart, at 0, 0.15 and 0.3 for three of them, and the final
    // argument is true for the last one alone. They need no flight to the coin counter, hence the
    // return.
    if (!stones.empty()) {
        LayerMergeBoard* board = LayerMergeBoard::instance();
        for (size_t i = 0; i < stones.size() && board != nullptr; ++i)
            if (NodeMergeItem* node = board->cellNode(stones[i]))
                node->flyInFrom(node->getParent()->convertToNodeSpace(from), kStoneGapSeconds * static_cast<float>(i), i + 1 == stones.size());
        return;
    }
    const engine::Vec2 counter = ItemCoinsCount::state().endPos - engine::Vec2{kCounterShift, 0};
    // Over the popup, and gone once the flights have landed.
    auto* layer = engine::Node::create();
    // Added to the popup's parent and not to the popup, so closing the popup does not cut the
    // flights short. Its lifetime of kFlightsLand must stay longer than the longest flight.
    parent->addChild(layer, getLocalZOrder() + 1);
    layer->runAction(engine::Sequence::create(engine::DelayTime::create(kFlightsLand), engine::RemoveSelf::create()));
    if (order.rewardKind == kItemCoins)
        ItemCoinsCount::showCreditedCoins(layer, from, counter, order.rewardCount);
    else
        ItemManager::showCreditedItem(order.rewardKind, layer, from, counter, order.rewardCount, kItemFlightScale);
}

void LayerMergeOrder::buyRefresh() {
    // Too few coins opens the merge store instead.
    if (!MergeOrders::buyRefresh(getNowSecs())) {
        LayerMergeStore::open(this);
        return;
    }
    playEffect(sfx::browser_accessiblequickly_rva_minkowski);
    // Draws the new set and also updates the button's tint and the countdown, both of which the
    // purchase affects.
    refreshView();
}

void LayerMergeOrder::closeOrders() {
    // onClosed is read when the closing ends, not when it starts, so a handler set after the popup
    // was created is still run, and an empty one is skipped.
    if (close([this] {
            if (onClosed) onClosed();
        }))
        playEffect(sfx::browser_accessiblequickly_cli_isolation);
}

void LayerMergeOrder::tick() {
    const int left = MergeOrders::getRefreshLeft(getNowSecs());
    // Zero still counts as time left: the label shows it for one more tick, and the set is renewed
    // on the first negative value. The return is right because refreshView has already written the
    // new time through its own tick.
    if (left < 0) {
        MergeOrders::refreshOrders(getNowSecs());
        refreshView();
        return;
    }
    setLabelText(timeLeft_, formatDaysTime(left));
}

void LayerMergeOrder::showTip(int textId) {
    if (description_ == nullptr) return;
    setLabelText(description_, textId, kAboutLines);
    // Stops the pending restore of an earlier tip. Otherwise a second tip shown 1.5 seconds after
    // the first would be replaced after half a second instead of staying for the full 2.
    description_->stopActionByTag(kTipAction);
    auto* back = engine::Sequence::create(engine::DelayTime::create(kTipShown),
                                          engine::CallFunc::create([this] { setLabelText(description_, kAboutText, kAboutLines); }));
    back->setTag(kTipAction);
    description_->runAction(back);
}

}  // namespace peaks::merge
